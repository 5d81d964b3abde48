/*
 * Reuses the caller's sprite, sound and animator, so a second hit cuts short an explosion still
 * showing or sounding.
 */
#include "objects/explosion.hpp"

namespace korvane {

void startExplosion(sf::Sprite& explosion, sf::Vector2f at, sf::Sound& sound, const sf::SoundBuffer& buffer,
                    spriteAnimator& animator, const std::string& animationId) {
    explosion.setPosition(at);
    sound.setBuffer(buffer);
    sound.play();
    animator.playAnimation(animationId, false);
    animator.animate(explosion);
}

}  // namespace korvane
