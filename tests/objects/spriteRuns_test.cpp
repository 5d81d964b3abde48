#include "objects/spriteRuns.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <cstdlib>
#include <vector>

namespace korvane {
namespace {

// A picture whose every texel differs from its neighbours, with a translucent band, so that a
// misplaced texture coordinate or a flipped rectangle shows.
sf::Texture patterned(unsigned width, unsigned height, sf::Uint8 hue) {
    sf::Image image;
    image.create(width, height);
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            image.setPixel(x, y,
                           sf::Color(static_cast<sf::Uint8>(x * 13), static_cast<sf::Uint8>(y * 17), hue,
                                     y < height / 3 ? 120 : 255));
    sf::Texture texture;
    EXPECT_TRUE(texture.loadFromImage(image));
    return texture;
}

sf::Image render(const std::vector<sf::Sprite>& sprites, const sf::RenderStates& states, bool inRuns) {
    sf::RenderTexture target;
    EXPECT_TRUE(target.create(200, 150));
    target.clear(sf::Color(20, 30, 40));
    if (inRuns) {
        std::vector<sf::Vertex> batch;
        drawSpriteRuns(target, sprites, states, batch);
    } else {
        for (const sf::Sprite& sprite : sprites) target.draw(sprite, states);
    }
    target.display();
    return target.getTexture().copyToImage();
}

// Runs of two pictures, sprites that overlap (so their order shows), turned, scaled, mirrored,
// tinted, cut from part of their picture, one without a picture, all under a parent transform.
TEST(SpriteRuns, DrawTheSamePictureAsTheSpritesOneByOne) {
    const sf::Texture first = patterned(16, 12, 40);
    const sf::Texture second = patterned(10, 14, 220);
    std::vector<sf::Sprite> sprites;
    const auto add = [&](const sf::Texture* texture, sf::Vector2f at) -> sf::Sprite& {
        sprites.emplace_back();
        if (texture) sprites.back().setTexture(*texture, true);
        sprites.back().setPosition(at);
        return sprites.back();
    };
    add(&first, {10.f, 10.f}).setScale(2.f, 2.f);
    add(&first, {30.f, 20.f}).setRotation(30.f);
    add(&second, {35.f, 25.f}).setColor(sf::Color(255, 128, 64, 200));
    add(nullptr, {50.f, 50.f});
    add(&second, {60.f, 40.f}).setTextureRect(sf::IntRect(10, 0, -10, 14));  // mirrored
    sf::Sprite& cut = add(&first, {80.f, 30.f});
    cut.setTextureRect(sf::IntRect(4, 2, 8, 6));
    cut.setOrigin(4.f, 3.f);
    cut.setScale(-3.f, 2.5f);
    add(&first, {90.f, 60.f}).setScale(1.37f, 0.81f);

    sf::RenderStates states;
    states.transform.translate(13.5f, 7.25f).rotate(5.f);
    const sf::Image oneByOne = render(sprites, states, false);
    const sf::Image inRuns = render(sprites, states, true);
    int differing = 0;
    for (unsigned y = 0; y < 150; ++y)
        for (unsigned x = 0; x < 200; ++x)
            if (oneByOne.getPixel(x, y) != inRuns.getPixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

}  // namespace
}  // namespace korvane
