#include "base/frameLoop.hpp"

#include "base/platform.hpp"
#include "base/screenResults.hpp"

namespace korvane {

bool pumpFrame(sf::RenderWindow& window, frameScreen& screen, stepClock& clock, sf::Time& accumulator,
               const eventSource& events) {
    if (screen.readsEvents()) {
        sf::Event event{};
        while (events(event)) {
            if (!screen.handleEvent(window, event)) return false;
        }
    }
    if (!screen.beginFrame(window)) return false;
    accumulator += clock.restart();
    while (accumulator > kTimePerFrame) {
        accumulator -= kTimePerFrame;
        if (!screen.step(window, kTimePerFrame)) return false;
    }
    if (!screen.endSteps(window)) return false;
    screen.render(window);
    window.display();
    return true;
}

bool frameScreen::start(sf::RenderWindow& window) {
    prepare(window);
    if (!keepsKeyRepeat()) window.setKeyRepeatEnabled(false);
    showPointer(window, showsPointer());
    window.setFramerateLimit(60);
    int& result = resultSlot();
    if (result != kResultNotRun) return false;
    result = kResultRunning;
    setUp(window);
    return true;
}

void frameScreen::run(sf::RenderWindow& window) {
    if (!start(window)) return;
    systemClock frameClock;
    runFrames(window, *this, frameClock);
    afterFrames();
}

void runFrames(sf::RenderWindow& window, frameScreen& screen, stepClock& clock) {
    sf::Time accumulator = sf::Time::Zero;
    const eventSource fromWindow = [&window](sf::Event& event) { return window.pollEvent(event); };
    clock.restart();
    while (pumpFrame(window, screen, clock, accumulator, fromWindow)) {
    }
}

}  // namespace korvane
