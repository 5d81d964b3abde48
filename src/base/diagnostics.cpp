/*
 * Prints one line to a standard stream and flushes it at once.
 */
#include "base/diagnostics.hpp"

#include <iostream>

namespace korvane {

void reportError(const std::string& line) { std::cerr << line << std::endl; }

void reportInfo(const std::string& line) { std::cout << line << std::endl; }

}  // namespace korvane
