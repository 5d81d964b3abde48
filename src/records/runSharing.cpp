/*
 * Turns a recording into a card file: reads it, fills in a missing player and date, makes the card
 * and writes it under a name built from the same run. A failed read or write is told in the
 * result.
 */
#include "records/runSharing.hpp"

#include "files/atomicFile.hpp"
#include "language/translation.hpp"
#include "records/runCard.hpp"
#include "records/runKeeper.hpp"

#include <algorithm>

namespace korvane {

std::string cardFileName(const recording& run, const std::string& played) {
    std::string name = run.player.empty() ? "Someone" : run.player;
    std::replace(name.begin(), name.end(), ' ', '_');
    const std::string& when = run.played.empty() ? played : run.played;
    // The first ten characters are the day: "2026-12-15T20:41:07Z" gives "2026-12-15", and an
    // empty time gives "undated".
    const std::string day = when.size() >= 10 ? when.substr(0, 10) : "undated";
    return name + "-" + std::to_string(run.end.score) + "-" + day + std::string(kCardExtension);
}

sharedRun shareRecording(const std::filesystem::path& path, const std::string& name,
                         const std::filesystem::path& folder, const std::string& version) {
    sharedRun shared;
    recordingReading reading = loadRecording(path.string(), version);
    if (!reading.run) {
        shared.problem = phrase(N_("cannot share {1}: {2}"), {path.string(), reading.problem});
        return shared;
    }
    recording& run = *reading.run;
    if (run.player.empty()) run.player = name;
    if (run.played.empty()) run.played = recordingDate(path);
    // Comes after the gaps are filled, since the card is made from this text.
    shared.card = makeRunCard(writeRecording(run));
    shared.file = folder / cardFileName(run, run.played);
    // After a failed write the card line is still returned, beside the problem.
    if (const auto failure = replaceFileAtomically(shared.file, shared.card + "\n"))
        shared.problem = phrase(N_("could not write the card {1}: {2}"), {shared.file.string(), *failure});
    return shared;
}

}  // namespace korvane
