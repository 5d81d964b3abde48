#pragma once
// Shared fixtures for tests that need a window, a run folder or the console.

#include "input/controlSettings.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Joystick.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace korvane::testing {

// One 800 x 600 window for the whole test program (needs a display: the test command runs
// the suite under a virtual one). Its event queue is drained before it is handed out.
sf::RenderWindow& testWindow();

// Makes a fresh temporary folder the working directory for the life of the object and goes
// back to the previous one afterwards. `withAssets` copies the built game's img, sound and
// fonts folders into it, so screens find their files as in a real run folder.
class scopedRunFolder {
public:
    explicit scopedRunFolder(bool withAssets = false);
    ~scopedRunFolder();
    scopedRunFolder(const scopedRunFolder&) = delete;
    scopedRunFolder& operator=(const scopedRunFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes a file relative to the folder, creating its parent folders.
    void write(const std::string& relative, const std::string& content) const;
    std::string read(const std::string& relative) const;

private:
    std::filesystem::path m_previous;
    std::filesystem::path m_path;
};

// Puts `controls` in force (controlsInForce), standing in for a file with `fault`, for the life of
// the object, then the defaults again.
class scopedControls {
public:
    explicit scopedControls(const controlSettings& controls, controlsFileFault fault = controlsFileFault::none) {
        useControls(controls, fault);
    }
    ~scopedControls() { useControls(controlSettings{}); }
    scopedControls(const scopedControls&) = delete;
    scopedControls& operator=(const scopedControls&) = delete;
};

// Synthetic events.
sf::Event keyPressed(sf::Keyboard::Key key);
sf::Event keyReleased(sf::Keyboard::Key key);
// A key pressed with Ctrl held (Ctrl+C and Ctrl+V on the Scores tab).
sf::Event keyPressedWithControl(sf::Keyboard::Key key);
// A character typed (the name entry reads TextEntered).
sf::Event typed(char c);
sf::Event mouseMoved(int x, int y);
sf::Event mousePressed(sf::Mouse::Button button, int x, int y);
sf::Event mouseReleased(sf::Mouse::Button button, int x, int y);
sf::Event windowClosed();
// An event that carries nothing but its type (LostFocus, GainedFocus).
sf::Event windowEvent(sf::Event::EventType type);
// A pad's own events, as the library reports them; buttons as Linux numbers a common pad's.
inline constexpr unsigned kPadA = 0;
inline constexpr unsigned kPadB = 1;
inline constexpr unsigned kPadBack = 6;
inline constexpr unsigned kPadStart = 7;
sf::Event padPressed(unsigned button, unsigned pad = 0);
sf::Event padReleased(unsigned button, unsigned pad = 0);
sf::Event padMoved(sf::Joystick::Axis axis, float position, unsigned pad = 0);
sf::Event padConnected(unsigned pad = 0);
sf::Event padDisconnected(unsigned pad = 0);

// Splits captured console text into lines.
std::vector<std::string> lines(const std::string& text);

}  // namespace korvane::testing
