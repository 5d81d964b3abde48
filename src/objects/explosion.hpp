#pragma once
// The explosion that every hit test shows: one sprite and one animator, owned by the level and
// started wherever a shot lands.

#include "thor/Animations/Animator.hpp"

#include <SFML/Audio/Sound.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/System/Vector2.hpp>

#include <string>

namespace korvane {

using spriteAnimator = thor::Animator<sf::Sprite, std::string>;

// The name under which the level registers the explosion's frames.
inline const std::string kExplosionAnimation = "explode";

// Places the explosion at `at`, plays `buffer` on `sound` and plays `animationId` once from its
// beginning. The first frame is applied at once, so the frame drawn before the next step shows
// the start of the explosion, not the whole strip or the end of the previous one.
void startExplosion(sf::Sprite& explosion, sf::Vector2f at, sf::Sound& sound, const sf::SoundBuffer& buffer,
                    spriteAnimator& animator, const std::string& animationId);

}  // namespace korvane
