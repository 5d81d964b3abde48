#pragma once
// Today's run: one run a day that every game plays alike, from a seed that is a pure function of
// the day's date in UTC, so that everyone's scores of a day mean the same. A run counts for the
// day it started on, also when it ends after midnight. The player's runs of the day are ranked
// on a board of their own (records/runBoard.hpp), kept for the last thirty days.

#include "records/recording.hpp"
#include "records/runBoard.hpp"
#include "records/runKeeper.hpp"
#include "records/runResult.hpp"

#include <cstdint>
#include <ctime>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// How many days, today's among them, the days' board and the friends' runs of a day are kept.
inline constexpr int kDaysKept = 30;

// The day of `when` in UTC: "2026-12-15".
std::string utcDay(std::time_t when);
// Whether `day` is a date written so ("2026-12-15"), a real one from 1970 on.
bool isDay(std::string_view day);

// The seed of the day's run: the 32-bit FNV-1a hash of the text "korvane " followed by the day
// ("korvane 2026-12-15"), its bytes folded in one by one from 2166136261, each xored in and the
// hash then multiplied by 16777619, modulo 2^32.
std::uint32_t daySeed(std::string_view day);

// The day `days` days before `day` ("2026-11-16" thirty days before "2026-12-16"); `day` itself
// when it is no date.
std::string dayBefore(std::string_view day, int days);
// The oldest day still kept on the boards when it is `today`.
std::string oldestDayKept(std::string_view today);

// Where the player's own runs of the day are kept: data/days.
boardFiles gameDayFiles();

// What a day's run knows from its start: its day and seed, taken from the clock once, as it
// starts; the run counts for that day however long it lasts.
struct dayStart {
    std::string day;
    std::uint32_t seed = 0;
};
dayStart startDayRun(std::time_t now);

// Keeps a finished run of the day (its recording's day and seed those of its start), ended at
// `now`: its recording as the last run, as every run's, and a won or lost run without a practice
// key ranked on the days' board under its day (the name the player's, else "You"), never in the
// all-time table; the days before the thirty kept leave. Problems with the files are said on
// `err`, one line each. The ending to show, its place the run's among the day's; nullopt when
// the player left the level.
std::optional<runEnding> finishDayRun(const runResult& run, int levelResult, const recording& recorded,
                                      const runFiles& files, const boardFiles& days, std::time_t now,
                                      std::ostream& err);

}  // namespace korvane
