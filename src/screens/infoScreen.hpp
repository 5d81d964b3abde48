#pragma once
// The info screen: eight tabs (Info, Web, Credits, Assets, Scores, Controls, Practice, Today) chosen
// with Up and Down (a pad's stick or D-pad), the chosen tab's text on a panel, a spinner beside the tab,
// over drifting star tiles, the white hex grid and three coloured polygons. Escape, a pad's B or
// closing the window goes back to the menu.
//
// The Scores tab shows the best runs of one difficulty, first the one set on the options screen;
// Left and Right step through the four. Return (A) enters the table: Up and Down choose a run
// ("your last run" first, in the table of its difficulty, when its recording is kept), Return (A)
// watches one that has its
// recording, Escape (B) goes back to the tabs.
//
// The Controls tab names the keys and buttons in force; Return (A) there opens the controls
// screen, which comes back to the tab. The Practice tab (screens/practiceTab.hpp) is used like
// the Scores tab and starts a practice run.
//
// Run cards (screens/cardDesk.hpp): on the Scores tab a run is shared and a friend's card added;
// the friends' runs of the difficulty shown follow the player's own. The Today tab
// (screens/todayTab.hpp) plays today's run.

#include "app/workingSettings.hpp"
#include "base/frameLoop.hpp"
#include "effects/hexgrid.hpp"
#include "input/playerActions.hpp"
#include "records/scoreTable.hpp"
#include "screens/cardDesk.hpp"
#include "screens/practiceTab.hpp"
#include "screens/soundCue.hpp"
#include "screens/todayTab.hpp"
#include "screens/transitionSweep.hpp"
#include "thor/Shapes/ConcaveShape.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <array>
#include <cstddef>
#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvane {

// Where the Scores tab stands: the difficulty whose table it shows and the run chosen in it.
struct scoresPlace {
    int difficulty = 1;
    std::size_t run = 0;
};

// A run chosen on the Scores tab to watch: its recording, when it was played (UTC, empty when
// unknown), and where the tab stood, to come back to.
struct chosenRun {
    std::string recording;
    std::string when;
    scoresPlace place;
};

class infoScreen : public frameScreen, public settingsCopy, public transitionSweep {
public:
    // 0 built, 1 running, 2 left (back to the menu), 3 a run chosen to watch, 4 the controls
    // screen asked for, 5 a practice run chosen, 6 today's run chosen.
    static int result;

    // Loads the settings and the transition sound. With a place, the screen opens on the Scores
    // tab, in the table, at that run (coming back from watching it); with a practice run, on the
    // Practice tab, in its list, at that run; `onControlsTab`, on the Controls tab (coming back
    // from the controls screen). `cards` shares and adds runs on the Scores tab; `onTodayTab` opens
    // on the Today tab (coming back from today's run).
    explicit infoScreen(std::optional<scoresPlace> comeBackTo = std::nullopt,
                        std::optional<practiceChoice> practiceBack = std::nullopt, bool onControlsTab = false,
                        cardHandlers cards = {}, bool onTodayTab = false);

    bool handleEvent(sf::RenderWindow& window, const sf::Event& event) override;
    // Shows the selected tab: colours, body text and the spinner's place.
    bool beginFrame(sf::RenderWindow& window) override;
    bool step(sf::RenderWindow& window, sf::Time dt) override;
    void render(sf::RenderWindow& window) override;
    // "info tab T", on the Scores tab with "difficulty D" and, in the table, "run R"; "sliding"
    // while the panels move into place.
    std::string reportedState() const override;

    static constexpr std::size_t kTabCount = 8;  // Info, Web, Credits, Assets, Scores, Controls, Practice, Today
    static constexpr std::size_t kScoresTab = 4;
    static constexpr std::size_t kControlsTab = 5;
    static constexpr std::size_t kPracticeTab = 6;
    static constexpr std::size_t kTodayTab = 7;
    // The Scores tab shows this many runs at once, the chosen one among them.
    static constexpr std::size_t kRowsShown = 5;

    // One run on the Scores tab: its line, and its recording when one is kept.
    struct scoreRow {
        std::string line;
        std::string recording;  // the path, empty when there is none
        std::string when;       // UTC
        std::string name{};     // the name a row of the table carries, shared under it; not shown
    };

    // The run the player chose to watch (after the screen ended with 3).
    const std::optional<chosenRun>& chosen() const { return m_chosen; }
    // The practice run the player chose to play (after the screen ended with 4).
    const std::optional<practiceChoice>& practiceChosen() const { return m_practiceChosen; }
    static constexpr std::size_t kPolygonCount = 3;

    std::array<sf::Sprite, 4> m_starTiles;

    // What run builds for itself.
    float m_scale = 1.f;       // what the texts and the spinner grow by (screenScale::stretch)
    float m_tileSpread = 1.f;  // desktop width / 800: how the tiles stretch and drift left
    float m_tileDrop = 1.f;    // desktop height / 600: how the tiles stretch and fall
    sf::Font m_font;
    sf::Text m_body;
    // How far right and down a text that names the player's keys may reach (showFitted), and how
    // far right a page of rows may.
    float m_bodyRight = 0.f;
    float m_bodyBottom = 0.f;
    float m_rowsRight = 0.f;
    // The Scores tab: the table read from data/scores (or what was wrong with it), the last
    // run's recording, the difficulty shown, whether the player is in the table and at which run.
    scoreReading m_scores;
    std::optional<scoreRow> m_lastRun;
    std::optional<int> m_lastRunDifficulty;  // the table it belongs to, as its recording says
    std::vector<scoreRow> m_rows;
    int m_scoresDifficulty = 1;
    bool m_inTable = false;
    std::size_t m_chosenRun = 0;
    practiceTab m_practice;
    cardDesk m_desk;
    todayTab m_today;
    // What tells the day of today's run (the clock; tests set another).
    std::function<std::time_t()> m_clock = [] { return std::time(nullptr); };
    std::array<sf::Text, kTabCount> m_tabs;
    sf::Texture m_starTexture;
    bool m_tilesOpaque = false;  // every pixel of the star picture
    sf::Texture m_spinnerTexture;
    sf::Sprite m_spinner;
    soundCue m_tabSound;
    std::optional<hexgrid> m_hexgrid;
    std::array<thor::ConcaveShape, kPolygonCount> m_polygons;  // left band, corner wedge, text panel
    sf::Time m_slideTimer;
    sf::Time m_spinTimer;
    sf::Time m_wobbleTimer;
    std::size_t m_selectedTab = 0;
    actionReader m_actions;

protected:
    int& resultSlot() override { return result; }
    void setUp(sf::RenderWindow& window) override;
    void afterFrames() override;

private:
    void placeStarTiles();
    void buildTabs(sf::Vector2f size);
    void moveTiles(sf::Time dt);
    // The rows of the difficulty shown, "your last run" first when it was played at that one.
    void buildRows();
    // Left (-1) or Right (+1) on the Scores tab: the next difficulty's table, within the four.
    void stepTable(int direction);
    // The keys of the Scores tab's table; false when a run was chosen to watch.
    bool tableKeys(const actionSet& actions);
    // The keys of the Practice tab; false when a practice run was chosen.
    bool practiceKeys(const actionSet& actions);
    std::string scoresText() const;
    // Shows `text` in the body, its lines broken where they would run past the panel's right edge
    // and written smaller where even so they would run past its bottom.
    void showFitted(const std::string& text);
    // Shows a page of rows (the Scores and Today tabs), whose lines are never broken: written
    // smaller where a row would run past the screen's right edge or the page past the panel's
    // bottom.
    void showRows(const std::string& text);

    std::optional<scoresPlace> m_comeBackTo;
    bool m_onControlsTab = false;
    std::optional<chosenRun> m_chosen;
    std::optional<practiceChoice> m_practiceBack;
    std::optional<practiceChoice> m_practiceChosen;
    // The last text showFitted laid out, and how.
    struct fittedText {
        std::string text;
        bool rows = false;  // shown by showRows
        std::string lines;
        unsigned size = 0;
    };
    fittedText m_fitted;
    cardHandlers m_cardHandlers;
    bool m_onTodayTab = false;
};

}  // namespace korvane
