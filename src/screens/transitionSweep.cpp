/*
 * Readies the sweep without playing it; the deriving screen starts it later.
 */
#include "screens/transitionSweep.hpp"

#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"

namespace korvane {

void transitionSweep::loadTransition(float volume) {
    if (!m_transitionBuffer.loadFromFile(assets::transitionSound.path)) reportError("Could not load transition.wav.");
    m_transitionSound.setBuffer(m_transitionBuffer);
    // SFML's scale: 0 is mute, 100 full volume.
    m_transitionSound.setVolume(volume);
}

}  // namespace korvane
