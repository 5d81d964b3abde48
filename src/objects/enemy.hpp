#pragma once
// One alien ship of a wave: an animated sprite with a kind, hit points and a state. The wave
// moves it and lets it shoot; the player's shots damage and remove it.

#include "thor/Animations/Animator.hpp"
#include "thor/Animations/FrameAnimation.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>
#include <string>

namespace korvane {

class enemy : public sf::Sprite {
public:
    // Kinds 0 Delsiriak, 1 Agravu, 2 Gluorn, 3 Rhiians.
    enemy(int kind, float scale);

    // A copy shares the texture (every ship of a kind shows the same one) and plays its own
    // animation, so the source may be destroyed.

    // The state stored by the last update: 0 normal, 1 damaged, 2 destroyed.
    int getState() const;
    // The unscaled collision size of the kind (also kept in m_size).
    sf::Vector2f getSize();
    // The same, without keeping it.
    sf::Vector2f collisionSize() const;
    // Lowers the hit points; the state follows at the next update.
    void takeHit(int n);
    // Tint, state, then one animation step.
    void update(sf::Time dt);
    // One animation step only.
    void animate(sf::Time dt);

    int m_hitPoints = 0;
    int m_kind = 0;
    int m_state = 0;
    sf::Vector2f m_size;
    std::shared_ptr<const sf::Texture> m_texture;  // shared by every ship of the kind
    thor::Animator<sf::Sprite, std::string> m_animator;
    thor::FrameAnimation m_flyAnimation;
    float m_scale = 1.f;
};

}  // namespace korvane
