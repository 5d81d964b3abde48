#include "app/replayRunner.hpp"
#include "app/settings.hpp"
#include "base/platform.hpp"
#include "base/screenWindow.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "level/tapePlayback.hpp"
#include "records/recording.hpp"
#include "screens/replayScreen.hpp"
#include "support/testWindow.hpp"

#include <gtest/gtest.h>
#include <SFML/Window/Keyboard.hpp>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <utility>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;
using sf::Keyboard;

// A run played by script: at each listed frame its keys, pressed (true) or released; two steps
// in every seventh frame and none in every thirteenth, as a busy machine would run them.
using keyScript = std::map<int, std::vector<std::pair<Keyboard::Key, bool>>>;

const keyScript kRun = {
    {0, {{Keyboard::Return, false}}},  // the menu's Return, let go in the level
    {300, {{Keyboard::Space, true}}},  // ignored: the introduction
    {640, {{Keyboard::Left, true}, {Keyboard::Space, true}}},
    {641, {{Keyboard::Space, false}}},
    {660, {{Keyboard::Left, false}, {Keyboard::Space, true}}},
    {661, {{Keyboard::Space, false}, {Keyboard::Right, true}}},
    {700, {{Keyboard::P, true}}},
    {760, {{Keyboard::P, true}, {Keyboard::Space, true}}},
    {800, {{Keyboard::Right, false}, {Keyboard::Space, false}}},
    {820, {{Keyboard::Delete, true}}},  // the second wave
    {1500, {{Keyboard::B, true}}},      // the boss
    {2200, {{Keyboard::Space, true}}},
    {2201, {{Keyboard::Space, false}}},
    {2250, {{Keyboard::Space, true}, {Keyboard::Space, false}, {Keyboard::Space, true}}},
    {2300, {{Keyboard::L, true}}},  // and the end
};

sf::Event keyEvent(Keyboard::Key key, bool pressed) { return pressed ? keyPressed(key) : keyReleased(key); }

// The same keys played on a pad where it has a button or a stick for them: the stick for the
// arrows, A for fire, Start for the pause; the practice keys stay on the keyboard.
sf::Event padEvent(Keyboard::Key key, bool pressed) {
    switch (key) {
        case Keyboard::Left: return padMoved(sf::Joystick::X, pressed ? -60.f : 0.f);
        case Keyboard::Right: return padMoved(sf::Joystick::X, pressed ? 60.f : 0.f);
        case Keyboard::Space: return pressed ? padPressed(kPadA) : padReleased(kPadA);
        case Keyboard::P: return pressed ? padPressed(kPadStart) : padReleased(kPadStart);
        default: return keyEvent(key, pressed);
    }
}

// The same keys as a player who bound fire to Left Control and left and right to A and D plays them.
sf::Event ownKeyEvent(Keyboard::Key key, bool pressed) {
    switch (key) {
        case Keyboard::Space: return keyEvent(Keyboard::LControl, pressed);
        case Keyboard::Left: return keyEvent(Keyboard::A, pressed);
        case Keyboard::Right: return keyEvent(Keyboard::D, pressed);
        default: return keyEvent(key, pressed);
    }
}

controlSettings ownKeys() {
    controlSettings own;
    own.bindings.bindKey(boundAction::fire, 0, Keyboard::LControl);
    own.bindings.bindKey(boundAction::left, 0, Keyboard::A);
    own.bindings.bindKey(boundAction::right, 0, Keyboard::D);
    return own;
}

class LevelReplay : public ::testing::Test {
protected:
    LevelReplay() {
        opstruct::saveOptions(opstruct{0, 0, 2}, kOptionsPath.c_str());
        overrideDesktopMode(sf::VideoMode(800, 600));
    }
    ~LevelReplay() override { overrideDesktopMode(std::nullopt); }

    // Plays the script on a level that records itself; the recording, as written and read back.
    recording recordScript(const keyScript& script) { return recordScript(script, window); }
    recording recordScript(const keyScript& script, sf::RenderWindow& on, const controlSettings& controls = {},
                           sf::Event (*eventFor)(Keyboard::Key, bool) = keyEvent) {
        // The fire clock moves with the steps, so the same script records the same run.
        manualClock fireClock;
        levelTape tape = levelTape::recorder(20261215u, "1.0", {&fireClock, nullptr});
        levelScreen level(on, nullptr, &tape, controls);
        EXPECT_TRUE(level.start(on));
        bool goesOn = true;
        for (int frame = 0; goesOn && frame < 5000; ++frame) {
            if (const auto keys = script.find(frame); keys != script.end()) {
                for (const auto& [key, pressed] : keys->second)
                    if (goesOn) goesOn = level.handleEvent(on, eventFor(key, pressed));
            }
            const int steps = frame % 13 == 0 ? 0 : frame % 7 == 0 ? 2 : 1;
            for (int i = 0; goesOn && i < steps; ++i) {
                goesOn = level.step(on, kTimePerFrame);
                fireClock.advance(kTimePerFrame);
            }
            if (goesOn) level.endSteps(on);
        }
        m_recorded = level.outcome();
        const recording run = tape.finish(endOfRun(level.outcome(), levelScreen::result, tape.steps()));
        std::istringstream text(writeRecording(run));
        recordingReading reading = readRecording(text, "1.0");
        EXPECT_TRUE(reading.run) << reading.problem;
        return *reading.run;
    }

    scopedRunFolder folder{true};
    sf::RenderWindow& window = testWindow();
    runResult m_recorded;
};

// What an event asked for is kept, whichever key, button or stick asked for it, by the actions'
// names; an event that asked for nothing the level acts on leaves nothing. Read back, each gives
// the same actions again.
TEST(RecordedActions, KeepWhatEachEventAskedForAndReadBack) {
    struct actionCase {
        sf::Event event;
        const char* kept;  // as the recording writes it; "" for nothing
    };
    const actionCase cases[] = {
        {keyPressed(Keyboard::Space), "+fire"},
        {keyReleased(Keyboard::Left), "-left"},
        {keyPressed(Keyboard::Escape), "+leave"},
        {keyPressed(Keyboard::Return), "+take"},
        {keyPressed(Keyboard::Tab), ""},
        {padPressed(kPadA), "+fire+take"},
        {padPressed(kPadStart), "+pause"},
        {padMoved(sf::Joystick::X, -60.f), "+left"},
        {padMoved(sf::Joystick::X, 60.f), "-left+right"},  // straight across: one event, both
        {padDisconnected(), "-right+away"},
        {windowEvent(sf::Event::LostFocus), "+away"},
        {mouseMoved(10, 10), ""},
    };
    actionReader reader;
    recording run;
    run.version = "1.0";
    run.screenWidth = run.windowWidth = 800;
    run.screenHeight = run.windowHeight = 600;
    run.frames.resize(1);
    run.frames[0].steps = 1;
    run.end.steps = 1;
    std::string written = "f 1";
    for (const actionCase& one : cases) {
        const std::optional<recordedKey> kept = recordedActionsOf(reader.read(one.event));
        EXPECT_EQ(kept.has_value(), *one.kept != '\0') << one.kept;
        if (!kept) continue;
        run.frames[0].keys.push_back(*kept);
        written += std::string(" ") + one.kept;
    }
    const std::string text = writeRecording(run);
    EXPECT_NE(text.find("\n" + written + "\n"), std::string::npos) << text;

    std::istringstream stream(text);
    const recordingReading reading = readRecording(stream, "1.0");
    ASSERT_TRUE(reading.run) << reading.problem;
    ASSERT_EQ(reading.run->frames.size(), 1u);
    EXPECT_EQ(reading.run->frames[0].keys, run.frames[0].keys);
    const actionSet across = levelTape::actionsOf(reading.run->frames[0].keys[7]);
    EXPECT_TRUE(across.released(action::left) && across.pressed(action::right));
    EXPECT_FALSE(across.pressed(action::left) || across.released(action::right));
}

// A recording tape handed stand-ins reads them in place of the wall clock and the sound, and
// keeps what they said.
TEST(TapeStandIns, ARecordingTapeReadsTheClockAndTheVoiceItIsGiven) {
    struct playingVoice final : voiceCheck {
        bool stopped(bool) override { return false; }
    } voice;
    manualClock clock;
    levelTape tape = levelTape::recorder(1u, "1.0", {&clock, &voice});
    clock.advance(sf::seconds(0.005f));
    EXPECT_EQ(tape.getElapsedTime(), sf::seconds(0.005f));
    EXPECT_FALSE(tape.stopped(true));  // the sound says stopped, the stand-in playing
    EXPECT_EQ(tape.restart(), sf::seconds(0.005f));
    EXPECT_EQ(clock.getElapsedTime(), sf::Time::Zero);
    const recording run = tape.finish(recordedEnd{});
    ASSERT_EQ(run.frames.size(), 1u);
    EXPECT_EQ(run.frames[0].fireReadings, "b");
    EXPECT_EQ(run.frames[0].voiceChanges, std::vector<int>{0});
}

// A key the multimedia library does not know (code -1: a media key) changes no play; a run in
// which one was pressed still reads back and replays.
TEST_F(LevelReplay, AnUnknownKeyLeavesARecordingThatReadsBack) {
    keyScript script = kRun;
    script[650].push_back({Keyboard::Unknown, true});
    script[651].push_back({Keyboard::Unknown, false});
    const recording run = recordScript(script);
    std::ostringstream out;
    EXPECT_EQ(verifyRecording(run, out), 0) << out.str();
}

TEST_F(LevelReplay, ARecordedRunPlaysBackToTheSameEndStepForStep) {
    const recording run = recordScript(kRun);
    EXPECT_EQ(run.end.how, "lost");
    EXPECT_EQ(run.end.wave, kBossWave);
    EXPECT_EQ(run.difficulty, 2);
    EXPECT_EQ(run.checks.size(), static_cast<std::size_t>(run.end.steps / kCheckEvery));

    levelTape tape = levelTape::player(run);
    levelScreen level(window, nullptr, &tape);
    ASSERT_TRUE(level.start(window));
    while (tape.nextFrame() && playFrame(level, tape, window)) {
    }
    EXPECT_EQ(level.outcome(), m_recorded);
    EXPECT_EQ(levelScreen::result, kLevelLost);
    EXPECT_EQ(tape.steps(), run.end.steps);
    EXPECT_FALSE(tape.firstDifference());

    // In the window, frame by frame, to the same end.
    replayScreen screen(window, run);
    ASSERT_TRUE(screen.start(window));
    int frames = 0;
    while (screen.beginFrame(window)) {
        if (++frames % 500 == 0) screen.render(window);
    }
    EXPECT_EQ(screen.levelResult(), kLevelLost);
    EXPECT_EQ(screen.outcome(), m_recorded);
    EXPECT_EQ(
        frames + 1, static_cast<int>(run.frames.size()) + [&] {
            int repeats = 0;
            for (const recordedFrame& frame : run.frames) repeats += frame.repeat - 1;
            return repeats;
        }());
}

// An ultrawide screen plays in a 16:9 field: a run recorded on one keeps the screen it was made
// on and replays the same; its keys, given to a 16:9 screen of its height, play step for step
// as it did (its checks all match), and to a screen of another field they do not.
TEST_F(LevelReplay, ARunOnAnUltrawideScreenPlaysAsOnTheSixteenByNineOfItsField) {
    overrideDesktopMode(sf::VideoMode(2560, 1080));
    sf::RenderWindow screen(sf::VideoMode(2560, 1080), "korvane field", sf::Style::None);
    const recording wide = recordScript(kRun, screen);
    EXPECT_EQ(wide.screenWidth, 2560u);
    EXPECT_EQ(wide.screenHeight, 1080u);
    EXPECT_EQ(wide.end.how, "lost");
    std::ostringstream out;
    EXPECT_EQ(verifyRecording(wide, out), 0) << out.str();
    // Checked at its recorded size, without a window of it: the screens that start next are
    // drawn at their own window's size again.
    EXPECT_EQ(screenDrawnSize(window), window.getSize());

    const std::pair<sf::Vector2u, bool> screens[] = {{{1920, 1080}, true}, {{1920, 1440}, false}};
    for (const auto& [size, same] : screens) {
        recording elsewhere = wide;
        elsewhere.screenWidth = elsewhere.windowWidth = size.x;
        elsewhere.screenHeight = elsewhere.windowHeight = size.y;
        std::ostringstream said;
        EXPECT_EQ(verifyRecording(elsewhere, said) == 0, same) << size.x << "x" << size.y << ": " << said.str();
    }
}

// The play follows the pictures' sizes, so a folder without every one of the game's files
// cannot check a run: one line names the first file missing, the status is neither a match nor
// a difference, and nothing is played. In the game's folder the same run matches.
TEST_F(LevelReplay, AFolderWithoutTheGamesFilesCannotCheckARun) {
    const recording run = recordScript(kRun);
    struct folderCase {
        const char* what;
        bool withAssets;
        const char* spoilt;  // made a folder in place of the file; nullptr for none
        const char* named;
    };
    const folderCase cases[] = {
        {"none of the game's files", false, nullptr, "img/warrior.png"},
        {"a picture missing", true, "img/shot.png", "img/shot.png"},
        {"a sound missing", true, "sound/bossDrone.wav", "sound/bossDrone.wav"},
        {"a font missing", true, "fonts/contb.ttf", "fonts/contb.ttf"},
    };
    for (const folderCase& c : cases) {
        const scopedRunFolder elsewhere(c.withAssets);
        if (c.spoilt) {
            std::filesystem::remove(c.spoilt);
            std::filesystem::create_directory(c.spoilt);
        }
        std::ostringstream out, err;
        EXPECT_EQ(verifyRecording(run, out, err), kVerifyCannotCheck) << c.what;
        EXPECT_EQ(out.str(), "") << c.what;
        EXPECT_EQ(err.str(), std::string("korvane: cannot check the run here: the game's file ") + c.named +
                                 " is missing (run it in the game's folder)\n")
            << c.what;
    }
    std::ostringstream out, err;
    EXPECT_EQ(verifyRecording(run, out, err), kVerifyMatches) << out.str() << err.str();
    EXPECT_EQ(err.str(), "");
}

TEST_F(LevelReplay, ARunThatNoLongerPlaysTheSameIsCaughtByItsChecks) {
    const recording run = recordScript(kRun);
    std::ostringstream out;
    EXPECT_EQ(verifyRecording(run, out), 0) << out.str();
    EXPECT_NE(out.str().find("matches the recording"), std::string::npos) << out.str();

    // The same keys from another seed, or with one shot fewer: the play differs.
    recording otherSeed = run;
    ++otherSeed.seed;
    recording shotMissing = run;
    for (recordedFrame& frame : shotMissing.frames) {
        if (!frame.keys.empty() && frame.keys[0] == *recordedActionsOf(actionSet::of({action::left})))
            frame.keys.erase(frame.keys.begin() + 1);
    }
    for (const recording& changed : {otherSeed, shotMissing}) {
        std::ostringstream report;
        EXPECT_EQ(verifyRecording(changed, report), 1) << report.str();
        EXPECT_NE(report.str().find("differs from the recording by step "), std::string::npos) << report.str();
    }
}

// What is recorded is what the player asked for: the same run played on the keyboard and on a
// pad (another key or button for each action) plays the same, step for step, and each recording
// verifies.
TEST_F(LevelReplay, TheSameRunFromOtherKeysPlaysTheSameAndVerifies) {
    const recording keys = recordScript(kRun);
    const runResult byKeys = m_recorded;
    const recording pad = recordScript(kRun, window, {}, padEvent);
    EXPECT_EQ(m_recorded, byKeys);
    EXPECT_EQ(pad.end, keys.end);
    ASSERT_EQ(pad.checks.size(), keys.checks.size());
    for (std::size_t i = 0; i < keys.checks.size(); ++i) EXPECT_EQ(pad.checks[i].digest, keys.checks[i].digest) << i;
    for (const recording* run : {&keys, &pad}) {
        std::ostringstream out;
        EXPECT_EQ(verifyRecording(*run, out), 0) << out.str();
    }
}

// A run played with the player's own keys is recorded as the same run played with the defaults,
// byte for byte, and each verifies with either set of keys in force; a recording of format 1,
// which kept the keys themselves, replays with the keys it was played with, the defaults.
TEST_F(LevelReplay, ARunRecordedUnderOneBindingVerifiesUnderAnother) {
    const recording byDefaults = recordScript(kRun);
    const runResult played = m_recorded;
    std::ifstream golden(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/replays/pauses.rec", std::ios::binary);
    const recordingReading first = readRecording(golden, "1.0");
    ASSERT_TRUE(first.run) << first.problem;
    ASSERT_EQ(first.run->format, 1);
    recording byOwn;
    {
        const scopedControls inForce(ownKeys());
        byOwn = recordScript(kRun, window, ownKeys(), ownKeyEvent);
        EXPECT_EQ(m_recorded, played);
        for (const recording* run : {&byDefaults, &*first.run}) {
            std::ostringstream out;
            EXPECT_EQ(verifyRecording(*run, out), 0) << out.str();
        }
    }
    EXPECT_EQ(writeRecording(byOwn), writeRecording(byDefaults));
    std::ostringstream out;
    EXPECT_EQ(verifyRecording(byOwn, out), 0) << out.str();
}

// A recording keeps how the player fired and the introductions they cut short: the run replays
// so, and one told otherwise does not verify.
TEST_F(LevelReplay, ARunWithHeldFireAndAnIntroductionCutShortReplaysSo) {
    const recording tapped = recordScript(kRun);
    const int tappedShots = m_recorded.shots;
    controlSettings controls;
    controls.fire = fireMode::hold;
    controls.introductionsSeen = 4;
    const recording held = recordScript(kRun, window, controls);
    EXPECT_TRUE(m_recorded.heldFire);
    EXPECT_GT(m_recorded.shots, tappedShots);  // Space held down keeps firing
    EXPECT_EQ(held.controls.fire, fireMode::hold);
    EXPECT_EQ(held.controls.introductionsSeen, 4);
    EXPECT_EQ(held.introductionsCut, std::vector<int>{1});  // Space in the first introduction
    EXPECT_TRUE(tapped.introductionsCut.empty());
    std::ostringstream out;
    EXPECT_EQ(verifyRecording(held, out), 0) << out.str();

    recording tapping = held;
    tapping.controls.fire = fireMode::tap;
    recording uncut = held;
    uncut.introductionsCut.clear();
    recording whole = held;
    whole.controls.introductions = introductionMode::full;
    for (const recording* changed : {&tapping, &uncut, &whole}) {
        std::ostringstream report;
        EXPECT_EQ(verifyRecording(*changed, report), 1) << report.str();
    }
}

// With loops on: F wins the first loop, the second begins; its first wave is cleared, its boss
// fought a little, and the run lost there. The recording says loops are on and the loop the run
// reached, and verifies; without its loops line it plays another run, and a loops line that says
// neither on nor off, or an end in a loop past the third, is no recording.
const keyScript kLoopRun = {
    {0, {{Keyboard::Return, false}}}, {640, {{Keyboard::F, true}}},      {1100, {{Keyboard::Delete, true}}},
    {1500, {{Keyboard::B, true}}},    {1900, {{Keyboard::Space, true}}}, {1901, {{Keyboard::Space, false}}},
    {2000, {{Keyboard::L, true}}},
};

TEST_F(LevelReplay, ALoopRunSaysItsLoopsAndVerifiesAndADoctoredLoopLineIsCaught) {
    controlSettings controls;
    controls.loops = loopMode::on;
    const recording run = recordScript(kLoopRun, window, controls);
    EXPECT_EQ(m_recorded.loop, 2);
    EXPECT_EQ(run.controls.loops, loopMode::on);
    EXPECT_EQ(run.end.how, "lost");
    EXPECT_EQ(run.end.loop, 2);
    EXPECT_EQ(run.end.wave, kBossWave);
    std::ostringstream out;
    EXPECT_EQ(verifyRecording(run, out), 0) << out.str();
    EXPECT_NE(out.str().find(" loop 2\n"), std::string::npos) << out.str();

    const std::string text = writeRecording(run);
    const std::size_t line = text.find("loops on\n");
    ASSERT_NE(line, std::string::npos);
    EXPECT_EQ(text.find("introductions skippable 0\nloops on\nf "), line - 26);
    EXPECT_NE(text.find(" " + std::to_string(run.end.steps) + " loop 2\n"), std::string::npos);

    std::string without = text;
    without.erase(line, 9);
    std::istringstream withoutLine(without);
    const recordingReading doctored = readRecording(withoutLine, "1.0");
    ASSERT_TRUE(doctored.run) << doctored.problem;
    std::ostringstream report;
    EXPECT_EQ(verifyRecording(*doctored.run, report), 1) << report.str();

    for (const auto& [from, to] : {std::pair<std::string, std::string>{"loops on\n", "loops sometimes\n"},
                                   {"loops on\n", "loops on\nloops on\n"},
                                   {" loop 2\n", " loop 4\n"},
                                   {" loop 2\n", " loop 1\n"}}) {
        std::string damaged = text;
        damaged.replace(damaged.find(from), from.size(), to);
        std::istringstream stream(damaged);
        const recordingReading refused = readRecording(stream, "1.0");
        EXPECT_FALSE(refused.run) << to;
        EXPECT_EQ(refused.problem.english().rfind("damaged at line ", 0), 0u) << refused.problem;
    }
}

// A recorded end that differs from the replay's in any one of its fields does not match: the
// score, the wave, the spare lives, the steps, or how the level ended.
TEST_F(LevelReplay, AnEndDifferingInAnyOneFieldDoesNotMatch) {
    const recording run = recordScript(kRun);
    struct endField {
        const char* name;
        void (*change)(recordedEnd&);
    };
    const endField fields[] = {
        {"score", [](recordedEnd& end) { end.score += 10; }}, {"wave", [](recordedEnd& end) { end.wave -= 1; }},
        {"lives", [](recordedEnd& end) { end.lives += 1; }},  {"steps", [](recordedEnd& end) { end.steps += 1; }},
        {"how", [](recordedEnd& end) { end.how = "won"; }},
    };
    for (const endField& field : fields) {
        recording changed = run;
        field.change(changed.end);
        EXPECT_FALSE(changed.end == run.end) << field.name;
        std::ostringstream report;
        EXPECT_EQ(verifyRecording(changed, report), 1) << field.name << ": " << report.str();
        EXPECT_NE(report.str().find("differs from the recording by step "), std::string::npos) << report.str();
    }
}

}  // namespace

namespace {

// Flipped bits in a real recording: each one is refused as damaged (status 2) or replays to a
// reported difference or the same end (a flipped bit the play never reads), never a crash.
TEST_F(LevelReplay, BitFlippedRecordingsAreRefusedOrReplayedNeverACrash) {
    std::ifstream file(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/replays/pauses.rec", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    int refused = 0, replayed = 0;
    for (const std::size_t at : {0ul, 20ul, 35ul, 60ul, text.size() / 5, text.size() / 3, text.size() / 2,
                                 text.size() * 3 / 4, text.size() - 8, text.size() - 1}) {
        for (const int bit : {0, 3, 6}) {
            std::string flipped = text;
            flipped[at] = static_cast<char>(flipped[at] ^ (1 << bit));
            std::istringstream stream(flipped);
            const recordingReading reading = readRecording(stream, "1.0");
            if (!reading.run) {
                EXPECT_FALSE(reading.problem.empty());
                ++refused;
                continue;
            }
            std::ostringstream out;
            const int status = verifyRecording(*reading.run, out);
            EXPECT_TRUE(status == 0 || status == 1) << out.str();
            ++replayed;
        }
    }
    EXPECT_GT(refused, 0);
    EXPECT_GT(replayed, 0);
}

}  // namespace

namespace {

// The golden runs: recordings of the real program played through its window or, for the win, by
// an in-process bot on the real level (tools/record-golden-runs.py), which the game must still
// play the same. They are read as made by this version: a new version number alone changes no
// play.
TEST_F(LevelReplay, EveryGoldenRunStillPlaysTheSame) {
    int runs = 0;
    std::set<std::string> endings;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/replays")) {
        if (entry.path().extension() != ".rec") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        const std::size_t version = text.find("version ") + 8;
        std::istringstream stream(text);
        const recordingReading reading =
            readRecording(stream, text.substr(version, text.find('\n', version) - version));
        ASSERT_TRUE(reading.run) << entry.path() << ": " << reading.problem;
        std::ostringstream out;
        EXPECT_EQ(verifyRecording(*reading.run, out), 0) << entry.path() << ": " << out.str();
        endings.insert(reading.run->end.how);
        ++runs;
    }
    EXPECT_GE(runs, 3);
    // Among them a run won on the boss, and one lost.
    EXPECT_EQ(endings.count("won"), 1u);
    EXPECT_EQ(endings.count("lost"), 1u);
}

}  // namespace
