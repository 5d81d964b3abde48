/*
 * Turns one sprite into six coloured, textured vertices appended to a shared list, so that
 * neighbouring sprites with one texture can go out in a single draw; nothing is drawn here.
 */
#include "objects/spriteRuns.hpp"

#include <cstdlib>

namespace korvane {

void appendSprite(const sf::Sprite& sprite, const sf::Transform& parent, std::vector<sf::Vertex>& triangles) {
    sf::Transform transform = parent;
    transform *= sprite.getTransform();
    const sf::IntRect rect = sprite.getTextureRect();
    const float width = static_cast<float>(std::abs(rect.width));
    const float height = static_cast<float>(std::abs(rect.height));
    const float left = static_cast<float>(rect.left);
    // The size is absolute but the texture edge keeps the sign: left 32 with width -32 gives a
    // quad 32 wide whose coordinates run from 32 to 0, a mirrored picture.
    const float right = left + static_cast<float>(rect.width);
    const float top = static_cast<float>(rect.top);
    const float bottom = top + static_cast<float>(rect.height);
    const sf::Color colour = sprite.getColor();
    // The sprite's strip: top left, bottom left, top right, bottom right.
    const sf::Vertex corners[4] = {
        {transform.transformPoint(0.f, 0.f), colour, {left, top}},
        {transform.transformPoint(0.f, height), colour, {left, bottom}},
        {transform.transformPoint(width, 0.f), colour, {right, top}},
        {transform.transformPoint(width, height), colour, {right, bottom}},
    };
    // The strip's two triangles, with its diagonal.
    for (const int i : {0, 1, 2, 2, 1, 3}) triangles.push_back(corners[i]);
}

}  // namespace korvane
