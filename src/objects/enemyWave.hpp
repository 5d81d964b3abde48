#pragma once
// One formation of alien ships with the shots they have fired. It sways, fires one shot at a
// time from a random ship and tests that shot against the player's ship.

#include "effects/swingTimer.hpp"
#include "objects/ammo.hpp"
#include "objects/enemy.hpp"
#include "thor/Animations/Animator.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/System/Time.hpp>

#include <list>
#include <random>
#include <string>
#include <vector>

namespace korvane {

class player;

class enemyWave : public sf::Drawable, public sf::Transformable {
public:
    enemyWave() = default;

    // Appends a formation: row 0 Rhiians, 1 Agravu, 2 Delsiriak, 3 Gluorn (rows beyond 3 are
    // empty), and marks the wave ready.
    void spawn(sf::RenderWindow& window, int rows, int columns, float scale);
    // Destroys every enemy and every shot.
    void clear();
    // Flaps the formation in place.
    void animate(sf::Time dt);
    // Once its fire pause (a second unless set) has passed and no shot is alive, a ship drawn from
    // `random` fires. Does nothing with an empty formation.
    void fire(sf::Time dt, float scale, std::mt19937& random);
    // How a harder loop fires: the pause between shots, and their speed as a share of the design's.
    void setPace(sf::Time firePause, float shotPace);
    // A destroyed enemy of `kind` leaves its shot at `from`, falling towards `towards` (straight
    // down should that lie above it).
    void leaveShot(int kind, sf::Vector2f from, sf::Vector2f towards, float scale);
    // Sways the formation, updates every enemy and moves the shots, the ones left behind too.
    void update(sf::Time dt, float scale);
    // Tests the wave's shot against the ship. Returns 0 no hit, else 1..4 by the shot's kind
    // (slime 1, fire 2, laser 3, spiral 4).
    int hitPlayer(sf::RenderWindow& window, player& ship, float scale, sf::Sprite& explosion, sf::Sound& sound,
                  const sf::SoundBuffer& explosionBuffer, thor::Animator<sf::Sprite, std::string>& animator,
                  const std::string& animationId);
    // The same for the shots destroyed enemies left: the first that hits, by its kind; those
    // gone below or beside the window are dropped.
    int hitPlayerByPartingShots(sf::RenderWindow& window, player& ship, float scale, sf::Sprite& explosion,
                                sf::Sound& sound, const sf::SoundBuffer& explosionBuffer,
                                thor::Animator<sf::Sprite, std::string>& animator, const std::string& animationId);

    // A shot a destroyed enemy left behind, and where it started: the enemy's middle.
    struct partingShot {
        ammo shot;
        sf::Vector2f from;
    };

    std::list<enemy> m_enemies;  // row by row, left to right
    bool m_ready = false;
    std::list<ammo> m_shots;
    swingTimer m_sway{swingTimer::ends::atPeriod};  // its sign is the sway's direction
    sf::Time m_fireTime;
    sf::Time m_firePause = sf::seconds(1.f);
    float m_shotPace = 1.f;
    std::list<partingShot> m_partingShots;
    int m_partingShotsLeft = 0;  // every shot destroyed enemies have left, ever

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;

    mutable std::vector<sf::Vertex> m_batch;  // the ships and shots as drawn, kept between frames
};

}  // namespace korvane
