#include "records/scoreTable.hpp"
#include "language/translation.hpp"

#include "files/atomicFile.hpp"
#include "files/fileLock.hpp"
#include "files/textFile.hpp"
#include "records/playerName.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <string_view>
#include <system_error>
#include <tuple>

namespace korvane {

namespace {

constexpr std::array<const char*, kDifficultyCount> kDifficultyNames{
    {N_("Infantile"), N_("Easy as Pie"), N_("Normal"), N_("Very Hard")}};
constexpr int kDefaultDifficulty = 1;

const std::string kVersionWord = "korvane scores ";
const std::string kEndLine = "end";
// A whole table of forty entries, named ones too, is under 5 KB; anything longer is not one.
constexpr std::size_t kLargestFile = 8192;
constexpr std::size_t kLongestReplayName = 64;

// A decimal number of at most nine digits (no sign) within [low, high].
std::optional<int> number(const std::string& field, int low, int high) {
    const std::optional<long long> value = wholeNumber(field, low, high, 9);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// The days of each month of a year that is not a leap year.
constexpr std::array<int, 12> kMonthDays{{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

int daysIn(int year, int month) {
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return kMonthDays[static_cast<std::size_t>(month - 1)] + (month == 2 && leap ? 1 : 0);
}

// "YYYY-MM-DDTHH:MM:SSZ": digits where the pattern has 'D', the rest as written, naming a day
// the calendar has and a time of day (the game's clock knows no leap second).
bool isTimestamp(const std::string& field) {
    static const std::string kPattern = "DDDD-DD-DDTDD:DD:DDZ";
    if (field.size() != kPattern.size()) return false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool digit = field[i] >= '0' && field[i] <= '9';
        if (kPattern[i] == 'D' ? !digit : field[i] != kPattern[i]) return false;
    }
    const auto part = [&](std::size_t at, std::size_t digits) {
        int value = 0;
        for (std::size_t i = at; i < at + digits; ++i) value = value * 10 + (field[i] - '0');
        return value;
    };
    const int year = part(0, 4), month = part(5, 2), day = part(8, 2);
    if (month < 1 || month > 12 || day < 1 || day > daysIn(year, month)) return false;
    return part(11, 2) <= 23 && part(14, 2) <= 59 && part(17, 2) <= 59;
}

// A plain file name in the replays folder: letters, digits, '.', '-' and '_', not starting
// with a dot, or "-" for none.
bool isReplayName(const std::string& field) {
    if (field == "-") return true;
    // Slashes are not among the accepted characters and a leading dot is refused, so a name such
    // as "../x" is turned down before it is joined to a folder.
    if (field.empty() || field.size() > kLongestReplayName || field[0] == '.') return false;
    return std::all_of(field.begin(), field.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_';
    });
}

struct entryField {
    const char* bad;  // what is wrong with an entry whose field is not one
    int low;
    int high;
};
// The numeric fields of an entry, in file order, after the difficulty.
constexpr std::array<entryField, 4> kNumbers{{
    {N_("bad score"), 0, 999999999},
    {N_("bad wave"), 1, kBossWave},
    {N_("bad lives"), 0, 99},
    {N_("bad accuracy"), 0, 100},
}};

// How each version's entries fire: version 1 knew only tapping.
constexpr std::array<const char*, 2> kFiring{{"tap", "hold"}};

// The fields of a line of version 4 before its player's name, and the name, which may hold
// spaces: the rest of the line after the ninth field's end. No name when the line ends sooner.
constexpr std::size_t kScoreFieldsBeforeName = 9;
std::string_view splitName(std::string_view line, std::optional<std::string_view>& name) {
    std::size_t spaces = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] != ' ' || ++spaces < kScoreFieldsBeforeName) continue;
        name = line.substr(i + 1);
        return line.substr(0, i);
    }
    return line;
}

// One entry line of a table of `version` into its difficulty and entry, or the reason it is not one.
std::optional<phrase> readEntry(int version, std::string_view line, int& difficulty, scoreEntry& entry) {
    const std::size_t count = version == 1 ? 7 : version == 2 ? 8 : kScoreFieldsBeforeName;
    static constexpr std::array<const char*, 3> kNotFields{
        {N_("not seven fields"), N_("not eight fields"), N_("not nine fields")}};
    std::optional<std::string_view> name;
    if (version >= 4) line = splitName(line, name);
    const std::vector<std::string> fields = fieldsOf(line, count);
    if (fields.size() != count) return phrase(kNotFields[count - 7]);
    const std::optional<int> level = number(fields[0], 0, kDifficultyCount - 1);
    if (!level) return phrase(N_("bad difficulty"));
    std::array<int, kNumbers.size()> values{};
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        const std::optional<int> value = number(fields[i + 1], kNumbers[i].low, kNumbers[i].high);
        if (!value) return phrase(kNumbers[i].bad);
        values[i] = *value;
    }
    if (!isTimestamp(fields[5])) return phrase(N_("bad date"));
    if (!isReplayName(fields[6])) return phrase(N_("bad replay name"));
    if (count >= 8 && fields[7] != kFiring[0] && fields[7] != kFiring[1]) return phrase(N_("bad firing"));
    const std::optional<int> loop = count == 9 ? number(fields[8], 1, kLastRunLoop) : std::optional<int>(1);
    if (!loop) return phrase(N_("bad loop"));
    // A name is held to the rule of the player's own file.
    if (name && !isPlayerName(*name)) return phrase(N_("bad name"));
    difficulty = *level;
    entry = scoreEntry{
        values[0], values[1], values[2], values[3], fields[5], fields[6], count >= 8 && fields[7] == kFiring[1], *loop};
    if (name) entry.name = std::string(*name);
    return std::nullopt;
}

// The version a first line names, or nullopt when it is no table's first line.
std::optional<int> versionOf(std::string_view line) {
    const std::optional<long long> version = versionNamed(line, kVersionWord, 1, 999999, 9);
    if (!version) return std::nullopt;
    return static_cast<int>(*version);
}

std::string placeName(int place) { return std::to_string(place) + "."; }

const char* waveName(int wave) {
    static constexpr std::array<const char*, 4> kWaves{{"wave 1", "wave 2", "wave 3", "the boss"}};
    // The clamp keeps the index within the four names: wave 0 reads "wave 1" and wave 9 "the
    // boss".
    return kWaves[static_cast<std::size_t>(std::clamp(wave, 1, kBossWave) - 1)];
}

// Where a run got to, as its row shows it: "wave 2", "the boss", "loop 2 wave 1".
std::string reachedName(const scoreEntry& run) {
    const std::string wave = waveName(run.wave);
    return run.loop > 1 ? "loop " + std::to_string(run.loop) + " " + wave : wave;
}

}  // namespace

bool scoreEntry::operator==(const scoreEntry& other) const {
    return std::tie(score, wave, lives, accuracy, when, replay, heldFire, loop, name) ==
           std::tie(other.score, other.wave, other.lives, other.accuracy, other.when, other.replay, other.heldFire,
                    other.loop, other.name);
}

const char* difficultyName(int difficulty) {
    return kDifficultyNames[static_cast<std::size_t>(tableDifficulty(difficulty))];
}

int tableDifficulty(int difficulty) {
    // Indexes into m_best and kDifficultyNames pass through here, so an odd number cannot reach
    // outside those arrays. It does not go to the nearest end: -1 and 7 both give 1.
    return difficulty >= 0 && difficulty < kDifficultyCount ? difficulty : kDefaultDifficulty;
}

const std::vector<scoreEntry>& scoreTable::best(int difficulty) const {
    return m_best[static_cast<std::size_t>(tableDifficulty(difficulty))];
}

int scoreTable::enter(int difficulty, const scoreEntry& entry) {
    if (entry.score <= 0) return 0;
    std::vector<scoreEntry>& runs = m_best[static_cast<std::size_t>(tableDifficulty(difficulty))];
    // Equal scores keep the order they were made in: the older run stays ahead.
    const auto at =
        std::find_if(runs.begin(), runs.end(), [&](const scoreEntry& run) { return run.score < entry.score; });
    const auto place = static_cast<std::size_t>(at - runs.begin());
    if (place >= kBestRuns) return 0;
    runs.insert(at, entry);
    if (runs.size() > kBestRuns) runs.pop_back();
    return static_cast<int>(place) + 1;
}

void scoreTable::nameBestReplay(int difficulty, const std::string& replay) {
    forgetReplay(difficulty, replay);
    std::vector<scoreEntry>& runs = m_best[static_cast<std::size_t>(tableDifficulty(difficulty))];
    if (!runs.empty()) runs.front().replay = replay;
}

bool scoreTable::forgetReplay(int difficulty, const std::string& replay) {
    bool named = false;
    for (scoreEntry& run : m_best[static_cast<std::size_t>(tableDifficulty(difficulty))]) {
        if (run.replay != replay) continue;
        run.replay = "-";
        named = true;
    }
    return named;
}

bool scoreTable::empty() const {
    return std::all_of(m_best.begin(), m_best.end(), [](const auto& runs) { return runs.empty(); });
}

scoreReading readScores(std::istream& stream) {
    const std::string text = readAtMost(stream, kLargestFile);
    if (text.size() > kLargestFile) return {{}, phrase(N_("too large"))};
    if (text.empty()) return {{}, phrase(N_("empty"))};

    scoreReading reading;
    const auto fail = [&](const char* why, std::vector<phrase> values = {}) {
        reading.table = scoreTable{};
        reading.problem = phrase(why, std::move(values));
        return reading;
    };
    textLines lines(text);
    bool ended = false;
    std::array<bool, kDifficultyCount> pointless{};  // a run without a point was read there
    int version = 1;
    while (!lines.done()) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) return fail(N_("truncated"));
        // What is wrong with this line, said after its number.
        const auto failHere = [&](phrase why) {
            return fail(N_("line {1}: {2}"), {std::to_string(lines.number()), std::move(why)});
        };
        if (ended) return failHere(phrase(N_("text after the end")));
        if (lines.number() == 1) {
            const std::optional<int> named = versionOf(*line);
            if (!named) return fail(N_("not a score table"));
            if (*named > kScoresVersion) {
                reading.newerVersion = true;
                return fail(N_("version {1}, not 1 to 4"), {std::to_string(*named)});
            }
            version = *named;
            continue;
        }
        if (*line == kEndLine) {
            ended = true;
            continue;
        }
        int difficulty = 0;
        scoreEntry entry;
        if (auto problem = readEntry(version, *line, difficulty, entry)) return failHere(std::move(*problem));
        const std::vector<scoreEntry>& runs = reading.table.best(difficulty);
        if (runs.size() == kBestRuns) return failHere(phrase(N_("more than ten runs of one difficulty")));
        const bool afterPointless = pointless[static_cast<std::size_t>(difficulty)] && entry.score > 0;
        if (afterPointless || (!runs.empty() && runs.back().score < entry.score))
            return failHere(phrase(N_("out of order")));
        // Best first already: it goes last. A run without a point (an older game ranked them) is
        // left out, as it would be entered now.
        if (entry.score == 0) pointless[static_cast<std::size_t>(difficulty)] = true;
        reading.table.enter(difficulty, entry);
    }
    if (!ended) return fail(N_("truncated"));
    return reading;
}

std::string writeScores(const scoreTable& table) {
    // Tapped runs of the first loop without a name alone keep the first version, so such a table
    // reads as it always did; a held run needs the second, a run of a later loop the third, a
    // named run the fourth.
    bool held = false;
    bool looped = false;
    bool named = false;
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        for (const scoreEntry& run : table.best(difficulty)) {
            held = held || run.heldFire;
            looped = looped || run.loop > 1;
            named = named || !run.name.empty();
        }
    }
    const int version = named ? 4 : looped ? 3 : held ? 2 : 1;
    std::ostringstream text;
    text << kVersionWord << version << '\n';
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        for (const scoreEntry& run : table.best(difficulty)) {
            text << difficulty << ' ' << run.score << ' ' << run.wave << ' ' << run.lives << ' ' << run.accuracy << ' '
                 << run.when << ' ' << run.replay;
            if (version >= 2) text << ' ' << kFiring[run.heldFire ? 1 : 0];
            if (version >= 3) text << ' ' << run.loop;
            if (!run.name.empty()) text << ' ' << run.name;
            text << '\n';
        }
    }
    text << kEndLine << '\n';
    return text.str();
}

scoreReading loadScores(const std::filesystem::path& path) {
    // No file, or no folder to hold one: no runs kept yet.
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    if (status.type() != std::filesystem::file_type::regular) return {{}, phrase(N_("not a file"))};
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, phrase(N_("cannot be opened"))};
    return readScores(file);
}

std::filesystem::path scoresLockPath(const std::filesystem::path& path) {
    std::filesystem::path lock = path;
    lock += ".lock";
    return lock;
}

std::filesystem::path pendingScoresPath(const std::filesystem::path& path) {
    std::filesystem::path pending = path;
    pending += ".pending";
    return pending;
}

namespace {

constexpr const char* kRunLost = "this run's score is not kept";

// The table kept at `path`, read under its lock. A damaged file is set aside and a new table
// started, said in one line; nullopt when it could not be set aside, for nothing may then be
// written over it: the line then says what is `lost`.
std::optional<scoreTable> tableToChange(const std::filesystem::path& path, const char* lost, std::ostream& err) {
    scoreReading reading = loadScores(path);
    if (!reading.problem) return std::move(reading.table);
    // The damaged file is kept for the player to look at; the new table starts empty.
    const std::optional<std::filesystem::path> aside = setAside(path);
    if (!aside) {
        err << "The score table " << path.string() << " is damaged (" << *reading.problem
            << ") and could not be set aside; " << lost << std::endl;
        return std::nullopt;
    }
    err << "The score table " << path.string() << " is damaged (" << *reading.problem << "); kept as "
        << aside->string() << ", starting a new table" << std::endl;
    return scoreTable{};
}

// Enters the runs of `pending` that `table` does not hold yet (a game stopped after writing the
// table and before removing the pending file left them in both); true when any took a place.
bool enterPending(scoreTable& table, const scoreTable& pending) {
    bool entered = false;
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        const std::vector<scoreEntry>& kept = table.best(difficulty);
        for (const scoreEntry& run : pending.best(difficulty))
            if (std::find(kept.begin(), kept.end(), run) == kept.end())
                entered = table.enter(difficulty, run) > 0 || entered;
    }
    return entered;
}

// Keeps a run that could not have the table's lock (`why`) in the pending file, under that
// file's own lock: the game holding the table's lock takes it only for a moment, to enter the
// runs. One line says where the run went.
void keepPending(const std::filesystem::path& path, int difficulty, const scoreEntry& entry, const std::string& why,
                 std::chrono::milliseconds patience, std::ostream& err) {
    const std::filesystem::path pending = pendingScoresPath(path);
    const auto notKept = [&](const std::string& reason) {
        err << "Could not lock the score table " << path.string() << " (" << why << "); this run's score is not kept ("
            << pending.string() << ": " << reason << ")" << std::endl;
    };
    const fileLock lock(scoresLockPath(pending), patience);
    if (!lock.held()) return notKept("could not lock it: " + *lock.problem());
    std::optional<scoreTable> runs = tableToChange(pending, kRunLost, err);
    if (!runs) return;
    // A run below the ten best kept aside would not be among the ten best once they are entered.
    if (runs->enter(difficulty, entry) == 0) {
        err << "Could not lock the score table " << path.string() << " (" << why
            << "); the run is not among the ten best" << std::endl;
        return;
    }
    if (const auto failure = replaceFileAtomically(pending, writeScores(*runs))) return notKept(*failure);
    err << "Could not lock the score table " << path.string() << " (" << why << "); the run waits in "
        << pending.string() << " for the next game to enter it" << std::endl;
}

// Enters in `table` the runs kept aside beside the table at `path`; true when any took a place.
// Their file's lock is taken in `held`, to be kept until the table holding them is written and
// the file removed, so that no run kept aside in between is removed with them. When no run is
// kept aside, or their file cannot be had now, `held` is left empty and the runs wait.
bool enterPendingRuns(const std::filesystem::path& path, scoreTable& table, std::optional<fileLock>& held,
                      std::chrono::milliseconds patience, std::ostream& err) {
    const std::filesystem::path pending = pendingScoresPath(path);
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(pending, error))) return false;
    held.emplace(scoresLockPath(pending), patience);
    std::optional<scoreTable> runs;
    if (held->held()) runs = tableToChange(pending, "the runs it keeps are not entered", err);
    if (!runs) {
        held.reset();
        return false;
    }
    return enterPending(table, *runs);
}

}  // namespace

int keepScore(const std::filesystem::path& path, int difficulty, const scoreEntry& entry, std::ostream& err,
              const std::string& bestReplay, const std::function<bool()>& keepBest,
              std::chrono::milliseconds patience) {
    namespace fs = std::filesystem;
    const fileLock lock(scoresLockPath(path), patience);
    if (!lock.held()) {
        keepPending(path, difficulty, entry, *lock.problem(), patience, err);
        return 0;
    }
    // Read only now, under the lock: another game may have entered a run since this one began.
    std::optional<scoreTable> table = tableToChange(path, kRunLost, err);
    if (!table) return 0;

    // The runs kept aside by games that could not have the lock ended before this one: they go
    // in first.
    std::optional<fileLock> pendingHeld;
    const bool pendingEntered = enterPendingRuns(path, *table, pendingHeld, patience, err);
    const fs::path pendingPath = pendingScoresPath(path);
    std::error_code error;
    scoreTable before = *table;
    const int place = table->enter(difficulty, entry);
    if (place == 0 && !pendingEntered) {
        // The runs kept aside are in the table already, or below its ten best.
        if (pendingHeld) fs::remove(pendingPath, error);
        return 0;
    }
    const auto save = [&](const scoreTable& runs) {
        const auto failure = replaceFileAtomically(path, writeScores(runs));
        if (failure) err << "Could not save the score to " << path.string() << ": " << *failure << std::endl;
        return !failure;
    };
    if (place == 1 && !bestReplay.empty()) {
        // The recording is replaced only while no run in the table names it, and the table names
        // the new run only once its recording is there: a game stopped in between leaves no run
        // named beside another run's recording.
        if (keepBest && before.forgetReplay(difficulty, bestReplay) && !save(before)) return 0;
        if (!keepBest || keepBest()) table->nameBestReplay(difficulty, bestReplay);
    }
    if (!save(*table)) return 0;
    if (pendingHeld) fs::remove(pendingPath, error);
    return place;
}

std::string utcTimestamp(std::time_t when) {
    std::tm parts{};
    gmtime_r(&when, &parts);
    // A four-digit year makes 20 characters, well within the array: time 0 gives
    // "1970-01-01T00:00:00Z".
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text, length);
}

std::string shownDate(const std::string& utc) {
    if (!isTimestamp(utc)) return utc;
    // Characters 0 to 9 are the date, 10 is the 'T', and the five from 11 are hours and minutes.
    // The isTimestamp check above keeps both cuts in range.
    return utc.substr(0, 10) + " " + utc.substr(11, 5);
}

scoreEntry entryFor(const runResult& run, std::time_t when) {
    scoreEntry entry;
    entry.score = std::max(run.score, 0);
    entry.wave = std::clamp(run.wave, 1, kBossWave);
    entry.lives = std::clamp(run.lives, 0, 99);
    entry.accuracy = accuracyPercent(run);
    entry.when = utcTimestamp(when);
    entry.heldFire = run.heldFire;
    entry.loop = std::clamp(run.loop, 1, kLastRunLoop);
    return entry;
}

std::string describeTable(const scoreTable& table, int difficulty) {
    std::ostringstream text;
    const std::vector<scoreEntry>& runs = table.best(difficulty);
    if (runs.empty()) text << "  No runs yet.\n";
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const scoreEntry& run = runs[i];
        text << placeName(static_cast<int>(i) + 1) << (i + 1 < 10 ? "  " : " ")
             << (run.name.empty() ? "" : run.name + "  ") << run.score << "  " << reachedName(run) << "  lives "
             << run.lives << "  accuracy " << run.accuracy << "%  " << run.when
             << (run.heldFire ? "  hold to fire" : "") << '\n';
    }
    return text.str();
}

std::string describeTables(const scoreTable& table) {
    std::string text;
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty)
        text += std::string(difficultyName(difficulty)) + "\n" + describeTable(table, difficulty);
    return text;
}

}  // namespace korvane
