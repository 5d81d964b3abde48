#include "level/levelLoop.hpp"
#include "language/translation.hpp"

namespace korvane {

namespace {

constexpr unsigned kLoopTextSize = 16;  // the HUD's text size
const sf::Color kLoopColour(0, 255, 255, 200);

// The HUD's line stands in the panel's lower row, between the spare lives and the time, which
// leaves it room at every size: the row is laid out in the field, whatever the screen's shape.
constexpr float kHudMiddle = 0.45f;
constexpr float kHudRow = 0.95f;
// Under "-PAUSED-", inside the panel (200 high at the design size) and clear of its corners.
constexpr float kPauseDrop = 0.36f * 200.f;

void centreOn(sf::Text& text, float x, float y) {
    const sf::FloatRect bounds = text.getLocalBounds();
    text.setOrigin(bounds.left + 0.5f * bounds.width, 0.f);
    text.setPosition(x, y);
}

}  // namespace

std::string loopName(int loop) { return fillUtf8(trUtf8("Loop {1}"), {std::to_string(loop)}); }

void levelLoop::start(int loop, bool loopsOn) {
    m_loop = m_first = rules::rulesOfLoop(loop) ? loop : rules::kFirstLoop;
    m_on = loopsOn;
    m_rules = *rules::rulesOfLoop(m_loop);
    name();
}

bool levelLoop::advance() {
    const std::optional<int> next = rules::loopAfter(m_loop, m_on);
    if (!next) return false;
    m_loop = *next;
    m_rules = *rules::rulesOfLoop(m_loop);
    name();
    return true;
}

void levelLoop::setUp(const sf::Font& hudFont, const screenScale& screen, sf::Vector2u windowSize) {
    const float stretch = screen.stretch();
    for (sf::Text* text : {&m_hudText, &m_pauseText}) {
        text->setFont(hudFont);
        text->setCharacterSize(kLoopTextSize);
        text->setScale(stretch, stretch);
        text->setFillColor(kLoopColour);
    }
    m_hudText.setPosition(kHudMiddle * screen.size().x, kHudRow * screen.size().y);
    m_pauseText.setPosition(0.5f * static_cast<float>(windowSize.x),
                            0.5f * static_cast<float>(windowSize.y) + kPauseDrop * screen.height());
    name();
}

void levelLoop::name() {
    for (sf::Text* text : {&m_hudText, &m_pauseText}) {
        text->setString(screenText(loopName(m_loop)));
        centreOn(*text, text->getPosition().x, text->getPosition().y);
    }
}

void levelLoop::drawHud(sf::RenderTarget& target) const {
    if (m_loop > rules::kFirstLoop) target.draw(m_hudText);
}

void levelLoop::drawPause(sf::RenderTarget& target) const {
    if (m_loop > rules::kFirstLoop) target.draw(m_pauseText);
}

}  // namespace korvane
