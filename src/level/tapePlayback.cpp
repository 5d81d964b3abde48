/*
 * Feeds a recorded frame to the level in a fixed order, keys, then steps, then the frame's end,
 * and turns a finished run into the record of its end.
 */
#include "level/tapePlayback.hpp"

#include "base/frameLoop.hpp"
#include "base/screenResults.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"

namespace korvane {

namespace {

struct endingName {
    int levelResult;
    const char* how;
};
constexpr endingName kEndings[] = {{kLevelWon, "won"}, {kLevelLost, "lost"}, {kLevelLeft, "left"}};

}  // namespace

bool playFrame(levelScreen& level, levelTape& tape, sf::RenderWindow& window) {
    const recordedFrame& frame = tape.frame();
    // Format 1 kept the keys, read again as the default keys read them; format 2 the actions.
    const bool keys = tape.run().format == 1;
    for (const recordedKey& key : frame.keys)
        if (!(keys ? level.handleEvent(window, levelTape::eventOf(key)) : level.takeRecorded(key))) return false;
    // The first key or step that ends the level ends the frame too: what is left of it, endSteps
    // included, is skipped.
    for (int i = 0; i < frame.steps; ++i)
        if (!level.step(window, kTimePerFrame)) return false;
    return level.endSteps(window);
}

recordedEnd endOfRun(const runResult& run, int levelResult, int steps) {
    recordedEnd end;
    // A result that matches no row leaves how as recordedEnd sets it up.
    for (const endingName& ending : kEndings)
        if (ending.levelResult == levelResult) end.how = ending.how;
    end.score = run.score;
    end.wave = run.wave;
    end.lives = run.lives;
    end.steps = steps;
    end.loop = run.loop;
    return end;
}

}  // namespace korvane
