/*
 * Checks the text lines the state report writes while screens run, by reading its file back after
 * chosen frames. Each expected line starts with two counts, the frames shown and the steps run so
 * far, followed by what happened. Key and click lines are written as the events are taken, while a
 * frame's state and "shown" lines wait for the next frame, so a test has to pump one more frame to
 * see them. The report is global: it has to be opened before the frames and closed before its file
 * is removed.
 */
#include "base/stateReport.hpp"

#include "base/frameLoop.hpp"

#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace korvane;

// A screen whose state is a word the test sets; Escape ends it.
class reportingScreen : public frameScreen {
public:
    std::string word = "first";
    bool reads = true;
    bool endsAtOnce = false;

    bool readsEvents() const override { return reads; }
    bool handleEvent(sf::RenderWindow&, const sf::Event& event) override {
        // False, and so the end of the screen, comes only from a press of Escape; its release and
        // other events let it go on.
        return !(event.type == sf::Event::KeyPressed && event.key.code == sf::Keyboard::Escape);
    }
    // Returning false here ends the screen in its first frame, before anything is drawn.
    bool beginFrame(sf::RenderWindow&) override { return !endsAtOnce; }
    bool step(sf::RenderWindow&, sf::Time) override { return true; }
    void render(sf::RenderWindow&) override {}
    std::string reportedState() const override { return "screen-word " + word; }

    int result = 0;

protected:
    int& resultSlot() override { return result; }
    void setUp(sf::RenderWindow&) override {}
};

eventSource queuedEvents(std::deque<sf::Event>& queue) {
    return [&queue](sf::Event& event) {
        if (queue.empty()) return false;
        event = queue.front();
        queue.pop_front();
        return true;
    };
}

class stateReportFile : public ::testing::Test {
protected:
    void SetUp() override { stateReport::open(m_path.string()); }
    void TearDown() override {
        stateReport::close();
        std::filesystem::remove(m_path);
    }
    // Reads the file while the report still has it open, so the tests also rely on each line being
    // flushed as it is written.
    std::vector<std::string> lines() const {
        std::ifstream file(m_path);
        std::vector<std::string> read;
        for (std::string line; std::getline(file, line);) read.push_back(line);
        return read;
    }
    // One frame with these events and this much time.
    bool frame(frameScreen& screen, std::deque<sf::Event> events, sf::Time time = sf::Time::Zero) {
        m_clock.advance(time);
        return pumpFrame(korvane::testing::testWindow(), screen, m_clock, m_accumulator, queuedEvents(events));
    }

    // The process id keeps test processes running side by side from sharing a file.
    std::filesystem::path m_path =
        std::filesystem::temp_directory_path() / ("korvane-state-test-" + std::to_string(::getpid()) + ".txt");
    manualClock m_clock;
    sf::Time m_accumulator;
};

TEST_F(stateReportFile, linesReachTheFileOnlyOnceTheNextFrameHasLookedAtTheEvents) {
    using korvane::testing::keyPressed;
    reportingScreen screen;
    // Frame 1 takes a key and shows "first"; nothing is written until frame 2 has looked at the
    // window's events, which is when the picture of frame 1 reaches the display.
    ASSERT_TRUE(frame(screen, {keyPressed(sf::Keyboard::A)}, sf::microseconds(16667)));
    EXPECT_EQ(lines(), (std::vector<std::string>{"0 0 key 0 read"}));
    // Changed before frame 1's lines are written, yet they still say "first": the state is taken
    // with the frame, not when its line goes out.
    screen.word = "second";
    ASSERT_TRUE(frame(screen, {keyPressed(sf::Keyboard::B)}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"0 0 key 0 read", "1 1 state screen-word first", "1 1 shown",
                                                 "1 1 key 1 read"}));
    // The state is said when it changes, not every frame; a frame without presses says no "shown".
    ASSERT_TRUE(frame(screen, {}));
    // The frame before this one let out the lines of frame 2; these two must add nothing.
    ASSERT_TRUE(frame(screen, {}));
    ASSERT_TRUE(frame(screen, {}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"0 0 key 0 read", "1 1 state screen-word first", "1 1 shown",
                                                 "1 1 key 1 read", "2 1 state screen-word second", "2 1 shown"}));
}

TEST_F(stateReportFile, aScreenThatReadsNoEventsDropsThePressesAndEverySixtyStepsTick) {
    using korvane::testing::keyPressed;
    reportingScreen intro;
    intro.reads = false;
    // 61 times 16667 microseconds holds 61 steps of 16666 with 61 microseconds over. The tick
    // comes at step 60, and the frame's own lines carry 61. Escape is key code 36 in SFML.
    ASSERT_TRUE(frame(intro, {keyPressed(sf::Keyboard::Escape), korvane::testing::mousePressed(sf::Mouse::Left, 1, 1)},
                      sf::microseconds(16667 * 61)));
    ASSERT_TRUE(frame(intro, {}));
    EXPECT_EQ(lines(), (std::vector<std::string>{"0 0 key 36 dropped", "0 0 click 0 dropped", "0 60 tick",
                                                 "1 61 state screen-word first", "1 61 shown"}));
}

TEST_F(stateReportFile, aScreenSaysItsTitleAsItStartsAndItsLastStateAndItsEndAtOnce) {
    reportingScreen screen;
    screen.endsAtOnce = true;
    screen.setTitle("Word");
    // No later frame comes to let waiting lines out, so the state and the end have to be written
    // before run returns, with both counts still 0.
    screen.run(korvane::testing::testWindow());
    EXPECT_EQ(lines(),
              (std::vector<std::string>{"0 0 screen Word", "0 0 state screen-word first", "0 0 screen ended"}));
}

TEST(stateReport, isOffUnlessTheEnvironmentNamesAFileAndNeverOutgrowsItsLimit) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("korvane-state-env-" + std::to_string(::getpid()) + ".txt");
    ::unsetenv("KORVANE_STATE_REPORT");
    stateReport::openFromEnvironment();
    EXPECT_FALSE(stateReport::on());
    // With the report off these calls must do nothing, not even create the file.
    stateReport::say("nothing");
    stateReport::framePresented();
    EXPECT_FALSE(std::filesystem::exists(path));

    ::setenv("KORVANE_STATE_REPORT", path.c_str(), 1);
    stateReport::openFromEnvironment();
    ::unsetenv("KORVANE_STATE_REPORT");
    ASSERT_TRUE(stateReport::on());
    const std::string line(999, 'x');
    // About twice the limit in text, so the report must stop writing partway.
    for (std::size_t i = 0; i < 2 * stateReport::kLimit / line.size(); ++i) {
        stateReport::say(line);
        if (i % 7 == 0) stateReport::framePresented();
    }
    stateReport::close();
    const auto size = std::filesystem::file_size(path);
    EXPECT_LE(size, stateReport::kLimit);
    // Seven lines go between two calls of framePresented, a little over 7000 bytes. The file may
    // fall short of the limit by such a batch and still pass, but not by much more.
    EXPECT_GT(size, stateReport::kLimit - 8 * 1024);
    std::filesystem::remove(path);
}

}  // namespace
