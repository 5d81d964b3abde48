#pragma once
// Today's run: one run a day that every game plays alike, from a seed that is a pure function of
// the day's date in UTC, so that everyone's scores of a day mean the same. A run counts for the
// day it started on, also when it ends after midnight. The player's runs of the day are ranked
// on a board of their own (records/runBoard.hpp), kept for the last thirty days.

#include "records/runBoard.hpp"

#include <cstdint>
#include <ctime>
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

}  // namespace korvane
