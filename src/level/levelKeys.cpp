// The level's input. Nothing but closing the window is taken during the ten-second
// introductions of the waves and of the boss, not even the release of a key held before; a
// player who looks away then finds the fight paused when it resumes.

#include "level/levelScreen.hpp"

namespace korvane {

bool levelScreen::takeEvent(const sf::Event& event) {
    m_input.remember(event);
    if (event.type == sf::Event::Closed) {
        result = kLevelLeft;
        return false;
    }
    // Every event is read, also during the introductions, so the reader knows where the sticks are.
    const actionSet actions = m_actions.read(event);
    const bool fighting = m_clocks.waveIntroOver() && m_clocks.bossIntroOver();
    if (actions.pressed(action::interrupted)) {
        if (fighting)
            pauseWhileAway();
        else
            m_input.owePause();
    }
    if (!fighting) return true;

    if (actions.pressed(action::leave)) {
        result = kLevelLeft;
        return false;
    }
    m_input.follow(actions);
    if (actions.pressed(action::pause)) {
        m_input.togglePause();
        m_sounds.playPause();
    }
    // Practice keys; a run that used one is not ranked.
    for (const action practice :
         {action::clearWave, action::callBoss, action::winLevel, action::loseLevel, action::loseLife})
        if (actions.pressed(practice)) m_practiceUsed = true;
    if (actions.pressed(action::clearWave)) m_wave.m_enemies.clear();  // the next fight step ends the wave
    if (actions.pressed(action::callBoss)) m_waveNumber = 4;           // straight to the boss
    if (actions.pressed(action::winLevel)) {
        result = kLevelWon;
        return false;
    }
    if (actions.pressed(action::loseLevel) || (actions.pressed(action::loseLife) && !loseLife())) {
        result = kLevelLost;
        return false;
    }
    return true;
}

std::string levelScreen::reportedState() const {
    const bool fighting = m_clocks.waveIntroOver() && m_clocks.bossIntroOver();
    std::string state = m_waveNumber >= 4 ? "level boss" : "level wave " + std::to_string(m_waveNumber);
    if (!fighting) return state + " introduction";
    return state + (m_input.paused() ? " fight paused" : " fight");
}

void levelScreen::pauseWhileAway() {
    m_input.takeOwedPause();
    if (m_input.paused()) return;
    // The same pause as the player's own: the overlay, the clocks stopped and its sound.
    m_input.togglePause();
    m_sounds.playPause();
}

}  // namespace korvane
