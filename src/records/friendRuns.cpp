#include "records/friendRuns.hpp"

#include "records/dailyRun.hpp"
#include "records/runCheck.hpp"
#include "records/scoreTable.hpp"

#include <algorithm>

namespace korvane {

namespace {

const std::string kNoOne = "Someone";

std::string placeWords(int place) {
    const int lastTwo = place % 100;
    const char* suffix = "th";
    if (lastTwo < 11 || lastTwo > 13) {
        if (place % 10 == 1) suffix = "st";
        if (place % 10 == 2) suffix = "nd";
        if (place % 10 == 3) suffix = "rd";
    }
    return std::to_string(place) + suffix;
}

std::string groupWords(const boardRun& run) {
    return std::string(difficultyName(run.difficulty)) + (run.day.empty() ? "" : ", the run of " + run.day);
}

}  // namespace

boardFiles gameFriendFiles() { return {"data/friends", "friends"}; }

std::optional<std::string> unrankedBecause(const recording& run, const std::string& oldestDay) {
    if (run.start) return std::string("a practice run is not ranked");
    if (run.end.how != "won" && run.end.how != "lost") return std::string("the run was left before its end");
    if (run.end.score <= 0) return std::string("a run without a point is not ranked");
    if (!run.day.empty() && run.seed != daySeed(run.day))
        return "the run says it is the run of " + run.day + ", but its seed is another day's";
    if (!run.day.empty() && run.day < oldestDay)
        return "the run of " + run.day + " is older than the " + std::to_string(kDaysKept) + " days kept";
    return std::nullopt;
}

std::string playName(const recording& run) {
    recording play = run;
    play.player.clear();
    play.played.clear();
    return boardRecordingName(writeRecording(play));
}

boardRun friendRunOf(const recording& run, const runResult& outcome) {
    boardRun entry;
    entry.difficulty = tableDifficulty(run.difficulty);
    entry.score = std::max(outcome.score, 0);
    entry.wave = std::clamp(outcome.wave, 1, kBossWave);
    entry.lives = std::clamp(outcome.lives, 0, 99);
    entry.accuracy = accuracyPercent(outcome);
    entry.played = run.played.empty() ? "-" : run.played;
    entry.heldFire = run.controls.fire == fireMode::hold;
    entry.day = run.day;
    entry.recording = playName(run);
    entry.name = run.player.empty() ? kNoOne : run.player;
    return entry;
}

std::string keptLine(const boardRun& run, const boardKeeping& keeping) {
    const std::string whose = run.name + "'s run";
    const std::string points = groupedNumber(run.score) + " points";
    if (keeping.problem) return whose + " is not kept: " + *keeping.problem;
    if (keeping.alreadyKept)
        return whose + " of " + points + " is kept already (" + placeWords(keeping.place) + " of the friends' runs, " +
               groupWords(run) + ")";
    if (keeping.place == 0)
        return whose + " of " + points + " is below the ten friends' runs kept (" + groupWords(run) + ")";
    return whose + " is kept: " + points + ", " + placeWords(keeping.place) + " of the friends' runs (" +
           groupWords(run) + ")";
}

}  // namespace korvane
