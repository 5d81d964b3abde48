/*
 * Runs the level without the game's own loop, either from events and step counts a caller supplies
 * or from the frames of an earlier recording. Both paths feed input first, then fixed steps, then
 * the frame's end, and share one flag that stops everything once the level reports it is over. The
 * tape the level writes to belongs to the same object, so finishing the run turns that tape and
 * the level's outcome into a recording. The level reads its difficulty from the options file in
 * the working folder, so that must be written before a drive is built.
 */
#include "levelDrive.hpp"

#include "app/commandLine.hpp"
#include "app/settings.hpp"
#include "base/frameLoop.hpp"
#include "base/platform.hpp"
#include "level/tapePlayback.hpp"

#include <SFML/Audio/Listener.hpp>

#include <SFML/Audio/SoundBuffer.hpp>

#include <cmath>
#include <random>

namespace korvane::tools {

bool steppedVoice::stopped(bool /*soundStopped*/) {
    // The boss starts its taunt in the step its count is 1, just before asking.
    if (m_boss && m_boss->m_voiceCount == 1 && m_boss->m_voice.getBuffer()) {
        const float length = m_boss->m_voice.getBuffer()->getDuration().asSeconds();
        // Rounded up, so a part step counts whole: a sound of 2.5 steps sets 3, this call returns
        // false, and the next three return false, false, true.
        m_stepsLeft = static_cast<int>(std::ceil(length / kTimePerFrame.asSeconds()));
    } else if (m_stepsLeft > 0) {
        --m_stepsLeft;
    }
    return m_stepsLeft == 0;
}

sf::Event keyEvent(sf::Keyboard::Key key, bool pressed) {
    sf::Event event{};
    event.type = pressed ? sf::Event::KeyPressed : sf::Event::KeyReleased;
    event.key.code = key;
    return event;
}

std::filesystem::path makeRunFolder(const std::filesystem::path& gameDir, const std::string& prefix, int difficulty) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / (prefix + std::to_string(std::random_device{}()));
    fs::create_directories(folder);
    // The links keep the path as given, so a relative `gameDir` would be resolved from inside the
    // run folder.
    for (const char* assets : {"img", "sound", "fonts"})
        fs::create_directory_symlink(gameDir / assets, folder / assets);
    // Must come before the options are written, or they would land in the previous working folder.
    fs::current_path(folder);
    setDifficulty(difficulty);
    return folder;
}

void setDifficulty(int difficulty) { opstruct::saveOptions(opstruct{0, 0, difficulty}, kOptionsPath.c_str()); }

levelDrive::levelDrive(sf::RenderWindow& window, std::uint32_t seed, tapeStandIns world, bool unseen,
                       const controlSettings& controls)
    : m_window(window),
      m_tape(levelTape::recorder(seed, gameVersion(), world)),
      m_level(window, nullptr, &m_tape, controls) {
    if (unseen) m_level.playUnseen();
    m_started = m_level.start(window);
}

bool levelDrive::frame(const std::vector<sf::Event>& events, int steps, const hookWatch& watch) {
    for (const sf::Event& event : events) {
        // The event that ends the level drops the events after it, and the steps and the frame's
        // end are skipped too.
        if (!m_goesOn) break;
        m_goesOn = m_level.handleEvent(m_window, event);
        if (watch) watch(levelHook::event);
    }
    for (int i = 0; i < steps && m_goesOn; ++i) {
        m_goesOn = m_level.step(m_window, kTimePerFrame);
        if (watch) watch(levelHook::step);
    }
    if (m_goesOn) m_level.endSteps(m_window);
    return m_goesOn;
}

bool levelDrive::replayFrame(const recordedFrame& recorded, int format) {
    for (const recordedKey& key : recorded.keys) {
        if (!m_goesOn) break;
        m_goesOn = format == 1 ? m_level.handleEvent(m_window, levelTape::eventOf(key)) : m_level.takeRecorded(key);
    }
    for (int i = 0; i < recorded.steps && m_goesOn; ++i) m_goesOn = m_level.step(m_window, kTimePerFrame);
    if (m_goesOn) m_level.endSteps(m_window);
    return m_goesOn;
}

recordedEnd levelDrive::end() const { return endOfRun(m_level.outcome(), levelScreen::result, m_tape.steps()); }

recording levelDrive::finish() { return m_tape.finish(end()); }

std::optional<recording> recordAgain(const recording& run, sf::RenderWindow& given) {
    overrideDesktopMode(sf::VideoMode(run.screenWidth, run.screenHeight));
    std::optional<sf::RenderWindow> own;
    if (given.getSize() != sf::Vector2u(run.windowWidth, run.windowHeight)) {
        own.emplace(sf::VideoMode(run.windowWidth, run.windowHeight), "Korvane replay", sf::Style::None);
        own->setVisible(false);
    }
    sf::RenderWindow& window = own ? *own : given;
    // A recording level takes its difficulty from the options, as the game does.
    setDifficulty(run.difficulty);
    // Declared before the drive, which holds pointers to it, so that it is destroyed after it.
    levelTape replay = levelTape::player(run);
    levelDrive drive(window, run.seed, {&replay, &replay}, true, run.controls);
    if (!drive.started()) return std::nullopt;
    // The volume is the whole process's, and is not restored on return.
    sf::Listener::setGlobalVolume(0.f);
    while (replay.nextFrame()) {
        if (!drive.replayFrame(replay.frame(), run.format)) break;
    }
    return drive.finish();
}

}  // namespace korvane::tools
