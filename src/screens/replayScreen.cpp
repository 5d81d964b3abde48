#include "screens/replayScreen.hpp"
#include "language/translation.hpp"

#include "base/assetFiles.hpp"
#include "base/screenScale.hpp"
#include "input/controlSettings.hpp"
#include "input/keyNames.hpp"
#include "input/keyWords.hpp"
#include "level/loadOrReport.hpp"
#include "level/playField.hpp"
#include "level/tapePlayback.hpp"
#include "records/scoreTable.hpp"
#include "screens/idleWatch.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace korvane {

namespace {

// The HUD's labels stand 10 pixels of the design in from the panel's left end; the corner keeps
// as far from its right end.
constexpr float kCornerMargin = 10.f;

// What the corner's first line says of the viewer.
std::string cornerTitle(bool paused, bool fast) {
    return paused ? trUtf8("Replay paused") : fast ? trUtf8("Replay x4") : trUtf8("Replay");
}

}  // namespace

replayScreen::replayScreen(sf::RenderWindow& window, recording run, std::string recorded, viewing how)
    : m_tape(levelTape::player(std::move(run))),
      m_level(window, nullptr, &m_tape),
      m_recorded(std::move(recorded)),
      m_viewing(how) {
    result = kResultNotRun;
}

void replayScreen::setUp(sf::RenderWindow& window) {
    m_level.start(window);
    // The corner lies on the HUD's panel, in the level's field.
    const screenScale screen({m_level.field().width, m_level.field().height});
    loadOrReport(m_font, assets::hudFont);
    styleHudNote(m_corner, m_font, screen.stretch());
    m_panel = m_level.hud().panel().getGlobalBounds();
    m_margin = std::round(kCornerMargin * screen.width());
    // The time keeps clear of the corner at its widest, whatever its first line comes to say.
    float widest = 0.f;
    const std::vector<std::string> firstLines =
        m_viewing == viewing::demo ? std::vector<std::string>{trUtf8("Demo")}
                                   : std::vector<std::string>{cornerTitle(false, false), cornerTitle(true, false),
                                                              cornerTitle(false, true), trUtf8("Practice")};
    for (const std::string& first : firstLines) {
        m_corner.setString(screenText(cornerText(first)));
        widest = std::max(widest, m_corner.getLocalBounds().width);
    }
    m_level.keepHudTimeBefore(m_panel.left + m_panel.width - m_margin - widest);
    // Return hands the run over: the hint says so with the keys in force, where the HUD keeps its
    // notes.
    styleHudNote(m_takeOverHint, m_font, screen.stretch());
    m_level.hud().placeNote(m_takeOverHint,
                            fillUtf8(trUtf8("{1}: take over"), {keyWords(controlsInForce().bindings, boundAction::take,
                                                                         shownKeyName(sf::Keyboard::Return))}));
    placeCorner();
}

std::string replayScreen::cornerText(const std::string& firstLine) const {
    std::string text = firstLine + "\n" + trUtf8(difficultyName(m_tape.difficulty()));
    // The day alone: the panel's corner beside the time has room for ten letters.
    if (!m_recorded.empty()) text += "\n" + shownDate(m_recorded).substr(0, 10);
    return text;
}

void replayScreen::placeCorner() {
    m_corner.setString(screenText(cornerText(m_viewing == viewing::demo ? trUtf8("Demo")
                                             : m_takenOver              ? trUtf8("Practice")
                                                                        : cornerTitle(m_paused, m_fast))));
    // Right-aligned in the panel's right end, beyond the time, halfway down it, on whole pixels
    // so no letter is smeared across two.
    const sf::FloatRect ink = m_corner.getLocalBounds();
    m_corner.setPosition(std::round(m_panel.left + m_panel.width - m_margin - (ink.left + ink.width)),
                         std::round(m_panel.top + 0.5f * m_panel.height - (ink.top + 0.5f * ink.height)));
}

bool replayScreen::offersTakeOver() const { return m_viewing == viewing::replay && !m_takenOver; }

bool replayScreen::handleEvent(sf::RenderWindow& window, const sf::Event& event) {
    if (m_takenOver) return levelGoesOn(m_level.handleEvent(window, event));
    if (event.type == sf::Event::Closed) {
        result = kBackToMenu;
        return false;
    }
    // The demo ends at the player's first key, button or click, which does nothing more.
    if (m_viewing == viewing::demo) {
        if (!isPlayerInput(event, false)) return true;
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
    if (actions.pressed(action::accept)) {
        takeOver(window);
        return true;
    }
    if (actions.pressed(action::pause)) m_paused = !m_paused;
    if (actions.pressed(action::fastForward)) m_fast = true;
    if (actions.released(action::fastForward)) m_fast = false;
    return true;
}

void replayScreen::takeOver(sf::RenderWindow& window) {
    m_takenOver = true;
    m_paused = m_fast = false;
    m_level.takeOver();
    retitle(window, kTakenOverTitle, languageInForce() ? std::optional<sf::String>(tr(kTakenOverTitle)) : std::nullopt);
}

bool replayScreen::levelGoesOn(bool goesOn) {
    if (goesOn) return true;
    m_levelResult = levelScreen::result;
    result = kBackToMenu;
    return false;
}

recording replayScreen::finishTakeOver() {
    return m_tape.finish(endOfRun(m_level.outcome(), m_levelResult, m_tape.steps()));
}

std::string replayScreen::reportedState() const {
    if (m_takenOver) return "taken over " + m_level.reportedState();
    return std::string(m_paused ? "replay paused "
                       : m_fast ? "replay fast "
                                : "replay playing ") +
           m_level.reportedState();
}

bool replayScreen::beginFrame(sf::RenderWindow& window) {
    if (m_takenOver) return true;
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

// The recorded frames bring their own steps, until the player takes the run over.
bool replayScreen::step(sf::RenderWindow& window, sf::Time dt) {
    return !m_takenOver || levelGoesOn(m_level.step(window, dt));
}

bool replayScreen::endSteps(sf::RenderWindow& window) { return !m_takenOver || m_level.endSteps(window); }

void replayScreen::render(sf::RenderWindow& window) {
    m_level.render(window);
    placeCorner();
    const viewScope inField(window, m_level.fieldView(window));
    window.draw(m_corner);
    if (offersTakeOver()) window.draw(m_takeOverHint);
}

}  // namespace korvane
