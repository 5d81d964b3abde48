/*
 * Converts a recorded run to lines of text and back. readRecording takes the format line, the
 * header, the optional start, loops and notes, then frames with their checks, the cut line and the
 * end; small readers fill one recording and the first damage stops the whole. The running total of
 * steps ties the parts together, bounding each check and having to match the end line.
 * writeRecording puts out the same order, so the two must change together. recordedDifficulty and
 * recordedEnding look only at the head or the tail of a file.
 */
#include "records/recording.hpp"

#include "files/textFile.hpp"
#include "language/translation.hpp"
#include "records/playerName.hpp"
#include "records/runResult.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <istream>
#include <sstream>
#include <string_view>

namespace korvane {

namespace {

const std::string kFirstWords = "korvane replay ";
constexpr std::size_t kLongestLine = 65536;
// Also keeps step counts and repeats within an int, to which they are converted after the range
// check.
constexpr long long kMostSteps = 50'000'000;  // over nine days of play
constexpr int kMostInFrame = 1'000'000;
constexpr std::size_t kMostKeys = 1000;
constexpr int kLastKeyCode = 200;
constexpr std::size_t kLongestVersion = 80;
constexpr std::array<const char*, 3> kEndings{{"won", "lost", "left"}};
constexpr int kLastIntroduction = 4;  // the boss's

// A decimal number of at most ten digits, no sign, within [low, high].
std::optional<long long> number(std::string_view text, long long low, long long high) {
    return wholeNumber(text, low, high, 10);
}

std::string hex(std::uint64_t value) {
    static const char* kDigits = "0123456789abcdef";
    std::string text(16, '0');
    // Filled from the right, the lowest four bits first. Leading zeros stay, so 0x1f becomes
    // fourteen zeros and "1f", the fixed width that fromHex demands.
    for (int i = 15; i >= 0; --i, value >>= 4) text[static_cast<std::size_t>(i)] = kDigits[value & 0xF];
    return text;
}

std::optional<std::uint64_t> fromHex(const std::string& text) {
    // With exactly sixteen digits the shifts below use all 64 bits and push none out.
    if (text.size() != 16) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        // Only small letters count, as hex writes them, so each digest has a single spelling.
        if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint64_t>(digit);
    }
    return value;
}

// The end line's fields ("end won 41230 4 2 9120"): how the run ended, its score, the wave
// reached, the spare lives and the steps; nullopt for any other line.
std::optional<recordedEnd> endOf(const std::vector<std::string>& fields) {
    // A later loop adds two fields, as in "end won 41230 4 2 9120 loop 2". Seven fields fit
    // neither form, and "loop 1" is refused because the short line already says it.
    const bool later = fields.size() == 8 && fields[6] == "loop";
    // The count is tested before any field is touched; the indexing here and below depends on it.
    if ((fields.size() != 6 && !later) || fields[0] != "end") return std::nullopt;
    const bool known = std::find(kEndings.begin(), kEndings.end(), fields[1]) != kEndings.end();
    // The bound is the largest 32-bit int, so the conversion at the end keeps the value.
    const auto score = number(fields[2], 0, 2147483647);
    const auto wave = number(fields[3], 1, 4);
    const auto lives = number(fields[4], 0, 99);
    const auto steps = number(fields[5], 0, kMostSteps);
    // A run that reached a later loop names it; loop 1 is the line as it always was.
    const auto loop = later ? number(fields[7], 2, kLastRunLoop) : std::optional<long long>(1);
    if (!known || !score || !wave || !lives || !steps || !loop) return std::nullopt;
    return recordedEnd{fields[1],
                       static_cast<int>(*score),
                       static_cast<int>(*wave),
                       static_cast<int>(*lives),
                       static_cast<int>(*steps),
                       static_cast<int>(*loop)};
}

constexpr int kLastPad = 15;
constexpr int kLastButton = 63;
constexpr int kLastAxis = 15;

// How many numbers each kind of event carries, and their bounds.
struct eventShape {
    char kind;
    int numbers;
    // Inclusive, with 0 as the lowest value; only the first `numbers` entries mean anything.
    long long highest[3];
};
// Reading and writing both go by this table, so a new kind needs just one row here. Kind 'a' has
// no row: its text begins with a sign instead of a letter, and writeEvent deals with it before
// looking here.
constexpr std::array<eventShape, 9> kEventShapes{{
    {'p', 1, {kLastKeyCode}},
    {'r', 1, {kLastKeyCode}},
    {'j', 2, {kLastPad, kLastButton}},
    {'k', 2, {kLastPad, kLastButton}},
    {'m', 3, {kLastPad, kLastAxis, 0xFFFFFFFFLL}},
    {'n', 1, {kLastPad}},
    {'o', 1, {kLastPad}},
    {'l', 0, {}},
    {'x', 0, {}},
}};

// The pointer leads into the constant table, so it stays valid and nobody frees it; nullptr means
// an unknown letter.
const eventShape* shapeOf(char kind) {
    for (const eventShape& shape : kEventShapes)
        if (shape.kind == kind) return &shape;
    return nullptr;
}

// An event's numbers, "12" or "0.3" or "0.1.1120403456", into the event; false when damaged.
bool readEvent(const eventShape& shape, const std::string& numbers, recordedKey& event) {
    event.kind = shape.kind;
    // A kind without numbers must be its letter alone; "x1" is refused.
    if (shape.numbers == 0) return numbers.empty();
    std::array<long long, 3> values{};
    std::size_t start = 0;
    for (int i = 0; i < shape.numbers; ++i) {
        // Each number but the last needs a dot after it. The last takes all that remains, so with
        // a surplus dot, as in "0.3.1" for 'j', the text "3.1" reaches number and is refused.
        const std::size_t dot = i + 1 < shape.numbers ? numbers.find('.', start) : numbers.size();
        if (dot == std::string::npos || start > numbers.size()) return false;
        const auto value = number(numbers.substr(start, dot - start), 0, shape.highest[i]);
        if (!value) return false;
        values[static_cast<std::size_t>(i)] = *value;
        start = dot + 1;
    }
    // Numbers the kind does not carry are still zero from the initialisation above, so no field
    // keeps a leftover value.
    event.code = static_cast<int>(values[0]);
    event.detail = static_cast<int>(values[1]);
    event.value = static_cast<std::uint32_t>(values[2]);
    return true;
}

// One bit per action, so a set of actions fits an int: `code` holds those pressed and `detail`
// those released.
int actionBit(action what) { return 1 << static_cast<unsigned>(what); }

// The actions one event asked for, "+fire" or "-left+right", into the event; false when damaged.
bool readActions(const std::string& field, recordedKey& event) {
    // For "-left+right" the first pass finds '-' at 0 and the next sign at 5, and puts left into
    // detail; the second starts at 5 and puts right into code.
    event = recordedKey{'a'};
    std::size_t start = 0;
    while (start < field.size()) {
        const bool pressed = field[start] == '+';
        if (!pressed && field[start] != '-') return false;
        // After the last name no further sign is found and find_first_of gives npos, which min
        // turns into the end of the field.
        const std::size_t end = std::min(field.find_first_of("+-", start + 1), field.size());
        const std::string_view name = std::string_view(field).substr(start + 1, end - start - 1);
        const auto known = std::find_if(kRecordedActions.begin(), kRecordedActions.end(),
                                        [&](const recordedAction& recorded) { return name == recorded.name; });
        if (known == kRecordedActions.end()) return false;
        int& actions = pressed ? event.code : event.detail;
        // An action may stand once under each sign: "-fire+fire" is accepted, "+fire+fire" is not.
        if ((actions & actionBit(known->what)) != 0) return false;
        actions |= actionBit(known->what);
        start = end;
    }
    // An event must carry at least one action, so an empty field counts as damaged.
    return event.code != 0 || event.detail != 0;
}

// An event of the format: format 1 kept keys, buttons and sticks, format 2 keeps actions; both
// keep the window closed ("x").
bool readRecordedEvent(int format, const std::string& field, recordedKey& event) {
    // Reading the first character needs a field that is not empty; readFrame has tested that.
    if (format >= 2 && (field[0] == '+' || field[0] == '-')) return readActions(field, event);
    const eventShape* shape = shapeOf(field[0]);
    // From format 2 on, 'x' is the one lettered event left; the key and stick letters of format 1
    // are refused there.
    if (!shape || (format >= 2 && shape->kind != 'x')) return false;
    return readEvent(*shape, field.substr(1), event);
}

void writeEvent(std::ostream& text, const recordedKey& key) {
    if (key.kind == 'a') {
        // Releases go first, and within each sign the order is that of kRecordedActions. The same
        // set therefore gives the same text: an event read as "+right-left" is written as
        // "-left+right".
        for (const bool pressed : {false, true}) {
            for (const recordedAction& recorded : kRecordedActions)
                if (((pressed ? key.code : key.detail) & actionBit(recorded.what)) != 0)
                    text << (pressed ? '+' : '-') << recorded.name;
        }
        return;
    }
    const eventShape* shape = shapeOf(key.kind);
    // A kind missing from the table is written as its bare letter, without numbers.
    const int numbers = shape != nullptr ? shape->numbers : 0;
    text << key.kind;
    if (numbers > 0) text << key.code;
    if (numbers > 1) text << '.' << key.detail;
    if (numbers > 2) text << '.' << key.value;
}

// "f <steps>[*<repeat>] <keys...> [F<readings>] [V<changes>]" into a frame; false when damaged.
bool readFrame(int format, const std::vector<std::string>& fields, recordedFrame& frame) {
    if (fields.size() < 2) return false;
    const std::string& count = fields[1];
    const std::size_t star = count.find('*');
    // Without a star the position is npos, and substr then takes the whole field.
    const auto steps = number(count.substr(0, star), 0, kMostInFrame);
    if (!steps) return false;
    frame.steps = static_cast<int>(*steps);
    if (star != std::string::npos) {
        // A repeat starts at 2, since a single frame is written without a star. "f 2*30" stands
        // for thirty frames of two steps each, sixty steps in all.
        const auto repeat = number(count.substr(star + 1), 2, kMostSteps);
        if (!repeat) return false;
        frame.repeat = static_cast<int>(*repeat);
    }
    for (std::size_t i = 2; i < fields.size(); ++i) {
        const std::string& field = fields[i];
        if (field.empty()) return false;
        const char kind = field[0];
        const std::string rest = field.substr(1);
        // Events, then F, then V, with F and V once each: an event after either, or an F after the
        // V, is refused. writeRecording keeps the same order.
        if (kind != 'F' && kind != 'V') {
            recordedKey event;
            if (!readRecordedEvent(format, field, event) || frame.keys.size() == kMostKeys ||
                !frame.fireReadings.empty() || !frame.voiceChanges.empty())
                return false;
            frame.keys.push_back(event);
        } else if (kind == 'F' && frame.fireReadings.empty() && frame.voiceChanges.empty()) {
            // The readings may hold a, b and e but must not end in a: "ab" is accepted, "a" and
            // "ba" are refused.
            if (rest.empty() || rest.find_first_not_of("abe") != std::string::npos || rest.back() == 'a') return false;
            frame.fireReadings = rest;
        } else if (kind == 'V' && frame.voiceChanges.empty()) {
            std::size_t start = 0;
            // The comparison includes the end itself, so an empty list or a trailing dot hands
            // empty text to number instead of slipping by unseen.
            while (start <= rest.size()) {
                const std::size_t dot = std::min(rest.find('.', start), rest.size());
                // Each change must lie beyond the one before: after 4 the next is at least 5, so
                // duplicates and steps backwards are refused.
                const int lowest = frame.voiceChanges.empty() ? 0 : frame.voiceChanges.back() + 1;
                const auto at = number(rest.substr(start, dot - start), lowest, kMostInFrame);
                if (!at) return false;
                frame.voiceChanges.push_back(static_cast<int>(*at));
                start = dot + 1;
            }
        } else {
            return false;
        }
    }
    // A repeated frame is a plain one.
    return frame.repeat == 1 || frame.plain();
}

// One header line: its first word and how many values follow it. The place in kHeader is the index
// that readHeader switches on.
struct headerLine {
    const char* name;
    std::size_t values;
};
// Format 1's five lines, then format 2's two: how the player fired, and whether the
// introductions they had seen could be cut short ("introductions skippable 2": those of the
// first two waves; "introductions full": none).
constexpr std::array<headerLine, 7> kHeader{{
    {"version", 1},
    {"seed", 1},
    {"screen", 2},
    {"window", 2},
    {"difficulty", 1},
    {"fire", 1},
    {"introductions", 2},
}};
// Format 1 ends its header after the difficulty, so the order of the first five rows must stay as
// it is.
constexpr std::size_t headerLines(int format) { return format == 1 ? 5 : kHeader.size(); }

// One of the header's lines into the recording; the problem, if any.
std::optional<phrase> readHeader(std::size_t index, const std::string& line, const std::vector<std::string>& fields,
                                 recording& run, const std::string& version) {
    const headerLine& expected = kHeader[index];
    // The version is the rest of its line, spaces and all.
    if (index == 0) {
        // The text is taken from position 8 only once the prefix has matched, as a shorter line
        // would make substr throw.
        const std::string named = line.compare(0, 8, "version ") == 0 ? line.substr(8) : "";
        if (named.empty() || named.size() > kLongestVersion ||
            !std::all_of(named.begin(), named.end(), [](char c) { return c >= ' ' && c <= '~'; }))
            return phrase(N_("damaged: no version line"));
        // The version comes first in the header, so a recording from another version is refused
        // for that reason and not for some later line it writes differently.
        if (named != version) return phrase(N_("recorded by version {1}, this is {2}"), {named, version});
        run.version = named;
        return std::nullopt;
    }
    // Introductions played whole every time name no count.
    const bool fullIntroductions = index == 6 && fields.size() == 2 && fields[1] == "full";
    // This fixes the number of fields before the cases below index them. "introductions full" is
    // the one line allowed to be a value short.
    if ((fields.size() != expected.values + 1 && !fullIntroductions) || fields[0] != expected.name)
        return phrase(N_("damaged: no {1} line"), {std::string(expected.name)});
    const auto side = [&](std::size_t i) { return number(fields[i], 1, kLargestRecordedSide); };
    switch (index) {
        case 1: {
            const auto seed = number(fields[1], 0, 0xFFFFFFFFLL);
            if (!seed) return phrase(N_("damaged: bad seed"));
            run.seed = static_cast<std::uint32_t>(*seed);
            return std::nullopt;
        }
        // Screen and window share one form, two sides from 1 to the largest allowed; the index
        // picks which pair is filled.
        case 2:
        case 3: {
            const auto width = side(1), height = side(2);
            if (!width || !height) return phrase(N_("damaged: bad {1}"), {std::string(expected.name)});
            (index == 2 ? run.screenWidth : run.windowWidth) = static_cast<unsigned>(*width);
            (index == 2 ? run.screenHeight : run.windowHeight) = static_cast<unsigned>(*height);
            return std::nullopt;
        }
        case 4: {
            const auto difficulty = number(fields[1], 0, 3);
            if (!difficulty) return phrase(N_("damaged: bad difficulty"));
            run.difficulty = static_cast<int>(*difficulty);
            return std::nullopt;
        }
        case 5: {
            if (fields[1] != "tap" && fields[1] != "hold") return phrase(N_("damaged: bad fire mode"));
            run.controls.fire = fields[1] == "hold" ? fireMode::hold : fireMode::tap;
            return std::nullopt;
        }
        // Only index 6 gets here, index 0 having returned above.
        default: {
            run.controls.introductions = fullIntroductions ? introductionMode::full : introductionMode::skippable;
            // With "full" there is no third field, so it must not be read; the count of
            // introductions seen is then 0.
            const auto seen = fullIntroductions ? std::optional<long long>(0) : number(fields[2], 0, kLastIntroduction);
            if ((!fullIntroductions && fields[1] != "skippable") || !seen)
                return phrase(N_("damaged: bad introductions"));
            run.controls.introductionsSeen = static_cast<int>(*seen);
            return std::nullopt;
        }
    }
}

// "start wave N" or "start boss" (after "loop L" for a later loop), then perhaps "taken STEP",
// into the run's start; false when damaged.
bool readStart(const std::vector<std::string>& fields, recording& run) {
    // `at` is the index of the place and `taken` the one just after it. In "start loop 2 wave 3
    // taken 500" the loop moves `at` to 3, the wave moves `taken` to 5, and the seven fields are
    // exactly taken + 2.
    recordedStart start;
    std::size_t at = 1;
    if (fields.size() >= 3 && fields[1] == "loop") {
        // Loop 1 is said by leaving the words out, so a written loop starts at 2.
        const auto loop = number(fields[2], 2, kLastRunLoop);
        if (!loop) return false;
        start.loop = static_cast<int>(*loop);
        at = 3;
    }
    std::size_t taken = at + 1;
    if (fields.size() >= at + 1 && fields[at] == "boss") {
        start.wave = kBossWave;
    } else if (fields.size() >= at + 2 && fields[at] == "wave") {
        // The boss has a word of its own, so "wave 4" is refused.
        const auto wave = number(fields[at + 1], 1, 3);
        if (!wave) return false;
        start.wave = static_cast<int>(*wave);
        taken = at + 2;
    } else {
        return false;
    }
    // The line must end right after the place or after the step taken; a field too many makes it
    // damaged.
    if (fields.size() == taken + 2 && fields[taken] == "taken") {
        const auto step = number(fields[taken + 1], 1, kMostSteps);
        if (!step) return false;
        start.takenAt = static_cast<int>(*step);
    } else if (fields.size() != taken) {
        return false;
    }
    // Stored only after the whole line has been accepted, so a refused line leaves run.start as it
    // was.
    run.start = start;
    return true;
}

// "cut 1 2" (the introductions cut short, in order) or "cut none" into the recording.
bool readCut(const std::vector<std::string>& fields, recording& run) {
    // "none" leaves the list empty, which is what writeRecording turns back into "cut none".
    if (fields.size() == 2 && fields[1] == "none") return true;
    if (fields.size() < 2 || fields.size() > 1 + kLastIntroduction) return false;
    for (std::size_t i = 1; i < fields.size(); ++i) {
        // The numbers must rise: after 2 the next is at least 3, so "cut 2 1" and "cut 1 1" are
        // refused.
        const int after = run.introductionsCut.empty() ? 0 : run.introductionsCut.back();
        const auto introduction = number(fields[i], after + 1, kLastIntroduction);
        if (!introduction) return false;
        run.introductionsCut.push_back(static_cast<int>(*introduction));
    }
    return true;
}

// Digits where `pattern` has 'D', the rest as written ("DDDD-DD-DD").
bool fitsPattern(std::string_view text, std::string_view pattern) {
    // Equal lengths come first because the loop uses one index for both. This tests the shape of
    // the text, not whether the date exists.
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (pattern[i] == 'D' ? text[i] < '0' || text[i] > '9' : text[i] != pattern[i]) return false;
    return true;
}

// "day D", "played T" or "player NAME", each once and in that order, into the recording; false
// for any other line.
bool readNote(const std::vector<std::string>& fields, const std::string& line, recording& run) {
    // The empty tests do two jobs: a second day is refused, and so is a day that follows the time
    // played or the player.
    if (fields.size() == 2 && fields[0] == "day" && run.day.empty() && run.played.empty() && run.player.empty() &&
        fitsPattern(fields[1], "DDDD-DD-DD")) {
        run.day = fields[1];
        return true;
    }
    if (fields.size() == 2 && fields[0] == "played" && run.played.empty() && run.player.empty() &&
        fitsPattern(fields[1], "DDDD-DD-DDTDD:DD:DDZ")) {
        run.played = fields[1];
        return true;
    }
    // A name may hold spaces: it is the rest of the line.
    const std::string name = line.substr(std::min(line.size(), std::size_t{7}));
    // Seven is the length of "player ". A shorter line yields an empty name, which isPlayerName
    // refuses.
    if (fields[0] == "player" && line.compare(0, 7, "player ") == 0 && run.player.empty() && isPlayerName(name)) {
        run.player = name;
        return true;
    }
    return false;
}

}  // namespace

recordingReading readRecording(std::istream& stream, const std::string& version) {
    const std::string text = readAtMost(stream, kLargestRecording);
    if (text.size() > kLargestRecording) return {std::nullopt, phrase(N_("too large for a recording"))};

    recording run;
    // The total over all frames read so far, with repeats multiplied out; it limits the checks and
    // must equal the end line's count. The three flags after it record which one-time lines have
    // passed, and so what may still follow.
    long long steps = 0;
    bool cut = false;
    bool loopsSaid = false;
    bool ended = false;
    textLines lines(text);
    const auto refuse = [](phrase why) { return recordingReading{std::nullopt, std::move(why)}; };
    const phrase notRecording(N_("not a recording"));
    const phrase cutShort(N_("cut short"));
    while (!lines.done()) {
        // Worked out before the line is taken, so that even a failed read can tell the first line
        // from a later one.
        const std::size_t lineNumber = lines.number() + 1;
        const std::optional<std::string_view> taken = lines.next();
        // Text broken off in its first line was perhaps never a recording; broken off later, it is
        // one that stopped short.
        if (!taken) return refuse(lineNumber == 1 ? notRecording : cutShort);
        if (taken->size() > kLongestLine)
            return refuse(lineNumber == 1 ? notRecording : phrase(N_("damaged: a line too long")));
        const std::string line(*taken);
        if (lineNumber == 1) {
            // Searching backwards from position 0 looks at the start of the line alone, which
            // makes this a prefix test.
            if (line.rfind(kFirstWords, 0) != 0) return refuse(notRecording);
            const auto format = versionNamed(line, kFirstWords, 1, kRecordingFormat, 1);
            // Fifteen is the length of the first words, so at most twenty bytes of the unknown
            // format reach the message, passed through printableBytes since they may be anything.
            if (!format)
                return refuse(phrase(N_("a recording of another format ({1})"), {printableBytes(line.substr(15, 20))}));
            run.format = static_cast<int>(*format);
            continue;
        }
        const std::vector<std::string> fields = fieldsOf(line);
        if (lineNumber <= 1 + headerLines(run.format)) {
            if (const auto problem = readHeader(lineNumber - 2, line, fields, run, version)) return refuse(*problem);
            continue;
        }
        // Made only for a line that is refused: most lines are read.
        const auto damaged = [&](const char* pattern) { return refuse(phrase(pattern, {std::to_string(lineNumber)})); };
        const char* const where = N_("damaged at line {1}");
        if (ended) return damaged(N_("damaged at line {1}: text after the end"));
        // Format 2 says which introductions were cut short, after the play and before the end.
        const bool playing = !cut;
        // A practice run's start stands right after the header.
        if (fields[0] == "start" && lineNumber == 2 + headerLines(run.format) && run.frames.empty()) {
            if (!readStart(fields, run)) return damaged(where);
        } else if (fields[0] == "loops" && run.format >= 2 && run.frames.empty() && !loopsSaid) {
            if (fields.size() != 2 || (fields[1] != "on" && fields[1] != "off")) return damaged(where);
            run.controls.loops = fields[1] == "on" ? loopMode::on : loopMode::off;
            loopsSaid = true;
        } else if (run.format >= 2 && run.frames.empty() && readNote(fields, line, run)) {
            // readNote has filled the recording already. When it returns false the chain goes on,
            // so a repeated or misplaced note ends in the last branch.
            continue;
        } else if (fields[0] == "f" && playing) {
            recordedFrame frame;
            if (!readFrame(run.format, fields, frame)) return damaged(where);
            // Widened before multiplying: a million steps repeated fifty million times is 5 *
            // 10^13, far beyond an int. The limit is tested after every frame, so the total cannot
            // overflow either.
            steps += static_cast<long long>(frame.steps) * frame.repeat;
            if (steps > kMostSteps) return damaged(N_("damaged at line {1}: too many steps"));
            run.frames.push_back(std::move(frame));
        } else if (fields[0] == "c" && fields.size() == 3 && playing) {
            // A check stands after the frame that reached its step, so it cannot lie beyond the
            // steps read so far; before the first step none is accepted.
            const auto step = number(fields[1], 1, steps);
            const auto digest = fromHex(fields[2]);
            // The steps of the checks must rise strictly, so two digests for one step are refused.
            if (!step || !digest || (!run.checks.empty() && *step <= run.checks.back().step)) return damaged(where);
            run.checks.push_back({static_cast<int>(*step), *digest});
        } else if (fields[0] == "cut" && run.format >= 2 && playing) {
            if (!readCut(fields, run)) return damaged(where);
            // From here on frames, checks and a second cut line are refused, which leaves the end
            // to come.
            cut = true;
        } else if (fields[0] == "end" && (cut || run.format == 1)) {
            const std::optional<recordedEnd> end = endOf(fields);
            if (!end) return damaged(where);
            // The end line repeats the total, so a lost or altered frame line shows here even when
            // every remaining line reads well.
            if (end->steps != steps) return damaged(N_("damaged at line {1}: the steps do not add up"));
            // Taking over at the very last step is allowed, later is not.
            if (run.start && run.start->takenAt > steps)
                return damaged(N_("damaged at line {1}: taken over after the end"));
            run.end = *end;
            ended = true;
        } else {
            return damaged(where);
        }
    }
    if (lines.number() == 0) return refuse(notRecording);
    // A file cut exactly at a line break has only whole lines, so the missing end is what gives it
    // away.
    if (!ended) return refuse(cutShort);
    return {std::move(run), phrase()};
}

std::optional<int> recordedDifficulty(std::istream& stream) {
    std::string text(kLongestHeader, '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file shorter than the header limit leaves the stream in a failed state; gcount still tells
    // how many bytes arrived, and the rest of the buffer is dropped.
    text.resize(static_cast<std::size_t>(stream.gcount()));
    // The first line names the format; the sixth, in every format, the difficulty.
    constexpr std::size_t kDifficultyLine = 6;
    std::size_t start = 0;
    for (std::size_t lineNumber = 1; lineNumber <= kDifficultyLine; ++lineNumber) {
        const std::size_t end = text.find('\n', start);
        // A line without its break may continue beyond the bytes read, so it is not trusted to be
        // whole.
        if (end == std::string::npos) return std::nullopt;
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        if (lineNumber == 1 &&
            (line.rfind(kFirstWords, 0) != 0 || !versionNamed(line, kFirstWords, 1, kRecordingFormat, 1)))
            return std::nullopt;
        // The lines between the first and the sixth are stepped over unread, so a recording of
        // another game version still gives its difficulty.
        if (lineNumber < kDifficultyLine) continue;
        const std::vector<std::string> fields = fieldsOf(line);
        if (fields.size() != 2 || fields[0] != "difficulty") return std::nullopt;
        const auto difficulty = number(fields[1], 0, 3);
        if (!difficulty) return std::nullopt;
        return static_cast<int>(*difficulty);
    }
    return std::nullopt;
}

std::optional<int> recordedDifficulty(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return recordedDifficulty(file);
}

std::optional<recordedEnd> recordedEnding(std::istream& stream) {
    stream.seekg(0, std::ios::end);
    const std::streamoff size = stream.tellg();
    // Covers an empty file and also a stream that cannot seek, for which tellg gives -1.
    if (size <= 0) return std::nullopt;
    // Only the tail is read, however long the run; a file shorter than the limit is read from its
    // start.
    const std::streamoff from = std::max<std::streamoff>(0, size - static_cast<std::streamoff>(kLongestEnding));
    stream.seekg(from);
    std::string text(static_cast<std::size_t>(size - from), '\0');
    stream.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(stream.gcount()));
    // The last line, which ends the file with its line break.
    if (text.empty() || text.back() != '\n') return std::nullopt;
    text.pop_back();
    // With the final break removed, the last one left stands just before the end line.
    const std::size_t start = text.rfind('\n');
    if (start == std::string::npos && from > 0) return std::nullopt;  // longer than any end line
    const std::string line = start == std::string::npos ? text : text.substr(start + 1);
    // Only the form of this line is tested. Its steps are not held against the frames, as
    // readRecording does.
    return endOf(fieldsOf(line, 8));
}

std::optional<recordedEnd> recordedEnding(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return recordedEnding(file);
}

recordingReading loadRecording(const std::string& path, const std::string& version) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return {std::nullopt, phrase(N_("cannot be opened"))};
    return readRecording(file, version);
}

std::string writeRecording(const recording& run) {
    // A run is written in the format it was recorded in: a new one in the newest, a run of format
    // 1 (read back, say) as it was, since its keys mean nothing in the newest.
    const int format = run.format == 1 ? 1 : kRecordingFormat;
    // playName derives a board name from this text, so equal runs must give equal text; a change
    // of form here changes the text that kept runs are named by.
    std::ostringstream text;
    text << kFirstWords << format << '\n'
         << "version " << run.version << '\n'
         << "seed " << run.seed << '\n'
         << "screen " << run.screenWidth << ' ' << run.screenHeight << '\n'
         << "window " << run.windowWidth << ' ' << run.windowHeight << '\n'
         << "difficulty " << run.difficulty << '\n';
    // Format 1 has no lines for the controls, so they are left out for such a run, as are the
    // loops, the notes and the cut line further down.
    if (format >= 2) {
        text << "fire " << (run.controls.fire == fireMode::hold ? "hold" : "tap") << '\n';
        // The count is clamped to 0 to 4, the range readHeader accepts; a value outside it would
        // make the file unreadable.
        if (run.controls.introductions == introductionMode::full)
            text << "introductions full\n";
        else
            text << "introductions skippable " << std::clamp(run.controls.introductionsSeen, 0, kLastIntroduction)
                 << '\n';
    }
    // Must follow the header at once, as readRecording accepts a start on that line alone.
    if (run.start) {
        text << "start ";
        // Loop 1 is left out because readStart takes only 2 and up; in the same way a takenAt of 0
        // writes nothing.
        if (run.start->loop > 1) text << "loop " << run.start->loop << ' ';
        text << (run.start->wave == kBossWave ? "boss" : "wave " + std::to_string(run.start->wave));
        if (run.start->takenAt > 0) text << " taken " << run.start->takenAt;
        text << '\n';
    }
    if (format >= 2 && run.controls.loops == loopMode::on) text << "loops on\n";
    if (format >= 2) {
        // Day, played, player: readNote refuses them in any other order.
        if (!run.day.empty()) text << "day " << run.day << '\n';
        if (!run.played.empty()) text << "played " << run.played << '\n';
        if (!run.player.empty()) text << "player " << run.player << '\n';
    }
    long long steps = 0;
    // The next check to write. It lives outside the frame loop, so each check is written once, and
    // the checks must be sorted by step.
    std::size_t check = 0;
    for (const recordedFrame& frame : run.frames) {
        text << "f " << frame.steps;
        if (frame.repeat > 1) text << '*' << frame.repeat;
        for (const recordedKey& key : frame.keys) {
            text << ' ';
            writeEvent(text, key);
        }
        if (!frame.fireReadings.empty()) text << " F" << frame.fireReadings;
        for (std::size_t i = 0; i < frame.voiceChanges.size(); ++i)
            text << (i == 0 ? " V" : ".") << frame.voiceChanges[i];
        text << '\n';
        steps += static_cast<long long>(frame.steps) * frame.repeat;
        // Writes the checks this frame has reached: after "f 2*30" the total is 60, so checks at
        // 50 and 60 follow it and one at 61 waits for the next frame. A check beyond the last step
        // is not written.
        for (; check < run.checks.size() && run.checks[check].step <= steps; ++check)
            text << "c " << run.checks[check].step << ' ' << hex(run.checks[check].digest) << '\n';
    }
    if (format >= 2) {
        text << "cut";
        // The line is written even when nothing was cut, because from format 2 on the reader
        // refuses an end without it.
        if (run.introductionsCut.empty()) text << " none";
        for (const int introduction : run.introductionsCut) text << ' ' << introduction;
        text << '\n';
    }
    text << "end " << run.end.how << ' ' << run.end.score << ' ' << run.end.wave << ' ' << run.end.lives << ' '
         << run.end.steps;
    // The end line carries the run's own step count, not the total added up here, and the reader
    // compares the two. The loop is named from 2 on, as endOf expects.
    if (run.end.loop > 1) text << " loop " << run.end.loop;
    text << '\n';
    return text.str();
}

}  // namespace korvane
