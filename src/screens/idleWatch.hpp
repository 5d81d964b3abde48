#pragma once
// How long the player has left a screen alone, for the menu's demo: any key, pad button or
// stick push, click, wheel or pointer move starts the wait again. The clock is handed in, so
// tests wait on a manual clock instead of the wall's.

#include "base/frameLoop.hpp"

#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>

namespace korvane {

// Whether `event` is the player's doing: a key or pad button pressed, a stick pushed past its
// press point, a click or the wheel; with `pointer`, the pointer moved too.
bool isPlayerInput(const sf::Event& event, bool pointer);

class idleWatch {
public:
    // The menu plays its demo once it has been left alone this long.
    static inline const sf::Time kDemoAfter = sf::seconds(30.f);

    // Null: the wall clock.
    explicit idleWatch(stepClock* clock = nullptr) : m_clock(clock != nullptr ? clock : &m_wallClock) {}
    idleWatch(const idleWatch&) = delete;
    idleWatch& operator=(const idleWatch&) = delete;

    void restart() { m_clock->restart(); }
    // Starts the wait again when the event is the player's, a pointer move included.
    void noticed(const sf::Event& event) {
        if (isPlayerInput(event, true)) restart();
    }
    bool demoDue() const { return m_clock->getElapsedTime() >= kDemoAfter; }

private:
    systemClock m_wallClock;
    stepClock* m_clock;
};

}  // namespace korvane
