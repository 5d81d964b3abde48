// Drawing one frame of the level, back to front.

#include "level/levelScreen.hpp"

#include "level/playField.hpp"
#include "level/rules.hpp"

#include <algorithm>

namespace korvane {

void levelScreen::render(sf::RenderWindow& window) {
    m_sounds.playMusicWhileRunning(m_input.paused());
    refreshHud();
    window.clear(sf::Color(0, 0, 0, 255));

    window.draw(*m_background);
    window.draw(m_edges);
    // The background and the edges above are laid out in the whole screen's pixels, so they are
    // drawn before this switch; what follows uses field coordinates, from (0, 0) to the field's
    // size.
    const viewScope inField(window, fieldView(window));
    if (m_wave.m_ready && m_waveNumber <= 3) window.draw(m_wave);
    window.draw(m_ship);
    m_hud.drawPanel(window);
    // At wave number 5, the boss beaten, neither this test nor the formation's holds, so only the
    // ship is left on the field.
    if (m_waveNumber == 4) {
        m_hud.drawBossBar(window);
        window.draw(m_boss.boss());
    }
    m_explosion.draw(window);
    m_hud.drawTexts(window);
    if (showsSkipHint()) m_hud.drawSkipHint(window);
    m_loop.drawHud(window);

    if (m_clocks.waveIntroShowing() && m_waveNumber <= 3) window.draw(m_captions.wave());
    if (m_clocks.bossIntroShowing() && m_waveNumber == 4) window.draw(m_captions.boss());
    for (const sf::Text* text : m_tally.visible(m_waveNumber, m_clocks.tally())) window.draw(*text);
    // Drawn last, so that the overlay lies over the captions and the tally.
    if (m_input.paused()) {
        m_hud.drawPause(window);
        m_loop.drawPause(window);
    }
}

void levelScreen::refreshHud() {
    // The boss's bar keeps its length at his full health, however much a loop gives him.
    const killer& boss = m_boss.boss();
    // His remaining share on loop 1's scale: at half of m_fullHealth this is half of loop 1's boss
    // health. Multiplying before the integer division keeps the fraction, and the max rules out a
    // division by zero.
    const int bossShare = boss.m_health * rules::kLoops[0].bossHealth / std::max(boss.m_fullHealth, 1);
    m_hud.refresh(m_score.score(), m_clocks.fightTime(), m_ship.m_health, bossShare, m_waveNumber == 4);
}

void levelScreen::showTutorial(sf::RenderWindow& window, sf::Time elapsed) {
    const viewScope inField(window, fieldView(window));
    m_captions.showWave(m_waveNumber, window, elapsed);
}

void levelScreen::showBossIntro(sf::RenderWindow& window, sf::Time elapsed) {
    const viewScope inField(window, fieldView(window));
    m_captions.showBoss(window, elapsed);
}

}  // namespace korvane
