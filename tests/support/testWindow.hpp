#pragma once
// Shared fixtures for tests that need a window, a run folder or the console.

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>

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

// Synthetic events.
sf::Event keyPressed(sf::Keyboard::Key key);
sf::Event keyReleased(sf::Keyboard::Key key);
sf::Event mouseMoved(int x, int y);
sf::Event mousePressed(sf::Mouse::Button button, int x, int y);
sf::Event mouseReleased(sf::Mouse::Button button, int x, int y);
sf::Event windowClosed();

// Splits captured console text into lines.
std::vector<std::string> lines(const std::string& text);

}  // namespace korvane::testing
