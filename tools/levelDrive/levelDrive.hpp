#pragma once
// The real level driven in-process as the game's frame loop drives it, by the tools that play
// it (the win recorder's bot, the random player): events, steps and each frame's end through the
// level's own hooks, every run recorded on the level's own tape.

#include "level/levelInvariants.hpp"
#include "level/levelScreen.hpp"
#include "level/levelTape.hpp"
#include "objects/killer.hpp"
#include "objects/voiceCheck.hpp"
#include "records/recording.hpp"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/Keyboard.hpp>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace korvane::tools {

// The boss's voice as the steps hear it: a taunt lasts its sound's length in steps from the step
// the boss starts it, whatever the sound device makes of a run played this fast.
class steppedVoice final : public voiceCheck {
public:
    void listenTo(const killer& boss) { m_boss = &boss; }
    bool stopped(bool soundStopped) override;

private:
    const killer* m_boss = nullptr;
    int m_stepsLeft = 0;
};

sf::Event keyEvent(sf::Keyboard::Key key, bool pressed);

// A run folder of its own under the temporary folder, named from `prefix`: the built game's
// assets linked in, made the working folder, with the options set to `difficulty`.
std::filesystem::path makeRunFolder(const std::filesystem::path& gameDir, const std::string& prefix, int difficulty);
// The options file of the working folder set to `difficulty`, read by the next level made.
void setDifficulty(int difficulty);

// One run of the level, recorded from `seed`.
class levelDrive {
public:
    // Called after each of the level's hooks, with which one it was.
    using hookWatch = std::function<void(levelHook)>;

    // With `unseen`, the steps leave out what only the picture shows, as a replay check does.
    levelDrive(sf::RenderWindow& window, std::uint32_t seed, tapeStandIns world = {}, bool unseen = false,
               const controlSettings& controls = {});

    // False when the level could not start.
    bool started() const { return m_started; }
    levelScreen& level() { return m_level; }
    const levelTape& tape() const { return m_tape; }

    // One frame as the frame loop runs it: `events`, then `steps` steps, then the frame's end,
    // with `watch` called after each event and each step. False once the level has ended.
    bool frame(const std::vector<sf::Event>& events, int steps, const hookWatch& watch = {});
    // One frame of a recording of `format`, fed as a replay feeds it.
    bool replayFrame(const recordedFrame& recorded, int format);

    // The run's end as a recording keeps it, and the recording ended so.
    recordedEnd end() const;
    recording finish();

private:
    sf::RenderWindow& m_window;
    levelTape m_tape;
    levelScreen m_level;
    bool m_started = false;
    bool m_goesOn = true;
};

// Plays `run` back from its file and records it again as it goes, the replay's tape standing in
// for the world; nullopt when the level cannot start. A run that replays as it was played gives
// back the same recording, byte for byte.
// `window` is used when it has the run's size, else a hidden one of that size.
std::optional<recording> recordAgain(const recording& run, sf::RenderWindow& window);

}  // namespace korvane::tools
