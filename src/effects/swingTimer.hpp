#pragma once
// A time that runs up to a period, then starts over from zero and turns its sign around: the
// back and forth of a sway, a blink, a pulse or a taunt. The step that turns adds no time.

#include <SFML/System/Time.hpp>

namespace korvane {

class swingTimer {
public:
    // When a swing ends: once the time has gone past the period, or already when it reaches it.
    enum class ends { pastPeriod, atPeriod };

    explicit swingTimer(ends when = ends::pastPeriod) : m_when(when) {}

    // Adds dt; or, when the swing has ended, starts over at zero with the sign turned. True on
    // the step that turned.
    bool advance(sf::Time dt, sf::Time period) {
        const bool over = m_when == ends::pastPeriod ? m_time > period : m_time >= period;
        if (!over) {
            m_time += dt;
            return false;
        }
        m_time = sf::Time::Zero;
        m_sign = -m_sign;
        return true;
    }

    sf::Time time() const { return m_time; }
    int sign() const { return m_sign; }  // +1 or -1

    // Puts the timer at a point of its swing (a fresh start is zero and +1).
    void set(sf::Time time = sf::Time::Zero, int sign = 1) {
        m_time = time;
        m_sign = sign;
    }

private:
    sf::Time m_time;
    int m_sign = 1;
    ends m_when;
};

}  // namespace korvane
