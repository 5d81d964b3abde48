#include "records/friendRuns.hpp"

#include "language/translation.hpp"
#include "records/dailyRun.hpp"
#include "records/runCheck.hpp"
#include "records/scoreTable.hpp"

#include <algorithm>

namespace korvane {

namespace {

const std::string kNoOne = "Someone";

// A place among the friends' runs, "3rd": English's ending for the number, which a catalog gives
// its own language's ordinal for.
phrase placeWords(int place) {
    const int lastTwo = place % 100;
    // TRANSLATORS: a place among the friends' runs (4th; 11th): the ordinal of the number {1}.
    const char* pattern = N_("{1}th");
    if (lastTwo < 11 || lastTwo > 13) {
        // TRANSLATORS: a place among the friends' runs (1st; 21st): the ordinal of the number {1}.
        if (place % 10 == 1) pattern = N_("{1}st");
        // TRANSLATORS: a place among the friends' runs (2nd; 22nd): the ordinal of the number {1}.
        if (place % 10 == 2) pattern = N_("{1}nd");
        // TRANSLATORS: a place among the friends' runs (3rd; 23rd): the ordinal of the number {1}.
        if (place % 10 == 3) pattern = N_("{1}rd");
    }
    return phrase(pattern, {std::to_string(place)});
}

phrase groupWords(const boardRun& run) {
    const phrase difficulty(difficultyName(run.difficulty));
    if (run.day.empty()) return difficulty;
    // TRANSLATORS: a friend's run's difficulty and the day whose run it was.
    return phrase(N_("{1}, the run of {2}"), {difficulty, run.day});
}

}  // namespace

boardFiles gameFriendFiles() { return {"data/friends", "friends"}; }

std::optional<phrase> unrankedBecause(const recording& run, const std::string& oldestDay) {
    if (run.start) return phrase(N_("a practice run is not ranked"));
    if (run.end.how != "won" && run.end.how != "lost") return phrase(N_("the run was left before its end"));
    if (run.end.score <= 0) return phrase(N_("a run without a point is not ranked"));
    if (!run.day.empty() && run.seed != daySeed(run.day))
        return phrase(N_("the run says it is the run of {1}, but its seed is another day's"), {run.day});
    if (!run.day.empty() && run.day < oldestDay)
        return phrase(N_("the run of {1} is older than the {2} days kept"), {run.day, std::to_string(kDaysKept)});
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

phrase keptLine(const boardRun& run, const boardKeeping& keeping) {
    if (keeping.problem) return phrase(N_("{1}'s run is not kept: {2}"), {run.name, *keeping.problem});
    // The points' word follows the score in some languages; English's is the same for every score.
    const auto points = static_cast<unsigned long>(std::max(run.score, 0));
    const std::string score = groupedNumber(run.score);
    if (keeping.alreadyKept)
        return countedPhrase("{1}'s run of {2} points is kept already ({3} of the friends' runs, {4})",
                             "{1}'s run of {2} points is kept already ({3} of the friends' runs, {4})", points,
                             {run.name, score, placeWords(keeping.place), groupWords(run)});
    if (keeping.place == 0)
        return countedPhrase("{1}'s run of {2} points is below the ten friends' runs kept ({3})",
                             "{1}'s run of {2} points is below the ten friends' runs kept ({3})", points,
                             {run.name, score, groupWords(run)});
    return countedPhrase("{1}'s run is kept: {2} points, {3} of the friends' runs ({4})",
                         "{1}'s run is kept: {2} points, {3} of the friends' runs ({4})", points,
                         {run.name, score, placeWords(keeping.place), groupWords(run)});
}

}  // namespace korvane
