/*
 * Sets up the level's sounds in three steps and steers the theme from frame to frame. Volumes
 * arrive as whole-number settings and pass through audibleVolume before a sound gets them. The
 * theme is only opened by load; playMusicWhileRunning starts it later, with m_renderCount telling
 * a first running frame from the ones after it.
 */
#include "level/levelSounds.hpp"

#include "base/volume.hpp"
#include "level/loadOrReport.hpp"

namespace korvane {

void levelSounds::load(int volume, int effects) {
    const float effectsVolume = audibleVolume(static_cast<float>(effects));
    loadOrReport(m_beepBuffer, assets::menuMusic);
    m_beepSound.setBuffer(m_beepBuffer);
    m_beepSound.setVolume(effectsVolume);
    m_beepSound.setLoop(true);
    m_beepSound.play();

    if (!m_music.openFromFile(assets::themeMusic.path)) reportError("Could not load theme.ogg");
    m_music.setVolume(audibleVolume(static_cast<float>(volume)));
    m_music.setLoop(true);

    loadOrReport(m_shotBuffer, assets::shotSound);
    m_shotSound.setBuffer(m_shotBuffer);
    m_shotSound.setVolume(effectsVolume);
    loadOrReport(m_explosionBuffer, assets::explosionSound);
    loadOrReport(m_hitBuffer, assets::hitSound);
    // No buffer is attached here, because the hit picks it: explodeAt, for one, passes this sound
    // along with the explosion buffer.
    m_hitSound.setVolume(effectsVolume);
    m_renderCount = 0;
}

void levelSounds::loadBossDrone(int effects) {
    if (!m_bossDroneBuffer.loadFromFile(assets::bossDroneSound.path)) reportError("Could not load bossDrone.wav");
    m_bossDroneSound.setBuffer(m_bossDroneBuffer);
    m_bossDroneSound.setVolume(audibleVolume(static_cast<float>(effects)));
    m_bossDroneSound.setLoop(true);
}

void levelSounds::loadPause(int effects) {
    loadOrReport(m_pauseBuffer, assets::pauseSound);
    m_pauseSound.setBuffer(m_pauseBuffer);
    m_pauseSound.setVolume(audibleVolume(static_cast<float>(effects)));
    m_pauseSound.setLoop(false);
}

void levelSounds::playMusicWhileRunning(bool paused) {
    if (paused) {
        m_music.pause();
        // play() on music that is already playing starts it over, so only count 1 may call it;
        // clearing the count lets the next running frame resume.
        m_renderCount = 0;
    } else if (++m_renderCount == 1) {
        m_music.play();
    }
}

}  // namespace korvane
