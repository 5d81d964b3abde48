/*
 * Takes a run offered as card text through a chain of checks that ends at the first failure, with
 * a status telling which kind it was: the card is read, the recording in it parsed, its right to
 * be ranked tested, the run replayed without drawing and compared, and only then handed to the
 * board. The cheap checks stand before the replay, which steps through the run. The --add-run path
 * feeds this chain from a file, while sharing goes the other way, from a recording to a card.
 */
#include "app/friendRunCheck.hpp"

#include "app/commandLine.hpp"
#include "app/replayRunner.hpp"
#include "base/platform.hpp"
#include "files/textFile.hpp"
#include "files/userFolders.hpp"
#include "language/translation.hpp"
#include "records/dailyRun.hpp"
#include "records/friendRuns.hpp"
#include "records/playerName.hpp"
#include "records/recording.hpp"
#include "records/runCard.hpp"
#include "records/runCheck.hpp"
#include "records/runSharing.hpp"

#include <SFML/Audio/Listener.hpp>

#include <fstream>
#include <ostream>
#include <sstream>

namespace korvane {

namespace {

addRunVerdict refused(addRunStatus status, phrase why) {
    return {status, phrase(N_("Not kept: {1}"), {std::move(why)}), std::nullopt};
}

// The replay a check makes, leaving the game's screen size and sound as they were.
replayFindings replayToCheck(const recording& run) {
    // Read before the replay, because replayUnseen sets the global volume to 0 and leaves it
    // there, along with the recorded screen size.
    const float volume = sf::Listener::getGlobalVolume();
    const replayFindings found = replayUnseen(run);
    overrideDesktopMode(std::nullopt);
    sf::Listener::setGlobalVolume(volume);
    return found;
}

}  // namespace

addRunVerdict addFriendRun(std::string_view text, const boardFiles& friends, std::time_t now, std::ostream& err) {
    const cardReading card = readRunCard(text, gameVersion());
    if (!card.recording) return refused(kCardUnreadable, card.problem);
    std::istringstream stream(*card.recording);
    const recordingReading reading = readRecording(stream, gameVersion());
    if (!reading.run)
        return refused(kCardUnreadable, phrase(N_("the run on the card is damaged ({1})"), {reading.problem}));
    const recording& run = *reading.run;
    // One cutoff day serves both the check here and the board below, so both judge by the same day
    // even when the replay runs past midnight.
    const std::string oldestDay = oldestDayKept(utcDay(now));
    if (const auto why = unrankedBecause(run, oldestDay)) return refused(kRunNotKept, *why);

    // Without the game's pictures the replay would not play as the run did: no word on the run.
    if (const assets::assetFile* missing = firstMissingGameFile())
        return refused(
            kRunNotChecked,
            phrase(N_("it cannot be checked here: the game's file {1} is missing (run it in the game's folder)"),
                   {std::string(missing->path)}));
    const replayFindings found = replayToCheck(run);
    if (const auto why = replayDisagreement(run, found)) return refused(kRunNotBelieved, *why);
    if (found.outcome.practice) return refused(kRunNotKept, phrase(N_("a practice run is not ranked")));

    const boardRun entry = friendRunOf(run, found.outcome);
    const boardKeeping keeping = keepOnBoard(friends, entry, *card.recording, oldestDay, err);
    // A place of 0 or a problem from the board both count as not kept: place 3 with a problem
    // still gives kRunNotKept and no run, though keptLine words the verdict either way.
    const bool kept = keeping.place > 0 && !keeping.problem;
    return {kept ? kRunKept : kRunNotKept, keptLine(entry, keeping),
            kept ? std::optional<boardRun>(entry) : std::nullopt};
}

int addRunFromFile(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    // Opening alone is not enough, since a directory can open as a stream on some systems.
    if (!std::filesystem::is_regular_file(path, error) || !file) {
        out << refused(kCardUnreadable, phrase(N_("{1} cannot be opened"), {path.string()})).line << std::endl;
        return kCardUnreadable;
    }
    const addRunVerdict verdict =
        addFriendRun(readAtMost(file, kLargestCardFile), gameFriendFiles(), std::time(nullptr), err);
    out << verdict.line << std::endl;
    return verdict.status;
}

int shareRunFromFile(const std::filesystem::path& path, std::ostream& out, std::ostream& err) {
    // The login name stands in when no name is remembered.
    const std::string name = rememberedPlayerName(kPlayerNamePath, err).value_or(loginPlayerName());
    const sharedRun shared = shareRecording(path, name, playerFilesFolder(), gameVersion());
    if (shared.problem) {
        err << "korvane: " << *shared.problem << std::endl;
        return 2;
    }
    out << shared.file.string() << '\n' << shared.card << std::endl;
    return 0;
}

}  // namespace korvane
