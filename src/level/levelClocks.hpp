#pragma once
// The level's clocks, all moved by its fixed steps: since the current wave began, since the
// boss phase began, since the last wave ended (the tally), and the fight time of the wave,
// which starts after the introduction and stands still while the game is paused.

#include <SFML/System/Time.hpp>

namespace korvane {

// How long a caption takes to spring open at the start of its introduction.
inline const sf::Time kCaptionGrowth = sf::seconds(2.f);

class levelClocks {
public:
    // One step. The fight time is held at zero until the wave's introduction is over.
    void advance(sf::Time dt, bool paused);

    // A new wave: its fight time from zero, its clock from `at` (later than zero when its
    // introduction starts part way through).
    void startWave(sf::Time at = sf::Time::Zero);
    void startBoss(sf::Time at = sf::Time::Zero) { m_boss = at; }
    void startTally() { m_tally = sf::Time::Zero; }
    // An introduction cut short: the level moves on by `time` at once, every clock but the
    // fight time (which an introduction holds at zero).
    void jump(sf::Time time) {
        m_wave += time;
        m_boss += time;
        m_tally += time;
    }

    sf::Time wave() const { return m_wave; }
    sf::Time boss() const { return m_boss; }
    sf::Time tally() const { return m_tally; }
    sf::Time fightTime() const { return m_fightTime; }

    bool waveIntroOver() const;
    bool bossIntroOver() const;
    bool waveIntroShowing() const;  // the wave's caption is up
    bool bossIntroShowing() const;  // the boss's caption is up

    // For setting up a situation: the clocks as if that long had passed.
    void setIntros(sf::Time wave, sf::Time boss) {
        m_wave = wave;
        m_boss = boss;
    }
    void setFightTime(sf::Time fightTime) { m_fightTime = fightTime; }
    void setTally(sf::Time tally) { m_tally = tally; }

private:
    sf::Time m_wave;
    sf::Time m_boss;
    sf::Time m_tally;
    sf::Time m_fightTime;
};

}  // namespace korvane
