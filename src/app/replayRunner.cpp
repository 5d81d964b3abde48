/*
 * Plays recordings again, either unseen to check them or in a window to be watched. The unseen
 * path steps a level from a tape made of the recording, then gathers the outcome, the ending, the
 * first differing step and whether the same introductions were cut, which verifyRecording sets
 * against what the recording says. The watched path puts the recorded sizes in force, opens the
 * window, runs the replay screen and follows it with a closing screen for a win or a loss. The
 * demo tries the player's best run before the shipped one.
 */
#include "app/replayRunner.hpp"

#include "app/commandLine.hpp"
#include "app/gameWindow.hpp"
#include "app/recordedScreen.hpp"
#include "app/screenModeFile.hpp"
#include "app/shell.hpp"
#include "base/assetFiles.hpp"
#include "base/platform.hpp"
#include "base/screenResults.hpp"
#include "base/screenWindow.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "level/tapePlayback.hpp"
#include "records/runKeeper.hpp"
#include "records/scoreTable.hpp"
#include "screens/loseScreen.hpp"
#include "screens/replayScreen.hpp"
#include "screens/winScreen.hpp"

#include <SFML/Audio/Listener.hpp>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <ostream>
#include <sstream>
#include <system_error>

namespace korvane {

// A recorded size can be no larger than a window the game keeps.
static_assert(kLargestRecordedSide == kLargestWindowSide);

const assets::assetFile* firstMissingGameFile() {
    for (const assets::assetFile& file : assets::kAllFiles) {
        std::error_code error;
        // The open attempt catches a file that exists but cannot be read, which also counts as
        // missing.
        if (!std::filesystem::is_regular_file(file.path, error) || !std::ifstream(file.path, std::ios::binary))
            return &file;
    }
    return nullptr;
}

namespace {

// Screens are drawn at `size` while it lives, at their window's own size again after.
class drawnSizeScope {
public:
    explicit drawnSizeScope(sf::Vector2u size) { drawScreensAt(size); }
    // Clears the size instead of bringing an earlier one back, so these scopes are not for
    // nesting.
    ~drawnSizeScope() { drawScreensAt(std::nullopt); }
    drawnSizeScope(const drawnSizeScope&) = delete;
    drawnSizeScope& operator=(const drawnSizeScope&) = delete;
};

}  // namespace

std::optional<recording> recordingToReplay(const std::string& path, std::ostream& err) {
    recordingReading reading = loadRecording(path, gameVersion());
    if (!reading.run) err << "korvane: cannot replay " << path << ": " << reading.problem << std::endl;
    return std::move(reading.run);
}

std::optional<recording> demoToPlay(int difficulty, std::ostream& err) {
    // Swallows the complaint about a best run that will not load, since the shipped demo then
    // takes its place; only a failure of that one reaches `err`.
    std::ostringstream quiet;
    const std::filesystem::path best = gameRunFiles().replays / bestReplayName(difficulty);
    std::error_code error;
    if (std::filesystem::is_regular_file(best, error))
        if (std::optional<recording> run = recordingToReplay(best.string(), quiet)) return run;
    return recordingToReplay(kShippedDemo, err);
}

bool demoAvailable() {
    std::error_code error;
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty)
        if (std::filesystem::is_regular_file(gameRunFiles().replays / bestReplayName(difficulty), error)) return true;
    return std::filesystem::is_regular_file(kShippedDemo, error);
}

replayFindings replayUnseen(const recording& run) {
    // Stays in force after the return, unlike the drawn size below, so a caller that goes on to
    // show screens has to lift it, as replayToCheck does.
    overrideDesktopMode(sf::VideoMode(run.screenWidth, run.screenHeight));
    // The level steps through a window's view alone, so a window never made stands in, drawn at
    // the recorded window's size; the pictures load in the library's own graphics context.
    const drawnSizeScope drawnAtRecordedSize({run.windowWidth, run.windowHeight});
    sf::RenderWindow window;

    // Declared before the level, which is given its address, so that the tape outlives it.
    levelTape tape = levelTape::player(run);
    levelScreen level(window, nullptr, &tape);
    sf::Listener::setGlobalVolume(0.f);  // once the level's sounds have opened the audio device
    level.playUnseen();
    level.start(window);
    // The tape is asked first, so no frame is played once it has run out; playFrame can also end
    // the loop before that.
    while (tape.nextFrame() && playFrame(level, tape, window)) {
    }
    replayFindings found;
    found.outcome = level.outcome();
    found.end = endOfRun(found.outcome, levelScreen::result, tape.steps());
    found.firstDifference = tape.firstDifference();
    // The introductions a replay cuts short are the ones the player cut short (format 1 had none).
    found.sameCuts = run.format == 1 || level.introductionsCut() == run.introductionsCut;
    return found;
}

int verifyRecording(const recording& run, std::ostream& out, std::ostream& err) {
    if (const assets::assetFile* missing = firstMissingGameFile()) {
        err << "korvane: cannot check the run here: the game's file " << missing->path
            << " is missing (run it in the game's folder)" << std::endl;
        return kVerifyCannotCheck;
    }
    const replayFindings found = replayUnseen(run);
    const runResult& got = found.outcome;
    out << "score " << got.score << " wave " << got.wave << " lives " << got.lives << " steps " << found.end.steps
        << (got.loop > 1 ? " loop " + std::to_string(got.loop) : std::string()) << std::endl;
    // All three must hold: a run with the right score and step count still differs when a step
    // strayed on the way or other introductions were cut.
    if (!found.firstDifference && found.end == run.end && found.sameCuts) {
        out << "matches the recording" << std::endl;
        return kVerifyMatches;
    }
    // Without a differing step the shorter run marks the spot: a replay of 900 steps against 1000
    // recorded gives step 900.
    const int step = found.firstDifference.value_or(std::min(found.end.steps, run.end.steps));
    out << "differs from the recording by step " << step << " (recorded: " << run.end.how << ", score " << run.end.score
        << " wave " << run.end.wave << " lives " << run.end.lives << " steps " << run.end.steps
        << (run.end.loop > 1 ? " loop " + std::to_string(run.end.loop) : std::string()) << ")" << std::endl;
    return kVerifyDiffers;
}

void watchRecording(sf::RenderWindow& window, const recording& run, const std::string& recorded) {
    std::optional<runEnding> ending;
    int result = kLevelLeft;
    {
        // The block ends the replay screen before the closing screen opens, so the result and the
        // ending are kept outside it.
        replayScreen replay(window, run, recorded);
        giveScreenTitle(replay, kReplay);
        replay.run(window);
        result = replay.levelResult();
        ending = runEnding{replay.outcome(), 0};
        // A run the player took over is a practice run of their own, kept as one.
        if (replay.takenOver())
            ending = finishPracticeRun(replay.outcome(), result, writeRecording(replay.finishTakeOver()),
                                       gameRunFiles(), std::cerr);
    }
    showClosingScreen(window, result, ending);
}

void showClosingScreen(sf::RenderWindow& window, int levelResult, const std::optional<runEnding>& ending) {
    // Other results, such as kLevelLeft, show no closing screen.
    if (levelResult == kLevelWon) {
        winScreen closing(ending);
        giveScreenTitle(closing, kVictory);
        closing.run(window);
    } else if (levelResult == kLevelLost) {
        loseScreen closing(ending);
        giveScreenTitle(closing, kDefeat);
        closing.run(window);
    }
}

void replayRecording(const recording& run, const std::string& recorded) {
    // Made before the window opens and gone only after it closes, so the closing screen is laid
    // out for the recorded sizes too.
    const recordedScreen asRecorded(run);
    sf::RenderWindow& window = mainWindow();
    openReplayWindow(window, {run.windowWidth, run.windowHeight});
    watchRecording(window, run, recorded);
    window.close();
}

}  // namespace korvane
