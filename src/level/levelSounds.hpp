#pragma once
// The level's sounds and music: the looping beep, the theme, the shots, explosions and hits,
// the pause and the boss's drone. Effects play at the effects volume, the theme at the music
// volume.

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>

namespace korvane {

class levelSounds {
public:
    // Loaded in three goes, in the order the level sets itself up: the play's sounds first
    // (the beep starts looping at once), the boss's drone with the boss, the pause sound last.
    void load(int volume, int effects);
    void loadBossDrone(int effects);
    void loadPause(int effects);

    // The music starts with the first frame and resumes on the first frame after a pause.
    void playMusicWhileRunning(bool paused);
    void playPause() { m_pauseSound.play(); }
    void playBossDrone() { m_bossDroneSound.play(); }
    // Until the next loop's boss.
    void stopBossDrone() { m_bossDroneSound.stop(); }

    // What the hit tests play on.
    sf::Sound& shot() { return m_shotSound; }
    sf::Sound& hit() { return m_hitSound; }
    const sf::SoundBuffer& explosionBuffer() const { return m_explosionBuffer; }
    const sf::SoundBuffer& hitBuffer() const { return m_hitBuffer; }

    const sf::Sound& beep() const { return m_beepSound; }
    const sf::Sound& shot() const { return m_shotSound; }
    const sf::Sound& hit() const { return m_hitSound; }
    const sf::Sound& pause() const { return m_pauseSound; }
    const sf::Sound& bossDrone() const { return m_bossDroneSound; }
    const sf::Music& music() const { return m_music; }
    int framesSinceMusicStarted() const { return m_renderCount; }

private:
    // Buffers before the sounds that play them.
    sf::SoundBuffer m_beepBuffer;
    sf::SoundBuffer m_shotBuffer;
    sf::SoundBuffer m_explosionBuffer;
    sf::SoundBuffer m_hitBuffer;
    sf::SoundBuffer m_pauseBuffer;
    sf::SoundBuffer m_bossDroneBuffer;
    sf::Sound m_beepSound;
    sf::Sound m_shotSound;
    sf::Sound m_hitSound;
    sf::Sound m_pauseSound;
    sf::Sound m_bossDroneSound;
    sf::Music m_music;
    int m_renderCount = 0;  // frames drawn since the music last started
};

}  // namespace korvane
