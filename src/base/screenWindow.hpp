#pragma once
// The game window as the frame loop sees it while a screen runs: the keeper the shell installs
// to change the screen mode (F11, Alt+Return) and to follow a resized window, and the size the
// screens are drawn at when it is not the window's own.

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

#include <optional>

namespace korvane {

// What the window does when the player changes its mode or its size under a running screen.
class windowKeeper {
public:
    virtual ~windowKeeper() = default;
    // Makes `window` anew in the other mode: fullscreen, or a window on the desktop.
    virtual void switchMode(sf::RenderWindow& window) = 0;
    // The player made the window `size`; the screens that start next lay out for it.
    virtual void resized(sf::RenderWindow& window, sf::Vector2u size) = 0;
};

// The shell installs the game's keeper; tests their own; nullptr: the mode keys do nothing.
void installWindowKeeper(windowKeeper* keeper);
windowKeeper* installedWindowKeeper();

// F11, or Return with Alt held, pressed or released: the keys of the screen mode, which no
// screen sees.
bool isModeSwitchKey(const sf::Event& event);

// The size screens are drawn at, shown fitted in whatever window they get: a replay keeps its
// recorded window's size in a window of another. nullopt: each screen is drawn at the size of
// the window it starts in.
void drawScreensAt(std::optional<sf::Vector2u> size);
// The size drawScreensAt named, if any.
std::optional<sf::Vector2u> screensDrawnAt();
// The size a screen starting in `window` is drawn at.
sf::Vector2u screenDrawnSize(const sf::Window& window);

}  // namespace korvane
