// The level's input. Nothing but closing the window is taken during the ten-second
// introductions of the waves and of the boss, not even the release of a key held before; a
// player who looks away then finds the fight paused when it resumes. A player who has seen an
// introduction whole before may cut it short with fire or Return, on to its "Ready...".

#include "level/captions.hpp"
#include "level/levelScreen.hpp"
#include "level/rules.hpp"

namespace korvane {

bool levelScreen::takeEvent(const sf::Event& event) {
    m_input.remember(event);
    if (event.type == sf::Event::Closed) {
        if (m_tape) m_tape->tookClose();
        result = kLevelLeft;
        return false;
    }
    // Every event is read, also during the introductions, so the reader knows where the sticks are.
    const actionSet actions = m_actions.read(event);
    // What the level keeps of the event is what the player asked for, whatever the keys.
    if (m_tape) m_tape->took(actions);
    return takeActions(actions);
}

bool levelScreen::takeActions(const actionSet& actions) {
    m_input.followFireKey(actions);
    const bool fighting = m_clocks.waveIntroOver() && m_clocks.bossIntroOver();
    if (!fighting && (actions.pressed(action::fire) || actions.pressed(action::accept))) cutIntroductionShort();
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
        // With a loop after this one, winning it goes on to that loop, at the next step.
        if (rules::loopAfter(m_loop.number(), m_loop.on())) {
            m_waveNumber = 5;
            return true;
        }
        result = kLevelWon;
        return false;
    }
    if (actions.pressed(action::loseLevel) || (actions.pressed(action::loseLife) && !loseLife())) {
        result = kLevelLost;
        return false;
    }
    return true;
}

int levelScreen::introductionToCut() const {
    // After the first loop every introduction starts on its "Ready..." already.
    if (m_controls.introductions != introductionMode::skippable || m_loop.number() > rules::kFirstLoop) return 0;
    int showing = 0;  // 1 to 3 a wave's introduction, 4 the boss's
    sf::Time into;
    if (m_waveNumber <= 3 && m_clocks.waveIntroShowing()) {
        showing = m_waveNumber;
        into = m_clocks.wave();
    } else if (m_waveNumber == 4 && m_boss.active() && m_clocks.bossIntroShowing()) {
        showing = 4;
        into = m_clocks.boss();
    }
    // A new player sees every introduction whole; the advice lines are the ones skipped.
    if (showing == 0 || showing > m_controls.introductionsSeen || into >= kReadyAt) return 0;
    return showing;
}

void levelScreen::cutIntroductionShort() {
    const int showing = introductionToCut();
    if (showing == 0) return;
    const sf::Time into = showing == 4 ? m_clocks.boss() : m_clocks.wave();
    if (showing == 4) m_boss.finishSlide(into, kTimePerFrame, m_scale.x);
    m_clocks.jump(kReadyAt - into);
    m_introductionsCut.push_back(showing);
    if (m_tape) m_tape->cutShort(showing);
}

std::string levelScreen::reportedState() const {
    const bool fighting = m_clocks.waveIntroOver() && m_clocks.bossIntroOver();
    std::string state = "level ";
    if (m_loop.number() > rules::kFirstLoop) state += "loop " + std::to_string(m_loop.number()) + " ";
    state += m_waveNumber >= 4 ? "boss" : "wave " + std::to_string(m_waveNumber);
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
