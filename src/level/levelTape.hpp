#pragma once
// What stands between a level and the world outside its steps, so a run can be recorded and
// played again exactly: the seed of its random engine, the keys it took, the steps each frame
// ran, the fire clock's readings and what the boss's voice did. A recording tape notes them as
// the run goes; a playing tape gives them back from a recording, and checks that the replay
// keeps to the run.

#include "base/frameLoop.hpp"
#include "input/controlSettings.hpp"
#include "input/playerActions.hpp"
#include "objects/voiceCheck.hpp"
#include "records/recording.hpp"

#include <SFML/System/Time.hpp>
#include <SFML/Window/Event.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace korvane {

// What a recording tape reads in place of the world: a run played faster than real time keeps a
// clock of its steps and a voice that lasts its length in steps; a run recorded again from its
// replay reads the replay's tape. Null: the wall clock, the sound itself.
struct tapeStandIns {
    stepClock* fireClock = nullptr;
    voiceCheck* voice = nullptr;
};

class levelTape final : public stepClock, public voiceCheck {
public:
    // A tape that records a run starting from `seed`, for the program's `version`.
    static levelTape recorder(std::uint32_t seed, const std::string& version, tapeStandIns world = {});
    // A tape that plays `run` back.
    static levelTape player(recording run);

    bool playing() const { return m_playing; }
    std::uint32_t seed() const { return m_run.seed; }
    int difficulty() const { return m_run.difficulty; }
    const controlSettings& controls() const { return m_run.controls; }
    // What the run is played with: the difficulty, the controls, the screen and the window (kept
    // while recording; a replay plays with the recorded ones).
    void begin(int difficulty, const controlSettings& controls, unsigned screenWidth, unsigned screenHeight,
               unsigned windowWidth, unsigned windowHeight);
    const recording& run() const { return m_run; }
    // Where the run started, when it is practice (kept while recording; a replay starts there).
    void startsAt(const recordedStart& start);
    const std::optional<recordedStart>& start() const { return m_run.start; }

    // ---- the level's side ----
    // What an event the level took asked for: the actions the level acts on are kept, whichever
    // key or button asked for them; an event that asked for none of them leaves nothing.
    void took(const actionSet& actions);
    // The window was closed.
    void tookClose();
    // An introduction (1 to 3 a wave's, 4 the boss's) was cut short.
    void cutShort(int introduction);
    // After each step, with the digest of the play as it stands.
    void stepped(std::uint64_t stateDigest);
    // After the steps of a frame.
    void frameEnded();
    // The fire clock: the wall clock while recording, its recorded readings while playing.
    sf::Time restart() override;
    sf::Time getElapsedTime() const override;
    bool stopped(bool soundStopped) override;

    // ---- recording ----
    // The recording of the run, ended as the level ended.
    recording finish(const recordedEnd& end);

    // ---- playing ----
    // Starts the next recorded frame: false when none is left. Its keys, as events, and its
    // steps are for the player to feed the level.
    bool nextFrame();
    const recordedFrame& frame() const { return m_run.frames[m_frameIndex]; }
    // A recording of format 1 kept the keys and buttons: the event the level took.
    static sf::Event eventOf(const recordedKey& key);
    // A recording of format 2 keeps the actions: what the event asked for.
    static actionSet actionsOf(const recordedKey& key);
    // The first check the replay did not match: the step it was made at.
    std::optional<int> firstDifference() const { return m_firstDifference; }
    int steps() const { return m_steps; }
    // The player takes the run over after the frame played last: the tape records from there on,
    // its recording the frames played so far and what follows, a practice run taken at this step.
    void takeOver();

private:
    levelTape() = default;
    void startFrame();

    recording m_run;
    bool m_playing = false;
    systemClock m_wallClock;  // the fire clock while recording
    tapeStandIns m_world;

    // This frame: its keys, the fire clock's readings and the voice readings so far.
    // A reading of the fire clock is part of the record, though reading a clock changes nothing.
    mutable recordedFrame m_frame;
    mutable std::size_t m_fireReading = 0;
    int m_voiceReading = 0;
    std::size_t m_voiceChange = 0;
    bool m_voiceStopped = true;  // the voice starts stopped

    int m_steps = 0;
    std::uint64_t m_digest = 0;
    std::size_t m_nextCheck = 0;
    std::optional<int> m_firstDifference;

    // Playing: the frame being played and how many times it has been.
    std::size_t m_frameIndex = 0;
    int m_frameRepeat = 0;
    bool m_started = false;
};

// What a recording keeps of the actions an event asked for; nullopt when none the level acts on.
std::optional<recordedKey> recordedActionsOf(const actionSet& actions);

// Folds one value into a running digest (64-bit FNV-1a over its bytes).
std::uint64_t foldDigest(std::uint64_t digest, std::uint64_t value);
inline constexpr std::uint64_t kDigestStart = 14695981039346656037ull;

}  // namespace korvane
