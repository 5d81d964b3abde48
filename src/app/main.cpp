#include "app/shell.hpp"

int main() { return korvane::guardedMain(korvane::startGame); }
