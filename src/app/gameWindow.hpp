#pragma once
// How the game's one window is made: fullscreen at the desktop's mode, or a resizable window of a
// given size on the desktop, with 4x antialiasing; and how it follows the player's F11 and
// Alt+Return and a resize while the game runs.

#include "app/screenModeFile.hpp"
#include "base/screenWindow.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>

#include <filesystem>
#include <optional>

namespace korvane {

// The game window's OpenGL context: 24-bit depth, 8-bit stencil, 4x antialiasing, OpenGL 4.0.
sf::ContextSettings gameContextSettings();

// Creates (or re-creates) `window` as the game's window with the title "Korvane" (or `title`)
// and a limit of 60 frames per second: fullscreen, or, given a size, a resizable window of that
// size with a title bar and a close button in the middle of the desktop, whose size the screens
// then lay out for (platform's desktopMode).
void createGameWindow(sf::RenderWindow& window, std::optional<sf::Vector2u> windowSize = std::nullopt,
                      const char* title = "Korvane");

// The window's mode while the game runs: the frame loop asks it to switch the mode and tells it
// of a resize. With a mode file it keeps every change there for the next run.
class gameWindowKeeper final : public windowKeeper {
public:
    // `modeFile`: where the mode is remembered; nullopt when this run's mode is for this run only.
    gameWindowKeeper(screenMode mode, std::optional<std::filesystem::path> modeFile);

    // Makes `window` in the keeper's mode.
    void open(sf::RenderWindow& window);
    void switchMode(sf::RenderWindow& window) override;
    void resized(sf::RenderWindow& window, sf::Vector2u size) override;

    const screenMode& mode() const { return m_mode; }
    // The title a window made anew carries until its screen names its own ("Replay").
    void setWindowTitle(const char* title) { m_title = title; }

private:
    void remember();

    screenMode m_mode;
    const char* m_title = "Korvane";
    std::optional<std::filesystem::path> m_modeFile;
    bool m_saveFailureSaid = false;
};

// The window a windowed mode opens on this desktop: the mode's size, or the desktop's where
// that is smaller.
sf::Vector2u windowSizeOnDesktop(const screenMode& mode, sf::Vector2u desktop);

// The program's keeper: made with the run's mode, installed for the frame loop, and used to open
// the window.
gameWindowKeeper& useGameWindowKeeper(screenMode mode, std::optional<std::filesystem::path> modeFile);

// The mode the command line chose for a replay (nullopt: none).
void chooseReplayMode(std::optional<screenMode> chosen);
// Opens the window for a recorded run: in the chosen mode (with none, fullscreen when the
// recorded window was the size of this desktop, else a window of its size). The run shows in it
// as recorded under a recordedScreen (app/recordedScreen.hpp).
void openReplayWindow(sf::RenderWindow& window, sf::Vector2u recordedWindow);

}  // namespace korvane
