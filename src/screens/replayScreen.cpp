#include "screens/replayScreen.hpp"

#include "base/assetFiles.hpp"
#include "base/screenScale.hpp"
#include "level/loadOrReport.hpp"
#include "level/playField.hpp"
#include "level/tapePlayback.hpp"
#include "records/scoreTable.hpp"

#include <utility>

namespace korvane {

namespace {

// Small beside the HUD's own 16, in its font and label colour.
constexpr unsigned kCornerSize = 8;
const sf::Color kCornerColour(255, 255, 255, 200);
constexpr float kCornerMargin = 8.f;

// What the corner's first line says of the viewer.
const char* cornerTitle(bool paused, bool fast) { return paused ? "Replay paused" : fast ? "Replay x4" : "Replay"; }

}  // namespace

replayScreen::replayScreen(sf::RenderWindow& window, recording run, std::string recorded)
    : m_tape(levelTape::player(std::move(run))), m_level(window, nullptr, &m_tape), m_recorded(std::move(recorded)) {
    result = kResultNotRun;
}

void replayScreen::setUp(sf::RenderWindow& window) {
    m_level.start(window);
    // The corner lies on the HUD's panel, in the level's field.
    const screenScale screen({m_level.field().width, m_level.field().height});
    loadOrReport(m_font, assets::hudFont);
    m_corner.setFont(m_font);
    // Grown as the HUD's texts grow.
    m_corner.setCharacterSize(kCornerSize);
    m_corner.setScale(screen.stretch(), screen.stretch());
    m_corner.setFillColor(kCornerColour);
    m_panel = m_level.hud().panel().getGlobalBounds();
    m_margin = kCornerMargin * screen.stretch();
    placeCorner();
}

void replayScreen::placeCorner() {
    std::string text = cornerTitle(m_paused, m_fast);
    text += "\n" + std::string(difficultyName(m_tape.difficulty()));
    // The day alone: the panel's corner beside the time has room for ten letters.
    if (!m_recorded.empty()) text += "\n" + shownDate(m_recorded).substr(0, 10);
    m_corner.setString(text);
    // Right-aligned in the panel's right end, beyond the time, halfway down it.
    const sf::FloatRect ink = m_corner.getLocalBounds();  // before the scale
    m_corner.setOrigin(ink.left + ink.width, ink.top + 0.5f * ink.height);
    m_corner.setPosition(m_panel.left + m_panel.width - m_margin, m_panel.top + 0.5f * m_panel.height);
}

bool replayScreen::handleEvent(sf::RenderWindow&, const sf::Event& event) {
    if (event.type == sf::Event::Closed) {
        result = kBackToMenu;
        return false;
    }
    // A key let go while the window was away never comes back: the fast-forward stops.
    if (event.type == sf::Event::LostFocus) m_fast = false;
    const actionSet actions = m_actions.read(event);
    if (actions.pressed(action::back)) {
        result = kBackToMenu;
        return false;
    }
    if (actions.pressed(action::pause)) m_paused = !m_paused;
    if (actions.pressed(action::fastForward)) m_fast = true;
    if (actions.released(action::fastForward)) m_fast = false;
    return true;
}

std::string replayScreen::reportedState() const {
    return std::string(m_paused ? "replay paused "
                       : m_fast ? "replay fast "
                                : "replay playing ") +
           m_level.reportedState();
}

bool replayScreen::beginFrame(sf::RenderWindow& window) {
    const int frames = m_paused ? 0 : m_fast ? kFastFrames : 1;
    for (int i = 0; i < frames; ++i) {
        if (m_tape.nextFrame() && playFrame(m_level, m_tape, window)) continue;
        // The level ended with the recording, or the recording ran out first.
        m_levelResult = levelScreen::result > kResultRunning ? levelScreen::result : kLevelLeft;
        result = kBackToMenu;
        return false;
    }
    return true;
}

bool replayScreen::step(sf::RenderWindow&, sf::Time) { return true; }

void replayScreen::render(sf::RenderWindow& window) {
    m_level.render(window);
    placeCorner();
    const viewScope inField(window, m_level.fieldView(window));
    window.draw(m_corner);
}

}  // namespace korvane
