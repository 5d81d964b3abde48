#include "screens/infoScreen.hpp"
#include "language/translation.hpp"

#include "app/workingSettings.hpp"
#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "base/platform.hpp"
#include "base/screenResults.hpp"
#include "base/screenScale.hpp"
#include "effects/easing.hpp"
#include "gui/polygon.hpp"
#include "gui/rgba.hpp"
#include "gui/wrapText.hpp"
#include "input/controlSettings.hpp"
#include "input/keyNames.hpp"
#include "input/keyWords.hpp"
#include "records/dailyRun.hpp"
#include "records/friendRuns.hpp"
#include "records/recording.hpp"
#include "records/runKeeper.hpp"
#include "records/scoreTable.hpp"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace korvane {

namespace {

using gui::rgba;

// A null body marks the page whose text scoresText builds. beginFrame picks that page by
// kScoresTab, so the constant has to stay the index of the null entry in kPages.
struct tabPage {
    const char* name;
    rgba colour;          // when not selected
    rgba selectedColour;  // when selected
    const char* body;
};

// The body texts start two lines down: on a tall screen the panel's top edge dips below the
// text's first lines. They end in time for the panel's bottom on a wide screen, where the panel
// is shortest next to text that grows with the width.
constexpr std::array<tabPage, infoScreen::kTabCount> kPages{{
    {N_("Info"), {0, 100, 100, 255}, {255, 255, 0, 255}, nullptr},  // the body names the keys in force
    {N_("Web"), {0, 100, 0, 255}, {255, 255, 0, 255}, N_(R"(

Every screen reads your settings from data/options.xml
beside the game. The Options screen writes that file
when you leave it.

Volumes go from Off to 20, and the difficulty sets your
spare lives, from Infantile to Very Hard. Delete the file
to start afresh.)")},
    {N_("Credits"), {100, 0, 100, 255}, {255, 255, 0, 255}, N_(R"(

Thanks to SFML, the Simple and Fast Multimedia Library,
by Laurent Gomila: https://www.sfml-dev.org

Animations and shapes: our own subset after the API of Thor,
by Jan Haller: https://bromeon.ch/libraries/thor/

Settings kept with Boost.Serialization: https://www.boost.org)")},
    {N_("Assets"), {0, 0, 255, 255}, {255, 100, 0, 255}, N_(R"(

Fonts: Saira Condensed and Press Start 2P, SIL Open Font
License: https://fonts.google.com

Voices: eSpeak NG, https://github.com/espeak-ng/espeak-ng

Pictures and sounds: synthesised by the game's own asset
generator (tools/) while the game is built.)")},
    {N_("Scores"), {100, 100, 0, 255}, {255, 255, 0, 255}, nullptr},    // the body comes from the table
    {N_("Controls"), {0, 100, 100, 255}, {255, 255, 0, 255}, nullptr},  // the body names the keys in force
    {N_("Practice"), {0, 100, 0, 255}, {255, 255, 0, 255}, nullptr},    // the body comes from the tab
    {N_("Today"), {100, 0, 100, 255}, {255, 255, 0, 255}, nullptr},     // the body comes from the tab
}};

constexpr unsigned kBodySize = 20;

// The pad's buttons that go back and speed a replay up while no action is bound to them.
constexpr unsigned kPadBackButton = 1;
constexpr unsigned kPadRightShoulder = 5;

// The Info tab: the game in two paragraphs, the second naming the keys in force. With the
// default keys it keeps the lines it was written in; with others, its lines are one, which the
// panel's width breaks.
std::string infoText(const controlBindings& keys) {
    const std::string intro = "\n\n" + trUtf8(
                                           "Korvane is an arcade shooter in the spirit of the classic\n"
                                           "space invader games, with tricks from other shoot 'em ups.");
    if (hasUsualKeys(keys, {boundAction::up, boundAction::down, boundAction::left, boundAction::right,
                            boundAction::fire, boundAction::pause, boundAction::leave}))
        return intro + "\n\n" +
               trUtf8(
                   "Three waves of forty alien ships come down on you, then\n"
                   "the Killer: only its eyes can be hurt. Arrow keys move your\n"
                   "ship, Space fires (two shots at a time), P pauses and\n"
                   "Escape leaves.");
    // TRANSLATORS: one line, which the panel's width breaks; {1} to {4} name the keys that move,
    // fire, pause and leave.
    return intro + "\n\n" +
           fillUtf8(trUtf8("Three waves of forty alien ships come down on you, then the Killer: only its eyes can be "
                           "hurt. {1} move your ship, {2} fires (two shots at a time), {3} pauses and {4} leaves."),
                    {moveKeyWords(keys, trUtf8("Arrow keys")),
                     keyWords(keys, boundAction::fire, shownKeyName(sf::Keyboard::Space)),
                     keyWords(keys, boundAction::pause, "P"),
                     keyWords(keys, boundAction::leave, shownKeyName(sf::Keyboard::Escape))});
}

// The keys that pause a replay: pause's, but one it shares with take takes the run over instead.
std::string replayPauseKeys(const controlBindings& keys) {
    std::vector<std::string> names;
    for (const sf::Keyboard::Key key : keys.of(boundAction::pause).keys)
        if (key != sf::Keyboard::Unknown && !keys.of(boundAction::take).has(key)) names.push_back(shownKeyName(key));
    return orList(names);
}

// The Controls tab: the keys and buttons in force, named as the game's first words on them
// named the defaults ("Arrows or the stick move, Space or A fires, ...").
std::string controlsText(const controlSettings& controls) {
    const controlBindings& keys = controls.bindings;
    const controlBindings usual;
    bool arrows = true;
    for (const boundAction direction : {boundAction::left, boundAction::right, boundAction::up, boundAction::down})
        arrows = arrows && keys.of(direction) == usual.of(direction);
    const auto named = [&](boundAction what) { return shownBoundNames(keys, what); };
    const std::string comma = listSeparator(false);
    const std::string moves = arrows ? trUtf8("Arrows")
                                     : named(boundAction::up) + comma + named(boundAction::down) + comma +
                                           named(boundAction::left) + comma + named(boundAction::right);
    // The pad's B goes back, and its right shoulder speeds a replay up, only while no action
    // holds it.
    const auto held = [&](unsigned button) {
        for (std::size_t i = 0; i < kBoundActionCount; ++i)
            if (keys.of(static_cast<boundAction>(i)).button == button) return true;
        return false;
    };
    const std::string fires = controls.fire == fireMode::hold
                                  ? fillUtf8(trUtf8("{1} fires (held, it keeps firing)"), {named(boundAction::fire)})
                                  : fillUtf8(trUtf8("{1} fires"), {named(boundAction::fire)});
    std::string takes =
        fillUtf8(trUtf8("{1} leaves; {2} takes"), {named(boundAction::leave), named(boundAction::take)});
    if (!held(kPadBackButton)) takes = fillUtf8(trUtf8("{1}, B goes back"), {takes});
    const std::string speeds =
        held(kPadRightShoulder) ? trUtf8("F held speeds it.")
                                : fillUtf8(trUtf8("F or {1} held speeds it."), {shownPadButtonName(kPadRightShoulder)});
    std::string replay = fillUtf8(trUtf8("{1} takes over, {2}"),
                                  {keyWords(keys, boundAction::take, shownKeyName(sf::Keyboard::Return)), speeds});
    const std::string replayPauses = replayPauseKeys(keys);
    if (!replayPauses.empty()) replay = fillUtf8(trUtf8("{1} pauses, {2}"), {replayPauses, replay});
    return "\n\n" +
           fillUtf8(trUtf8("{1} or the stick move, {2}, {3} pauses,"), {moves, fires, named(boundAction::pause)}) +
           "\n" + fillUtf8(trUtf8("{1}."), {takes}) + "\n" +
           trUtf8("F11 or Alt+Return: fullscreen or a window, at any time.") + "\n" +
           fillUtf8(trUtf8("A replay: {1}"), {replay}) + "\n" +
           trUtf8(
               "Practice keys, which keep a run out of the table: Delete\n"
               "clears a wave, B calls the boss, F wins, L loses, K costs a life.") +
           "\n" + fillUtf8(trUtf8("{1}: your own keys, buttons and fire mode."), {named(boundAction::take)});
}

// The wave a run reached, as the table names it.
std::string waveName(int wave) {
    return wave >= kBossWave ? trUtf8("boss") : fillUtf8(trUtf8("wave {1}"), {std::to_string(wave)});
}

// One run of the table, one short line.
std::string runLine(std::size_t place, const scoreEntry& run) {
    // TRANSLATORS: the lives left at a run's end, on its row of the table.
    const std::string lives =
        fillUtf8(trnUtf8("lives {1}", "lives {1}", static_cast<unsigned long>(std::max(0, run.lives))),
                 {std::to_string(run.lives)});
    std::string wave = waveName(run.wave);
    if (run.loop > 1) wave = fillUtf8(trUtf8("loop {1} {2}"), {std::to_string(run.loop), wave});
    return std::to_string(place) + ".  " + std::to_string(run.score) + "  " + wave + "  " + lives + "  " +
           std::to_string(run.accuracy) + "%  " + shownDate(run.when) + (run.heldFire ? "  " + trUtf8("hold") : "");
}

// The last run, as its recording's end line tells it (its score and the wave it reached), as the
// table's lines tell theirs; a recording that does not end as one does gives its date alone.
std::string lastRunLine(const std::optional<recordedEnd>& end, const std::string& when) {
    std::string line = trUtf8("your last run") + "  ";
    if (end) line += std::to_string(end->score) + "  " + waveName(end->wave) + "  ";
    return line + shownDate(when);
}

// A friend's name drawn wider than this (at the body's size, unscaled) is cut short on its row,
// which is then as wide as the table's own widest.
constexpr float kWidestName = 100.f;

// A friend's run on the Scores tab: "Ada: 41230  boss  2026-12-15  hold".
std::string friendLine(const boardRun& run, const sf::Font& font) {
    std::string name = run.name;
    const auto width = [&](const std::string& text) { return sf::Text(text, font, kBodySize).getLocalBounds().width; };
    if (width(name) > kWidestName) {
        while (name.size() > 1 && width(name + ".") > kWidestName) name.pop_back();
        name += ".";
    }
    return name + ": " + std::to_string(run.score) + "  " + waveName(run.wave) + "  " + run.played.substr(0, 10) +
           (run.heldFire ? "  " + trUtf8("hold") : "");
}

// What a table that could not be read shows in place of its runs, in one line: what was found,
// and that the file is set aside (scoreTable's keepScore) when the next run is ranked.
std::string damageLine(const scoreReading& reading) {
    const std::string aside = trUtf8(": kept aside at the next ranked run.");
    if (reading.newerVersion) return trUtf8("From a newer Korvane") + aside;
    // "line 12: bad score" says where; the whole reason went to the error stream. The others
    // ("truncated", "not a score table") say it all.
    const std::string problem = reading.problem->english();
    if (problem.compare(0, 5, "line ") == 0)
        return fillUtf8(trUtf8("Damaged at line {1}"), {problem.substr(5, problem.find(':') - 5)}) + aside;
    return capitalized(reading.problem->shown()) + aside;
}

// Polygon corners as shares of the window's width and height.
struct polygonPlan {
    rgba fill;
    // Only this many entries of `points` are corners. The four-cornered shape leaves the other
    // three at zero, and taking those in would pull its outline to the window's top left.
    std::size_t pointCount;
    std::array<sf::Vector2f, 7> points;
};

constexpr float kPracticeLineSpacing = 0.9f;
constexpr float kPanelLeft = 1.f / 6.5f;
constexpr float kPanelTop = 1.f / 5.f;
// Where the panel's right edge comes in furthest, and its bottom edge.
constexpr float kPanelNarrowest = 1.f / 1.3f;
constexpr float kPanelBottom = 1.f / 1.1f;
// A text that names the player's keys keeps this far from those edges, in pixels of the
// design grown with the window's width (as the panel is), breaking its lines and, when even so
// it would run past the bottom, written smaller, down to the smallest size.
constexpr float kPanelGap = 6.f;
constexpr unsigned kSmallestBodySize = 12;

const std::array<polygonPlan, infoScreen::kPolygonCount> kPolygons{{
    {{255, 0, 255, 200},
     7,
     {{{0.f, 0.f},
       {0.5f, 0.f},
       {1.f / 2.5f, 1.f / 8.f},
       {1.f / 3.f, 1.f / 10.f},
       {1.f / 8.f, 1.f / 6.f},
       {1.f / 16.f, 1.f},
       {0.f, 1.f}}}},
    {{0, 255, 255, 200}, 4, {{{1.f, 1.f}, {0.75f, 1.f}, {0.9f, 0.95f}, {1.f, 0.8f}}}},
    {{200, 100, 0, 200},
     7,
     {{{kPanelLeft, kPanelTop},
       {1.f / 3.5f, 1.f / 4.f},
       {1.f / 1.25f, 1.f / 6.f},
       {kPanelNarrowest, 1.f / 1.5f},
       {1.f / 1.25f, kPanelBottom},
       {1.f / 7.f, kPanelBottom},
       {1.f / 6.f, 1.f / 2.f}}}},
}};

// The text panel among the polygons, and the corners of its left edge, which make room for tabs
// wider than the game's own.
constexpr std::size_t kTextPanel = 2;
constexpr std::array<std::size_t, 3> kPanelLeftEdge{{0, 5, 6}};

// How much further right than the game's own the widest tab reaches: the page moves right by as
// much, so a longer language's tabs keep the clearance from it that the game's own have.
float tabsOverhang(const std::array<sf::Text, infoScreen::kTabCount>& tabs, const sf::Font& font, float scale) {
    const auto reach = [](const sf::Text& tab) {
        const sf::FloatRect ink = tab.getLocalBounds();
        return (ink.left + ink.width) * tab.getScale().x;
    };
    float shown = 0.f, own = 0.f;
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        sf::Text english(kPages[i].name, font, tabs[i].getCharacterSize());
        english.setScale(scale, scale);
        own = std::max(own, reach(english));
        shown = std::max(shown, reach(tabs[i]));
    }
    return std::max(0.f, shown - own);
}

// Looks at every fourth byte, the alpha of an RGBA pixel, and stops at the first that is not 255.
// A picture without pixels counts as opaque, because the loop then has nothing to look at.
bool isOpaque(const sf::Image& picture) {
    const sf::Vector2u size = picture.getSize();
    const sf::Uint8* pixels = picture.getPixelsPtr();
    for (std::size_t i = 0; i < static_cast<std::size_t>(size.x) * size.y; ++i)
        if (pixels[4 * i + 3] != 255) return false;
    return true;
}

const sf::Time kSlideTime = sf::seconds(1.f);
const sf::Time kSpinBurst = sf::seconds(4.f);
const sf::Time kWobbleTime = sf::seconds(2.f);

}  // namespace

// Static, so it is shared by every infoScreen and outlives each of them. The constructor resets
// it, or the outcome of an earlier visit would still stand when a new one begins.
int infoScreen::result = kResultNotRun;

infoScreen::infoScreen(std::optional<scoresPlace> comeBackTo, std::optional<practiceChoice> practiceBack,
                       bool onControlsTab, cardHandlers cards, bool onTodayTab)
    : settingsCopy(settingsReader::info),
      m_comeBackTo(comeBackTo),
      m_onControlsTab(onControlsTab),
      m_practiceBack(practiceBack),
      m_cardHandlers(std::move(cards)),
      m_onTodayTab(onTodayTab) {
    result = kResultNotRun;
    loadTransition(workingVolume(m_effectsVolume));
}

void infoScreen::placeStarTiles() {
    sf::Image picture;
    if (picture.loadFromFile(assets::starPicture.path))
        m_starTexture.loadFromImage(picture);
    else
        reportError("Could not load star.png");
    // Worked out once here, so that render can choose its blending without looking at pixels
    // again.
    m_tilesOpaque = isOpaque(picture);
    for (sf::Sprite& tile : m_starTiles) {
        tile.setTexture(m_starTexture, true);
        tile.setOrigin(0.f, 0.f);
        tile.setScale(m_tileSpread, m_tileDrop);
    }
    // Four tiles in a square, the upper two above the screen: they scroll down and to the left.
    const float w = m_starTiles[0].getGlobalBounds().width;
    const float h = m_starTiles[0].getGlobalBounds().height;
    // The index of a tile decides how it wraps: moveTiles has one rule for 0 and 1, one for 2 and
    // one for 3, each matching the starting place given here.
    m_starTiles[0].setPosition(0.f, 0.f);
    m_starTiles[1].setPosition(w, -h);
    m_starTiles[2].setPosition(0.f, -h);
    m_starTiles[3].setPosition(w, 0.f);
}

void infoScreen::buildTabs(sf::Vector2f size) {
    for (std::size_t i = 0; i < kTabCount; ++i) {
        m_tabs[i] = sf::Text(tr(kPages[i].name), m_font, 32);
        m_tabs[i].setScale(m_scale, m_scale);
        m_tabs[i].setOrigin(0.f, 0.f);
        m_tabs[i].setFillColor(kPages[i].colour.colour());
    }
    // Off the screen at the left, from where they slide in; two "Info" heights apart (the height
    // of the word as the game first wrote it, so a language whose first tab has taller letters
    // keeps the spacing), closer when the last tab (Today's, or a language's) would not fit
    // above the bottom of a wide screen so.
    sf::Text reference("Info", m_font, 32);
    reference.setScale(m_scale, m_scale);
    const float height = reference.getGlobalBounds().height;
    float tabY = size.y / 4.f;
    const float spacing =
        std::min(2.f * height, (0.97f * size.y - tabY - 1.5f * height) / static_cast<float>(kTabCount - 1));
    for (sf::Text& tab : m_tabs) {
        tab.setPosition(-100.f * m_scale, tabY);
        tabY += spacing;
    }
}

void infoScreen::setUp(sf::RenderWindow& window) {
    const screenScale screen = screenScale::ofDesktop();
    m_scale = screen.stretch();
    m_tileSpread = screen.width();
    m_tileDrop = screen.height();
    const float s = m_scale;
    const sf::Vector2f size(window.getSize());

    m_transitionSound.play();

    if (!m_font.loadFromFile(fontPath(assets::captionFont))) reportError("Could not load contb.ttf");

    m_body = sf::Text("", m_font, kBodySize);
    m_body.setOrigin(0.5f * m_body.getGlobalBounds().width, 0.5f * m_body.getGlobalBounds().height);
    m_body.setScale(s, s);

    placeStarTiles();

    m_hexgrid.emplace(window, 0, screen);

    // The player's name and the friends' runs.
    m_desk = cardDesk(m_cardHandlers);
    buildTabs(size);
    const float overhang = tabsOverhang(m_tabs, m_font, s);

    for (std::size_t i = 0; i < kPolygonCount; ++i) {
        const polygonPlan& plan = kPolygons[i];
        std::vector<sf::Vector2f> points;
        for (std::size_t p = 0; p < plan.pointCount; ++p)
            points.emplace_back(plan.points[p].x * size.x, plan.points[p].y * size.y);
        if (i == kTextPanel)
            for (const std::size_t p : kPanelLeftEdge) points[p].x += overhang;
        m_polygons[i] = gui::filledPolygon(points, plan.fill.colour());
    }

    m_body.setPosition(size.x / 6.5f + 15.f * s + overhang, size.y / 5.f + 25.f * s);
    const float gap = kPanelGap * size.x / screenScale::kDesignWidth;
    m_bodyRight = kPanelNarrowest * size.x - gap;
    m_bodyBottom = kPanelBottom * size.y - gap;
    m_rowsRight = size.x - gap;
    m_fitted = {};

    if (!m_spinnerTexture.loadFromFile(assets::spinnerPicture.path)) reportError("Could not load spinner.png");
    m_spinner.setTexture(m_spinnerTexture, true);
    m_spinner.setColor(sf::Color(255, 255, 255, 200));
    m_spinner.setOrigin(0.5f * m_spinner.getLocalBounds().width, 0.5f * m_spinner.getLocalBounds().height);
    m_spinner.setScale(s, s);
    m_spinner.setPosition(m_tabs[0].getPosition().x, m_tabs[0].getPosition().y + m_tabs[0].getGlobalBounds().height);

    m_tabSound.load(assets::tabSound.path, "Could not load mousetab.wav", workingVolume(m_effectsVolume));

    m_scores = loadScores(kScoresPath);
    if (m_scores.problem)
        reportError("The score table " + kScoresPath + " is damaged (" + m_scores.problem->english() + ")");
    m_lastRun.reset();
    m_lastRunDifficulty.reset();
    const std::filesystem::path lastRun = gameRunFiles().replays / kLastReplay;
    std::error_code error;
    if (std::filesystem::is_regular_file(lastRun, error)) {
        const std::string when = recordingDate(lastRun);
        m_lastRun = scoreRow{lastRunLine(recordedEnding(lastRun.string()), when), lastRun.string(), when};
        // A recording whose header says no difficulty could not be watched either.
        m_lastRunDifficulty = recordedDifficulty(lastRun.string());
    }

    m_slideTimer = m_spinTimer = m_wobbleTimer = sf::Time::Zero;
    m_selectedTab = 0;
    m_inTable = false;
    m_chosenRun = 0;
    m_scoresDifficulty = tableDifficulty(static_cast<int>(m_difficultyLevel));
    if (m_onControlsTab) m_selectedTab = kControlsTab;
    if (m_comeBackTo) {
        m_selectedTab = kScoresTab;
        m_scoresDifficulty = tableDifficulty(m_comeBackTo->difficulty);
    }
    m_practice = practiceTab({1, tableDifficulty(static_cast<int>(m_difficultyLevel))});
    if (m_practiceBack) {
        m_selectedTab = kPracticeTab;
        m_practice = practiceTab(*m_practiceBack, true);
    }
    const boardReading days = loadBoard(gameDayFiles());
    if (days.problem)
        reportError("The table " + gameDayFiles().table().string() + " is damaged (" + days.problem->english() + ")");
    m_today = todayTab(utcDay(m_clock()), static_cast<int>(m_difficultyLevel), days.board, m_desk.friends());
    if (m_onTodayTab) m_selectedTab = kTodayTab;
    buildRows();
    if (m_comeBackTo && !m_rows.empty()) {
        m_inTable = true;
        m_chosenRun = std::min(m_comeBackTo->run, m_rows.size() - 1);
    }
}

void infoScreen::buildRows() {
    m_rows.clear();
    if (m_lastRun && m_lastRunDifficulty == m_scoresDifficulty) m_rows.push_back(*m_lastRun);
    const std::vector<scoreEntry>& runs = m_scores.table.best(m_scoresDifficulty);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        scoreRow row{runLine(i + 1, runs[i]), "", runs[i].when, runs[i].name};
        // The table names the recording only of a difficulty's best run; it may be gone since.
        const std::filesystem::path recording = gameRunFiles().replays / runs[i].replay;
        std::error_code error;
        if (runs[i].replay != "-" && std::filesystem::is_regular_file(recording, error))
            row.recording = recording.string();
        m_rows.push_back(row);
    }
    // Then the friends' runs of the difficulty, each with its recording.
    for (const boardRun& run : m_desk.friends().of(m_scoresDifficulty))
        m_rows.push_back({friendLine(run, m_font), (gameFriendFiles().folder / run.recording).string(), run.played});
}

void infoScreen::stepTable(int direction) {
    const int next = m_scoresDifficulty + direction;
    // The tables do not wrap round: a step past either end changes nothing and makes no sound.
    if (next < 0 || next >= kDifficultyCount) return;
    m_tabSound.play();
    m_scoresDifficulty = next;
    // The old index may lie beyond the end of the new list, so the choice goes back to the first
    // row.
    m_chosenRun = 0;
    buildRows();
    // Table mode needs at least one row, since tableKeys indexes m_rows with m_chosenRun while it
    // is on.
    if (m_rows.empty()) m_inTable = false;
}

std::string infoScreen::scoresText() const {
    // Two blank lines keep the title as far down as the other pages' text.
    std::string text = "\n\n" +
                       fillUtf8(trUtf8("Best runs, {1}   ({2} of 4, Left and Right)"),
                                {trUtf8(difficultyName(m_scoresDifficulty)), std::to_string(m_scoresDifficulty + 1)}) +
                       "\n";
    // In place of the table's runs, what became of them.
    std::string notes;
    if (m_scores.problem) {
        notes += damageLine(m_scores) + "\n";
    } else if (m_scores.table.best(m_scoresDifficulty).empty()) {
        notes += trUtf8("No runs yet: win or lose one to see it here.") + "\n";
        // The last run is listed under its own difficulty only: say which, from an empty one.
        if (m_lastRun && m_lastRunDifficulty && *m_lastRunDifficulty != m_scoresDifficulty)
            notes +=
                fillUtf8(trUtf8("Your last run was played at {1}."), {trUtf8(difficultyName(*m_lastRunDifficulty))}) +
                "\n";
    }
    const bool shareable = m_inTable && !m_rows.empty() && !m_rows[m_chosenRun].recording.empty();
    const std::string desk = m_desk.lines(m_inTable, shareable);
    // The panel holds the title, five rows and the hint on every screen's shape: the notes and
    // what the cards say take the place of rows.
    const auto lineCount = [](const std::string& lines) {
        return static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n'));
    };
    const std::size_t extra = lineCount(notes) + lineCount(desk);
    const std::size_t rowsShown = extra + 1 >= kRowsShown ? 1 : kRowsShown - extra;
    // Said where the table leaves room for it: below a short table, which a run without a point
    // might have been expected in.
    if (!m_scores.problem && m_rows.size() < rowsShown) notes += trUtf8("A run without a point is not ranked.") + "\n";
    // The rows shown follow the chosen one down the table.
    const std::size_t first = m_chosenRun >= rowsShown ? m_chosenRun + 1 - rowsShown : 0;
    const std::size_t last = std::min(first + rowsShown, m_rows.size());
    for (std::size_t i = first; i < last; ++i)
        text += (m_inTable && i == m_chosenRun ? "> " : "") + m_rows[i].line + "\n";
    text += notes;
    if (m_rows.empty()) return desk.empty() ? text : text + desk.substr(1);
    const std::string count =
        "   " + fillUtf8(trUtf8("({1} of {2})"), {std::to_string(m_chosenRun + 1), std::to_string(m_rows.size())});
    if (!m_inTable)
        text += trUtf8("Return: choose a run to watch");
    else if (m_rows[m_chosenRun].recording.empty())
        text += trUtf8("No recording of this run is kept") + count;
    else
        text += trUtf8("Return: watch this run, Escape: back") + count;
    return text + desk;
}

void infoScreen::afterFrames() { m_tabSound.stop(); }

bool infoScreen::handleEvent(sf::RenderWindow&, const sf::Event& event) {
    if (event.type == sf::Event::Closed) {
        result = kBackToMenu;
        return false;
    }
    if (m_selectedTab == kScoresTab) {
        const std::string* shareable =
            m_inTable && !m_rows[m_chosenRun].recording.empty() ? &m_rows[m_chosenRun].recording : nullptr;
        const cardDesk::answer said = m_desk.event(event, shareable, shareable ? m_rows[m_chosenRun].name : "");
        if (said == cardDesk::answer::changed) {
            buildRows();
            m_chosenRun = std::min(m_chosenRun, m_rows.empty() ? 0 : m_rows.size() - 1);
            m_inTable = m_inTable && !m_rows.empty();
        }
        if (said != cardDesk::answer::none) return true;
    }
    const actionSet actions = m_actions.read(event);
    if (m_inTable) return tableKeys(actions);
    if (m_practice.inList()) return practiceKeys(actions);
    if (actions.pressed(action::back)) {
        result = kBackToMenu;
        return false;
    }
    if (actions.pressed(action::up) && m_selectedTab > 0) {
        m_tabSound.play();
        --m_selectedTab;
    }
    if (actions.pressed(action::down) && m_selectedTab + 1 < kTabCount) {
        m_tabSound.play();
        ++m_selectedTab;
    }
    if (m_selectedTab == kScoresTab) {
        if (const int direction = actions.horizontalPress()) stepTable(direction);
        if (actions.pressed(action::accept) && !m_rows.empty()) {
            m_tabSound.play();
            m_inTable = true;
            m_chosenRun = 0;
        }
    }
    if (m_selectedTab == kControlsTab && actions.pressed(action::accept)) {
        m_tabSound.play();
        result = kOpenControls;
        return false;
    }
    if (m_selectedTab == kPracticeTab) return practiceKeys(actions);
    if (m_selectedTab == kTodayTab && actions.pressed(action::accept)) {
        result = kTodayRun;
        return false;
    }
    return true;
}

bool infoScreen::practiceKeys(const actionSet& actions) {
    const practiceTab::answer said = m_practice.keys(actions);
    if (said == practiceTab::answer::started) {
        m_practiceChosen = m_practice.choice();
        result = kPracticeRun;
        return false;
    }
    if (said == practiceTab::answer::moved) m_tabSound.play();
    return true;
}

// Returns false, which ends the screen, only when a run with a recording is taken; back just
// leaves table mode.
bool infoScreen::tableKeys(const actionSet& actions) {
    if (actions.pressed(action::back)) {
        m_tabSound.play();
        m_inTable = false;
        return true;
    }
    if (actions.pressed(action::up) && m_chosenRun > 0) {
        m_tabSound.play();
        --m_chosenRun;
    }
    if (actions.pressed(action::down) && m_chosenRun + 1 < m_rows.size()) {
        m_tabSound.play();
        ++m_chosenRun;
    }
    if (const int direction = actions.horizontalPress()) stepTable(direction);
    // m_inTable is asked again because stepTable just above may have reached a table without rows
    // and cleared it; m_rows[m_chosenRun] would then be out of range.
    if (m_inTable && actions.pressed(action::accept) && !m_rows[m_chosenRun].recording.empty()) {
        const scoreRow& row = m_rows[m_chosenRun];
        // The difficulty and row go along with the recording, the same pair m_comeBackTo holds, so
        // that a later visit can open on this row.
        m_chosen = chosenRun{row.recording, row.when, {m_scoresDifficulty, m_chosenRun}};
        result = kWatchRun;
        return false;
    }
    return true;
}

bool infoScreen::beginFrame(sf::RenderWindow&) {
    for (std::size_t i = 0; i < kTabCount; ++i)
        m_tabs[i].setFillColor(i == m_selectedTab ? kPages[i].selectedColour.colour() : kPages[i].colour.colour());
    m_body.setCharacterSize(kBodySize);
    if (m_selectedTab == kScoresTab)
        showRows(scoresText());
    else if (m_selectedTab == kControlsTab)
        showFitted(controlsText(controlsInForce()) + controlsFileFaultLine(controlsFileFaultInForce()));
    else if (m_selectedTab == 0)
        showFitted(infoText(controlsInForce().bindings));
    else if (m_selectedTab == kTodayTab)
        showRows(m_today.text());
    else {
        // The Practice tab's six places and the line under them stand a little closer, so they end
        // where the other pages do.
        m_body.setLineSpacing(m_selectedTab == kPracticeTab ? kPracticeLineSpacing : 1.f);
        showFitted(m_selectedTab == kPracticeTab ? m_practice.text() : trUtf8(kPages[m_selectedTab].body));
    }
    const sf::Text& tab = m_tabs[m_selectedTab];
    m_spinner.setPosition(tab.getPosition().x, tab.getPosition().y + tab.getGlobalBounds().height);
    return true;
}

void infoScreen::showFitted(const std::string& text) {
    if (text != m_fitted.text || m_fitted.rows) {
        m_fitted.text = text;
        m_fitted.rows = false;
        sf::Text look(m_body);
        for (unsigned size = kBodySize;; --size) {
            look.setCharacterSize(size);
            m_fitted.lines = gui::wrapText(text, look, (m_bodyRight - look.getPosition().x) / m_scale);
            m_fitted.size = size;
            look.setString(sf::String::fromUtf8(m_fitted.lines.begin(), m_fitted.lines.end()));
            const sf::FloatRect bounds = look.getGlobalBounds();
            if (bounds.top + bounds.height <= m_bodyBottom || size == kSmallestBodySize) break;
        }
    }
    m_body.setCharacterSize(m_fitted.size);
    m_body.setString(sf::String::fromUtf8(m_fitted.lines.begin(), m_fitted.lines.end()));
}

void infoScreen::showRows(const std::string& text) {
    if (text != m_fitted.text || !m_fitted.rows) {
        m_fitted = {text, true, text, kBodySize};
        sf::Text look(m_body);
        look.setString(screenText(text));
        for (;; --m_fitted.size) {
            look.setCharacterSize(m_fitted.size);
            const sf::FloatRect bounds = look.getGlobalBounds();
            const bool fits = bounds.left + bounds.width <= m_rowsRight && bounds.top + bounds.height <= m_bodyBottom;
            if (fits || m_fitted.size == kSmallestBodySize) break;
        }
    }
    m_body.setCharacterSize(m_fitted.size);
    m_body.setString(screenText(m_fitted.lines));
}

bool infoScreen::step(sf::RenderWindow& window, sf::Time dt) {
    const float s = m_scale;
    m_slideTimer += dt;
    // Both timers run just past their limit and then restart from zero. With a limit of 4 s, 3.99
    // plus 0.02 gives 4.01, the test below skips that step, and the next one begins a new round.
    m_spinTimer = m_spinTimer <= kSpinBurst ? m_spinTimer + dt : sf::Time::Zero;
    m_wobbleTimer = m_wobbleTimer <= kWobbleTime ? m_wobbleTimer + dt : sf::Time::Zero;
    m_hexgrid->update(window, dt);

    if (m_slideTimer < kSlideTime) {
        // The curve gives the movement of one step, not a position. Where the tabs come to rest is
        // the sum of these moves, so another kSlideTime or step length would shift it.
        const float slide = easeQuartOut(m_slideTimer.asSeconds(), 0.f, 10.f, kSlideTime.asSeconds()) * s;
        for (sf::Text& tab : m_tabs) tab.move(slide, 0.f);
    }
    if (m_spinTimer < kSpinBurst)
        m_spinner.rotate(easeExpo3Out(m_spinTimer.asSeconds(), 0.f, 1.f, kSpinBurst.asSeconds()) * 10.f * s);
    if (m_wobbleTimer < kWobbleTime) {
        // The spring of the design size, grown with the screen (the curve is not proportional
        // to its change).
        const float wobble =
            s * std::fabs(easeElasticOut(m_wobbleTimer.asSeconds(), 0.f, 1.45f, kWobbleTime.asSeconds()));
        m_spinner.setScale(wobble, wobble);
    }
    moveTiles(dt);
    return true;
}

void infoScreen::moveTiles(sf::Time dt) {
    const float w = m_starTiles[0].getGlobalBounds().width;
    const float h = m_starTiles[0].getGlobalBounds().height;
    // The drift grows with the same factors as the tiles, so the time to cross a tile does not
    // depend on the screen: a picture 600 pixels wide takes 20 seconds.
    const sf::Vector2f drift(-30.f * m_tileSpread * dt.asSeconds(), 30.f * m_tileDrop * dt.asSeconds());
    for (std::size_t i = 0; i < m_starTiles.size(); ++i) {
        sf::Sprite& tile = m_starTiles[i];
        const sf::Vector2f at = tile.getPosition();
        // Tiles 0 and 1 fall two tile heights, from -h to h, and start again at the upper right.
        // With a square picture they are half a round apart: tile 1 passes 0, 0, where tile 0
        // began, on its way.
        if (i < 2) {
            if (at.y >= h && at.x <= 0.f)
                tile.setPosition(w, -h);
            else
                tile.move(drift);
        } else if (i == 2) {
            // Tile 2 falls one height only, from -h to 0, while drifting out to the left, and then
            // starts again above the screen.
            if (at.y >= 0.f)
                tile.setPosition(0.f, -h);
            else
                tile.move(drift);
        } else {
            // Tile 3 also falls one height, from 0 to h, entering from the right, where it is put
            // back afterwards.
            if (at.y >= h)
                tile.setPosition(w, 0.f);
            else
                tile.move(drift);
        }
    }
}

std::string infoScreen::reportedState() const {
    std::string state = "info tab " + std::to_string(m_selectedTab);
    if (m_selectedTab == kScoresTab) state += " difficulty " + std::to_string(m_scoresDifficulty);
    if (m_inTable) state += " run " + std::to_string(m_chosenRun);
    // The friends' runs listed and what the desk is at.
    if (m_selectedTab == kScoresTab)
        state += " friends " + std::to_string(m_desk.friends().of(m_scoresDifficulty).size());
    if (m_selectedTab == kScoresTab && !m_desk.reportedWords().empty()) state += " " + m_desk.reportedWords();
    if (m_selectedTab == kTodayTab) state += " " + m_today.reportedWords();
    return m_slideTimer < kSlideTime ? state + " sliding" : state;
}

void infoScreen::render(sf::RenderWindow& window) {
    window.clear(sf::Color(55, 55, 55, 255));
    // Opaque tiles replace what lies under them: blending them with it would change nothing but
    // cost a read of every pixel they cover, the whole window.
    const sf::RenderStates tileStates = m_tilesOpaque ? sf::RenderStates(sf::BlendNone) : sf::RenderStates::Default;
    for (const sf::Sprite& tile : m_starTiles) window.draw(tile, tileStates);
    window.draw(*m_hexgrid);
    for (const thor::ConcaveShape& polygon : m_polygons) window.draw(polygon);
    window.draw(m_spinner);
    for (std::size_t i = 0; i < kTabCount; ++i) window.draw(m_tabs[i]);
    window.draw(m_body);
}

}  // namespace korvane
