#include "base/frameLoop.hpp"

#include "support/testWindow.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace {

using namespace korvane;

// Records the order of the hooks and ends when told to.
class recordingScreen : public frameScreen {
public:
    std::vector<std::string> calls;
    int stepsUntilEnd = -1;

    bool handleEvent(sf::RenderWindow&, const sf::Event& event) override {
        calls.push_back(event.type == sf::Event::Closed ? "closed" : "event");
        return event.type != sf::Event::Closed;
    }
    bool beginFrame(sf::RenderWindow&) override {
        calls.push_back("begin");
        return true;
    }
    bool step(sf::RenderWindow&, sf::Time dt) override {
        EXPECT_EQ(dt, kTimePerFrame);
        calls.push_back("step");
        return stepsUntilEnd < 0 || --stepsUntilEnd > 0;
    }
    bool endSteps(sf::RenderWindow&) override {
        calls.push_back("end");
        return true;
    }
    void render(sf::RenderWindow&) override { calls.push_back("render"); }

    int result = 0;
    bool repeatsKeys = false;

protected:
    int& resultSlot() override { return result; }
    void prepare(sf::RenderWindow&) override { calls.push_back("prepare"); }
    bool keepsKeyRepeat() const override { return repeatsKeys; }
    void setUp(sf::RenderWindow&) override {
        EXPECT_EQ(result, 1);  // already marked running
        calls.push_back("setUp");
    }
};

eventSource from(std::deque<sf::Event>& queue) {
    return [&queue](sf::Event& event) {
        if (queue.empty()) return false;
        event = queue.front();
        queue.pop_front();
        return true;
    };
}

TEST(frameLoop, theFixedStepIsSixtiethOfASecondInWholeMicroseconds) {
    EXPECT_EQ(kTimePerFrame.asMicroseconds(), 16666);
}

TEST(frameLoop, runsEventsThenAsManyStepsAsTheTimeHoldsThenDraws) {
    recordingScreen screen;
    manualClock clock;
    sf::Time accumulator;
    std::deque<sf::Event> events{korvane::testing::keyPressed(sf::Keyboard::A),
                                 korvane::testing::keyPressed(sf::Keyboard::B)};
    clock.advance(sf::microseconds(3 * 16666 + 1));
    ASSERT_TRUE(pumpFrame(korvane::testing::testWindow(), screen, clock, accumulator, from(events)));
    EXPECT_EQ(screen.calls,
              (std::vector<std::string>{"event", "event", "begin", "step", "step", "step", "end", "render"}));
    EXPECT_EQ(accumulator, sf::microseconds(1));

    // Exactly one step's worth is not more than a step: it waits for the next frame.
    screen.calls.clear();
    clock.advance(sf::microseconds(16665));
    ASSERT_TRUE(pumpFrame(korvane::testing::testWindow(), screen, clock, accumulator, from(events)));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"begin", "end", "render"}));
}

TEST(frameLoop, anEndingHookSkipsTheRestOfTheFrame) {
    recordingScreen screen;
    manualClock clock;
    sf::Time accumulator;
    std::deque<sf::Event> events{korvane::testing::windowClosed(), korvane::testing::keyPressed(sf::Keyboard::A)};
    clock.advance(sf::seconds(1));
    EXPECT_FALSE(pumpFrame(korvane::testing::testWindow(), screen, clock, accumulator, from(events)));
    EXPECT_EQ(screen.calls, std::vector<std::string>{"closed"});

    screen.calls.clear();
    screen.stepsUntilEnd = 2;
    EXPECT_FALSE(pumpFrame(korvane::testing::testWindow(), screen, clock, accumulator, from(events)));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"event", "begin", "step", "step"}));
}

TEST(frameLoop, aScreenSetsItselfUpOnlyOnItsFirstStart) {
    sf::RenderWindow& window = korvane::testing::testWindow();
    recordingScreen screen;
    window.setFramerateLimit(0);
    EXPECT_TRUE(screen.start(window));
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"prepare", "setUp"}));
    EXPECT_EQ(screen.result, 1);

    // Once it has run, another start reads the desktop again but builds nothing.
    screen.calls.clear();
    screen.result = 2;
    EXPECT_FALSE(screen.start(window));
    EXPECT_EQ(screen.calls, std::vector<std::string>{"prepare"});
    EXPECT_EQ(screen.result, 2);
    screen.run(window);  // returns at once: no frame
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"prepare", "prepare"}));
}

}  // namespace
