#pragma once
// A short sound a screen plays on a cue (its opening sweep, a selection click), together with the
// buffer it plays from, so that the two are loaded, kept and dropped as one.

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

#include <string>

namespace korvane {

class soundCue {
public:
    soundCue() = default;
    soundCue(const std::string& path, const std::string& failure, float volume) { load(path, failure, volume); }
    soundCue(const soundCue&) = delete;
    soundCue& operator=(const soundCue&) = delete;

    // Loads the sound; when the file cannot be read, `failure` goes to the error stream and
    // the cue stays silent.
    void load(const std::string& path, const std::string& failure, float volume);

    void play() { m_sound.play(); }
    void stop() { m_sound.stop(); }
    void setVolume(float volume) { m_sound.setVolume(volume); }
    const sf::Sound& sound() const { return m_sound; }

private:
    sf::SoundBuffer m_buffer;
    sf::Sound m_sound;
};

}  // namespace korvane
