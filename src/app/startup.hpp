#pragma once
// What can stop the game before its window exists, said in one line each: no display to open,
// or a window or graphics context the multimedia library could not make.

#include <optional>
#include <string>

namespace korvane {

// Sends the multimedia library's own error stream into a small buffer instead of the console:
// the game reports missing files in its own words, and the library's explanations would only
// repeat them. Kept text is bounded; what is past the bound is dropped.
void captureLibraryMessages();
// The line the library wrote since the last call that says something failed, else its first
// line (empty when none); forgets the rest.
std::string takeLibraryMessage();

// Opens a connection to the X display and keeps it for the life of the program (so a virtual
// server never sees its last client leave between the library's own connections). Returns the
// line to show, naming the display, when it cannot be opened or cannot show the game: no
// OpenGL, or fewer than 16 bits of colour.
std::optional<std::string> displayProblem();

// The line for a window that could not be made, with what the library said about it.
std::string windowProblem(const std::string& libraryMessage);

}  // namespace korvane
