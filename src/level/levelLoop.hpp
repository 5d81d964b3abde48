#pragma once
// The loop a run is in. With loops on, beating the boss of loop 1 or 2 starts the next loop: the
// three waves and the boss again, harder and worth more. From loop 2 on the HUD and the pause
// overlay say which loop it is; loop 1 shows nothing, as the game was designed.

#include "base/screenScale.hpp"
#include "level/rules.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

namespace korvane {

// A new loop's first wave opens on its caption ("Loop 2") two seconds before "Ready..."; the
// introductions after it start on their "Ready..." (the player has seen them). Both start just
// past the moment their caption shows, so the step that starts them shows it already.
inline const sf::Time kLoopCaptionAt = sf::seconds(4.f) + sf::microseconds(1);
inline const sf::Time kLoopIntroductionAt = sf::seconds(6.f) + sf::microseconds(1);

// "Loop 2": what the HUD, the pause overlay, the caption and the state report call a loop.
std::string loopName(int loop);

class levelLoop {
public:
    // A run that starts in `loop` (a loop outside the table starts in the first) and, with
    // `loopsOn`, goes on to the next loop after each boss but the last.
    void start(int loop, bool loopsOn);
    // On to the next loop; false when there is none, and the run is won.
    bool advance();

    int number() const { return m_loop; }
    int first() const { return m_first; }
    bool on() const { return m_on; }
    const rules::loopRules& rules() const { return m_rules; }

    // The HUD's line in the HUD's font, at the panel's middle, and the pause overlay's under
    // "-PAUSED-", in the middle of the window the level draws into.
    void setUp(const sf::Font& hudFont, const screenScale& screen, sf::Vector2u windowSize);
    // The texts say the loop the run is in; drawn from loop 2 on.
    void drawHud(sf::RenderTarget& target) const;
    void drawPause(sf::RenderTarget& target) const;
    const sf::Text& hudText() const { return m_hudText; }
    const sf::Text& pauseText() const { return m_pauseText; }

private:
    void name();

    int m_loop = rules::kFirstLoop;
    int m_first = rules::kFirstLoop;
    bool m_on = false;
    rules::loopRules m_rules = rules::kLoops[0];
    sf::Text m_hudText;
    sf::Text m_pauseText;
};

}  // namespace korvane
