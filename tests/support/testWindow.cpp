/*
 * Gives tests a shared window, a throwaway working directory and hand-made SFML events. The window
 * and the working directory belong to the whole process, so what one test leaves in them would
 * reach the next: the event queue is emptied at each request, and the run folder restores the
 * previous directory. The event makers only fill in and return an event; the caller passes it on.
 */
#include "support/testWindow.hpp"

#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

namespace korvane::testing {

namespace fs = std::filesystem;

// The first call opens the window and later calls return the same one, with whatever view or size
// an earlier test left.
sf::RenderWindow& testWindow() {
    static std::unique_ptr<sf::RenderWindow> window;
    if (!window) {
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(800, 600), "korvane tests", sf::Style::None);
        // Without this, display() could wait for the screen's refresh and slow each drawn frame.
        window->setVerticalSyncEnabled(false);
    }
    sf::Event ignored;
    while (window->pollEvent(ignored)) {
    }
    return *window;
}

scopedRunFolder::scopedRunFolder(bool withAssets) : m_previous(fs::current_path()) {
    std::random_device seed;
    std::mt19937 generator(seed());
    do {
        // Draws another number as long as the name is taken, so a folder left by another run is
        // not reused.
        m_path = fs::temp_directory_path() / ("korvane-test-" + std::to_string(generator()));
    } while (fs::exists(m_path));
    fs::create_directories(m_path);
    if (withAssets) {
        const fs::path game(KORVANE_GAME_DIR);
        for (const char* folder : {"img", "sound", "fonts", "demo", "locale"}) {
            // A folder the build lacks is skipped, since copying it would throw.
            if (fs::exists(game / folder)) fs::copy(game / folder, m_path / folder, fs::copy_options::recursive);
        }
    }
    // Comes last: if a copy throws, the destructor does not run, and the working directory is
    // still the previous one.
    fs::current_path(m_path);
}

// Leaves the folder before deleting it, and takes error codes because a destructor must not throw.
scopedRunFolder::~scopedRunFolder() {
    std::error_code ignored;
    fs::current_path(m_previous, ignored);
    fs::remove_all(m_path, ignored);
}

void scopedRunFolder::write(const std::string& relative, const std::string& content) const {
    const fs::path file = m_path / relative;
    fs::create_directories(file.parent_path());
    // Replaces a file already there; binary mode keeps line ends as given.
    std::ofstream(file, std::ios::binary) << content;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string scopedRunFolder::read(const std::string& relative) const {
    std::ifstream file(m_path / relative, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

sf::Event keyPressed(sf::Keyboard::Key key) {
    sf::Event event{};
    event.type = sf::Event::KeyPressed;
    event.key.code = key;
    return event;
}

sf::Event keyPressedWithControl(sf::Keyboard::Key key) {
    sf::Event event = keyPressed(key);
    event.key.control = true;
    return event;
}

sf::Event typed(char c) {
    sf::Event event{};
    event.type = sf::Event::TextEntered;
    // Goes through unsigned char so a byte above 127 stays small where char is signed: 0xE9 gives
    // 233, not 4294967273.
    event.text.unicode = static_cast<sf::Uint32>(static_cast<unsigned char>(c));
    return event;
}

sf::Event keyReleased(sf::Keyboard::Key key) {
    sf::Event event{};
    event.type = sf::Event::KeyReleased;
    event.key.code = key;
    return event;
}

sf::Event mouseMoved(int x, int y) {
    sf::Event event{};
    event.type = sf::Event::MouseMoved;
    event.mouseMove.x = x;
    event.mouseMove.y = y;
    return event;
}

sf::Event mousePressed(sf::Mouse::Button button, int x, int y) {
    sf::Event event{};
    event.type = sf::Event::MouseButtonPressed;
    event.mouseButton.button = button;
    event.mouseButton.x = x;
    event.mouseButton.y = y;
    return event;
}

// Press and release share the mouseButton fields, so only the type changes.
sf::Event mouseReleased(sf::Mouse::Button button, int x, int y) {
    sf::Event event = mousePressed(button, x, y);
    event.type = sf::Event::MouseButtonReleased;
    return event;
}

sf::Event windowClosed() {
    sf::Event event{};
    event.type = sf::Event::Closed;
    return event;
}

sf::Event windowEvent(sf::Event::EventType type) {
    sf::Event event{};
    event.type = type;
    return event;
}

sf::Event padPressed(unsigned button, unsigned pad) {
    sf::Event event{};
    event.type = sf::Event::JoystickButtonPressed;
    event.joystickButton.joystickId = pad;
    event.joystickButton.button = button;
    return event;
}

sf::Event padReleased(unsigned button, unsigned pad) {
    sf::Event event = padPressed(button, pad);
    event.type = sf::Event::JoystickButtonReleased;
    return event;
}

// SFML reports axis positions from -100 to 100.
sf::Event padMoved(sf::Joystick::Axis axis, float position, unsigned pad) {
    sf::Event event{};
    event.type = sf::Event::JoystickMoved;
    event.joystickMove.joystickId = pad;
    event.joystickMove.axis = axis;
    event.joystickMove.position = position;
    return event;
}

sf::Event padConnected(unsigned pad) {
    sf::Event event{};
    event.type = sf::Event::JoystickConnected;
    event.joystickConnect.joystickId = pad;
    return event;
}

sf::Event padDisconnected(unsigned pad) {
    sf::Event event = padConnected(pad);
    event.type = sf::Event::JoystickDisconnected;
    return event;
}

// A final newline adds no empty line, but blank lines between others stay: "a\n\nb\n" gives "a",
// "" and "b", and empty text gives none.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) result.push_back(line);
    return result;
}

}  // namespace korvane::testing
