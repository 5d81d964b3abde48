/*
 * Turns a moment into its UTC day, the day into a seed, and a finished run of the day into a place
 * on the days' board. Dates are worked on as day counts: the text is split into numbers, turned
 * into a count, shifted and turned back, and the same round trip tells real dates from impossible
 * ones. A run's day and seed are fixed by startDayRun and travel in its recording, so finishDayRun
 * takes the day from there and uses its own clock value to set the oldest day kept.
 */
#include "records/dailyRun.hpp"

#include "base/screenResults.hpp"
#include "files/atomicFile.hpp"
#include "files/textFile.hpp"
#include "records/friendRuns.hpp"
#include "records/scoreTable.hpp"

#include <algorithm>
#include <ostream>

#include <cstdio>

namespace korvane {

namespace {

constexpr std::uint32_t kHashStart = 2166136261u;
constexpr std::uint32_t kHashPrime = 16777619u;

// Days from 1970-01-01 to the date, and back (the proleptic Gregorian calendar).
long long daysFromCivil(long long year, unsigned month, unsigned day) {
    // Years are counted from March, which puts a leap day at the very end of its year; January and
    // February therefore belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Integer division rounds towards zero, so a negative year is shifted first to round down:
    // year -1 gives era -1 and year 399 of it.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    // The days before each month, counted from March: (153 * m + 2) / 5 gives 0, 31, 61, 92 for
    // March to June.
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // An era of 400 years has 146097 days, and 1970-01-01 is day 719468 counted from 0000-03-01,
    // so that date comes out as 0.
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

std::string civilFromDays(long long days) {
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    // Leap days are taken out before dividing by 365. The last term matters on the era's final
    // day: 146096 gives year 399, where it would otherwise give 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shifted = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shifted + 2) / 5 + 1;
    const unsigned month = shifted < 10 ? shifted + 3 : shifted - 9;
    const long long year = static_cast<long long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0);
    char text[48];
    // The zero padding makes four-digit years sort as text in date order, which comparing a run's
    // day with the oldest day kept relies on.
    std::snprintf(text, sizeof text, "%04lld-%02u-%02u", year, month, day);
    return text;
}

struct civilDate {
    long long year;
    unsigned month;
    unsigned day;
};

std::optional<civilDate> dateOf(std::string_view day) {
    if (day.size() != 10 || day[4] != '-' || day[7] != '-') return std::nullopt;
    const auto year = wholeNumber(day.substr(0, 4), 1970, 9999, 4);
    const auto month = wholeNumber(day.substr(5, 2), 1, 12, 2);
    const auto date = wholeNumber(day.substr(8, 2), 1, 31, 2);
    if (!year || !month || !date) return std::nullopt;
    // The ranges above let 2026-02-30 through; its day count leads back to 2026-03-02, which
    // differs from the text, so it is refused.
    const civilDate parsed{*year, static_cast<unsigned>(*month), static_cast<unsigned>(*date)};
    // A day past its month's end comes back as another date.
    if (civilFromDays(daysFromCivil(parsed.year, parsed.month, parsed.day)) != day) return std::nullopt;
    return parsed;
}

}  // namespace

std::string utcDay(std::time_t when) {
    std::tm parts{};
    gmtime_r(&when, &parts);
    char text[16];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d", &parts);
    return std::string(text, length);
}

bool isDay(std::string_view day) { return dateOf(day).has_value(); }

std::uint32_t daySeed(std::string_view day) {
    std::uint32_t hash = kHashStart;
    for (const char c : std::string("korvane ") + std::string(day)) {
        // The cast keeps a byte above 127 from being sign-extended into the upper bits of the
        // hash.
        hash ^= static_cast<unsigned char>(c);
        hash *= kHashPrime;
    }
    return hash;
}

std::string dayBefore(std::string_view day, int days) {
    const std::optional<civilDate> date = dateOf(day);
    if (!date) return std::string(day);
    return civilFromDays(daysFromCivil(date->year, date->month, date->day) - days);
}

// Today is one of the days kept, hence the minus one: on 2026-12-16 the oldest of the thirty is
// 2026-11-17.
std::string oldestDayKept(std::string_view today) { return dayBefore(today, kDaysKept - 1); }

boardFiles gameDayFiles() { return {"data/days", "days"}; }

dayStart startDayRun(std::time_t now) {
    dayStart start;
    start.day = utcDay(now);
    // The seed comes from the stored day, not from a second look at the clock, so the two agree
    // even when midnight passes; unrankedBecause refuses a run where they differ.
    start.seed = daySeed(start.day);
    return start;
}

std::optional<runEnding> finishDayRun(const runResult& run, int levelResult, const recording& recorded,
                                      const runFiles& files, const boardFiles& days, std::time_t now,
                                      std::ostream& err) {
    const std::string text = writeRecording(recorded);
    const std::filesystem::path last = files.replays / kLastReplay;
    // A failure here is only reported: the run can still be ranked below, from the text already in
    // memory.
    if (const auto failure = replaceFileAtomically(last, text))
        err << "Could not keep the run's recording in " << last.string() << ": " << *failure << std::endl;
    // A run that was left has its recording kept by now but gets no ending; a practice run gets
    // one with place 0 and stays off the board.
    if (levelResult != kLevelWon && levelResult != kLevelLost) return std::nullopt;
    if (run.practice) return runEnding{run, 0};
    const scoreEntry shown = entryFor(run, now);
    boardRun entry;
    entry.difficulty = tableDifficulty(run.difficulty);
    entry.score = shown.score;
    entry.wave = shown.wave;
    entry.lives = shown.lives;
    entry.accuracy = shown.accuracy;
    entry.played = recorded.played.empty() ? shown.when : recorded.played;
    entry.heldFire = run.heldFire;
    // The day of the start, from the recording: a run begun before midnight and finished after it
    // ranks under the earlier day.
    entry.day = recorded.day;
    entry.recording = playName(recorded);
    entry.name = recorded.player.empty() ? "You" : recorded.player;
    const boardKeeping keeping = keepOnBoard(days, entry, text, oldestDayKept(utcDay(now)), err);
    return runEnding{run, keeping.place};
}

}  // namespace korvane
