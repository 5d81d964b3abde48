#include "app/replayRunner.hpp"

#include "app/commandLine.hpp"
#include "app/gameWindow.hpp"
#include "app/shell.hpp"
#include "base/platform.hpp"
#include "base/screenResults.hpp"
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
#include <iostream>
#include <ostream>
#include <sstream>
#include <system_error>

namespace korvane {

std::optional<recording> recordingToReplay(const std::string& path, std::ostream& err) {
    recordingReading reading = loadRecording(path, gameVersion());
    if (!reading.run) err << "korvane: cannot replay " << path << ": " << reading.problem << std::endl;
    return std::move(reading.run);
}

std::optional<recording> demoToPlay(int difficulty, std::ostream& err) {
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

int verifyRecording(const recording& run, std::ostream& out) {
    overrideDesktopMode(sf::VideoMode(run.screenWidth, run.screenHeight));
    // The multimedia library needs a window's graphics context for the level's pictures; the
    // window is never shown or drawn in.
    sf::RenderWindow window(sf::VideoMode(run.windowWidth, run.windowHeight), "Korvane replay check", sf::Style::None);
    window.setVisible(false);

    levelTape tape = levelTape::player(run);
    levelScreen level(window, nullptr, &tape);
    sf::Listener::setGlobalVolume(0.f);  // once the level's sounds have opened the audio device
    level.playUnseen();
    level.start(window);
    while (tape.nextFrame() && playFrame(level, tape, window)) {
    }
    const runResult got = level.outcome();
    const recordedEnd end = endOfRun(got, levelScreen::result, tape.steps());
    out << "score " << got.score << " wave " << got.wave << " lives " << got.lives << " steps " << tape.steps()
        << (got.loop > 1 ? " loop " + std::to_string(got.loop) : std::string()) << std::endl;
    // The introductions a replay cuts short are the ones the player cut short (format 1 had none).
    const bool sameCuts = run.format == 1 || level.introductionsCut() == run.introductionsCut;
    if (!tape.firstDifference() && end == run.end && sameCuts) {
        out << "matches the recording" << std::endl;
        return 0;
    }
    const int step = tape.firstDifference().value_or(std::min(tape.steps(), run.end.steps));
    out << "differs from the recording by step " << step << " (recorded: " << run.end.how << ", score " << run.end.score
        << " wave " << run.end.wave << " lives " << run.end.lives << " steps " << run.end.steps
        << (run.end.loop > 1 ? " loop " + std::to_string(run.end.loop) : std::string()) << ")" << std::endl;
    return 1;
}

void watchRecording(sf::RenderWindow& window, const recording& run, const std::string& recorded) {
    std::optional<runEnding> ending;
    int result = kLevelLeft;
    {
        replayScreen replay(window, run, recorded);
        replay.setTitle(screenTitle(kReplay));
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
    if (levelResult == kLevelWon) {
        winScreen closing(ending);
        closing.setTitle(screenTitle(kVictory));
        closing.run(window);
    } else if (levelResult == kLevelLost) {
        loseScreen closing(ending);
        closing.setTitle(screenTitle(kDefeat));
        closing.run(window);
    }
}

void replayRecording(const recording& run, const std::string& recorded) {
    sf::RenderWindow& window = mainWindow();
    openReplayWindow(window, {run.screenWidth, run.screenHeight}, {run.windowWidth, run.windowHeight});
    watchRecording(window, run, recorded);
    window.close();
}

}  // namespace korvane
