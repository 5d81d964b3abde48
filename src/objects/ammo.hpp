#pragma once
// Every projectile of the game: the player's shots, the enemies' shots, the boss's shots and
// missiles. A projectile moves itself when its owner updates it; owners keep them by value in
// lists and erase them when they hit or leave the screen.

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <memory>

namespace korvane {

class ammo : public sf::Sprite {
public:
    // Kinds 0..5 rise (the player's shot), 6..9 fall (enemy and boss shots), 10 is the boss's
    // missile; any other kind is an untextured sprite that never moves.
    ammo(int kind, sf::Vector2f position, float scale);

    // A copy shares the pictures, so the source may be destroyed.

    // Moves once by kind: shots by 400 px/s times the scale (a falling shot times its pace, along
    // its heading); a missile by an accelerating step per call that grows with the time passed in
    // and is capped at 20 px.
    void update(sf::Time dt);

    float m_step = 0.f;  // the missile's last move in pixels
    int m_kind = 0;
    // In load order: shot, fireshot, slimeshot, spiralshot, laser, missile; shared by every
    // shot (null where a picture could not be loaded).
    std::array<std::shared_ptr<const sf::Texture>, 6> m_textures;
    float m_scale = 1.f;
    // A falling shot's speed, as a share of the design's, and the way it falls (a unit vector;
    // straight down unless aimed).
    float m_pace = 1.f;
    sf::Vector2f m_heading{0.f, 1.f};
};

}  // namespace korvane
