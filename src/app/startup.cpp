/*
 * Turns what the X server and SFML have to say into single lines that can be printed when the game
 * cannot start. SFML's error stream is pointed at a bounded buffer in memory, which
 * takeLibraryMessage empties while choosing one line, and windowProblem appends such a line to its
 * own text. The display check works apart from that: it asks the X server directly and, on
 * success, leaves the connection in a file-level object whose destructor closes it at exit. Only
 * messages written after the capture reach the buffer.
 */
#include "app/startup.hpp"

#include <SFML/System/Err.hpp>

#include <X11/Xlib.h>

#include <algorithm>
#include <cstddef>
#include <streambuf>
#include <string>

namespace korvane {

namespace {

// Keeps the first kLimit characters written to it and counts nothing else.
class boundedBuffer : public std::streambuf {
public:
    static constexpr std::size_t kLimit = 4096;
    std::string text;

protected:
    int_type overflow(int_type c) override {
        if (!traits_type::eq_int_type(c, traits_type::eof()) && text.size() < kLimit)
            text += traits_type::to_char_type(c);
        // A dropped character still counts as written: returning eof would put the stream in a
        // failed state and stop later messages.
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize count) override {
        // Neither writer lets text grow past kLimit, so the subtraction cannot wrap. With 4090
        // characters held and 10 arriving, 6 are kept and 10 are reported as written.
        const std::size_t room = kLimit - text.size();
        text.append(s, std::min(room, static_cast<std::size_t>(count)));
        return count;
    }
};

boundedBuffer libraryMessages;

struct displayConnection {
    Display* display = nullptr;
    ~displayConnection() {
        if (display) XCloseDisplay(display);
    }
};

displayConnection heldDisplay;

}  // namespace

void captureLibraryMessages() { sf::err().rdbuf(&libraryMessages); }

std::string takeLibraryMessage() {
    // The library may warn of something harmless first ("Setting vertical sync not supported"):
    // a line that says a thing failed is the one worth showing.
    std::string first, failed;
    std::size_t start = 0;
    const std::string& text = libraryMessages.text;
    while (start < text.size() && failed.empty()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (first.empty()) first = line;
        // Leaving out the first letter matches both "Error" and "error".
        if (line.find("Failed") != std::string::npos || line.find("rror") != std::string::npos) failed = line;
        start = end + 1;
    }
    libraryMessages.text.clear();
    return failed.empty() ? first : failed;
}

std::optional<std::string> displayProblem() {
    // A connection already held means the checks passed earlier, so a repeated call opens no
    // second one.
    if (heldDisplay.display) return std::nullopt;
    Display* display = XOpenDisplay(nullptr);
    // Given null, this returns the name XOpenDisplay tried, taken from DISPLAY.
    const char* name = XDisplayName(nullptr);
    const std::string named = std::string("display \"") + (name ? name : "") + "\"";
    if (!display) {
        const std::string hint = "; start one, or run under a virtual one: xvfb-run -a korvane";
        if (name == nullptr || *name == '\0') return "korvane: no display to open (DISPLAY is not set)" + hint;
        return "korvane: cannot open " + named + " (DISPLAY)" + hint;
    }
    // The multimedia library crashes on a display it cannot draw on with OpenGL.
    int opcode = 0, event = 0, error = 0;
    std::optional<std::string> problem;
    if (const int depth = DefaultDepth(display, DefaultScreen(display)); depth < 16) {
        problem = "korvane: " + named + " has " + std::to_string(depth) +
                  "-bit colour; the game needs 16 or more (xvfb-run -a -s '-screen 0 1920x1080x24' korvane)";
    } else if (!XQueryExtension(display, "GLX", &opcode, &event, &error)) {
        problem = "korvane: " + named + " has no OpenGL (the GLX extension); the game draws with OpenGL";
    }
    if (problem) {
        XCloseDisplay(display);
        return problem;
    }
    heldDisplay.display = display;
    return std::nullopt;
}

std::string windowProblem(const std::string& libraryMessage) {
    std::string line = "korvane: could not create the game window";
    if (!libraryMessage.empty()) line += ": " + libraryMessage;
    return line;
}

}  // namespace korvane
