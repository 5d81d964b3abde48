/*
 * Makes the game's window and keeps its mode in step with the player's changes. A keeper holds the
 * wanted mode, and its open method turns that into either a fullscreen or a windowed
 * createGameWindow call; switching flips the mode and opens the window again, while a resize
 * updates the stored size. Changes go to a file only when the keeper was given one. Replays
 * install a keeper without a file, so their mode ends with them.
 */
#include "app/gameWindow.hpp"

#include "base/platform.hpp"

#include <SFML/Window/ContextSettings.hpp>

#include <algorithm>
#include <iostream>
#include <memory>

namespace korvane {

namespace {
std::unique_ptr<gameWindowKeeper> programKeeper;
std::optional<screenMode> replayMode;
}  // namespace

sf::ContextSettings gameContextSettings() {
    sf::ContextSettings settings;
    settings.depthBits = 24;
    settings.stencilBits = 8;
    settings.antialiasingLevel = 4;
    settings.majorVersion = 4;
    settings.minorVersion = 0;
    return settings;
}

void createGameWindow(sf::RenderWindow& window, std::optional<sf::Vector2u> windowSize, const char* title) {
    const sf::ContextSettings settings = gameContextSettings();
    if (windowSize) {
        // The screens lay out for the window as they would for a desktop of its size.
        const sf::VideoMode mode(windowSize->x, windowSize->y, realDesktopMode().bitsPerPixel);
        setWindowedMode(mode);
        window.create(mode, title, sf::Style::Titlebar | sf::Style::Close | sf::Style::Resize, settings);
        // In the middle of the desktop, whole, also where no window manager places it.
        const sf::VideoMode desktop = realDesktopMode();
        // The sizes are unsigned, so they are cast before subtracting: a 1280x720 window on a
        // 1920x1080 desktop goes to (320, 180), and a larger window gets a negative position
        // instead of a wrapped one.
        window.setPosition({(static_cast<int>(desktop.width) - static_cast<int>(mode.width)) / 2,
                            (static_cast<int>(desktop.height) - static_cast<int>(mode.height)) / 2});
    } else {
        setWindowedMode(std::nullopt);
        const sf::VideoMode mode = realDesktopMode();
        window.create(sf::VideoMode(mode.width, mode.height, mode.bitsPerPixel), title, sf::Style::Fullscreen,
                      settings);
    }
    window.setFramerateLimit(60);
}

// Caps each side by itself and leaves the mode's own size alone: 1600x900 on a 1366x768 desktop
// opens at 1366x768.
sf::Vector2u windowSizeOnDesktop(const screenMode& mode, sf::Vector2u desktop) {
    return {std::min(mode.windowWidth, desktop.x), std::min(mode.windowHeight, desktop.y)};
}

gameWindowKeeper::gameWindowKeeper(screenMode mode, std::optional<std::filesystem::path> modeFile)
    : m_mode(mode), m_modeFile(std::move(modeFile)) {}

void gameWindowKeeper::open(sf::RenderWindow& window) {
    const sf::VideoMode desktop = realDesktopMode();
    if (m_mode.fullscreen)
        createGameWindow(window, std::nullopt, m_title);
    else
        createGameWindow(window, windowSizeOnDesktop(m_mode, {desktop.width, desktop.height}), m_title);
}

void gameWindowKeeper::switchMode(sf::RenderWindow& window) {
    m_mode.fullscreen = !m_mode.fullscreen;
    open(window);
    remember();
}

void gameWindowKeeper::resized(sf::RenderWindow& window, sf::Vector2u size) {
    // A fullscreen window keeps the desktop's size; the kept window size is for the next change.
    if (m_mode.fullscreen) return;
    const sf::Vector2u kept(std::max(size.x, kSmallestWindowWidth), std::max(size.y, kSmallestWindowHeight));
    // An event for the size set here brings back the size already kept, so it ends at the
    // comparison below without another save.
    if (kept != size) window.setSize(kept);
    setWindowedMode(sf::VideoMode(kept.x, kept.y, realDesktopMode().bitsPerPixel));
    if (kept.x == m_mode.windowWidth && kept.y == m_mode.windowHeight) return;
    m_mode.windowWidth = kept.x;
    m_mode.windowHeight = kept.y;
    remember();
}

void gameWindowKeeper::remember() {
    if (!m_modeFile) return;
    const std::optional<std::string> failed = saveScreenMode(m_mode, *m_modeFile);
    // Said once per keeper; later failures stay quiet, or dragging a window's edge could repeat
    // the line at each resize.
    if (failed && !m_saveFailureSaid) {
        std::cerr << "korvane: could not save the screen mode to " << m_modeFile->string() << ": " << *failed
                  << std::endl;
        m_saveFailureSaid = true;
    }
}

gameWindowKeeper& useGameWindowKeeper(screenMode mode, std::optional<std::filesystem::path> modeFile) {
    // This destroys the previous keeper, so the frame loop must get the new pointer at once, and a
    // reference returned by an earlier call is dead from here on.
    programKeeper = std::make_unique<gameWindowKeeper>(mode, std::move(modeFile));
    installWindowKeeper(programKeeper.get());
    return *programKeeper;
}

void chooseReplayMode(std::optional<screenMode> chosen) { replayMode = chosen; }

void openReplayWindow(sf::RenderWindow& window, sf::Vector2u recordedWindow) {
    const sf::VideoMode desktop = realDesktopMode();
    screenMode mode;
    if (replayMode) {
        mode = *replayMode;
    } else if (recordedWindow != sf::Vector2u(desktop.width, desktop.height)) {
        mode = screenMode{false, recordedWindow.x, recordedWindow.y};
    }
    gameWindowKeeper& keeper = useGameWindowKeeper(mode, std::nullopt);
    // Titled "Replay" once the viewer reads its keys, and so again whenever F11 makes it anew.
    keeper.open(window);
    // Only the pointer is stored, so the text must outlive the keeper, as a literal does.
    keeper.setWindowTitle("Replay");
}

}  // namespace korvane
