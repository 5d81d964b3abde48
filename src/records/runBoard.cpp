/*
 * Keeps ranked runs in a text table on disk, with a recording file for each run in the same
 * folder. keepOnBoard joins the parts: it asks for the lock, loads the table through readBoard,
 * changes the board in memory, writes the new recording, then the table, and last removes
 * recordings the table has stopped naming. The board holds its groups mixed in one vector, and
 * placing, listing and trimming rely on each group standing there best first; readBoard refuses a
 * table that breaks this order. describeBoard turns a board into text, and boardRecordingName
 * derives the file name by which placeOf recognises a play.
 */
#include "records/runBoard.hpp"

#include "files/atomicFile.hpp"
#include "files/fileLock.hpp"
#include "files/textFile.hpp"
#include "language/translation.hpp"
#include "records/playerName.hpp"
#include "records/runResult.hpp"
#include "records/scoreTable.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <functional>
#include <istream>
#include <ostream>
#include <set>
#include <sstream>
#include <string_view>
#include <system_error>
#include <tuple>

namespace korvane {

namespace {

constexpr int kBoardVersion = 1;
// Four difficulties, each of no day and of thirty days, ten runs each, under 100 bytes a line.
constexpr std::size_t kLargestTable = 256 * 1024;
constexpr std::size_t kFieldsBeforeName = 9;
constexpr std::size_t kRecordingNameLength = 20;  // sixteen hex digits and ".rec"
// Indexed by heldFire, 0 for "tap" and 1 for "hold"; readRun and writeBoard both depend on this
// order.
constexpr std::string_view kBoardFiring[] = {"tap", "hold"};
// Written for an empty time or day, because an empty field would put two separating spaces side by
// side.
constexpr std::string_view kNoValue = "-";

// An entry's position in kBoardNumbers is also the position of its field in the line, so moving an
// entry changes which field it checks.
struct numberField {
    const char* bad;  // what is wrong with a line whose field is not one
    int low;
    int high;
};
// The numeric fields of a line, in file order.
constexpr std::array<numberField, 5> kBoardNumbers{{
    {N_("bad difficulty"), 0, 3},
    {N_("bad score"), 0, 999999999},
    {N_("bad wave"), 1, kBossWave},
    {N_("bad lives"), 0, 99},
    {N_("bad accuracy"), 0, 100},
}};

// Compares shape alone: 'D' in the pattern takes one digit and any other character must match
// itself. The fixed width matters beyond reading, since days of this form sort by date when
// compared as plain strings.
bool fits(std::string_view text, std::string_view pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (pattern[i] == 'D' ? text[i] < '0' || text[i] > '9' : text[i] != pattern[i]) return false;
    return true;
}

// The name is later joined to the board's folder to write or remove a file, so the strict form
// keeps separators and ".." out of names read from a table. Capital hex digits are refused, as
// boardRecordingName writes small ones.
bool isRecordingName(std::string_view name) {
    // The length is tested first because substr(16) throws on a text shorter than that.
    if (name.size() != kRecordingNameLength || name.substr(16) != ".rec") return false;
    return std::all_of(name.begin(), name.begin() + 16,
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Runs compete only within such a group. Runs of no day have an empty day and so form one group
// for each difficulty.
bool sameGroup(const boardRun& a, const boardRun& b) { return a.difficulty == b.difficulty && a.day == b.day; }

// One line into a run, or the reason it is not one.
std::optional<phrase> readRun(std::string_view line, boardRun& run) {
    // The name is the rest of the line after the ninth space.
    std::size_t nameAt = 0;
    // For "1 500 2 3 80 - tap - 0123456789abcdef.rec Ann" the ninth space is at index 41, so
    // nameAt ends as 42 and the name is "Ann".
    for (std::size_t spaces = 0; spaces < kFieldsBeforeName; ++spaces) {
        nameAt = line.find(' ', nameAt);
        if (nameAt == std::string_view::npos) return phrase(N_("not ten fields"));
        ++nameAt;
    }
    const std::vector<std::string> fields = fieldsOf(line.substr(0, nameAt - 1), kFieldsBeforeName);
    // The fixed indexes below, up to fields[8], need exactly this many pieces.
    if (fields.size() != kFieldsBeforeName) return phrase(N_("not ten fields"));
    std::array<int, kBoardNumbers.size()> values{};
    for (std::size_t i = 0; i < kBoardNumbers.size(); ++i) {
        const auto value = wholeNumber(fields[i], kBoardNumbers[i].low, kBoardNumbers[i].high, 9);
        if (!value) return phrase(kBoardNumbers[i].bad);
        values[i] = static_cast<int>(*value);
    }
    if (fields[5] != kNoValue && !fits(fields[5], "DDDD-DD-DDTDD:DD:DDZ")) return phrase(N_("bad date"));
    if (fields[6] != kBoardFiring[0] && fields[6] != kBoardFiring[1]) return phrase(N_("bad firing"));
    if (fields[7] != kNoValue && !fits(fields[7], "DDDD-DD-DD")) return phrase(N_("bad day"));
    if (!isRecordingName(fields[8])) return phrase(N_("bad recording name"));
    const std::string_view name = line.substr(nameAt);
    if (!isPlayerName(name)) return phrase(N_("bad name"));
    // Filled by position, so the values must follow the order in which boardRun declares its
    // members. `run` is assigned only here, after every check has passed.
    run = boardRun{values[0],
                   values[1],
                   values[2],
                   values[3],
                   values[4],
                   fields[5],
                   fields[6] == kBoardFiring[1],
                   fields[7] == kNoValue ? "" : fields[7],
                   fields[8],
                   std::string(name)};
    return std::nullopt;
}

std::string firstLine(const std::string& kind) { return "korvane " + kind + " " + std::to_string(kBoardVersion); }

// Removes a recording the board no longer names; one that cannot be removed is only a file too many.
void dropRecording(const boardFiles& files, const boardRun& run) {
    // With an error code, a failed removal is reported there instead of thrown, and the result is
    // deliberately left unread.
    std::error_code error;
    std::filesystem::remove(files.folder / run.recording, error);
}

}  // namespace

// Compares all ten members; a member added to boardRun takes part only once it is in both lists.
bool boardRun::operator==(const boardRun& other) const {
    return std::tie(difficulty, score, wave, lives, accuracy, played, heldFire, day, recording, name) ==
           std::tie(other.difficulty, other.score, other.wave, other.lives, other.accuracy, other.played,
                    other.heldFire, other.day, other.recording, other.name);
}

// Copies matching runs in stored order, which is what makes the result best first without sorting.
std::vector<boardRun> runBoard::of(int difficulty, const std::string& day) const {
    std::vector<boardRun> runs;
    for (const boardRun& run : m_runs)
        if (run.difficulty == difficulty && run.day == day) runs.push_back(run);
    return runs;
}

// Finds two positions in one pass: `place` counts the group's runs that stay ahead, `at` is the
// index in the whole vector where the run goes. With group scores 500, 300 and 300, a new 400 gets
// place 1 and is returned as 2, while a new 300 goes behind both equals and is returned as 4.
int runBoard::enter(const boardRun& run, std::optional<boardRun>* left) {
    if (run.score <= 0) return 0;
    // Equal scores keep the order they were made in: the older run stays ahead.
    std::size_t place = 0;
    // The size means that no lower run has been found yet; if that holds to the end, the run is
    // appended.
    std::size_t at = m_runs.size();
    std::size_t inGroup = 0;
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        if (!sameGroup(m_runs[i], run)) continue;
        ++inGroup;
        if (at == m_runs.size() && m_runs[i].score < run.score) at = i;
        if (at == m_runs.size()) ++place;
    }
    // Returns before anything changes, so neither the board nor `left` is touched.
    if (place >= kBoardRunsKept) return 0;
    m_runs.insert(m_runs.begin() + static_cast<std::ptrdiff_t>(at), run);
    // inGroup was counted before the insertion. The run that leaves is never the new one: with ten
    // runs present, `place` is at most 9, so the new run is at worst tenth and an older one is
    // eleventh.
    if (inGroup + 1 > kBoardRunsKept) {
        // The group's last run leaves.
        for (std::size_t i = m_runs.size(); i-- > 0;) {
            if (!sameGroup(m_runs[i], run)) continue;
            if (left) *left = m_runs[i];
            m_runs.erase(m_runs.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    return static_cast<int>(place) + 1;
}

int runBoard::placeOf(const std::string& recording) const {
    for (std::size_t i = 0; i < m_runs.size(); ++i) {
        if (m_runs[i].recording != recording) continue;
        int place = 1;
        // Counting the group's earlier entries gives the place only because the group is stored
        // best first.
        for (std::size_t j = 0; j < i; ++j) place += sameGroup(m_runs[j], m_runs[i]) ? 1 : 0;
        return place;
    }
    return 0;
}

std::vector<boardRun> runBoard::dropDaysBefore(const std::string& oldest) {
    std::vector<boardRun> dropped;
    std::vector<boardRun> kept;
    // The empty day is tested separately because an empty string sorts before any date, and runs
    // of no day must stay. Both lists keep the stored order, so the remaining groups are still
    // best first.
    for (boardRun& run : m_runs) (!run.day.empty() && run.day < oldest ? dropped : kept).push_back(std::move(run));
    m_runs = std::move(kept);
    return dropped;
}

boardReading readBoard(std::istream& stream, const std::string& kind) {
    const std::string text = readAtMost(stream, kLargestTable);
    boardReading reading;
    const auto fail = [&](const char* why, std::vector<phrase> values = {}) {
        // Throws away the lines read so far, so a reading with a problem carries an empty board
        // and not half of one.
        reading.board = runBoard{};
        reading.problem = phrase(why, std::move(values));
        return reading;
    };
    if (text.size() > kLargestTable) return fail(N_("too large"));
    if (text.empty()) return fail(N_("empty"));
    textLines lines(text);
    bool ended = false;
    while (!lines.done()) {
        const std::optional<std::string_view> line = lines.next();
        if (!line) return fail(N_("truncated"));
        // What is wrong with this line, said after its number.
        const auto failHere = [&](phrase why) {
            return fail(N_("line {1}: {2}"), {std::to_string(lines.number()), std::move(why)});
        };
        if (ended) return failHere(phrase(N_("text after the end")));
        if (lines.number() == 1) {
            // The exact line is tried first; versionNamed serves only to give a more telling
            // reason for refusing.
            if (*line == firstLine(kind)) continue;
            if (const auto version = versionNamed(*line, "korvane " + kind + " ", 0, 99999, 5))
                return fail(N_("version {1}, not 1"), {std::to_string(*version)});
            return fail(N_("not a table of runs"));
        }
        if (*line == "end") {
            ended = true;
            continue;
        }
        boardRun run;
        if (auto problem = readRun(*line, run)) return failHere(std::move(*problem));
        // Looks through all groups, since a recording name identifies one run on the whole board.
        if (reading.board.placeOf(run.recording) != 0) return failHere(phrase(N_("a run listed twice")));
        // These checks come before enter(), which would quietly sort a misplaced run or turn it
        // away. After a 500 in the same group, a 500 or 300 is accepted and a 600 is refused.
        // Whatever passes is appended, so the board keeps the order of the file.
        const std::vector<boardRun> group = reading.board.of(run.difficulty, run.day);
        if (group.size() == kBoardRunsKept) return failHere(phrase(N_("more than ten runs of one group")));
        if (run.score == 0 || (!group.empty() && group.back().score < run.score))
            return failHere(phrase(N_("out of order")));
        reading.board.enter(run);
    }
    // Without "end" a table cut off at a line break would look complete.
    if (!ended) return fail(N_("truncated"));
    return reading;
}

std::string writeBoard(const runBoard& board, const std::string& kind) {
    std::ostringstream text;
    text << firstLine(kind) << '\n';
    // The stored order is written as it is; readBoard refuses a group that is not best first.
    for (const boardRun& run : board.all()) {
        text << run.difficulty << ' ' << run.score << ' ' << run.wave << ' ' << run.lives << ' ' << run.accuracy << ' '
             << (run.played.empty() ? std::string(kNoValue) : run.played) << ' ' << kBoardFiring[run.heldFire ? 1 : 0]
             << ' ' << (run.day.empty() ? std::string(kNoValue) : run.day) << ' ' << run.recording << ' ' << run.name
             << '\n';
    }
    text << "end\n";
    return text.str();
}

boardReading loadBoard(const boardFiles& files) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(files.table(), error);
    if (status.type() == std::filesystem::file_type::not_found) return {};
    // Also reached when the status cannot be found out, as the type is then neither not_found nor
    // regular.
    if (status.type() != std::filesystem::file_type::regular) return {{}, phrase(N_("not a file"))};
    std::ifstream file(files.table(), std::ios::binary);
    if (!file) return {{}, phrase(N_("cannot be opened"))};
    return readBoard(file, files.kind);
}

boardKeeping keepOnBoard(const boardFiles& files, const boardRun& run, const std::string& recording,
                         const std::string& oldestDay, std::ostream& err) {
    const std::string table = files.table().string();
    std::filesystem::path lockPath = files.table();
    // Appends to the file name, giving "runs.lock" in the same folder; the / operator would make a
    // path below the table.
    lockPath += ".lock";
    // A named object, so it lives until the function returns and spans the reading, the writing
    // and the removals.
    const fileLock lock(lockPath);
    if (!lock.held())
        err << "Could not lock " << table << " (" << *lock.problem() << "); keeping the run without the lock"
            << std::endl;
    // Read only now, under the lock: another game may have kept a run since.
    boardReading reading = loadBoard(files);
    // Any problem from loadBoard leads here, a table that cannot be opened included. Its board is
    // empty in that case, so once the old file is aside the code below goes on with a new one.
    if (reading.problem) {
        const std::optional<std::filesystem::path> aside = setAside(files.table());
        if (!aside) {
            const phrase line(N_("The table {1} is damaged ({2}) and could not be set aside; the run is not kept"),
                              {table, *reading.problem});
            err << line << std::endl;
            return {0, false, line};
        }
        err << "The table " << table << " is damaged (" << *reading.problem << "); kept as " << aside->string()
            << ", starting a new one" << std::endl;
    }
    boardKeeping keeping;
    // Tested before anything changes: a play offered again is answered with its present place, and
    // no file is written, not even to drop old days.
    if (const int place = reading.board.placeOf(run.recording)) return {place, true, std::nullopt};
    const std::vector<boardRun> gone = reading.board.dropDaysBefore(oldestDay);
    std::optional<boardRun> left;
    keeping.place = reading.board.enter(run, &left);
    // Nothing changed, so nothing is written. If old days did leave, the table is still saved even
    // though this run won no place.
    if (keeping.place == 0 && gone.empty()) return keeping;
    if (keeping.place != 0) {
        // The recording goes first, so that the saved table does not name a file still to be
        // written. If this fails, the table on disk is as it was before.
        if (const auto failure = replaceFileAtomically(files.folder / run.recording, recording)) {
            keeping.problem = phrase(N_("Could not keep the run's recording in {1}: {2}"),
                                     {(files.folder / run.recording).string(), *failure});
            err << *keeping.problem << std::endl;
            return {0, false, keeping.problem};
        }
    }
    if (const auto failure = replaceFileAtomically(files.table(), writeBoard(reading.board, files.kind))) {
        keeping.problem = phrase(N_("Could not save the table {1}: {2}"), {table, *failure});
        err << *keeping.problem << std::endl;
        // The table on disk does not name this run, so its recording is taken back. With place 0
        // no recording was written.
        if (keeping.place != 0) dropRecording(files, run);
        return {0, false, keeping.problem};
    }
    // Old recordings go only after the new table is in place; removed earlier, a failed save would
    // leave the old table naming missing files.
    if (left) dropRecording(files, *left);
    for (const boardRun& old : gone) dropRecording(files, old);
    return keeping;
}

std::string describeBoard(const runBoard& board, const std::string& kind, const std::string& oldestDay) {
    // Holds each day once, the newest first, since the strings sort by date and std::greater turns
    // the order round.
    std::set<std::string, std::greater<>> days;
    for (const boardRun& run : board.all())
        if (!run.day.empty() && run.day >= oldestDay) days.insert(run.day);
    // The empty day comes first and stands for the runs of no day in the call to of().
    std::vector<std::string> groups{""};
    groups.insert(groups.end(), days.begin(), days.end());
    const std::string whose = kind == "friends" ? "Friends' runs" : "Your runs";
    std::ostringstream text;
    for (const std::string& day : groups) {
        for (int difficulty = 0; difficulty < kDifficultyCount; ++difficulty) {
            const std::vector<boardRun> runs = board.of(difficulty, day);
            if (runs.empty()) continue;
            text << whose << (day.empty() ? "" : " of " + day) << ", " << difficultyName(difficulty) << '\n';
            for (std::size_t i = 0; i < runs.size(); ++i) {
                const boardRun& run = runs[i];
                const std::string wave = run.wave >= kBossWave ? "the boss" : "wave " + std::to_string(run.wave);
                // Two spaces after "1." to "9." and one after "10." make both four characters
                // wide, so the names line up.
                text << i + 1 << "." << (i + 1 < 10 ? "  " : " ") << run.name << "  " << run.score << "  " << wave
                     << "  lives " << run.lives << "  accuracy " << run.accuracy << "%  " << run.played
                     << (run.heldFire ? "  hold to fire" : "") << '\n';
            }
        }
    }
    return text.str();
}

std::string boardRecordingName(const std::string& play) {
    // 64-bit FNV-1a over the text.
    std::uint64_t digest = 14695981039346656037ull;
    for (const char c : play) {
        // The cast keeps bytes above 127 from being sign-extended where char is signed, which
        // would change the upper bits and give other names on other platforms.
        digest ^= static_cast<unsigned char>(c);
        digest *= 1099511628211ull;
    }
    static const char* kDigits = "0123456789abcdef";
    std::string name(16, '0');
    // Fills from the right, the lowest four bits giving the last digit. Leading zeros stay, so the
    // name has the 20 characters isRecordingName asks for.
    for (int i = 15; i >= 0; --i, digest >>= 4) name[static_cast<std::size_t>(i)] = kDigits[digest & 0xF];
    return name + ".rec";
}

}  // namespace korvane
