#pragma once
// Draws sprites in their own order, each run of neighbours that share a texture as one batch:
// the same two triangles each sprite would draw, with the same corners (worked out as the
// multimedia library works them out for a single sprite), so the picture is the same, with one
// draw call and one texture switch per run instead of per sprite. Forty ships of four kinds
// drawn row by row make four draws.

#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Vertex.hpp>

#include <vector>

namespace korvane {

// Appends the sprite's two triangles, placed by `parent` and then its own transform.
void appendSprite(const sf::Sprite& sprite, const sf::Transform& parent, std::vector<sf::Vertex>& triangles);

// `sprites`: any range of sf::Sprite or classes derived from it. `batch` is scratch space the
// caller keeps between frames so that no frame allocates.
template <class Sprites>
void drawSpriteRuns(sf::RenderTarget& target, const Sprites& sprites, const sf::RenderStates& states,
                    std::vector<sf::Vertex>& batch) {
    sf::RenderStates runStates = states;
    runStates.transform = sf::Transform::Identity;  // the corners are placed already
    const auto flush = [&] {
        if (!batch.empty()) target.draw(batch.data(), batch.size(), sf::Triangles, runStates);
        batch.clear();
    };
    batch.clear();
    for (const sf::Sprite& sprite : sprites) {
        const sf::Texture* texture = sprite.getTexture();
        if (!texture) continue;  // a sprite without its picture draws nothing
        if (texture != runStates.texture) {
            flush();
            runStates.texture = texture;
        }
        appendSprite(sprite, states.transform, batch);
    }
    flush();
}

}  // namespace korvane
