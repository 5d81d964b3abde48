/*
 * Buffers report lines in memory and writes them to a file in batches. say() puts the current
 * frame and step counts before a line and appends it to the buffer; framePresented() writes the
 * buffer out and empties it. The state is file-wide, so one report runs at a time, and with no
 * file open lines are dropped while the counts go on.
 */
#include "base/stateReport.hpp"

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace korvane {

namespace {

std::FILE* reportFile = nullptr;
std::size_t written = 0;
std::uint64_t frameCount = 0;
std::uint64_t stepCount = 0;
// A key or button was reported since the last frame was shown.
bool pressSaid = false;
// The lines said since the display was last brought up to date.
std::string shownLines;
// The window's mode or size changed since a frame last showed it.
bool windowChanged = false;

std::string led(const std::string& line) {
    return std::to_string(frameCount) + ' ' + std::to_string(stepCount) + ' ' + line + '\n';
}

void writeOut(const std::string& text) {
    // Text that would pass the limit is dropped whole and the total stays put, so a shorter one
    // may still fit later.
    if (written + text.size() > stateReport::kLimit) return;
    written += text.size();
    std::fwrite(text.data(), 1, text.size(), reportFile);
    std::fflush(reportFile);
}

}  // namespace

void stateReport::open(const std::string& path) {
    // Comes before the resets, so that lines still waiting go to the old file.
    close();
    frameCount = stepCount = 0;
    written = 0;
    pressSaid = false;
    windowChanged = false;
    shownLines.clear();
    if (!path.empty()) reportFile = std::fopen(path.c_str(), "w");
}

void stateReport::openFromEnvironment() {
    if (const char* path = std::getenv("KORVANE_STATE_REPORT")) open(path);
}

void stateReport::close() {
    framePresented();
    if (reportFile) std::fclose(reportFile);
    reportFile = nullptr;
}

bool stateReport::on() { return reportFile != nullptr; }

void stateReport::frameShown() { ++frameCount; }

void stateReport::windowResized() { windowChanged = true; }

bool stateReport::takeWindowChange() { return std::exchange(windowChanged, false); }

void stateReport::frameReported() {
    // This only joins the buffer, so it reaches the file with the next framePresented().
    if (pressSaid) say("shown");
    pressSaid = false;
}

void stateReport::framePresented() {
    if (!reportFile || shownLines.empty()) return;
    writeOut(shownLines);
    shownLines.clear();
}

void stateReport::stepRun() {
    ++stepCount;
    // With kTickSteps at 60, steps 60, 120 and so on say it.
    if (reportFile && stepCount % kTickSteps == 0) say("tick");
}

void stateReport::say(const std::string& line) {
    if (reportFile && shownLines.size() < kLimit) shownLines += led(line);
}

void stateReport::input(const char* kind, int code, bool read) {
    if (!reportFile) return;
    say(std::string(kind) + ' ' + std::to_string(code) + (read ? " read" : " dropped"));
    pressSaid = true;
}

std::uint64_t stateReport::frames() { return frameCount; }
std::uint64_t stateReport::steps() { return stepCount; }

}  // namespace korvane
