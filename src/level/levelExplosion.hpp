#pragma once
// The one explosion every hit test shows: its picture, its nine frames and the animator that
// plays them.

#include "objects/explosion.hpp"
#include "thor/Animations/FrameAnimation.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Time.hpp>

namespace korvane {

class levelExplosion {
public:
    void setUp(float scale);
    // One step of the animation.
    void update(sf::Time dt);
    // Drawn only while it plays.
    void draw(sf::RenderTarget& target) const;

    // What a hit test starts the explosion with.
    sf::Sprite& sprite() { return m_sprite; }
    spriteAnimator& animator() { return m_animator; }

    const sf::Sprite& sprite() const { return m_sprite; }
    bool playing() const { return m_animator.isPlayingAnimation(); }

private:
    sf::Texture m_texture;
    sf::Sprite m_sprite;
    thor::FrameAnimation m_frames;
    spriteAnimator m_animator;
};

}  // namespace korvane
