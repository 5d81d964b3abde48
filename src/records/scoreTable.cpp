#include "records/scoreTable.hpp"

#include "files/atomicFile.hpp"
#include "files/fileLock.hpp"
#include "files/textFile.hpp"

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
    {"Infantile", "Easy as Pie", "Normal", "Very Hard"}};
constexpr int kDefaultDifficulty = 1;

const std::string kVersionWord = "korvane scores ";
const std::string kEndLine = "end";
// A whole table of forty entries is under 5 KB; anything longer is not one.
constexpr std::size_t kLargestFile = 8192;
constexpr std::size_t kLongestReplayName = 64;

// A decimal number of at most nine digits (no sign) within [low, high].
std::optional<int> number(const std::string& field, int low, int high) {
    const std::optional<long long> value = wholeNumber(field, low, high, 9);
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
}

// "YYYY-MM-DDTHH:MM:SSZ": digits where the pattern has 'D', the rest as written.
bool isTimestamp(const std::string& field) {
    static const std::string kPattern = "DDDD-DD-DDTDD:DD:DDZ";
    if (field.size() != kPattern.size()) return false;
    for (std::size_t i = 0; i < field.size(); ++i) {
        const bool digit = field[i] >= '0' && field[i] <= '9';
        if (kPattern[i] == 'D' ? !digit : field[i] != kPattern[i]) return false;
    }
    return true;
}

// A plain file name in the replays folder: letters, digits, '.', '-' and '_', not starting
// with a dot, or "-" for none.
bool isReplayName(const std::string& field) {
    if (field == "-") return true;
    if (field.empty() || field.size() > kLongestReplayName || field[0] == '.') return false;
    return std::all_of(field.begin(), field.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
               c == '_';
    });
}

struct entryField {
    const char* name;
    int low;
    int high;
};
// The numeric fields of an entry, in file order, after the difficulty.
constexpr std::array<entryField, 4> kNumbers{{
    {"score", 0, 999999999},
    {"wave", 1, kBossWave},
    {"lives", 0, 99},
    {"accuracy", 0, 100},
}};

// How each version's entries fire: version 1 knew only tapping.
constexpr std::array<const char*, 2> kFiring{{"tap", "hold"}};

// One entry line of a table of `version` into its difficulty and entry, or the reason it is not one.
std::optional<std::string> readEntry(int version, std::string_view line, int& difficulty, scoreEntry& entry) {
    const std::size_t count = version == 1 ? 7 : version == 2 ? 8 : 9;
    static constexpr std::array<const char*, 3> kNotFields{{"not seven fields", "not eight fields", "not nine fields"}};
    const std::vector<std::string> fields = fieldsOf(line, count);
    if (fields.size() != count) return std::string(kNotFields[count - 7]);
    const std::optional<int> level = number(fields[0], 0, kDifficultyCount - 1);
    if (!level) return std::string("bad difficulty");
    std::array<int, kNumbers.size()> values{};
    for (std::size_t i = 0; i < kNumbers.size(); ++i) {
        const std::optional<int> value = number(fields[i + 1], kNumbers[i].low, kNumbers[i].high);
        if (!value) return std::string("bad ") + kNumbers[i].name;
        values[i] = *value;
    }
    if (!isTimestamp(fields[5])) return std::string("bad date");
    if (!isReplayName(fields[6])) return std::string("bad replay name");
    if (count >= 8 && fields[7] != kFiring[0] && fields[7] != kFiring[1]) return std::string("bad firing");
    const std::optional<int> loop = count == 9 ? number(fields[8], 1, kLastRunLoop) : std::optional<int>(1);
    if (!loop) return std::string("bad loop");
    difficulty = *level;
    entry = scoreEntry{
        values[0], values[1], values[2], values[3], fields[5], fields[6], count >= 8 && fields[7] == kFiring[1], *loop};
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
    return kWaves[static_cast<std::size_t>(std::clamp(wave, 1, kBossWave) - 1)];
}

// Where a run got to, as its row shows it: "wave 2", "the boss", "loop 2 wave 1".
std::string reachedName(const scoreEntry& run) {
    const std::string wave = waveName(run.wave);
    return run.loop > 1 ? "loop " + std::to_string(run.loop) + " " + wave : wave;
}

}  // namespace

bool scoreEntry::operator==(const scoreEntry& other) const {
    return std::tie(score, wave, lives, accuracy, when, replay, heldFire, loop) ==
           std::tie(other.score, other.wave, other.lives, other.accuracy, other.when, other.replay, other.heldFire,
                    other.loop);
}

const char* difficultyName(int difficulty) {
    return kDifficultyNames[static_cast<std::size_t>(tableDifficulty(difficulty))];
}

int tableDifficulty(int difficulty) {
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
    std::vector<scoreEntry>& runs = m_best[static_cast<std::size_t>(tableDifficulty(difficulty))];
    for (scoreEntry& run : runs)
        if (run.replay == replay) run.replay = "-";
    if (!runs.empty()) runs.front().replay = replay;
}

bool scoreTable::empty() const {
    return std::all_of(m_best.begin(), m_best.end(), [](const auto& runs) { return runs.empty(); });
}

scoreReading readScores(std::istream& stream) {
    const std::string text = readAtMost(stream, kLargestFile);
    if (text.size() > kLargestFile) return {{}, "too large"};
    if (text.empty()) return {{}, "empty"};

    scoreReading reading;
    const auto fail = [&](const std::string& why) {
        reading.table = scoreTable{};
        reading.problem = why;
        return reading;
    };
    textLines lines(text);
    bool ended = false;
    std::array<bool, kDifficultyCount> pointless{};  // a run without a point was read there
    int version = 1;
    while (!lines.done()) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) return fail("truncated");
        const std::string where = "line " + std::to_string(lines.number()) + ": ";
        if (ended) return fail(where + "text after the end");
        if (lines.number() == 1) {
            const std::optional<int> named = versionOf(*line);
            if (!named) return fail("not a score table");
            if (*named > kScoresVersion) {
                reading.newerVersion = true;
                return fail("version " + std::to_string(*named) + ", not 1, 2 or 3");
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
        if (const auto problem = readEntry(version, *line, difficulty, entry)) return fail(where + *problem);
        const std::vector<scoreEntry>& runs = reading.table.best(difficulty);
        if (runs.size() == kBestRuns) return fail(where + "more than ten runs of one difficulty");
        const bool afterPointless = pointless[static_cast<std::size_t>(difficulty)] && entry.score > 0;
        if (afterPointless || (!runs.empty() && runs.back().score < entry.score)) return fail(where + "out of order");
        // Best first already: it goes last. A run without a point (an older game ranked them) is
        // left out, as it would be entered now.
        if (entry.score == 0) pointless[static_cast<std::size_t>(difficulty)] = true;
        reading.table.enter(difficulty, entry);
    }
    if (!ended) return fail("truncated");
    return reading;
}

std::string writeScores(const scoreTable& table) {
    // Tapped runs of the first loop alone keep the first version, so such a table reads as it
    // always did; a held run needs the second, a run of a later loop the third.
    bool held = false;
    bool looped = false;
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        for (const scoreEntry& run : table.best(difficulty)) {
            held = held || run.heldFire;
            looped = looped || run.loop > 1;
        }
    }
    std::ostringstream text;
    text << kVersionWord << (looped ? 3 : held ? 2 : 1) << '\n';
    for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
        for (const scoreEntry& run : table.best(difficulty)) {
            text << difficulty << ' ' << run.score << ' ' << run.wave << ' ' << run.lives << ' ' << run.accuracy << ' '
                 << run.when << ' ' << run.replay;
            if (held || looped) text << ' ' << kFiring[run.heldFire ? 1 : 0];
            if (looped) text << ' ' << run.loop;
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
    if (status.type() != std::filesystem::file_type::regular) return {{}, "not a file"};
    std::ifstream file(path, std::ios::binary);
    if (!file) return {{}, "cannot be opened"};
    return readScores(file);
}

std::filesystem::path scoresLockPath(const std::filesystem::path& path) {
    std::filesystem::path lock = path;
    lock += ".lock";
    return lock;
}

int keepScore(const std::filesystem::path& path, int difficulty, const scoreEntry& entry, std::ostream& err,
              const std::string& bestReplay, const std::function<void()>& keepBest) {
    namespace fs = std::filesystem;
    const fileLock lock(scoresLockPath(path));
    if (!lock.held())
        err << "Could not lock the score table " << path.string() << " (" << *lock.problem()
            << "); keeping the run without the lock" << std::endl;
    // Read only now, under the lock: another game may have entered a run since this one began.
    scoreReading reading = loadScores(path);
    if (reading.problem) {
        // The damaged file is kept for the player to look at; the new table starts empty.
        const std::optional<fs::path> aside = setAside(path);
        if (!aside) {
            err << "The score table " << path.string() << " is damaged (" << *reading.problem
                << ") and could not be set aside; this run's score is not kept" << std::endl;
            return 0;
        }
        err << "The score table " << path.string() << " is damaged (" << *reading.problem << "); kept as "
            << aside->string() << ", starting a new table" << std::endl;
    }
    const int place = reading.table.enter(difficulty, entry);
    if (place == 0) return 0;
    if (place == 1 && !bestReplay.empty()) reading.table.nameBestReplay(difficulty, bestReplay);
    if (const auto failure = replaceFileAtomically(path, writeScores(reading.table))) {
        err << "Could not save the score to " << path.string() << ": " << *failure << std::endl;
        return 0;
    }
    if (place == 1 && keepBest) keepBest();
    return place;
}

std::string utcTimestamp(std::time_t when) {
    std::tm parts{};
    gmtime_r(&when, &parts);
    char text[32];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return std::string(text, length);
}

std::string shownDate(const std::string& utc) {
    if (!isTimestamp(utc)) return utc;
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
        text << placeName(static_cast<int>(i) + 1) << (i + 1 < 10 ? "  " : " ") << run.score << "  " << reachedName(run)
             << "  lives " << run.lives << "  accuracy " << run.accuracy << "%  " << run.when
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
