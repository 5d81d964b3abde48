#include "screens/optionsScreen.hpp"

#include "level/rules.hpp"
#include "records/scoreTable.hpp"
#include "screens/screenFixture.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

class OptionsScreenTest : public screenTest {
protected:
    // Builds and starts the screen, with the settings file as the test left it.
    optionsScreen& open() {
        // Builds a new screen, destroying any earlier one, so a reference from a previous open()
        // is no longer valid. The frame at the end brings texts and volumes into line with the
        // rows.
        m_screen.emplace();
        EXPECT_TRUE(m_screen->start(testWindow()));
        frame();
        return *m_screen;
    }
    // A frame with no events: what the screen does once the batch is empty.
    void frame() {
        // Carries what the events changed on to the rest of the screen: which row is marked as
        // selected, the sounds' volumes, the texts and the values that leaving will save.
        m_screen->step(testWindow(), kTimePerFrame);
        m_screen->endSteps(testWindow());
        m_screen->render(testWindow());
    }
    bool send(const sf::Event& event) { return m_screen->handleEvent(testWindow(), event); }
    // Presses and releases a key within one batch, then runs a frame.
    void tap(sf::Keyboard::Key key) {
        // The release comes before the frame, so the key is not held when the frame runs.
        send(keyPressed(key));
        send(keyReleased(key));
        frame();
    }
    // In the row's own units: multiply volume and effects by five to get the number in the file.
    unsigned value(optionsScreen::row row) const { return m_screen->m_rows[row]->m_value; }
    std::string shown(optionsScreen::row row) const { return m_screen->m_valueTexts[row].getString(); }

    std::optional<optionsScreen> m_screen;
};

struct startCase {
    const char* name;
    std::optional<opstruct> file;
    std::array<unsigned, 3> rows;
    opstruct saved;
};

class OptionsStartTest : public OptionsScreenTest, public ::testing::WithParamInterface<startCase> {};

TEST_P(OptionsStartTest, RowsStartFromTheFileAndLeavingSavesThem) {
    const startCase& c = GetParam();
    if (c.file) writeSettings(c.file->m_volume, c.file->m_effects, c.file->m_difficulty);
    optionsScreen& screen = open();
    EXPECT_EQ(optionsScreen::result, 1);
    EXPECT_EQ(value(optionsScreen::volumeRow), c.rows[0]);
    EXPECT_EQ(value(optionsScreen::effectsRow), c.rows[1]);
    EXPECT_EQ(value(optionsScreen::difficultyRow), c.rows[2]);
    EXPECT_TRUE(screen.m_rows[optionsScreen::volumeRow]->m_selected);

    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Escape)));
    EXPECT_EQ(optionsScreen::result, 2);
    EXPECT_EQ(savedValues(), std::make_tuple(c.saved.m_volume, c.saved.m_effects, c.saved.m_difficulty));
}

INSTANTIATE_TEST_SUITE_P(
    Files, OptionsStartTest,
    ::testing::Values(startCase{"RoundsDownToFives", opstruct{37, 80, 2}, {7, 16, 2}, opstruct{35, 80, 2}},
                      startCase{"NoFileUsesFallbacks", std::nullopt, {3, 5, 1}, opstruct{15, 25, 1}},
                      startCase{"NegativesStartAtZero", opstruct{-5, -40, -1}, {0, 0, 1}, opstruct{0, 0, -1}},
                      startCase{"AboveMaximumKept", opstruct{150, 100, 7}, {30, 20, 1}, opstruct{150, 100, 7}}),
    [](const ::testing::TestParamInfo<startCase>& info) { return info.param.name; });

// Leaving before the first frame (Escape or a close already waiting when the screen starts)
// saves what the rows show, also when the file could not be read or was read only in part.
struct earlyLeaveCase {
    const char* name;
    std::optional<std::string> file;
    sf::Event event;
    opstruct saved;
};
// Google Test finds this through the type's namespace and prints the name in its messages. Without
// it a case would be shown as raw bytes, which tell a reader nothing.
void PrintTo(const earlyLeaveCase& c, std::ostream* out) { *out << c.name; }

class OptionsEarlyLeaveTest : public OptionsScreenTest, public ::testing::WithParamInterface<earlyLeaveCase> {};

TEST_P(OptionsEarlyLeaveTest, SavesWhatTheRowsShow) {
    const earlyLeaveCase& c = GetParam();
    if (c.file) m_folder.write(kOptionsPath, *c.file);
    // Built by hand, because open() would run the frame that this test has to do without.
    m_screen.emplace();
    ASSERT_TRUE(m_screen->start(testWindow()));
    EXPECT_FALSE(send(c.event));
    EXPECT_EQ(optionsScreen::result, 2);
    EXPECT_EQ(savedValues(), std::make_tuple(c.saved.m_volume, c.saved.m_effects, c.saved.m_difficulty));
}

// A record whose first field reads before the archive gives up on the missing second one.
const std::string kHalfRead =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<!DOCTYPE boost_serialization>\n"
    "<boost_serialization signature=\"serialization::archive\" version=\"18\">\n"
    "<Options class_id=\"0\" tracking_level=\"0\" version=\"0\">\n\t<m_volume>90</m_volume>\n</Options>\n"
    "</boost_serialization>\n";

// The half-read file does hold a volume of 90, yet 15 is saved: a record that breaks off is
// dropped as a whole, and all three rows start from the fallbacks.
INSTANTIATE_TEST_SUITE_P(
    BeforeTheFirstFrame, OptionsEarlyLeaveTest,
    ::testing::Values(earlyLeaveCase{"NoFileEscape", std::nullopt, keyPressed(sf::Keyboard::Escape),
                                     opstruct{15, 25, 1}},
                      earlyLeaveCase{"NoFileClose", std::nullopt, windowClosed(), opstruct{15, 25, 1}},
                      earlyLeaveCase{"HalfReadFile", kHalfRead, keyPressed(sf::Keyboard::Escape), opstruct{15, 25, 1}}),
    [](const ::testing::TestParamInfo<earlyLeaveCase>& info) { return info.param.name; });

// The result is 35 and not 37 though no frame has run, so the values to be saved are already taken
// from the rows by the time start() returns.
TEST_F(OptionsScreenTest, LeavingBeforeTheFirstFrameSavesTheRowsOfALoadedFile) {
    writeSettings(37, -40, 2);
    m_screen.emplace();
    ASSERT_TRUE(m_screen->start(testWindow()));
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Escape)));
    EXPECT_EQ(savedValues(), std::make_tuple(35, 0, 2));
}

// Volumes and difficulties at the ends of int: the rows start from them, show them, apply
// them clamped to the audio library's 0..100, and leaving writes back slider x 5 exactly.
struct extremeCase {
    const char* name;
    int file;
    unsigned row;       // volume and effects rows
    std::string shown;  // the effects row's text (the volume row shows "Off" for 0)
    float audible;      // what the music and the select sound play at
    int savedVolume;    // volume and effects
    int savedDifficulty;
};
void PrintTo(const extremeCase& c, std::ostream* out) { *out << c.name; }

class OptionsExtremeTest : public OptionsScreenTest, public ::testing::WithParamInterface<extremeCase> {};

TEST_P(OptionsExtremeTest, ShowsAndSavesWithDefinedArithmetic) {
    const extremeCase& c = GetParam();
    writeSettings(c.file, c.file, c.file);
    optionsScreen& screen = open();
    EXPECT_EQ(value(optionsScreen::volumeRow), c.row);
    EXPECT_EQ(value(optionsScreen::effectsRow), c.row);
    // Only the volume row has a word for zero; the effects row shows the digit.
    EXPECT_EQ(shown(optionsScreen::volumeRow), c.row == 0 ? "Off" : c.shown);
    EXPECT_EQ(shown(optionsScreen::effectsRow), c.shown);
    EXPECT_FLOAT_EQ(screen.m_music.getVolume(), c.audible);
    EXPECT_FLOAT_EQ(screen.m_selectSound.sound().getVolume(), c.audible);
    EXPECT_FLOAT_EQ(screen.m_transitionSound.getVolume(), c.audible);
    frame();

    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Escape)));
    EXPECT_EQ(savedValues(), std::make_tuple(c.savedVolume, c.savedVolume, c.savedDifficulty));
}

INSTANTIATE_TEST_SUITE_P(
    Ends, OptionsExtremeTest,
    ::testing::Values(extremeCase{"IntMax", 2147483647, 429496729u, "429496729", 100.f, 2147483645, 2147483647},
                      extremeCase{"NearIntMax", 2147483520, 429496704u, "429496704", 100.f, 2147483520, 2147483520},
                      extremeCase{"IntMin", -2147483647 - 1, 0u, "0", 0.f, 0, -2147483647 - 1},
                      extremeCase{"NearIntMin", -2147483520, 0u, "0", 0.f, 0, -2147483520}),
    [](const ::testing::TestParamInfo<extremeCase>& info) { return info.param.name; });

// A difficulty the rows do not have, from a hand-edited file, shows as the difficulty the level
// plays it as ("Easy as Pie", its spare lives), and the file keeps its own value until the
// player changes the row: leaving untouched, or after only moving to the row, writes it back;
// a change writes the row's, also when the row is changed back.
struct oddDifficultyCase {
    const char* name;
    std::vector<sf::Keyboard::Key> keys;
    bool changesRow;
};
void PrintTo(const oddDifficultyCase& c, std::ostream* out) { *out << c.name; }

class OptionsOddDifficultyTest : public OptionsScreenTest, public ::testing::WithParamInterface<oddDifficultyCase> {};

TEST_P(OptionsOddDifficultyTest, ShowsTheDifficultyTheLevelPlaysAndKeepsTheFilesUntilChanged) {
    const oddDifficultyCase& c = GetParam();
    for (const int stored : {-1, 4, 7, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(stored);
        writeSettings(50, 50, stored);
        // The level plays it as "Easy as Pie": that difficulty's spare lives, in its table.
        ASSERT_EQ(tableDifficulty(stored), 1);
        ASSERT_EQ(rules::livesForDifficulty(stored), rules::livesForDifficulty(1));
        optionsScreen& screen = open();
        EXPECT_EQ(value(optionsScreen::difficultyRow), 1u);
        EXPECT_EQ(shown(optionsScreen::difficultyRow), "Easy as Pie");
        EXPECT_EQ(screen.m_valueTexts[optionsScreen::difficultyRow].getFillColor(), sf::Color(200, 0, 200, 255));
        EXPECT_EQ(screen.reportedState(), "options row 0 volume 50 effects 50 difficulty " + std::to_string(stored));
        for (const sf::Keyboard::Key key : c.keys) tap(key);
        const int rowValue = static_cast<int>(value(optionsScreen::difficultyRow));
        EXPECT_FALSE(send(keyPressed(sf::Keyboard::Escape)));
        const std::optional<opstruct> saved = savedSettings();
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->m_difficulty, c.changesRow ? rowValue : stored);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OptionsOddDifficultyTest,
    ::testing::Values(
        oddDifficultyCase{"Untouched", {}, false},
        oddDifficultyCase{"OnlyMovedTo", {sf::Keyboard::Down, sf::Keyboard::Down}, false},
        oddDifficultyCase{"OtherRowsChanged", {sf::Keyboard::Right, sf::Keyboard::Down}, false},
        oddDifficultyCase{"Raised", {sf::Keyboard::Tab, sf::Keyboard::Tab, sf::Keyboard::Right}, true},
        oddDifficultyCase{"Lowered", {sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Left}, true},
        oddDifficultyCase{
            "ChangedAndBack", {sf::Keyboard::Down, sf::Keyboard::Down, sf::Keyboard::Left, sf::Keyboard::Right}, true}),
    [](const ::testing::TestParamInfo<oddDifficultyCase>& info) { return info.param.name; });

TEST_F(OptionsScreenTest, MissingFilesAreReportedOnTheirStreams) {
    // Removed before open(), since the files are loaded there. No settings file is written either,
    // which accounts for the message about options.xml.
    for (const char* folder : {"img", "sound"}) std::filesystem::remove_all(m_folder.path() / folder);
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    open();
    const std::vector<std::string> out = lines(::testing::internal::GetCapturedStdout());
    const std::vector<std::string> err = lines(::testing::internal::GetCapturedStderr());
    EXPECT_THAT(out, ::testing::Contains("Could not open stream for theme.ogg"));
    for (const char* line : {"Could not load options data from options.xml", "Could not load transition.wav.",
                             "Could not load select.wav."})
        EXPECT_THAT(err, ::testing::Contains(line));
}

struct navigationCase {
    const char* name;
    std::vector<sf::Keyboard::Key> before;  // keys that bring the selection into place
    sf::Keyboard::Key key;
    std::size_t row;
    bool sounds;
};

class OptionsNavigationTest : public OptionsScreenTest, public ::testing::WithParamInterface<navigationCase> {};

TEST_P(OptionsNavigationTest, SelectionMovesAndSoundsOnlyWhenItCan) {
    const navigationCase& c = GetParam();
    writeSound("sound/select.wav");
    optionsScreen& screen = open();
    for (sf::Keyboard::Key key : c.before) tap(key);
    // The keys that set up the case may have left the sound playing, so it is stopped here; only
    // the key under test can start it again.
    screen.m_selectSound.stop();
    tap(c.key);
    EXPECT_EQ(screen.m_selectedRow, c.row);
    EXPECT_EQ(screen.m_selectSound.sound().getStatus() == sf::Sound::Playing, c.sounds);
    for (std::size_t i = 0; i < optionsScreen::rowCount; ++i) EXPECT_EQ(screen.m_rows[i]->m_selected, i == c.row);
}

// Down stops at the last row and stays silent, while Tab goes from row 2 round to row 0 and
// sounds. Left plays the sound without moving the selection, so sound does not always mean that
// another row was selected.
INSTANTIATE_TEST_SUITE_P(
    Keys, OptionsNavigationTest,
    ::testing::Values(navigationCase{"UpAtTop", {}, sf::Keyboard::Up, 0, false},
                      navigationCase{"DownMoves", {}, sf::Keyboard::Down, 1, true},
                      navigationCase{"UpMoves", {sf::Keyboard::Down}, sf::Keyboard::Up, 0, true},
                      navigationCase{
                          "DownAtBottom", {sf::Keyboard::Down, sf::Keyboard::Down}, sf::Keyboard::Down, 2, false},
                      navigationCase{"TabAdvances", {}, sf::Keyboard::Tab, 1, true},
                      navigationCase{"TabWraps", {sf::Keyboard::Tab, sf::Keyboard::Tab}, sf::Keyboard::Tab, 0, true},
                      navigationCase{"LeftAtZeroStillSounds", {sf::Keyboard::Down}, sf::Keyboard::Left, 1, true},
                      navigationCase{"OtherKeySilent", {}, sf::Keyboard::A, 0, false}),
    [](const ::testing::TestParamInfo<navigationCase>& info) { return info.param.name; });

TEST_F(OptionsScreenTest, ZeroShowsOffForMusicAndZeroForEffects) {
    writeSettings(5, 5, 3);
    optionsScreen& screen = open();
    EXPECT_EQ(shown(optionsScreen::volumeRow), "1");
    EXPECT_EQ(shown(optionsScreen::effectsRow), "1");
    EXPECT_EQ(shown(optionsScreen::difficultyRow), "Very Hard");
    EXPECT_EQ(screen.m_valueTexts[optionsScreen::difficultyRow].getFillColor(), sf::Color(200, 0, 0, 255));

    // Each row starts one step above the value to be checked, so a single Left is enough: volume 1
    // to 0 shows Off, effects 1 to 0 shows 0, and difficulty 3 to 2 goes from Very Hard to Normal
    // and changes colour.
    tap(sf::Keyboard::Left);
    EXPECT_EQ(shown(optionsScreen::volumeRow), "Off");
    EXPECT_EQ(screen.m_music.getVolume(), 0.f);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Left);
    EXPECT_EQ(shown(optionsScreen::effectsRow), "0");
    EXPECT_EQ(screen.m_selectSound.sound().getVolume(), 0.f);
    tap(sf::Keyboard::Down);
    tap(sf::Keyboard::Left);
    EXPECT_EQ(shown(optionsScreen::difficultyRow), "Normal");
    EXPECT_EQ(screen.m_valueTexts[optionsScreen::difficultyRow].getFillColor(), sf::Color(0, 200, 0, 255));

    send(windowClosed());
    EXPECT_EQ(optionsScreen::result, 2);
    EXPECT_EQ(savedValues(), std::make_tuple(0, 0, 2));
}

// What a row shows: its panel lit when the keys act on it, and its knob at its value.
bool lit(const gui::optionbox& row) { return row.m_box.getFillColor() == sf::Color(255, 255, 255, 100); }
float knobAtValue(const gui::optionbox& row) {
    return row.m_knobBaseX + static_cast<float>(static_cast<int>(row.m_value * row.m_track.getGlobalBounds().width /
                                                                 static_cast<float>(row.m_max)));
}

// The first frame, drawn before any event: every row's buttons at its ends, its knob at the value
// read from the file, the Volume row lit.
TEST_F(OptionsScreenTest, TheFirstFrameShowsTheRowsWhole) {
    writeSettings(50, 75, 2);
    m_screen.emplace();
    ASSERT_TRUE(m_screen->start(testWindow()));
    m_screen->render(testWindow());
    for (std::size_t i = 0; i < optionsScreen::rowCount; ++i) {
        const gui::optionbox& row = *m_screen->m_rows[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(row.m_up.m_box.getPosition(), row.m_up.m_position);
        EXPECT_EQ(row.m_down.m_box.getPosition(), row.m_down.m_position);
        EXPECT_GT(row.m_up.m_position.x, 0.f);
        EXPECT_FLOAT_EQ(row.m_knob.getPosition().x, knobAtValue(row));
        EXPECT_EQ(lit(row), i == optionsScreen::volumeRow);
    }
    EXPECT_GT(m_screen->m_rows[optionsScreen::difficultyRow]->m_knobOffset, 0);
}

// After every key the lit row is the one the next key acts on, and every knob shows its value.
TEST_F(OptionsScreenTest, AfterEachKeyTheScreenShowsWhatTheNextKeyActsOn) {
    writeSettings(50, 50, 1);
    optionsScreen& screen = open();
    struct keyCase {
        sf::Keyboard::Key key;
        std::size_t lit;
        std::array<unsigned, 3> values;
    };
    const keyCase cases[] = {
        {sf::Keyboard::Up, 0, {10, 10, 1}},    {sf::Keyboard::Up, 0, {10, 10, 1}},
        {sf::Keyboard::Up, 0, {10, 10, 1}},    {sf::Keyboard::Down, 1, {10, 10, 1}},
        {sf::Keyboard::Right, 1, {10, 11, 1}}, {sf::Keyboard::Down, 2, {10, 11, 1}},
        {sf::Keyboard::Right, 2, {10, 11, 2}}, {sf::Keyboard::Down, 2, {10, 11, 2}},
        {sf::Keyboard::Tab, 0, {10, 11, 2}},   {sf::Keyboard::Left, 0, {9, 11, 2}},
        {sf::Keyboard::Up, 0, {9, 11, 2}},     {sf::Keyboard::Tab, 1, {9, 11, 2}},
    };
    int step = 0;
    for (const keyCase& c : cases) {
        SCOPED_TRACE(step++);
        tap(c.key);
        for (std::size_t i = 0; i < optionsScreen::rowCount; ++i) {
            const gui::optionbox& row = *screen.m_rows[i];
            EXPECT_EQ(lit(row), i == c.lit) << i;
            EXPECT_EQ(row.m_value, c.values[i]) << i;
            EXPECT_FLOAT_EQ(row.m_knob.getPosition().x, knobAtValue(row)) << i;
        }
    }
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Escape)));
    EXPECT_EQ(savedValues(), std::make_tuple(45, 55, 2));
}

TEST_F(OptionsScreenTest, ArrowKeysActOnTheRowSelectedAtTheLastFrame) {
    writeSettings(50, 50, 1);
    open();
    // Down and Right in one batch: the row only learns it is no longer selected at the frame.
    send(keyPressed(sf::Keyboard::Down));
    // Down has already moved the screen's own selection, but the volume row is still marked as
    // selected, so it takes this Right and goes from 10 to 11. The frame moves the mark, and the
    // next Right reaches the effects row.
    send(keyPressed(sf::Keyboard::Right));
    frame();
    EXPECT_EQ(value(optionsScreen::volumeRow), 11u);
    EXPECT_EQ(value(optionsScreen::effectsRow), 10u);
    tap(sf::Keyboard::Right);
    EXPECT_EQ(value(optionsScreen::effectsRow), 11u);
}

// The pad moves between the rows and changes them as the arrows do, one step a push however long
// the stick is held; B leaves and saves. Start changes nothing.
TEST_F(OptionsScreenTest, APadChangesTheRowsAndLeavesWithB) {
    writeSettings(50, 50, 1);
    writeSound("sound/select.wav");
    optionsScreen& screen = open();
    struct padCase {
        sf::Event event;
        std::array<unsigned, 3> values;
        std::size_t row;
        bool sounds;
    };
    const padCase cases[] = {
        {padMoved(sf::Joystick::X, 90.f), {11, 10, 1}, 0, true},
        {padMoved(sf::Joystick::X, 100.f), {11, 10, 1}, 0, false},  // the same push
        {padMoved(sf::Joystick::X, 10.f), {11, 10, 1}, 0, false},
        {padMoved(sf::Joystick::PovX, -100.f), {10, 10, 1}, 0, true},
        {padMoved(sf::Joystick::PovX, 0.f), {10, 10, 1}, 0, false},
        {padMoved(sf::Joystick::PovY, 100.f), {10, 10, 1}, 1, true},
        {padMoved(sf::Joystick::PovY, 0.f), {10, 10, 1}, 1, false},
        {padMoved(sf::Joystick::Y, 60.f), {10, 10, 1}, 2, true},
        {padMoved(sf::Joystick::Y, 0.f), {10, 10, 1}, 2, false},
        {padMoved(sf::Joystick::X, 30.f), {10, 10, 2}, 2, true},
        {padPressed(kPadStart), {10, 10, 2}, 2, false},
    };
    for (const padCase& c : cases) {
        screen.m_selectSound.stop();
        EXPECT_TRUE(send(c.event));
        frame();
        EXPECT_EQ(value(optionsScreen::volumeRow), c.values[0]);
        EXPECT_EQ(value(optionsScreen::effectsRow), c.values[1]);
        EXPECT_EQ(value(optionsScreen::difficultyRow), c.values[2]);
        EXPECT_EQ(screen.m_selectedRow, c.row);
        EXPECT_EQ(screen.m_selectSound.sound().getStatus() == sf::Sound::Playing, c.sounds);
    }
    EXPECT_FALSE(send(padPressed(kPadB)));
    EXPECT_EQ(optionsScreen::result, 2);
    EXPECT_EQ(savedValues(), std::make_tuple(50, 50, 2));
}

// Coming back from the controls screen, the screen opens on the row it was opened from: lit from
// the first frame, the row the keys act on and the one the state report names.
TEST_F(OptionsScreenTest, ComingBackFromTheControlsScreenLightsTheRowItWasOpenedFrom) {
    writeSettings(50, 50, 1);
    m_screen.emplace(optionsScreen::difficultyRow);
    ASSERT_TRUE(m_screen->start(testWindow()));
    m_screen->render(testWindow());
    for (std::size_t i = 0; i < optionsScreen::rowCount; ++i)
        EXPECT_EQ(lit(*m_screen->m_rows[i]), i == optionsScreen::difficultyRow) << i;
    EXPECT_EQ(m_screen->reportedState(), "options row 2 volume 50 effects 50 difficulty 1");
    tap(sf::Keyboard::Right);
    EXPECT_EQ(value(optionsScreen::difficultyRow), 2u);
    EXPECT_EQ(value(optionsScreen::volumeRow), 10u);
    tap(sf::Keyboard::Up);
    EXPECT_TRUE(lit(*m_screen->m_rows[optionsScreen::effectsRow]));
}

// The take key (Return, A), named on the screen's last line, saves the settings as leaving does
// and opens the controls screen; the line names the take keys in force.
TEST_F(OptionsScreenTest, TheTakeKeySavesAndOpensTheControlsScreen) {
    for (const sf::Event& take : {keyPressed(sf::Keyboard::Return), padPressed(kPadA)}) {
        writeSettings(50, 50, 1);
        optionsScreen& screen = open();
        EXPECT_EQ(screen.m_controlsLine.getString(), "Return or A: keys, buttons and fire");
        send(keyPressed(sf::Keyboard::Right));
        frame();
        EXPECT_FALSE(send(take));
        EXPECT_EQ(optionsScreen::result, 4);
        EXPECT_EQ(savedValues(), std::make_tuple(55, 50, 1));
    }
    controlSettings controls;
    controls.bindings.bindKey(boundAction::take, 0, sf::Keyboard::E);
    const scopedControls inForce(controls);
    EXPECT_EQ(open().m_controlsLine.getString(), "E or A: keys, buttons and fire");
}

TEST_F(OptionsScreenTest, ClosingInTheBatchOfAChangeSavesTheValueBeforeIt) {
    writeSettings(50, 50, 1);
    open();
    send(keyPressed(sf::Keyboard::Right));
    EXPECT_EQ(value(optionsScreen::volumeRow), 11u);
    // The row shows 11 already, but no frame has taken it over, so leaving writes the 50 of the
    // last frame and not 55. A frame between the two events would change the result.
    EXPECT_FALSE(send(windowClosed()));
    ASSERT_TRUE(savedSettings());
    EXPECT_EQ(savedSettings()->m_volume, 50);
}

TEST_F(OptionsScreenTest, EffectsButtonPreviewsOncePerPress) {
    writeSettings(50, 50, 1);
    writeSound("sound/select.wav");
    optionsScreen& screen = open();
    gui::optionbox& effects = *screen.m_rows[optionsScreen::effectsRow];
    const sf::Vector2f up = effects.m_up.m_position;
    // The pointer is placed on the button as well as the event, and no release is sent, so the
    // button stays held through both frames below.
    overridePointerPosition(sf::Vector2i(up));
    screen.m_selectSound.stop();
    send(mousePressed(sf::Mouse::Left, static_cast<int>(up.x), static_cast<int>(up.y)));
    frame();
    EXPECT_EQ(screen.m_selectSound.sound().getStatus(), sf::Sound::Playing);
    EXPECT_EQ(value(optionsScreen::effectsRow), 11u);
    // The preview plays at the level just chosen: 11 x 5 = 55.
    EXPECT_EQ(screen.m_selectSound.sound().getVolume(), 55.f);
    screen.m_selectSound.stop();
    frame();  // still held: no second preview
    EXPECT_EQ(screen.m_selectSound.sound().getStatus(), sf::Sound::Stopped);
}

TEST_F(OptionsScreenTest, UnwritableSettingsStillLeaveForTheMenu) {
    // A folder with the settings file's name cannot be opened for writing, which makes the save
    // fail.
    std::filesystem::create_directories(m_folder.path() / "data" / "options.xml");
    open();
    ::testing::internal::CaptureStderr();
    // The screen was opened before the capture began, so only what leaving prints counts towards
    // the single line expected. The failed save still ends the screen with result 2.
    EXPECT_FALSE(send(keyPressed(sf::Keyboard::Escape)));
    const std::vector<std::string> err = lines(::testing::internal::GetCapturedStderr());
    EXPECT_EQ(optionsScreen::result, 2);
    ASSERT_EQ(err.size(), 1u);
    // rfind() with position 0 tests whether the line begins with this text; whatever follows it is
    // left open.
    EXPECT_EQ(err[0].rfind("Could not save options data to options.xml", 0), 0u) << err[0];
    EXPECT_TRUE(std::filesystem::is_directory(m_folder.path() / "data" / "options.xml"));
}

TEST_F(OptionsScreenTest, RunsOnlyOncePerObject) {
    optionsScreen& screen = open();
    send(keyPressed(sf::Keyboard::Escape));
    // The result is already 2, so a second start() on the same object refuses and leaves it as it
    // is.
    EXPECT_FALSE(screen.start(testWindow()));
    EXPECT_EQ(optionsScreen::result, 2);
}

}  // namespace
