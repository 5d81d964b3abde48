#pragma once
// The boss: a face of twelve sprites around one rectangle, its eyes, the only place where it
// can be hurt. It sways, swings its mandibles, pulses its eyes, drips particles, taunts the
// player every ten seconds and fires volleys from its earrings, ear cannons and eyes. Below
// half health it turns enraged.

#include "effects/swingTimer.hpp"
#include "objects/ammo.hpp"
#include "objects/particle.hpp"
#include "objects/voiceCheck.hpp"
#include "thor/Animations/Animator.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/System/Time.hpp>

#include <array>
#include <cstddef>
#include <list>
#include <string>

namespace korvane {

class player;

class killer : public sf::Drawable, public sf::Transformable {
public:
    // The sprites, in drawing order. The cannons show the ear images.
    enum partId : std::size_t {
        face,
        helmet,
        leftEar,
        rightEar,
        leftCannon,
        rightCannon,
        leftTooth,
        rightTooth,
        leftMandible,
        rightMandible,
        leftEarring,
        rightEarring,
        partCount
    };

    // Health 100, calm, nothing loaded yet.
    killer();
    // The boss of a new loop, before setup assembles him again: `health` hit points, calm, with
    // none of his projectiles or particles left, his jaw shut, his volleys at `volleyPercent` of
    // the design's pace.
    void rearm(int health, int volleyPercent);
    // Its sprites and sound refer to its own textures and buffers.
    killer(const killer&) = delete;
    killer& operator=(const killer&) = delete;

    // Loads, scales and assembles the face above the top edge of the window.
    void setup(sf::RenderWindow& window, float scale);
    // Moves the sprites and the eyes (not the particles or projectiles).
    void moveParts(float dx, float dy);
    void pulseEyes(sf::Time dt);
    void animateMandibles(sf::Time dt, float scale);
    void move(sf::Time dt, float sx, float sy);
    // Enraged below half his full health (50), calm above; exactly half keeps the state.
    void refreshState();
    void updateVoice(sf::Time dt);

    // Appends one particle below the helmet, offset pixels to the right of its first quarter.
    void emitParticle(int offset);
    // Moves, fades and removes particles.
    void updateParticles(sf::Time dt, float scale);

    // Fires the volleys that are due and moves the boss's projectiles.
    void attack(sf::Time dt, float sx, float sy);
    // Tests the boss's projectiles against the ship: 0 no hit, 1 a shot hit, 3 a missile hit.
    int hitPlayer(sf::RenderWindow& window, player& ship, float sx, float sy, sf::Sprite& explosion, sf::Sound& sound,
                  const sf::SoundBuffer& explosionBuffer, thor::Animator<sf::Sprite, std::string>& animator,
                  const std::string& animationId);

    const sf::Sprite& part(partId id) const { return m_parts[id]; }

    // In load order: face, helmet, left ear, right ear, left earring, right earring,
    // left mandible, right mandible, left tooth, right tooth.
    std::array<sf::Texture, 10> m_partTextures;
    sf::Texture m_particleTexture;
    particle m_particlePrototype;
    std::list<particle> m_particles;
    std::array<sf::Sprite, partCount> m_parts;
    sf::RectangleShape m_eyes;
    int m_state = 0;  // 0 calm, 1 enraged
    int m_health = 100;
    int m_fullHealth = 100;     // what he starts the fight with
    int m_volleyPercent = 100;  // his volleys' pace, as a share of the design's
    float m_helmetWidth = 0.f;
    float m_helmetHeight = 0.f;
    swingTimer m_eyePulse;                          // its sign is +1 while the eyes brighten
    swingTimer m_sway{swingTimer::ends::atPeriod};  // its sign is the sway's direction
    swingTimer m_jaw;                               // its sign is +1 while the jaw opens
    std::list<ammo> m_shots;                        // from the earrings and the cannons
    std::list<ammo> m_missiles;                     // from the eyes
    sf::Time m_fireGate;                            // since the earring volley
    sf::Time m_spiralGate;                          // since the cannon volley
    sf::Time m_missileGate;                         // since the missile volley
    sf::Time m_halfCycle;
    sf::Time m_threeCycle;
    sf::Time m_missileClock;
    sf::Sound m_voice;
    sf::SoundBuffer m_laughBuffer;
    sf::SoundBuffer m_humanoidsBuffer;
    swingTimer m_taunt;  // its sign picks the taunt: +1 the laugh, -1 "destroy all humanoids"
    bool m_voiceFlipped = false;
    bool m_voiceStopped = false;
    int m_voiceCount = 0;
    voiceCheck* m_voiceCheck = nullptr;  // when set, stands between the sound and the boss

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
};

}  // namespace korvane
