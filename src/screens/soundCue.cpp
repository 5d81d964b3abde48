/*
 * Fills the cue's buffer from a file, then binds the sound to it.
 */
#include "screens/soundCue.hpp"

#include "base/diagnostics.hpp"

namespace korvane {

void soundCue::load(const std::string& path, const std::string& failure, float volume) {
    if (!m_buffer.loadFromFile(path)) reportError(failure);
    // SFML stores a pointer here, not a copy.
    m_sound.setBuffer(m_buffer);
    m_sound.setVolume(volume);
}

}  // namespace korvane
