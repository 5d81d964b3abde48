// How long F11 takes: the real menu in the game's window, made and switched by the game's own
// window keeper, with F11 fed to the frame loop as the window would hand it over. The frame that
// takes the key makes the window anew in the other mode, draws the menu in it and displays it, so
// its time is the time from F11 to the first frame in the new mode. Printed with the menu's
// ordinary frame for comparison; the performance report's floor (korvane_floor) gives the unit.
//
//   korvane_mode_switch SWITCHES

#include "app/gameWindow.hpp"
#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "base/screenWindow.hpp"
#include "screens/menuScreen.hpp"

#include <SFML/System/Clock.hpp>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// The game's keeper, timed: how much of the switch is making the window anew.
class timedKeeper final : public korvane::windowKeeper {
public:
    explicit timedKeeper(korvane::gameWindowKeeper& keeper) : m_keeper(keeper) {}
    void switchMode(sf::RenderWindow& window) override {
        sf::Clock clock;
        m_keeper.switchMode(window);
        made.push_back(clock.getElapsedTime().asSeconds() * 1000.0);
    }
    void resized(sf::RenderWindow& window, sf::Vector2u size) override { m_keeper.resized(window, size); }
    std::vector<double> made;

private:
    korvane::gameWindowKeeper& m_keeper;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const int switches = argc > 1 ? std::atoi(argv[1]) : 10;
    std::filesystem::current_path(KORVANE_GAME_DIR);
    const sf::VideoMode desktop = korvane::realDesktopMode();
    // The window a switch opens: the default one where it fits, else three quarters of the desktop.
    korvane::screenMode mode;
    if (desktop.width < mode.windowWidth || desktop.height < mode.windowHeight) {
        mode.windowWidth = std::max(korvane::kSmallestWindowWidth, desktop.width * 3 / 4);
        mode.windowHeight = std::max(korvane::kSmallestWindowHeight, desktop.height * 3 / 4);
    }
    sf::RenderWindow window;
    korvane::gameWindowKeeper& keeper = korvane::useGameWindowKeeper(mode, std::nullopt);
    keeper.open(window);
    if (!window.isOpen()) return 1;
    timedKeeper timed(keeper);
    korvane::installWindowKeeper(&timed);

    korvane::menuScreen menu;
    menu.setTitle("Menu");
    if (!menu.start(window)) return 1;
    korvane::systemClock clock;
    sf::Time accumulator;
    bool pressF11 = false;
    const korvane::eventSource events = [&](sf::Event& event) {
        if (!pressF11) return window.pollEvent(event);
        pressF11 = false;
        event = sf::Event{};
        event.type = sf::Event::KeyPressed;
        event.key.code = sf::Keyboard::F11;
        return true;
    };
    std::vector<double> toWindow, toFullscreen, ordinary;
    sf::Clock timer;
    for (int frame = 0; frame < 60; ++frame) korvane::pumpFrame(window, menu, clock, accumulator, events);
    for (int i = 0; i < 2 * switches; ++i) {
        const bool goingToWindow = keeper.mode().fullscreen;
        pressF11 = true;
        timer.restart();
        if (!korvane::pumpFrame(window, menu, clock, accumulator, events)) return 1;
        (goingToWindow ? toWindow : toFullscreen).push_back(timer.getElapsedTime().asSeconds() * 1000.0);
        for (int frame = 0; frame < 30; ++frame) {
            timer.restart();
            if (!korvane::pumpFrame(window, menu, clock, accumulator, events)) return 1;
            if (frame >= 10) ordinary.push_back(timer.getElapsedTime().asSeconds() * 1000.0);
        }
    }
    std::printf("desktop %ux%u, window %ux%u, %d switches each way\n", desktop.width, desktop.height, mode.windowWidth,
                mode.windowHeight, switches);
    std::printf("F11 to the first frame: to a window %.1f ms, to fullscreen %.1f ms (medians)\n", median(toWindow),
                median(toFullscreen));
    std::printf("of which making the window anew: %.1f ms (median of both ways)\n", median(timed.made));
    std::printf("the menu's ordinary frame: %.1f ms (median, at the 60 fps limit)\n", median(ordinary));
    return 0;
}
