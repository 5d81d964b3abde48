/*
 * Runs one tape in two modes: recording gathers each frame's input, steps and readings and appends
 * them to the run, while playing hands the same things back from the run through cursors. Both
 * modes count steps and fold the play's state into one digest, noted at intervals when recording
 * and compared when playing. A recording frame takes its events and steps before it is ended, and
 * finishing comes last. A playing tape needs a successful move to the next frame before its clock
 * or voice is read. Taking over turns a playing tape into a recording one in the middle of its
 * run.
 */
#include "level/levelTape.hpp"

#include <cstring>
#include <utility>

namespace korvane {

namespace {

// Both fire-clock rules (a press within this of the last one is a bounce, a press fires in the
// steps this close after it) compare with a hundredth of a second, so the reading's side of it
// is all a replay needs.
const sf::Time kFireRule = sf::seconds(0.01f);

// Time counts whole microseconds, so the test for equality is exact: 4 ms gives 'b', 10 ms 'e' and
// 200 ms 'a'.
char fireClass(sf::Time reading) {
    if (reading < kFireRule) return 'b';
    return reading == kFireRule ? 'e' : 'a';
}

// Zero and one second merely stand for their side of the rule; the reading first taken is not
// restored.
sf::Time fireReadingOf(char reading) {
    if (reading == 'b') return sf::Time::Zero;
    return reading == 'e' ? kFireRule : sf::seconds(1.f);
}

}  // namespace

// Takes the lowest byte first by shifting, so the result does not depend on the machine's byte
// order. The product wraps at 64 bits, and the same values in another order give another digest.
std::uint64_t foldDigest(std::uint64_t digest, std::uint64_t value) {
    for (int i = 0; i < 8; ++i, value >>= 8) {
        digest ^= value & 0xFF;
        digest *= 1099511628211ull;
    }
    return digest;
}

levelTape levelTape::recorder(std::uint32_t seed, const std::string& version, tapeStandIns world) {
    levelTape tape;
    tape.m_world = world;
    tape.m_run.seed = seed;
    tape.m_run.version = version;
    tape.m_digest = kDigestStart;
    return tape;
}

levelTape levelTape::player(recording run) {
    levelTape tape;
    tape.m_run = std::move(run);
    tape.m_playing = true;
    tape.m_digest = kDigestStart;
    return tape;
}

void levelTape::begin(int difficulty, const controlSettings& controls, unsigned screenWidth, unsigned screenHeight,
                      unsigned windowWidth, unsigned windowHeight) {
    if (m_playing) return;
    m_run.difficulty = difficulty;
    m_run.controls = controls;
    m_run.screenWidth = screenWidth;
    m_run.screenHeight = screenHeight;
    m_run.windowWidth = windowWidth;
    m_run.windowHeight = windowHeight;
}

void levelTape::startsAt(const recordedStart& start) {
    if (!m_playing) m_run.start = start;
}

// Cuts the run back to what has been played, then switches to recording. The step count, the
// digest and the voice's state carry on, so later checks continue the same sequence.
void levelTape::takeOver() {
    if (!m_playing) return;
    // The frames played, the last one as many times as it has been.
    std::vector<recordedFrame>& frames = m_run.frames;
    if (!m_started) {
        frames.clear();
    } else if (m_frameIndex < frames.size()) {
        // Repeats are counted from zero: a frame recorded with repeat 5 and now in its third
        // showing has a count of 2 and is kept with repeat 3. Past the last frame nothing needs
        // cutting.
        frames.resize(m_frameIndex + 1);
        frames.back().repeat = m_frameRepeat + 1;
    }
    if (m_run.format == 1) {
        // Format 1 kept the keys, which the level read as the default keys read them: the frames
        // played are kept as those actions, so that the whole run is a recording of the newest
        // format, as is every run the player plays.
        static const controlBindings kDefaults;
        actionReader reader(kDefaults);
        for (recordedFrame& frame : frames) {
            std::vector<recordedKey> asked;
            for (const recordedKey& key : frame.keys) {
                // Closing the window is no action, so it is kept as it stands; keys that asked for
                // nothing are dropped.
                if (key.kind == 'x') {
                    asked.push_back(key);
                } else if (const std::optional<recordedKey> actions = recordedActionsOf(reader.read(eventOf(key)))) {
                    asked.push_back(*actions);
                }
            }
            frame.keys = std::move(asked);
        }
        m_run.format = kRecordingFormat;
    }
    // Checks beyond the present step belong to the part cut off, and would mix with those the new
    // recording adds.
    std::vector<recordedCheck>& checks = m_run.checks;
    while (!checks.empty() && checks.back().step > m_steps) checks.pop_back();
    // A run that was already practice keeps its starting wave; any other counts from wave 1.
    m_run.start = recordedStart{m_run.start ? m_run.start->wave : 1, m_steps};
    // From here on the run is the player's own practice: no longer a friend's, nor a day's.
    m_run.day.clear();
    m_run.played.clear();
    m_run.player.clear();
    m_playing = false;
    startFrame();
}

void levelTape::took(const actionSet& actions) {
    if (m_playing) return;
    if (const std::optional<recordedKey> kept = recordedActionsOf(actions)) m_frame.keys.push_back(*kept);
}

void levelTape::tookClose() {
    if (!m_playing) m_frame.keys.push_back(recordedKey{'x'});
}

void levelTape::cutShort(int introduction) {
    if (!m_playing) m_run.introductionsCut.push_back(introduction);
}

// Packs the presses into the bits of code and the releases into those of detail, one bit for each
// action: an action of value 2 that is pressed sets code to 4. Changing the actions' values would
// change what stored recordings mean.
std::optional<recordedKey> recordedActionsOf(const actionSet& actions) {
    recordedKey kept{'a'};
    for (const recordedAction& recorded : kRecordedActions) {
        const int bit = 1 << static_cast<unsigned>(recorded.what);
        if (actions.pressed(recorded.what)) kept.code |= bit;
        if (actions.released(recorded.what)) kept.detail |= bit;
    }
    if (kept.code == 0 && kept.detail == 0) return std::nullopt;
    return kept;
}

// The reverse of recordedActionsOf. It does not look at the kind, so the key must be one that
// holds actions.
actionSet levelTape::actionsOf(const recordedKey& key) {
    actionSet actions;
    for (const recordedAction& recorded : kRecordedActions) {
        const int bit = 1 << static_cast<unsigned>(recorded.what);
        if ((key.code & bit) != 0) actions.press(recorded.what);
        if ((key.detail & bit) != 0) actions.release(recorded.what);
    }
    return actions;
}

void levelTape::stepped(std::uint64_t stateDigest) {
    ++m_steps;
    if (!m_playing) ++m_frame.steps;
    m_digest = foldDigest(m_digest, stateDigest);
    if (m_steps % kCheckEvery != 0) return;
    if (!m_playing) {
        m_run.checks.push_back({m_steps, m_digest});
        return;
    }
    while (m_nextCheck < m_run.checks.size() && m_run.checks[m_nextCheck].step < m_steps) ++m_nextCheck;
    // Only the first mismatch is kept, since the digest carries a difference on into later checks.
    // A step without a recorded check passes uncompared.
    if (m_nextCheck < m_run.checks.size() && m_run.checks[m_nextCheck].step == m_steps &&
        m_run.checks[m_nextCheck].digest != m_digest && !m_firstDifference)
        m_firstDifference = m_steps;
}

// Trailing 'a' readings are dropped because playing reads a missing one as 'a': "baa" is stored as
// "b". This comes before the comparison, so that such readings don't keep like frames apart.
void levelTape::frameEnded() {
    if (m_playing) return;
    while (!m_frame.fireReadings.empty() && m_frame.fireReadings.back() == 'a') m_frame.fireReadings.pop_back();
    std::vector<recordedFrame>& frames = m_run.frames;
    // Frames alike, with nothing but their steps, are written once with a count.
    if (m_frame.plain() && !frames.empty() && frames.back().plain() && frames.back().steps == m_frame.steps)
        ++frames.back().repeat;
    else
        frames.push_back(m_frame);
    startFrame();
}

// The voice's stopped state is left alone: changes are stored as flips, so it must last from one
// frame to the next.
void levelTape::startFrame() {
    m_frame = recordedFrame{};
    m_fireReading = 0;
    m_voiceReading = 0;
    m_voiceChange = 0;
}

sf::Time levelTape::restart() {
    if (m_playing) return sf::Time::Zero;
    return m_world.fireClock ? m_world.fireClock->restart() : m_wallClock.restart();
}

// Each call uses up one reading, so a replay must ask as often and in the same order as the
// recorded run did. While recording, the caller gets the true time and only its class is stored.
sf::Time levelTape::getElapsedTime() const {
    if (m_playing) {
        const std::string& readings = frame().fireReadings;
        const char reading = m_fireReading < readings.size() ? readings[m_fireReading] : 'a';
        ++m_fireReading;
        return fireReadingOf(reading);
    }
    const sf::Time reading = m_world.fireClock ? m_world.fireClock->getElapsedTime() : m_wallClock.getElapsedTime();
    m_frame.fireReadings += fireClass(reading);
    return reading;
}

// Stores the numbers of the readings at which the answer flips, counted anew each frame. With the
// voice stopped and a change at 3, readings 0 to 2 answer stopped and those from 3 on answer
// playing. A replay ignores the sound it is given.
bool levelTape::stopped(bool soundStopped) {
    if (m_playing) {
        const std::vector<int>& changes = frame().voiceChanges;
        if (m_voiceChange < changes.size() && changes[m_voiceChange] == m_voiceReading) {
            m_voiceStopped = !m_voiceStopped;
            ++m_voiceChange;
        }
        ++m_voiceReading;
        return m_voiceStopped;
    }
    if (m_world.voice) soundStopped = m_world.voice->stopped(soundStopped);
    if (soundStopped != m_voiceStopped) m_frame.voiceChanges.push_back(m_voiceReading);
    m_voiceStopped = soundStopped;
    ++m_voiceReading;
    return soundStopped;
}

// Ends the open frame only if it holds something or the run has no frame yet, so no empty one is
// added behind a frame already ended. The step count in the end passed in is replaced by the
// tape's own.
recording levelTape::finish(const recordedEnd& end) {
    // The frame the level ended in has not ended by itself.
    if (!m_frame.plain() || m_frame.steps > 0 || m_run.frames.empty()) frameEnded();
    m_run.end = end;
    m_run.end.steps = m_steps;
    return m_run;
}

// With repeat 3, the first call starts the frame, the next two show it again and the fourth moves
// on. After false the index is past the last frame, so frame() must not be called.
bool levelTape::nextFrame() {
    if (m_started && ++m_frameRepeat < frame().repeat) {
        startFrame();
        return true;
    }
    if (m_started) ++m_frameIndex;
    m_started = true;
    m_frameRepeat = 0;
    startFrame();
    return m_frameIndex < m_run.frames.size();
}

sf::Event levelTape::eventOf(const recordedKey& key) {
    sf::Event event{};
    // Means a pad only for the joystick kinds; for a key the same field holds the key code.
    const auto pad = static_cast<unsigned>(key.code);
    switch (key.kind) {
        case 'p':
        case 'r':
            event.type = key.kind == 'p' ? sf::Event::KeyPressed : sf::Event::KeyReleased;
            event.key.code = static_cast<sf::Keyboard::Key>(key.code);
            break;
        case 'j':
        case 'k':
            event.type = key.kind == 'j' ? sf::Event::JoystickButtonPressed : sf::Event::JoystickButtonReleased;
            event.joystickButton.joystickId = pad;
            event.joystickButton.button = static_cast<unsigned>(key.detail);
            break;
        case 'm':
            event.type = sf::Event::JoystickMoved;
            event.joystickMove.joystickId = pad;
            event.joystickMove.axis = static_cast<sf::Joystick::Axis>(key.detail);
            // Copies the stored bits instead of converting a number, so the axis position comes
            // back exactly.
            std::memcpy(&event.joystickMove.position, &key.value, sizeof key.value);
            break;
        case 'n':
        case 'o':
            event.type = key.kind == 'n' ? sf::Event::JoystickConnected : sf::Event::JoystickDisconnected;
            event.joystickConnect.joystickId = pad;
            break;
        case 'l': event.type = sf::Event::LostFocus; break;
        // Takes 'x' and every kind not named above, so a key that holds actions would read as
        // closing the window.
        default: event.type = sf::Event::Closed; break;
    }
    return event;
}

}  // namespace korvane
