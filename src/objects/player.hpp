#pragma once
// The player's ship: its sprite, hit points, speed and state, and the shots it has fired.
// The level moves it, asks it to fire and applies damage; the ship never reads input.

#include "base/assetFiles.hpp"
#include "objects/ammo.hpp"
#include "objects/enemy.hpp"
#include "thor/Animations/Animator.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/Transformable.hpp>
#include <SFML/System/Time.hpp>

#include <list>
#include <string>
#include <vector>

namespace korvane {

class killer;

// The picture of a ship type (0 warrior, 1 hunter, 2 guard); nullptr for any other type.
const assets::assetFile* shipPicture(int type);

class player : public sf::Drawable, public sf::Transformable {
public:
    // An empty ship (no texture, zero statistics), for a member that is assigned later.
    player();
    // Type 0 warrior, 1 hunter, 2 guard; any other type is an empty ship.
    player(int type, float scale);

    // A copy shows its own texture.
    player(const player& other);
    player& operator=(const player& other);

    // These act on the ship sprite; the object's own transform stays the identity.
    void setPosition(float x, float y);
    void move(float vx, float vy, sf::Time dt);  // by (vx, vy) times dt in seconds
    sf::Vector2f getPosition() const;

    // The unscaled collision size of the type, (0, 0) for an unknown type.
    sf::Vector2f getSize() const;
    // 0 normal, 1 damaged, 3 destroyed.
    int getState() const;
    void takeDamage(int n);
    void heal(int n);

    // Launches a shot from the middle of the ship's top edge when requested and fewer than
    // two shots are in flight, and plays the sound.
    void fire(bool requested, float scale, sf::Sound& shotSound);
    // Recomputes the state from the health (known types only).
    void refreshState();
    // The state plus its consequences: colour, lasting slowdown, one recentring when destroyed.
    void updateState(sf::RenderWindow& window, sf::Time dt);
    void updateShots(sf::Time dt);

    // An enemy a shot destroyed: its kind and the middle of its box.
    struct wreck {
        int kind;
        sf::Vector2f middle;
    };
    // Tests the shots against a wave's enemies. Returns 0 no landing, 1..4 the kind of a
    // destroyed enemy (Agravu 1, Delsiriak 2, Gluorn 3, Rhiians 4), 5 a landing that left the
    // enemy alive; the last landing of the call decides. Every enemy destroyed is added to
    // `wrecks`, when given.
    int hitEnemies(sf::RenderWindow& window, std::list<enemy>& enemies, sf::Sprite& explosion, sf::Sound& sound,
                   const sf::SoundBuffer& explosionBuffer, const sf::SoundBuffer& hitBuffer,
                   thor::Animator<sf::Sprite, std::string>& animator, const std::string& animationId, float scale,
                   std::vector<wreck>* wrecks = nullptr);
    // Tests the shots against the boss's eyes; true when one landed (the boss loses 2 hit points).
    bool hitBoss(killer& boss, sf::Sprite& explosion, sf::Sound& sound, const sf::SoundBuffer& explosionBuffer,
                 thor::Animator<sf::Sprite, std::string>& animator, const std::string& animationId);

    int m_health = 0;
    int m_speed = 0;
    int m_baseHealth = 0;
    int m_baseSpeed = 0;
    bool m_recentred = false;
    sf::Sprite m_sprite;
    sf::Texture m_texture;
    int m_state = 0;
    int m_type = 0;
    std::list<ammo> m_shots;

private:
    void draw(sf::RenderTarget& target, sf::RenderStates states) const override;
};

}  // namespace korvane
