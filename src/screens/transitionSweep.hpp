#pragma once
// The sweep the menu, options and info screens play as they open. A screen derives from it and
// loads the sound in its constructor, at the volume its settings give.

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

namespace korvane {

struct transitionSweep {
    // When the file cannot be read, "Could not load transition.wav." goes to the error stream
    // and the sweep stays silent.
    void loadTransition(float volume);

    sf::SoundBuffer m_transitionBuffer;
    sf::Sound m_transitionSound;
};

}  // namespace korvane
