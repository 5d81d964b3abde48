#include "screens/infoScreen.hpp"

#include "app/workingSettings.hpp"
#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "base/platform.hpp"
#include "base/screenResults.hpp"
#include "base/screenScale.hpp"
#include "effects/easing.hpp"
#include "gui/polygon.hpp"
#include "gui/rgba.hpp"
#include "input/controlSettings.hpp"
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
#include <vector>

namespace korvane {

namespace {

using gui::rgba;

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
    {"Info", {0, 100, 100, 255}, {255, 255, 0, 255}, R"(

Korvane is an arcade shooter in the spirit of the classic
space invader games, with tricks from other shoot 'em ups.

Three waves of forty alien ships come down on you, then
the Killer: only its eyes can be hurt. Arrow keys move your
ship, Space fires (two shots at a time), P pauses and
Escape leaves.)"},
    {"Web", {0, 100, 0, 255}, {255, 255, 0, 255}, R"(

Every screen reads your settings from data/options.xml
beside the game. The Options screen writes that file
when you leave it.

Volumes go from Off to 20, and the difficulty sets your
spare lives, from Infantile to Very Hard. Delete the file
to start afresh.)"},
    {"Credits", {100, 0, 100, 255}, {255, 255, 0, 255}, R"(

Thanks to SFML, the Simple and Fast Multimedia Library,
by Laurent Gomila: https://www.sfml-dev.org

Animations and shapes: our own subset after the API of Thor,
by Jan Haller: https://bromeon.ch/libraries/thor/

Settings kept with Boost.Serialization: https://www.boost.org)"},
    {"Assets", {0, 0, 255, 255}, {255, 100, 0, 255}, R"(

Fonts: Saira Condensed and Press Start 2P, SIL Open Font
License: https://fonts.google.com

Voices: eSpeak NG, https://github.com/espeak-ng/espeak-ng

Pictures and sounds: synthesised by the game's own asset
generator (tools/) while the game is built.)"},
    {"Scores", {100, 100, 0, 255}, {255, 255, 0, 255}, nullptr},    // the body comes from the table
    {"Controls", {0, 100, 100, 255}, {255, 255, 0, 255}, nullptr},  // the body names the keys in force
    {"Practice", {0, 100, 0, 255}, {255, 255, 0, 255}, nullptr},    // the body comes from the tab
}};

constexpr unsigned kBodySize = 20;

// The Controls tab: the keys and buttons in force, named as the game's first words on them
// named the defaults ("Arrows or the stick move, Space or A fires, ...").
std::string controlsText(const controlSettings& controls) {
    const controlBindings& keys = controls.bindings;
    const controlBindings usual;
    bool arrows = true;
    for (const boundAction direction : {boundAction::left, boundAction::right, boundAction::up, boundAction::down})
        arrows = arrows && keys.of(direction) == usual.of(direction);
    const auto named = [&](boundAction what) { return boundNames(keys, what); };
    const std::string moves = arrows ? "Arrows"
                                     : named(boundAction::up) + ", " + named(boundAction::down) + ", " +
                                           named(boundAction::left) + ", " + named(boundAction::right);
    // The pad's B goes back only while no action holds it.
    bool bHeld = false;
    for (std::size_t i = 0; i < kBoundActionCount; ++i)
        bHeld = bHeld || keys.of(static_cast<boundAction>(i)).button == 1u;
    const std::string fires = controls.fire == fireMode::hold ? " fires (held, it keeps firing)" : " fires";
    return "\n\n" + moves + " or the stick move, " + named(boundAction::fire) + fires + ", " +
           named(boundAction::pause) + " pauses,\n" + named(boundAction::leave) + " leaves; " +
           named(boundAction::take) + " takes" + (bHeld ? "" : ", B goes back") +
           ".\n"
           "F11 or Alt+Return: fullscreen or a window, at any time.\n"
           "A replay: " +
           boundNames(keys, boundAction::pause, false) +
           " pauses, holding F or the right shoulder speeds it.\n"
           "Practice keys, which keep a run out of the table: Delete\n"
           "clears a wave, B calls the boss, F wins, L loses, K costs a life.\n" +
           named(boundAction::take) + ": your own keys, buttons and fire mode.";
}

// One run of the table, one short line.
std::string runLine(std::size_t place, const scoreEntry& run) {
    std::string wave = run.wave >= kBossWave ? "boss" : "wave " + std::to_string(run.wave);
    if (run.loop > 1) wave = "loop " + std::to_string(run.loop) + " " + wave;
    return std::to_string(place) + ".  " + std::to_string(run.score) + "  " + wave + "  lives " +
           std::to_string(run.lives) + "  " + std::to_string(run.accuracy) + "%  " + shownDate(run.when) +
           (run.heldFire ? "  hold" : "");
}

// What a table that could not be read shows in place of its runs, in one line: what was found,
// and that the file is set aside (scoreTable's keepScore) when the next run is ranked.
std::string damageLine(const scoreReading& reading) {
    const std::string aside = ": kept aside at the next ranked run.";
    if (reading.newerVersion) return "From a newer Korvane" + aside;
    // "line 12: bad score" says where; the whole reason went to the error stream. The others
    // ("truncated", "not a score table") say it all.
    const std::string& problem = *reading.problem;
    if (problem.compare(0, 5, "line ") == 0) return "Damaged at " + problem.substr(0, problem.find(':')) + aside;
    std::string found = problem;
    if (!found.empty() && found[0] >= 'a' && found[0] <= 'z') found[0] = static_cast<char>(found[0] - 'a' + 'A');
    return found + aside;
}

// Polygon corners as shares of the window's width and height.
struct polygonPlan {
    rgba fill;
    std::size_t pointCount;
    std::array<sf::Vector2f, 7> points;
};

constexpr float kPracticeLineSpacing = 0.9f;
constexpr float kPanelLeft = 1.f / 6.5f;
constexpr float kPanelTop = 1.f / 5.f;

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
       {1.f / 1.3f, 1.f / 1.5f},
       {1.f / 1.25f, 1.f / 1.1f},
       {1.f / 7.f, 1.f / 1.1f},
       {1.f / 6.f, 1.f / 2.f}}}},
}};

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

int infoScreen::result = kResultNotRun;

infoScreen::infoScreen(std::optional<scoresPlace> comeBackTo, std::optional<practiceChoice> practiceBack,
                       bool onControlsTab)
    : settingsCopy(settingsReader::info),
      m_comeBackTo(comeBackTo),
      m_onControlsTab(onControlsTab),
      m_practiceBack(practiceBack) {
    result = kResultNotRun;
    loadTransition(workingVolume(m_effectsVolume));
}

void infoScreen::placeStarTiles() {
    sf::Image picture;
    if (picture.loadFromFile(assets::starPicture.path))
        m_starTexture.loadFromImage(picture);
    else
        reportError("Could not load star.png");
    m_tilesOpaque = isOpaque(picture);
    for (sf::Sprite& tile : m_starTiles) {
        tile.setTexture(m_starTexture, true);
        tile.setOrigin(0.f, 0.f);
        tile.setScale(m_tileSpread, m_tileDrop);
    }
    // Four tiles in a square, the upper two above the screen: they scroll down and to the left.
    const float w = m_starTiles[0].getGlobalBounds().width;
    const float h = m_starTiles[0].getGlobalBounds().height;
    m_starTiles[0].setPosition(0.f, 0.f);
    m_starTiles[1].setPosition(w, -h);
    m_starTiles[2].setPosition(0.f, -h);
    m_starTiles[3].setPosition(w, 0.f);
}

void infoScreen::buildTabs(sf::Vector2f size) {
    // Off the screen at the left, from where they slide in; two "Info" heights apart.
    float tabY = size.y / 4.f;
    for (std::size_t i = 0; i < kTabCount; ++i) {
        m_tabs[i] = sf::Text(kPages[i].name, m_font, 32);
        m_tabs[i].setScale(m_scale, m_scale);
        m_tabs[i].setOrigin(0.f, 0.f);
        m_tabs[i].setFillColor(kPages[i].colour.colour());
        m_tabs[i].setPosition(-100.f * m_scale, tabY);
        tabY += 2.f * m_tabs[0].getGlobalBounds().height;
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

    if (!m_font.loadFromFile(assets::captionFont.path)) reportError("Could not load contb.ttf");

    m_body = sf::Text("", m_font, kBodySize);
    m_body.setOrigin(0.5f * m_body.getGlobalBounds().width, 0.5f * m_body.getGlobalBounds().height);
    m_body.setScale(s, s);

    placeStarTiles();

    m_hexgrid.emplace(window, 0, screen);

    for (std::size_t i = 0; i < kPolygonCount; ++i) {
        const polygonPlan& plan = kPolygons[i];
        std::vector<sf::Vector2f> points;
        for (std::size_t p = 0; p < plan.pointCount; ++p)
            points.emplace_back(plan.points[p].x * size.x, plan.points[p].y * size.y);
        m_polygons[i] = gui::filledPolygon(points, plan.fill.colour());
    }

    m_body.setPosition(size.x / 6.5f + 15.f * s, size.y / 5.f + 25.f * s);

    buildTabs(size);

    if (!m_spinnerTexture.loadFromFile(assets::spinnerPicture.path)) reportError("Could not load spinner.png");
    m_spinner.setTexture(m_spinnerTexture, true);
    m_spinner.setColor(sf::Color(255, 255, 255, 200));
    m_spinner.setOrigin(0.5f * m_spinner.getLocalBounds().width, 0.5f * m_spinner.getLocalBounds().height);
    m_spinner.setScale(s, s);
    m_spinner.setPosition(m_tabs[0].getPosition().x, m_tabs[0].getPosition().y + m_tabs[0].getGlobalBounds().height);

    m_tabSound.load(assets::tabSound.path, "Could not load mousetab.wav", workingVolume(m_effectsVolume));

    m_scores = loadScores(kScoresPath);
    if (m_scores.problem) reportError("The score table " + kScoresPath + " is damaged (" + *m_scores.problem + ")");
    m_lastRun.reset();
    m_lastRunDifficulty.reset();
    const std::filesystem::path lastRun = gameRunFiles().replays / kLastReplay;
    std::error_code error;
    if (std::filesystem::is_regular_file(lastRun, error)) {
        const std::string when = recordingDate(lastRun);
        m_lastRun = scoreRow{"your last run  " + shownDate(when), lastRun.string(), when};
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
        scoreRow row{runLine(i + 1, runs[i]), "", runs[i].when};
        // The table names the recording only of a difficulty's best run; it may be gone since.
        const std::filesystem::path recording = gameRunFiles().replays / runs[i].replay;
        std::error_code error;
        if (runs[i].replay != "-" && std::filesystem::is_regular_file(recording, error))
            row.recording = recording.string();
        m_rows.push_back(row);
    }
}

void infoScreen::stepTable(int direction) {
    const int next = m_scoresDifficulty + direction;
    if (next < 0 || next >= kDifficultyCount) return;
    m_tabSound.play();
    m_scoresDifficulty = next;
    m_chosenRun = 0;
    buildRows();
    if (m_rows.empty()) m_inTable = false;
}

std::string infoScreen::scoresText() const {
    // Two blank lines keep the title as far down as the other pages' text.
    std::string text = "\n\nBest runs, " + std::string(difficultyName(m_scoresDifficulty)) + "   (" +
                       std::to_string(m_scoresDifficulty + 1) + " of 4, Left and Right)\n";
    // The rows shown follow the chosen one down the table.
    const std::size_t first = m_chosenRun >= kRowsShown ? m_chosenRun + 1 - kRowsShown : 0;
    const std::size_t last = std::min(first + kRowsShown, m_rows.size());
    for (std::size_t i = first; i < last; ++i)
        text += (m_inTable && i == m_chosenRun ? "> " : "") + m_rows[i].line + "\n";
    // In place of the table's runs, what became of them.
    if (m_scores.problem) {
        text += damageLine(m_scores) + "\n";
    } else {
        if (m_scores.table.best(m_scoresDifficulty).empty()) {
            text += "No runs yet: win or lose one to see it here.\n";
            // The last run is listed under its own difficulty only: say which, from an empty one.
            if (m_lastRun && m_lastRunDifficulty && *m_lastRunDifficulty != m_scoresDifficulty)
                text += "Your last run was played at " + std::string(difficultyName(*m_lastRunDifficulty)) + ".\n";
        }
        // Said where the table leaves room for it: below a short table, which a run without a
        // point might have been expected in.
        if (m_rows.size() < kRowsShown) text += "A run without a point is not ranked.\n";
    }
    if (m_rows.empty()) return text;
    const std::string count = "   (" + std::to_string(m_chosenRun + 1) + " of " + std::to_string(m_rows.size()) + ")";
    if (!m_inTable)
        text += "Return: choose a run to watch";
    else if (m_rows[m_chosenRun].recording.empty())
        text += "No recording of this run is kept" + count;
    else
        text += "Return: watch this run, Escape: back" + count;
    return text;
}

void infoScreen::afterFrames() { m_tabSound.stop(); }

bool infoScreen::handleEvent(sf::RenderWindow&, const sf::Event& event) {
    if (event.type == sf::Event::Closed) {
        result = kBackToMenu;
        return false;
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
    if (m_inTable && actions.pressed(action::accept) && !m_rows[m_chosenRun].recording.empty()) {
        const scoreRow& row = m_rows[m_chosenRun];
        m_chosen = chosenRun{row.recording, row.when, {m_scoresDifficulty, m_chosenRun}};
        result = kWatchRun;
        return false;
    }
    return true;
}

bool infoScreen::beginFrame(sf::RenderWindow&) {
    for (std::size_t i = 0; i < kTabCount; ++i)
        m_tabs[i].setFillColor(i == m_selectedTab ? kPages[i].selectedColour.colour() : kPages[i].colour.colour());
    if (m_selectedTab == kScoresTab)
        m_body.setString(scoresText());
    else if (m_selectedTab == kControlsTab)
        m_body.setString(controlsText(controlsInForce()));
    else
        m_body.setString(m_selectedTab == kPracticeTab ? m_practice.text() : kPages[m_selectedTab].body);
    // The Practice tab's six places and the line under them stand a little closer, so they end
    // where the other pages do.
    m_body.setLineSpacing(m_selectedTab == kPracticeTab ? kPracticeLineSpacing : 1.f);
    const sf::Text& tab = m_tabs[m_selectedTab];
    m_spinner.setPosition(tab.getPosition().x, tab.getPosition().y + tab.getGlobalBounds().height);
    return true;
}

bool infoScreen::step(sf::RenderWindow& window, sf::Time dt) {
    const float s = m_scale;
    m_slideTimer += dt;
    m_spinTimer = m_spinTimer <= kSpinBurst ? m_spinTimer + dt : sf::Time::Zero;
    m_wobbleTimer = m_wobbleTimer <= kWobbleTime ? m_wobbleTimer + dt : sf::Time::Zero;
    m_hexgrid->update(window, dt);

    if (m_slideTimer < kSlideTime) {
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
    const sf::Vector2f drift(-30.f * m_tileSpread * dt.asSeconds(), 30.f * m_tileDrop * dt.asSeconds());
    for (std::size_t i = 0; i < m_starTiles.size(); ++i) {
        sf::Sprite& tile = m_starTiles[i];
        const sf::Vector2f at = tile.getPosition();
        if (i < 2) {
            if (at.y >= h && at.x <= 0.f)
                tile.setPosition(w, -h);
            else
                tile.move(drift);
        } else if (i == 2) {
            if (at.y >= 0.f)
                tile.setPosition(0.f, -h);
            else
                tile.move(drift);
        } else {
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
    for (const sf::Text& tab : m_tabs) window.draw(tab);
    window.draw(m_body);
}

}  // namespace korvane
