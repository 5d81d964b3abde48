#include "screens/replayScreen.hpp"

#include "app/replayRunner.hpp"
#include "app/shell.hpp"
#include "base/screenResults.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "level/tapePlayback.hpp"
#include "records/recording.hpp"
#include "records/runKeeper.hpp"
#include "screens/infoScreen.hpp"
#include "screens/menuScreen.hpp"
#include "screens/screenFixture.hpp"
#include "screens/winScreen.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace korvane;
using namespace korvane::testing;

// A golden run won on Infantile: the boss beaten in 6000 steps, for 5000 points.
const std::filesystem::path kViewedRun = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/replays/win.rec";

class ReplayViewerTest : public screenTest {
protected:
    static recording viewedRun(const std::string& path = kViewedRun.string()) {
        std::ostringstream err;
        std::optional<recording> run = recordingToReplay(path, err);
        EXPECT_TRUE(run) << err.str();
        return run ? *run : recording{};
    }
    replayScreen& open(const recording& run, const std::string& when = "2026-12-15T20:41:07Z",
                       replayScreen::viewing how = replayScreen::viewing::replay) {
        m_viewer.emplace(testWindow(), run, when, how);
        EXPECT_TRUE(m_viewer->start(testWindow()));
        return *m_viewer;
    }
    // Frames shown until the replay ends (the last one included), at most `most`.
    int framesToEnd(int most = 100000) {
        int frames = 1;
        while (frames < most && m_viewer->beginFrame(testWindow())) ++frames;
        return frames;
    }
    bool send(const sf::Event& event) { return m_viewer->handleEvent(testWindow(), event); }
    // The steps the next `frames` frames run.
    int stepsOver(int frames) {
        const int before = m_viewer->tape().steps();
        for (int i = 0; i < frames; ++i) EXPECT_TRUE(m_viewer->beginFrame(testWindow()));
        m_viewer->render(testWindow());
        return m_viewer->tape().steps() - before;
    }
    std::string cornerTitle() const { return lines(m_viewer->corner().getString().toAnsiString()).at(0); }

    std::optional<replayScreen> m_viewer;
};

// Holding fast-forward plays four recorded frames a frame, each with its own steps, so the run
// ends where it ended at normal speed, in a quarter of the frames.
TEST_F(ReplayViewerTest, FastForwardReachesTheSameEndInAQuarterOfTheFrames) {
    const recording run = viewedRun();
    open(run);
    const int normalFrames = framesToEnd();
    EXPECT_EQ(m_viewer->levelResult(), kLevelWon);
    const runResult normal = m_viewer->outcome();
    EXPECT_EQ(normal.score, run.end.score);
    EXPECT_EQ(m_viewer->tape().steps(), run.end.steps);
    EXPECT_FALSE(m_viewer->tape().firstDifference());

    open(run);
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::F)));
    const int fastFrames = framesToEnd();
    EXPECT_EQ(m_viewer->levelResult(), kLevelWon);
    EXPECT_EQ(m_viewer->outcome(), normal);
    EXPECT_EQ(m_viewer->tape().steps(), run.end.steps);
    EXPECT_FALSE(m_viewer->tape().firstDifference());
    EXPECT_NEAR(fastFrames, (normalFrames + 3) / 4, 1);
}

// P and Start pause and resume; F and the right shoulder speed the run up while held, and stop
// when the window loses the focus (their release would never come); the corner says which.
TEST_F(ReplayViewerTest, PauseAndFastForwardFollowTheirKeys) {
    open(viewedRun());  // its first 240 frames run one step each
    EXPECT_FALSE(pointerShown());
    EXPECT_EQ(m_viewer->corner().getString().toAnsiString(), "Replay\nInfantile\n2026-12-15");
    struct keyCase {
        sf::Event event;
        bool paused;
        bool fast;
        int stepsOverTwoFrames;
        const char* title;
    };
    const keyCase cases[] = {
        {keyPressed(sf::Keyboard::P), true, false, 0, "Replay paused"},
        {keyReleased(sf::Keyboard::P), true, false, 0, "Replay paused"},
        {keyPressed(sf::Keyboard::F), true, true, 0, "Replay paused"},
        {keyPressed(sf::Keyboard::P), false, true, 8, "Replay x4"},
        {keyReleased(sf::Keyboard::F), false, false, 2, "Replay"},
        {padPressed(kPadStart), true, false, 0, "Replay paused"},
        {padPressed(kPadStart), false, false, 2, "Replay"},
        {padPressed(5), false, true, 8, "Replay x4"},
        {padReleased(5), false, false, 2, "Replay"},
        {keyPressed(sf::Keyboard::F), false, true, 8, "Replay x4"},
        {windowEvent(sf::Event::LostFocus), false, false, 2, "Replay"},
    };
    for (const keyCase& c : cases) {
        EXPECT_TRUE(send(c.event));
        EXPECT_EQ(m_viewer->paused(), c.paused) << c.title;
        EXPECT_EQ(m_viewer->fast(), c.fast) << c.title;
        EXPECT_EQ(stepsOver(2), c.stepsOverTwoFrames) << c.title;
        EXPECT_EQ(cornerTitle(), c.title);
    }
}

// The HUD's note names the keys that take the run over, as the player has bound
// them: a key take has given up takes nothing over. A run taken over, and the demo (which any key
// ends), offer nothing.
TEST_F(ReplayViewerTest, TheHintNamesTheKeysThatTakeTheRunOver) {
    open(viewedRun());
    EXPECT_TRUE(m_viewer->offersTakeOver());
    EXPECT_EQ(m_viewer->takeOverHint().getString().toAnsiString(), "Return: take over");

    controlSettings controls;
    controls.bindings.bindKey(boundAction::take, 0, sf::Keyboard::Insert);
    controls.bindings.bindKey(boundAction::take, 1, sf::Keyboard::Numpad0);
    const scopedControls inForce(controls);
    open(viewedRun());
    EXPECT_EQ(m_viewer->takeOverHint().getString().toAnsiString(), "Insert or Numpad0: take over");
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Return)));
    EXPECT_FALSE(m_viewer->takenOver());
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Numpad0)));
    ASSERT_TRUE(m_viewer->takenOver());
    EXPECT_FALSE(m_viewer->offersTakeOver());

    open(viewedRun(), "", replayScreen::viewing::demo);
    EXPECT_FALSE(m_viewer->offersTakeOver());
}

// A replay's introduction says nothing of cutting it short, though the run's player had seen it
// before (the viewer's keys do not reach the level); once the player takes the run over, the
// hint shows and fire cuts it short.
TEST_F(ReplayViewerTest, TheSkipHintShowsOnlyOnceTheRunIsTakenOver) {
    recording run = viewedRun();
    run.controls.introductionsSeen = 4;
    open(run);
    for (int frame = 0; frame < 180; ++frame) ASSERT_TRUE(m_viewer->beginFrame(testWindow()));
    ASSERT_EQ(m_viewer->level().introductionToCut(), 1);
    EXPECT_FALSE(m_viewer->level().showsSkipHint());
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Return)));
    ASSERT_TRUE(m_viewer->takenOver());
    EXPECT_TRUE(m_viewer->level().showsSkipHint());
    EXPECT_TRUE(send(keyPressed(sf::Keyboard::Space)));
    EXPECT_EQ(m_viewer->level().introductionsCut(), std::vector<int>{1});
    EXPECT_FALSE(m_viewer->level().showsSkipHint());
}

// The level takes nothing but the recording: the player's keys and buttons change nothing.
TEST_F(ReplayViewerTest, OtherKeysNeverReachTheLevel) {
    const recording run = viewedRun();
    open(run);
    const std::vector<sf::Event> others = {
        keyPressed(sf::Keyboard::Space),  keyPressed(sf::Keyboard::Left),    keyPressed(sf::Keyboard::Delete),
        keyPressed(sf::Keyboard::B),      keyPressed(sf::Keyboard::L),       keyPressed(sf::Keyboard::K),
        keyPressed(sf::Keyboard::Insert), keyPressed(sf::Keyboard::Tab),     padPressed(2),
        padMoved(sf::Joystick::X, 100.f), windowEvent(sf::Event::LostFocus), keyReleased(sf::Keyboard::Left)};
    int frames = 0;
    for (bool goesOn = true; goesOn && frames < 100000; ++frames) {
        if (frames % 97 == 0) {
            for (const sf::Event& event : others) EXPECT_TRUE(send(event));
        }
        goesOn = m_viewer->beginFrame(testWindow());
    }
    EXPECT_EQ(m_viewer->levelResult(), kLevelWon);
    EXPECT_EQ(m_viewer->outcome().score, run.end.score);
    EXPECT_EQ(m_viewer->tape().steps(), run.end.steps);
    EXPECT_FALSE(m_viewer->tape().firstDifference());
}

TEST_F(ReplayViewerTest, EscapeBBackOrClosingTheWindowLeaves) {
    const recording run = viewedRun();
    for (const sf::Event& leaving :
         {keyPressed(sf::Keyboard::Escape), padPressed(kPadB), padPressed(kPadBack), windowClosed()}) {
        open(run);
        stepsOver(30);
        EXPECT_FALSE(send(leaving));
        EXPECT_EQ(m_viewer->finalResult(), kBackToMenu);
        EXPECT_EQ(m_viewer->levelResult(), kLevelLeft);
    }
}

// The demo: any key (the viewer's own too), pad button or click ends it at once and reaches
// nothing else; the pointer, a key let go or the focus lost change nothing, and it ends with
// its recording.
TEST_F(ReplayViewerTest, TheDemoEndsAtTheFirstKeyButtonOrClickAndWithItsRecording) {
    const recording run = viewedRun();
    const auto openDemo = [&] { return &open(run, "", replayScreen::viewing::demo); };
    const sf::Event ending[] = {
        keyPressed(sf::Keyboard::Space),
        keyPressed(sf::Keyboard::P),
        keyPressed(sf::Keyboard::F),
        keyPressed(sf::Keyboard::Escape),
        keyPressed(sf::Keyboard::Unknown),
        padPressed(kPadA),
        padPressed(kPadStart),
        padPressed(5),
        padMoved(sf::Joystick::PovX, 100.f),
        mousePressed(sf::Mouse::Left, 400, 300),
        windowEvent(sf::Event::MouseWheelScrolled),
    };
    for (const sf::Event& event : ending) {
        openDemo();
        const int steps = stepsOver(30);
        EXPECT_FALSE(send(event)) << event.type;
        EXPECT_EQ(m_viewer->finalResult(), kBackToMenu);
        EXPECT_EQ(m_viewer->levelResult(), kLevelLeft);
        EXPECT_EQ(m_viewer->tape().steps(), steps);
        EXPECT_FALSE(m_viewer->paused() || m_viewer->fast() || m_viewer->level().input().paused());
    }
    replayScreen& demo = *openDemo();
    EXPECT_EQ(cornerTitle(), "Demo");
    for (const sf::Event& event : {mouseMoved(10, 10), keyReleased(sf::Keyboard::F), windowEvent(sf::Event::LostFocus),
                                   padMoved(sf::Joystick::X, 5.f)})
        EXPECT_TRUE(send(event));
    EXPECT_EQ(stepsOver(30), 30);
    const int frames = framesToEnd();
    EXPECT_EQ(demo.levelResult(), kLevelWon);
    EXPECT_EQ(demo.finalResult(), kBackToMenu);
    EXPECT_EQ(demo.tape().steps(), run.end.steps);
    EXPECT_GT(frames, 1000);
}

// The demo the build makes verifies, and is played unless the difficulty's best run is kept.
TEST_F(ReplayViewerTest, TheShippedDemoVerifiesAndStandsInForAMissingBestRun) {
    std::ostringstream err;
    const std::optional<recording> shipped = demoToPlay(2, err);
    ASSERT_TRUE(shipped) << err.str();
    EXPECT_EQ(shipped->end.how, "won");
    EXPECT_FALSE(shipped->start);
    std::ostringstream out;
    EXPECT_EQ(verifyRecording(*shipped, out), 0) << out.str();

    m_folder.write("data/replays/best-2.rec", m_folder.read(kViewedRun.string()));
    const std::optional<recording> best = demoToPlay(2, err);
    ASSERT_TRUE(best);
    EXPECT_EQ(best->seed, viewedRun().seed);
    EXPECT_EQ(demoToPlay(1, err)->seed, shipped->seed);
    m_folder.write("data/replays/best-2.rec", "korvane replay 1\ndamaged\n");
    EXPECT_EQ(demoToPlay(2, err)->seed, shipped->seed);
    EXPECT_EQ(err.str(), "");
    EXPECT_TRUE(demoAvailable());
    std::filesystem::remove_all(m_folder.path() / "demo");
    EXPECT_FALSE(demoToPlay(2, err));
    EXPECT_THAT(err.str(), ::testing::HasSubstr("cannot replay demo/demo.rec: cannot be opened"));
    EXPECT_TRUE(demoAvailable());  // the damaged best run is still there
    std::filesystem::remove(m_folder.path() / "data/replays/best-2.rec");
    EXPECT_FALSE(demoAvailable());
}

// With best runs kept at two difficulties, the menu's difficulty decides which one its demo
// plays; a difficulty with none kept plays the shipped demo, and so does one the options rows do
// not have, which plays as "Easy as Pie" (none kept either).
TEST_F(ReplayViewerTest, TheMenusDifficultyChoosesTheBestRunItsDemoPlays) {
    const std::filesystem::path replays = std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/replays";
    m_folder.write("data/replays/best-0.rec", m_folder.read((replays / "win.rec").string()));
    m_folder.write("data/replays/best-3.rec", m_folder.read((replays / "loss.rec").string()));
    const std::uint32_t infantile = viewedRun((replays / "win.rec").string()).seed;
    const std::uint32_t veryHard = viewedRun((replays / "loss.rec").string()).seed;
    std::ostringstream err;
    const std::optional<recording> shipped = recordingToReplay(kShippedDemo, err);
    ASSERT_TRUE(shipped) << err.str();
    ASSERT_NE(infantile, veryHard);
    ASSERT_NE(shipped->seed, infantile);
    ASSERT_NE(shipped->seed, veryHard);

    const std::pair<int, std::uint32_t> cases[] = {
        {0, infantile}, {3, veryHard}, {2, shipped->seed}, {1, shipped->seed}, {7, shipped->seed}, {-1, shipped->seed},
    };
    for (const auto& [difficulty, seed] : cases) {
        SCOPED_TRACE(difficulty);
        writeSettings(15, 15, difficulty);
        ::testing::internal::CaptureStdout();
        menuScreen::result = 0;
        const menuScreen menu(nullptr, demoAvailable());
        ::testing::internal::GetCapturedStdout();
        const std::optional<recording> demo = demoToPlay(menu.difficulty(), err);
        ASSERT_TRUE(demo) << err.str();
        EXPECT_EQ(demo->seed, seed);
    }
    EXPECT_EQ(err.str(), "");
}

// A golden run of the whole level, taken over in each of its waves and at the boss: at the
// hand-over the level stands where the recording had it (the same digest as a plain replay at
// that step), then goes on under the player's keys as practice, and the run's own recording,
// the golden run's frames and then the player's, verifies and says where it was taken.
TEST_F(ReplayViewerTest, ARunTakenOverInEachPhaseGoesOnFromTheRecordedStateAndItsRecordingVerifies) {
    const recording run =
        viewedRun((std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/replays/win-full.rec").string());
    // Into each fight: past its ten-second introduction.
    constexpr int kIntoPhase = 700;
    for (int phase = 1; phase <= kBossWave; ++phase) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        open(run);
        int phaseStart = -1;
        while (phaseStart < 0 || m_viewer->tape().steps() < phaseStart + kIntoPhase) {
            ASSERT_TRUE(m_viewer->beginFrame(testWindow()));
            if (phaseStart < 0 && m_viewer->level().waveNumber() == phase) phaseStart = m_viewer->tape().steps();
        }
        const int handOver = m_viewer->tape().steps();
        const std::uint64_t digest = m_viewer->level().stateDigest();

        levelTape plain = levelTape::player(run);
        levelScreen replayed(testWindow(), nullptr, &plain);
        ASSERT_TRUE(replayed.start(testWindow()));
        while (plain.steps() < handOver && plain.nextFrame() && playFrame(replayed, plain, testWindow())) {
        }
        ASSERT_EQ(plain.steps(), handOver);
        EXPECT_EQ(replayed.stateDigest(), digest);
        EXPECT_EQ(replayed.waveNumber(), phase);

        EXPECT_TRUE(send(keyPressed(sf::Keyboard::Return)));
        ASSERT_TRUE(m_viewer->takenOver());
        m_viewer->render(testWindow());
        EXPECT_EQ(cornerTitle(), "Practice");
        EXPECT_STREQ(replayScreen::kTakenOverTitle, screenTitle(kPractice));
        // The player's own frames: moving, firing, then leaving.
        const std::pair<int, sf::Event> keys[] = {{0, keyPressed(sf::Keyboard::Right)},
                                                  {20, keyReleased(sf::Keyboard::Right)},
                                                  {21, keyPressed(sf::Keyboard::Space)},
                                                  {22, keyReleased(sf::Keyboard::Space)},
                                                  {80, keyPressed(sf::Keyboard::Escape)}};
        bool goesOn = true;
        for (int frame = 0; goesOn && frame < 200; ++frame) {
            for (const auto& [at, event] : keys)
                if (at == frame && goesOn) goesOn = send(event);
            goesOn = goesOn && m_viewer->beginFrame(testWindow()) && m_viewer->step(testWindow(), kTimePerFrame) &&
                     m_viewer->endSteps(testWindow());
        }
        EXPECT_FALSE(goesOn);
        EXPECT_EQ(m_viewer->levelResult(), kLevelLeft);
        EXPECT_TRUE(m_viewer->outcome().practice);
        EXPECT_EQ(m_viewer->tape().steps(), handOver + 80);

        const recording taken = m_viewer->finishTakeOver();
        ASSERT_TRUE(taken.start);
        EXPECT_EQ(*taken.start, (recordedStart{1, handOver}));
        EXPECT_EQ(taken.end.steps, handOver + 80);
        std::istringstream text(writeRecording(taken));
        const recordingReading reading = readRecording(text, run.version);
        ASSERT_TRUE(reading.run) << reading.problem;
        std::ostringstream out;
        EXPECT_EQ(verifyRecording(*reading.run, out), 0) << out.str();
    }
}

// A run taken over is the player's from then on, read through the keys they bound, not the
// defaults a recording's keys were read with: with left moved to A, A drives the ship left and
// the Left arrow does nothing.
TEST_F(ReplayViewerTest, ARunTakenOverIsReadWithThePlayersOwnKeys) {
    controlSettings own;
    own.bindings.bindKey(boundAction::left, 0, sf::Keyboard::A);
    const scopedControls inForce(own);
    open(viewedRun((std::filesystem::path(KORVANE_SOURCE_DIR) / "tests/replays/win-full.rec").string()));
    // Into the first wave's fight, where the ship moves.
    while (m_viewer->tape().steps() < 700) ASSERT_TRUE(m_viewer->beginFrame(testWindow()));
    ASSERT_TRUE(send(keyPressed(sf::Keyboard::Return)));
    ASSERT_TRUE(m_viewer->takenOver());
    // How far the ship goes left over 30 frames with `key` held, and whether the level took it
    // as left.
    const auto heldLeft = [&](sf::Keyboard::Key key) {
        const float before = m_viewer->level().ship().getPosition().x;
        EXPECT_TRUE(send(keyPressed(key)));
        const bool movingLeft = m_viewer->level().input().left();
        for (int frame = 0; frame < 30; ++frame)
            EXPECT_TRUE(m_viewer->beginFrame(testWindow()) && m_viewer->step(testWindow(), kTimePerFrame) &&
                        m_viewer->endSteps(testWindow()));
        EXPECT_TRUE(send(keyReleased(key)));
        EXPECT_FALSE(m_viewer->level().input().left());
        return std::pair(movingLeft, before - m_viewer->level().ship().getPosition().x);
    };
    const auto [arrowTaken, byArrow] = heldLeft(sf::Keyboard::Left);
    EXPECT_FALSE(arrowTaken);
    EXPECT_EQ(byArrow, 0.f);
    const auto [ownTaken, byOwn] = heldLeft(sf::Keyboard::A);
    EXPECT_TRUE(ownTaken);
    EXPECT_GT(byOwn, 0.f);
}

// From the Scores tab to the end: the best run chosen, the replay watched (fast) to its victory
// screen with the recorded score, and the way back to the tab, at the same run.
TEST_F(ReplayViewerTest, ARunChosenOnTheScoresTabIsWatchedToItsEndScreen) {
    writeSettings(15, 15, 0);
    m_folder.write("data/scores", "korvane scores 1\n0 5000 4 2 85 2026-12-15T20:41:07Z best-0.rec\nend\n");
    std::filesystem::create_directories(m_folder.path() / "data/replays");
    std::filesystem::copy_file(kViewedRun, m_folder.path() / "data/replays/best-0.rec");

    infoScreen::result = 0;
    std::optional<infoScreen> info(std::in_place);
    ASSERT_TRUE(info->start(testWindow()));
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(info->handleEvent(testWindow(), keyPressed(sf::Keyboard::Down)));
    EXPECT_TRUE(info->handleEvent(testWindow(), padPressed(kPadA)));
    EXPECT_FALSE(info->handleEvent(testWindow(), padPressed(kPadA)));
    ASSERT_EQ(nextScreen(kInfo, info->finalResult()), std::optional<unsigned>(kReplay));
    const chosenRun chosen = *info->chosen();
    info.reset();

    const recording run = viewedRun(chosen.recording);
    open(run, chosen.when);
    EXPECT_EQ(m_viewer->corner().getString().toAnsiString(), "Replay\nInfantile\n2026-12-15");
    EXPECT_TRUE(send(padPressed(5)));
    framesToEnd();
    ASSERT_EQ(m_viewer->levelResult(), kLevelWon);
    winScreen victory(runEnding{m_viewer->outcome(), 0});
    ASSERT_TRUE(victory.start(testWindow()));
    ASSERT_TRUE(victory.m_scoreLine);
    // The recorded run called the boss with a practice key, and says so as it did.
    EXPECT_EQ(victory.m_scoreLine->getString().toAnsiString(), "Score 5000 (practice)");

    EXPECT_EQ(nextScreen(kReplay, kBackToMenu), std::optional<unsigned>(kInfo));
    infoScreen::result = 0;
    infoScreen back(chosen.place);
    ASSERT_TRUE(back.start(testWindow()));
    EXPECT_EQ(back.m_selectedTab, infoScreen::kScoresTab);
    EXPECT_TRUE(back.m_inTable);
    EXPECT_EQ(back.m_chosenRun, 0u);
}

}  // namespace
