/*
 * Cuts the picture into frames once, then each update advances the animator and applies its
 * current frame to the sprite.
 */
#include "level/levelExplosion.hpp"

#include "level/loadOrReport.hpp"
#include "objects/imageFiles.hpp"

namespace korvane {

void levelExplosion::setUp(float scale) {
    loadOrReport(m_texture, assets::explosionPicture);
    showTexture(m_sprite, m_texture);
    m_sprite.setScale(scale, scale);
    // Equal weights share the one second, so each frame lasts 1/9 s; the last starts at x = 24 * 8
    // = 192.
    for (int frame = 0; frame < 9; ++frame) m_frames.addFrame(1.f, sf::IntRect(24 * frame, 0, 24, 25));
    m_animator.addAnimation(kExplosionAnimation, m_frames, sf::seconds(1.f));
}

void levelExplosion::update(sf::Time dt) {
    m_animator.update(dt);
    m_animator.animate(m_sprite);
}

void levelExplosion::draw(sf::RenderTarget& target) const {
    // Asked first because getPlayingAnimation needs an animation in progress.
    if (m_animator.isPlayingAnimation() && m_animator.getPlayingAnimation() == kExplosionAnimation) {
        target.draw(m_sprite);
    }
}

}  // namespace korvane
