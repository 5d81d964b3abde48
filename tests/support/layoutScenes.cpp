// The scenes the layout tests measure (support/layoutScenes.hpp).

#include "support/layoutScenes.hpp"

#include "app/settings.hpp"
#include "base/frameLoop.hpp"
#include "effects/hexgrid.hpp"
#include "effects/starfield.hpp"
#include "language/phrase.hpp"
#include "level/levelScreen.hpp"
#include "records/friendRuns.hpp"
#include "records/recording.hpp"
#include "screens/controlsScreen.hpp"
#include "screens/infoScreen.hpp"
#include "screens/introScreen.hpp"
#include "screens/loseScreen.hpp"
#include "screens/menuScreen.hpp"
#include "screens/optionsScreen.hpp"
#include "screens/replayScreen.hpp"
#include "screens/winScreen.hpp"
#include "support/drawnTexts.hpp"
#include "support/levelDriver.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace korvane::testing {

sf::RenderWindow& layoutWindow(sf::Vector2u size) {
    static std::map<std::pair<unsigned, unsigned>, std::unique_ptr<sf::RenderWindow>> windows;
    std::unique_ptr<sf::RenderWindow>& window = windows[{size.x, size.y}];
    if (!window) {
        window = std::make_unique<sf::RenderWindow>(sf::VideoMode(size.x, size.y), "korvane layout", sf::Style::None);
    }
    sf::Event ignored;
    while (window->pollEvent(ignored)) {
    }
    return *window;
}

namespace {

// Steps a screen as the frame loop does; while a test watches what is drawn, the frame it came
// to is drawn too.
void run(frameScreen& screen, sf::RenderWindow& window, int steps) {
    for (int i = 0; i < steps; ++i) {
        if (!screen.beginFrame(window) || !screen.step(window, kTimePerFrame) || !screen.endSteps(window)) break;
    }
    if (textWatch::watching()) screen.render(window);
}

void addStars(sceneLayout& layout, const starfield& stars) {
    for (const star& one : stars.stars()) layout.backgrounds["stars"].push_back(one.shape().getGlobalBounds());
}

void addCells(sceneLayout& layout, const hexgrid& grid) {
    for (const sf::ConvexShape& cell : grid.hexagons()) layout.backgrounds["grid"].push_back(cell.getGlobalBounds());
}

using testing::levelDriver;

// The level played on, and drawn as run() draws.
void play(levelDriver& driver, sf::RenderWindow& window, int steps) {
    driver.play(window, steps);
    if (textWatch::watching()) driver.level.render(window);
}

// The HUD and the ship, as every level scene shows them.
void addHud(sceneLayout& layout, const levelScreen& level, bool boss) {
    const levelHud& hud = level.hud();
    layout.elements.push_back({"score label", hud.scoreLabel().getGlobalBounds()});
    layout.elements.push_back({"score", hud.scoreText().getGlobalBounds()});
    layout.elements.push_back({"lives label", hud.livesLabel().getGlobalBounds()});
    for (std::size_t i = 0; i < hud.lifeIcons().size(); ++i)
        layout.elements.push_back({"life icon " + std::to_string(i), hud.lifeIcons()[i].getGlobalBounds()});
    layout.elements.push_back({"time", hud.timeText().getGlobalBounds()});
    layout.elements.push_back({"life label", hud.lifeLabel().getGlobalBounds()});
    layout.elements.push_back({"life bar", hud.lifeBar().getGlobalBounds()});
    layout.elements.push_back({"hud panel", hud.panel().getGlobalBounds(), false});
    layout.elements.push_back({"ship", level.ship().m_sprite.getGlobalBounds()});
    if (boss) {
        layout.elements.push_back({"boss label", hud.bossLabel().getGlobalBounds()});
        layout.elements.push_back({"boss bar", hud.bossBar().getGlobalBounds()});
    }
    // The HUD's texts lie on its panel; the ship flies above it, its lower edge meeting the
    // panel's top on a 16:9 screen.
    layout.mayTouch.emplace_back("ship", "hud panel");
    for (const char* onPanel : {"lives label", "time", "boss label", "boss bar"})
        layout.mayOverlap.emplace_back(onPanel, "hud panel");
    for (std::size_t i = 0; i < hud.lifeIcons().size(); ++i)
        layout.mayOverlap.emplace_back("life icon " + std::to_string(i), "hud panel");
    addStars(layout, level.background());
    layout.field = level.field();
}

// The level with three spare lives, so three icons show.
std::unique_ptr<levelDriver> startLevel(sf::RenderWindow& window, testing::scopedRunFolder& folder,
                                        const controlSettings& controls = {}) {
    folder.write("data/.keep", "");
    opstruct::saveOptions(opstruct{40, 40, 1}, kOptionsPath.c_str());
    levelScreen::result = 0;
    auto driver = std::make_unique<levelDriver>(window, controls);
    driver->level.setLives(3);
    return driver;
}

// A closing screen reached from a run, so its score line shows under the caption; the caption
// and the score line lie over the boss picture and its glow bar by design.
template <class Screen, int loop = 1>
sceneLayout closingScene(sf::RenderWindow& window, testing::scopedRunFolder&) {
    runEnding ending;
    ending.run.score = 123450;
    ending.run.loop = loop;
    ending.place = 1;
    Screen screen(ending);
    screen.start(window);
    run(screen, window, 10);
    sceneLayout layout;
    layout.elements.push_back({"caption", screen.m_caption.getGlobalBounds()});
    layout.elements.push_back({"score line", screen.m_scoreLine->getGlobalBounds()});
    layout.elements.push_back({"boss", screen.m_boss.getGlobalBounds()});
    layout.elements.push_back({"glow bar", screen.m_glowBar.getGlobalBounds()});
    layout.mayOverlap = {
        {"caption", "boss"}, {"caption", "glow bar"}, {"boss", "glow bar"}, {"score line", "glow bar"}};
    // Up to 16:9 the score line crosses the boss's jaw by design; on a wider screen it stands on
    // clear ground below the picture.
    const sf::Vector2u size = window.getSize();
    if (9 * size.x <= 16 * size.y + 9) layout.mayOverlap.emplace_back("score line", "boss");
    addStars(layout, *screen.m_starfield);
    return layout;
}

const std::vector<layoutScene> kLayoutScenes = {
    {"intro",
     [](sf::RenderWindow& window, testing::scopedRunFolder&) {
         introScreen::result = 0;
         introScreen screen;
         manualClock sequence;
         screen.start(window, sequence);
         for (int i = 0; i < 90; ++i) {  // the logo dropped in
             sequence.advance(kTimePerFrame);
             run(screen, window, 1);
         }
         sceneLayout layout;
         layout.elements.push_back({"logo", screen.logo().getGlobalBounds()});
         return layout;
     }},
    {"menu",
     [](sf::RenderWindow& window, testing::scopedRunFolder&) {
         menuScreen::result = 0;
         menuScreen screen;
         screen.start(window);
         run(screen, window, 150);  // faded in, the items slid home
         sceneLayout layout;
         layout.elements.push_back({"title", screen.title().getGlobalBounds()});
         layout.elements.push_back({"tagline", screen.tagline().getGlobalBounds()});
         // The tagline sits below the title: its middle line clear of the title picture.
         const sf::FloatRect tagline = screen.tagline().getGlobalBounds();
         layout.elements.push_back(
             {"tagline middle", {tagline.left, tagline.top + 0.5f * tagline.height, tagline.width, 0.f}, false});
         layout.mayOverlap = {{"tagline", "tagline middle"}, {"tagline", "title"}};
         for (std::size_t i = 0; i < 3; ++i)
             layout.elements.push_back({"item " + std::to_string(i), screen.item(i).getGlobalBounds()});
         addStars(layout, screen.stars());
         addCells(layout, screen.grid());
         return layout;
     }},
    {"options",
     [](sf::RenderWindow& window, testing::scopedRunFolder&) {
         optionsScreen::result = 0;
         optionsScreen screen;
         screen.start(window);
         screen.handleEvent(window, testing::mouseMoved(-50, -50));  // the rows' buttons take their places
         run(screen, window, 10);
         sceneLayout layout;
         layout.elements.push_back({"title", screen.m_title.getGlobalBounds()});
         for (std::size_t i = 0; i < optionsScreen::rowCount; ++i) {
             const gui::optionbox& row = *screen.m_rows[i];
             const std::string n = std::to_string(i);
             layout.elements.push_back({"row " + n, row.m_box.getGlobalBounds(), false});
             layout.elements.push_back({"label " + n, row.m_label.getGlobalBounds()});
             layout.elements.push_back({"value " + n, screen.m_valueTexts[i].getGlobalBounds()});
             layout.elements.push_back({"up " + n, row.m_up.m_label.getGlobalBounds()});
             layout.elements.push_back({"down " + n, row.m_down.m_label.getGlobalBounds()});
             for (const char* part : {"label ", "value ", "up ", "down "}) {
                 layout.mayOverlap.emplace_back(part + n, "row " + n);
                 layout.staysInside.emplace_back(part + n, "row " + n);
             }
         }
         // The way to the controls screen, below the last row.
         layout.elements.push_back({"controls line", screen.m_controlsLine.getGlobalBounds()});
         addStars(layout, *screen.m_starfield);
         addCells(layout, *screen.m_hexgrid);
         return layout;
     }},
    {"controls",
     [](sf::RenderWindow& window, testing::scopedRunFolder&) {
         // Fire given Left, which left swaps for Space: the note shows.
         controlsScreen::result = 0;
         controlsScreen screen(controlsScreen::from::options);
         screen.start(window);
         for (int row = 0; row < 4; ++row) screen.handleEvent(window, keyPressed(sf::Keyboard::Down));
         screen.handleEvent(window, keyPressed(sf::Keyboard::Return));
         screen.handleEvent(window, keyPressed(sf::Keyboard::Left));
         run(screen, window, 10);
         sceneLayout layout;
         layout.elements.push_back({"title", screen.m_title.getGlobalBounds()});
         layout.elements.push_back({"panel", screen.m_panel.getGlobalBounds(), false});
         const auto onPanel = [&](const std::string& name, const sf::Text& text) {
             if (text.getString().isEmpty()) return;
             layout.elements.push_back({name, text.getGlobalBounds()});
             layout.mayOverlap.emplace_back(name, "panel");
             layout.staysInside.emplace_back(name, "panel");
         };
         for (std::size_t column = 0; column < screen.m_headings.size(); ++column)
             onPanel("heading " + std::to_string(column), screen.m_headings[column]);
         for (std::size_t row = 0; row < controlsScreen::kRowCount; ++row)
             for (std::size_t column = 0; column < screen.m_cells[row].size(); ++column)
                 onPanel("cell " + std::to_string(row) + "." + std::to_string(column), screen.m_cells[row][column]);
         onPanel("note", screen.m_noteText);
         onPanel("hint", screen.m_hint);
         addStars(layout, *screen.m_starfield);
         addCells(layout, *screen.m_hexgrid);
         return layout;
     }},
    {"info",
     [](sf::RenderWindow& window, testing::scopedRunFolder& folder) {
         // A full Scores table of the widest runs (held fire, the third loop), and the last run's
         // recording, played at the same difficulty.
         std::string table = "korvane scores 3\n";
         for (int i = 0; i < 10; ++i) table += "1 999999999 3 99 100 2026-12-15T20:41:07Z best-1.rec hold 3\n";
         folder.write("data/scores", table + "end\n");
         folder.write("data/replays/last.rec",
                      "korvane replay 1\nversion 1.0\nseed 7\nscreen 800 600\nwindow 800 600\ndifficulty 1\n");
         folder.write("data/replays/best-1.rec", "a recording");
         infoScreen::result = 0;
         infoScreen screen;
         screen.start(window);
         sceneLayout layout;
         // Every tab's page, the tabs slid in; the body stays above the panel's lower edge.
         const sf::Vector2f size(window.getSize());
         std::vector<std::string> bodies;
         for (std::size_t tab = 0; tab < infoScreen::kTabCount; ++tab) {
             run(screen, window, 70);
             const std::string n = std::to_string(tab);
             bodies.push_back("body " + n);
             layout.elements.push_back({bodies.back(), screen.m_body.getGlobalBounds()});
             layout.elements.push_back({"tab " + n, screen.m_tabs[tab].getGlobalBounds()});
             layout.mayOverlap.emplace_back("tab " + n, "panel");
             screen.handleEvent(window, keyPressed(sf::Keyboard::Down));
         }
         // The Scores tab's table entered, at its last run.
         while (screen.m_selectedTab > infoScreen::kScoresTab) screen.handleEvent(window, keyPressed(sf::Keyboard::Up));
         screen.handleEvent(window, keyPressed(sf::Keyboard::Return));
         for (int i = 0; i < 10; ++i) screen.handleEvent(window, keyPressed(sf::Keyboard::Down));
         run(screen, window, 1);
         bodies.push_back("body in the table");
         layout.elements.push_back({bodies.back(), screen.m_body.getGlobalBounds()});
         layout.elements.push_back({"panel", sf::FloatRect(0.f, 0.f, size.x, size.y / 1.1f), false});
         for (const std::string& body : bodies) {
             layout.staysInside.emplace_back(body, "panel");
             layout.mayOverlap.emplace_back(body, "panel");
             for (const std::string& other : bodies)
                 if (other != body) layout.mayOverlap.emplace_back(body, other);
         }
         for (const sf::Sprite& tile : screen.m_starTiles)
             layout.backgrounds["tiles"].push_back(tile.getGlobalBounds());
         addCells(layout, *screen.m_hexgrid);
         return layout;
     }},
    {"a card's verdict on the Scores tab",
     [](sf::RenderWindow& window, testing::scopedRunFolder& folder) {
         // A damaged table, the last run's row and a long verdict on a friend's card, the run of a
         // day kept already: the verdict and the damage said in place of the table's runs.
         opstruct::saveOptions(opstruct{40, 40, 1}, kOptionsPath.c_str());
         folder.write("data/scores", "korvane scores 1\n2 8100");
         folder.write("data/replays/last.rec",
                      "korvane replay 1\nversion 1.0\nseed 7\nscreen 800 600\nwindow 800 600\ndifficulty 1\n");
         cardHandlers cards;
         cards.add = [](const std::string&) {
             boardRun run;
             run.name = "Ada Lovelace";
             run.score = 999999999;
             run.day = "2026-12-15";
             boardKeeping keeping;
             keeping.place = 10;
             keeping.alreadyKept = true;
             return keptLine(run, keeping);
         };
         infoScreen::result = 0;
         infoScreen screen(std::nullopt, std::nullopt, false, cards);
         screen.start(window);
         while (screen.m_selectedTab < infoScreen::kScoresTab)
             screen.handleEvent(window, keyPressed(sf::Keyboard::Down));
         run(screen, window, 70);
         sf::Event paste = keyPressed(sf::Keyboard::V);
         paste.key.control = true;
         screen.handleEvent(window, paste);
         run(screen, window, 1);
         EXPECT_NE(screen.m_body.getString().find("Ada Lovelace"), sf::String::InvalidPos);
         sceneLayout layout;
         const sf::Vector2f size(window.getSize());
         layout.elements.push_back({"body", screen.m_body.getGlobalBounds()});
         layout.elements.push_back({"tab", screen.m_tabs[infoScreen::kScoresTab].getGlobalBounds()});
         layout.elements.push_back({"panel", sf::FloatRect(0.f, 0.f, size.x, size.y / 1.1f), false});
         layout.staysInside.emplace_back("body", "panel");
         layout.mayOverlap = {{"body", "panel"}, {"tab", "panel"}};
         return layout;
     }},
    {"replay",
     [](sf::RenderWindow& window, testing::scopedRunFolder&) {
         // A recording made on this screen: the viewer's corner on the HUD's panel, right of the
         // time, clear of the play above the panel.
         recording run;
         run.version = "1.0";
         run.screenWidth = window.getSize().x;
         run.screenHeight = window.getSize().y;
         run.windowWidth = window.getSize().x;
         run.windowHeight = window.getSize().y;
         run.difficulty = 1;
         run.frames.assign(1, recordedFrame{1, 100000, {}, "", {}});
         levelScreen::result = 0;
         replayScreen viewer(window, run, "2026-12-15T20:41:07Z");
         viewer.start(window);
         viewer.handleEvent(window, keyPressed(sf::Keyboard::P));  // the longest first line
         viewer.render(window);
         sceneLayout layout;
         const levelHud& hud = viewer.level().hud();
         // Its three lines the HUD's one and a half character sizes apart (to a pixel), drawn
         // unscaled on whole pixels, as far in from the panel's right end as the HUD's labels
         // stand from its left end, halfway down the panel and clear of its edges.
         const sf::Text& corner = viewer.corner();
         const float size = static_cast<float>(corner.getCharacterSize());
         const std::string text = corner.getString();
         const std::size_t second = text.find('\n') + 1, third = text.find('\n', second) + 1;
         EXPECT_EQ(corner.getScale(), sf::Vector2f(1.f, 1.f));
         EXPECT_EQ(corner.getOrigin(), sf::Vector2f(0.f, 0.f));
         for (const float at : {corner.getPosition().x, corner.getPosition().y}) EXPECT_EQ(at, std::round(at));
         for (const auto& [from, to] : {std::pair{std::size_t{0}, second}, std::pair{second, third}}) {
             const float pitch = corner.findCharacterPos(to).y - corner.findCharacterPos(from).y;
             EXPECT_EQ(pitch, std::round(pitch));
             EXPECT_GE(pitch, 1.5f * size - 1.f);
             EXPECT_LE(pitch, 1.5f * size);
         }
         const sf::FloatRect ink = corner.getGlobalBounds();
         const sf::FloatRect panel = hud.panel().getGlobalBounds();
         const float margin = hud.livesLabel().getPosition().x;
         EXPECT_NEAR(panel.left + panel.width - (ink.left + ink.width), margin, 1.f);
         const float above = ink.top - panel.top, below = panel.top + panel.height - (ink.top + ink.height);
         EXPECT_NEAR(above, below, 1.f);
         EXPECT_GE(std::min(above, below), 0.5f * size);
         layout.elements.push_back({"corner", viewer.corner().getGlobalBounds()});
         // The note that Return takes the run over, between the spare lives and the time. One line
         // of the pixel font, eight pixels high at the design size: a pixel of rounding is an
         // eighth of its height, so its share is not held (the corner's three lines are).
         EXPECT_TRUE(viewer.offersTakeOver());
         layout.elements.push_back({"take-over hint", viewer.takeOverHint().getGlobalBounds(), false});
         for (std::size_t i = 0; i < hud.lifeIcons().size(); ++i) {
             layout.elements.push_back({"life icon " + std::to_string(i), hud.lifeIcons()[i].getGlobalBounds()});
             layout.mayOverlap.emplace_back("life icon " + std::to_string(i), "hud panel");
         }
         layout.elements.push_back({"hud panel", hud.panel().getGlobalBounds(), false});
         layout.elements.push_back({"time", hud.timeText().getGlobalBounds()});
         layout.elements.push_back({"lives label", hud.livesLabel().getGlobalBounds()});
         layout.elements.push_back({"ship", viewer.level().ship().m_sprite.getGlobalBounds()});
         layout.staysInside = {{"corner", "hud panel"}, {"take-over hint", "hud panel"}};
         for (const char* onPanel : {"corner", "take-over hint", "time", "lives label"})
             layout.mayOverlap.emplace_back(onPanel, "hud panel");
         layout.mayTouch = {{"ship", "hud panel"}};
         layout.field = viewer.level().field();
         return layout;
     }},
    {"wave captions",
     [](sf::RenderWindow& window, testing::scopedRunFolder& folder) {
         auto driver = startLevel(window, folder);
         sceneLayout layout;
         // Each line of the first wave's introduction, grown to its full size.
         for (int second : {1, 3, 5, 7, 9}) {
             play(*driver, window, second == 1 ? 115 : 120);
             const gui::button& caption = driver->level.captions().wave();
             const std::string n = std::to_string(second);
             layout.elements.push_back({"caption " + n, caption.m_label.getGlobalBounds()});
             layout.elements.push_back({"caption box " + n, caption.m_box.getGlobalBounds(), false});
             layout.staysInside.emplace_back("caption " + n, "caption box " + n);
         }
         driver->level.refreshHud();  // the score and the time, as a frame writes them
         addHud(layout, driver->level, false);
         // The captions lie over the play field; only their boxes and texts must stay apart.
         std::vector<std::string> captions;
         for (const element& e : layout.elements)
             if (e.name.rfind("caption", 0) == 0) captions.push_back(e.name);
         for (const std::string& a : captions)
             for (const std::string& b : captions) layout.mayOverlap.emplace_back(a, b);
         for (const std::string& a : captions)
             if (a.rfind("caption box", 0) == 0) layout.mayOverlap.emplace_back(a, "ship");
         return layout;
     }},
    {"skip hints",
     [](sf::RenderWindow& window, testing::scopedRunFolder& folder) {
         // A player who has watched every introduction whole: the hint that fire or Return cuts
         // one short lies on the HUD's panel between the spare lives and the time, in the first
         // wave's introduction and in the boss's (his bar above it), with the most keys to name.
         controlSettings controls;
         controls.introductionsSeen = 4;
         controls.bindings.bindKey(boundAction::fire, 1, sf::Keyboard::LControl);
         controls.bindings.bindKey(boundAction::take, 1, sf::Keyboard::Backspace);
         const testing::scopedControls inForce(controls);
         auto driver = startLevel(window, folder, controls);
         levelScreen& level = driver->level;
         sceneLayout layout;
         play(*driver, window, 180);
         EXPECT_TRUE(level.showsSkipHint());
         layout.elements.push_back({"wave's skip hint", level.hud().skipHint().getGlobalBounds()});
         level.setWaveNumber(4);
         level.setIntroClocks(sf::seconds(10.5f), sf::Time::Zero);
         play(*driver, window, 180);
         EXPECT_TRUE(level.showsSkipHint());
         layout.elements.push_back({"boss's skip hint", level.hud().skipHint().getGlobalBounds()});
         level.refreshHud();
         addHud(layout, level, true);
         for (const char* hint : {"wave's skip hint", "boss's skip hint"}) {
             layout.staysInside.emplace_back(hint, "hud panel");
             layout.mayOverlap.emplace_back(hint, "hud panel");
         }
         layout.mayOverlap.emplace_back("wave's skip hint", "boss's skip hint");
         return layout;
     }},
    {"boss fight with tally and pause",
     [](sf::RenderWindow& window, testing::scopedRunFolder& folder) {
         auto driver = startLevel(window, folder);
         levelScreen& level = driver->level;
         level.setWaveNumber(4);
         level.setIntroClocks(sf::seconds(10.5f), sf::seconds(10.5f));
         level.setBonuses(3, 1000, 1000);
         level.setTallyTime(sf::Time::Zero);
         play(*driver, window, 170);  // the tally slid home, nearly gone
         sceneLayout layout;
         level.refreshHud();
         addHud(layout, level, true);
         layout.elements.push_back({"time bonus", level.tally().timeBonusText().getGlobalBounds()});
         layout.elements.push_back({"survival bonus", level.tally().survivalBonusText().getGlobalBounds()});
         layout.elements.push_back({"accuracy bonus", level.tally().accuracyBonusText().getGlobalBounds()});
         level.setPaused(true);
         play(*driver, window, 1);
         layout.elements.push_back({"pause panel", level.hud().pausePanel().getGlobalBounds(), false});
         layout.elements.push_back({"paused", level.hud().pausedText().getGlobalBounds()});
         layout.staysInside.emplace_back("paused", "pause panel");
         layout.mayOverlap.emplace_back("paused", "pause panel");
         return layout;
     }},
    {"victory", closingScene<winScreen>},
    {"defeat", closingScene<loseScreen>},
    // The third loop: the HUD and the pause overlay name it, and so does a fourth tally line.
    {"loop 3 boss fight with tally and pause",
     [](sf::RenderWindow& window, testing::scopedRunFolder& folder) {
         folder.write("data/.keep", "");
         opstruct::saveOptions(opstruct{40, 40, 0}, kOptionsPath.c_str());
         levelScreen::result = 0;
         auto driver = std::make_unique<levelDriver>(window, [](levelScreen& level) { level.startAt(4, 0, 3); });
         levelScreen& level = driver->level;
         level.setIntroClocks(sf::seconds(10.5f), sf::seconds(10.5f));
         level.setBonuses(3, 3000, 3000);
         level.setTallyTime(sf::Time::Zero);
         play(*driver, window, 170);
         sceneLayout layout;
         level.refreshHud();
         addHud(layout, level, true);
         layout.elements.push_back({"loop", level.loop().hudText().getGlobalBounds()});
         layout.mayOverlap.emplace_back("loop", "hud panel");
         layout.staysInside.emplace_back("loop", "hud panel");
         layout.elements.push_back({"time bonus", level.tally().timeBonusText().getGlobalBounds()});
         layout.elements.push_back({"survival bonus", level.tally().survivalBonusText().getGlobalBounds()});
         layout.elements.push_back({"accuracy bonus", level.tally().accuracyBonusText().getGlobalBounds()});
         layout.elements.push_back({"loop bonus", level.tally().loopBonusText().getGlobalBounds()});
         // The tally's fourth line, below the other three, reaches the pause panel's top: while
         // the fight is paused the panel covers it, as it covers the play.
         layout.mayOverlap.emplace_back("loop bonus", "pause panel");
         level.setPaused(true);
         play(*driver, window, 1);
         layout.elements.push_back({"pause panel", level.hud().pausePanel().getGlobalBounds(), false});
         layout.elements.push_back({"paused", level.hud().pausedText().getGlobalBounds()});
         layout.elements.push_back({"paused loop", level.loop().pauseText().getGlobalBounds()});
         for (const char* inside : {"paused", "paused loop"}) {
             layout.staysInside.emplace_back(inside, "pause panel");
             layout.mayOverlap.emplace_back(inside, "pause panel");
         }
         return layout;
     }},
    {"victory after three loops", closingScene<winScreen, 3>},
    {"defeat in loop 2", closingScene<loseScreen, 2>},
};

}  // namespace

const std::vector<layoutScene>& layoutScenes() { return kLayoutScenes; }

}  // namespace korvane::testing
