#include "effects/starfield.hpp"

#include "base/screenFit.hpp"
#include "effects/overlay.hpp"
#include "thor/Math/Random.hpp"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <random>

namespace korvane {

namespace {

struct starKind {
    float radius;
    sf::Color fill;
    float speed;  // pixels per second at scale 1
};

constexpr float kSmallRadius = 1.f;
constexpr float kGlowRadius = 5.f;
constexpr float kBigRadius = 50.f;

const std::array<starKind, 3> kKinds{{
    {kSmallRadius, sf::Color(255, 255, 255, 255), 5.f},
    {kGlowRadius, sf::Color(0, 0, 255, 100), 10.f},
    {kBigRadius, sf::Color(149, 69, 53, 255), 50.f},
}};

const starKind* kindOf(float radius) {
    for (const starKind& kind : kKinds) {
        if (radius == kind.radius) return &kind;
    }
    return nullptr;
}

// A star is placed by the on-screen box of its circle (which, for 30 points, is a little
// narrower than it is tall), so the circle is made to measure it.
sf::FloatRect circleBounds(float radius, float scale) {
    sf::CircleShape circle(radius);
    circle.setScale(scale, scale);
    return circle.getGlobalBounds();
}

star makeStar(float radius, float scale) { return star(radius, scale, kindOf(radius)->fill); }

constexpr unsigned kDiscSize = 32;

// A white disc whose alpha is the share of each texel the circle covers; its mipmaps give
// the right coverage at the few pixels a small star spans.
sf::Image discImage() {
    constexpr int kSamples = 4;
    constexpr float kCentre = kDiscSize / 2.f;
    sf::Image image;
    image.create(kDiscSize, kDiscSize, sf::Color::Transparent);
    for (unsigned y = 0; y < kDiscSize; ++y) {
        for (unsigned x = 0; x < kDiscSize; ++x) {
            int inside = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    const float dx = x + (sx + 0.5f) / kSamples - kCentre;
                    const float dy = y + (sy + 0.5f) / kSamples - kCentre;
                    if (dx * dx + dy * dy <= kCentre * kCentre) ++inside;
                }
            }
            const auto alpha = static_cast<sf::Uint8>(255 * inside / (kSamples * kSamples));
            image.setPixel(x, y, sf::Color(255, 255, 255, alpha));
        }
    }
    return image;
}

}  // namespace

sf::CircleShape star::shape() const {
    sf::CircleShape circle(m_radius);
    circle.setScale(m_scale, m_scale);
    circle.setFillColor(m_fill);
    circle.setPosition(m_position);
    return circle;
}

void star::draw(sf::RenderTarget& target, sf::RenderStates states) const { target.draw(shape(), states); }

starfield::starfield(sf::RenderTarget& window, int mode, const float& scale) : m_scale(scale) {
    // The stars spread over the window's longer side both ways: across a landscape window's
    // width, and down a portrait one's height, which would otherwise be left dark below.
    const sf::Vector2u size = drawnSize(window);
    const int spread = static_cast<int>(std::max(size.x, size.y));
    const std::mt19937 engine;  // default seed: the same sky on every run
    auto wide = std::bind(std::uniform_int_distribution<int>(static_cast<int>(-100 * scale), spread), engine);
    auto jitter = std::bind(
        std::uniform_int_distribution<int>(static_cast<int>(-50 * scale), static_cast<int>(50 * scale)), engine);
    const auto offset = [&] { return static_cast<float>(wide() + jitter()); };

    const bool withGlows = mode == 1 || mode == 2;
    const bool withBigStar = mode == 2;
    m_stars.reserve(75 * 76);
    const sf::FloatRect smallBounds = circleBounds(kSmallRadius, scale);
    for (int column = 0; column < 75; ++column) {
        if (withGlows) {
            const float x0 = offset();
            const float y0 = offset();
            star glow = makeStar(kGlowRadius, scale);
            const sf::FloatRect bounds = circleBounds(kGlowRadius, scale);
            glow.setPosition(x0 + column * bounds.width, y0 + column * bounds.height);
            m_stars.push_back(glow);
        }
        for (int row = 0; row < 75; ++row) {
            const float x0 = offset();
            const float y0 = offset();
            if (column == 1 && row == 25) {
                if (withBigStar) {
                    star big = makeStar(kBigRadius, scale);
                    const sf::FloatRect bounds = circleBounds(kBigRadius, scale);
                    big.setPosition(x0 + bounds.width, y0 + bounds.height);
                    m_stars.push_back(big);
                }
                continue;
            }
            star small = makeStar(kSmallRadius, scale);
            const sf::FloatRect bounds = smallBounds;
            small.setPosition(x0 + column * bounds.width, y0 + row * bounds.height);
            m_stars.push_back(small);
        }
    }

    m_disc.loadFromImage(discImage());
    m_disc.setSmooth(true);
    m_disc.generateMipmap();
}

void starfield::update(sf::RenderTarget& window, sf::Time step) {
    const sf::Vector2u size = drawnSize(window);
    // Far below the window, by its longer side.
    const float bottom = 1.2f * static_cast<float>(std::max(size.x, size.y));
    const float top = -0.1f * static_cast<float>(size.y);
    for (star& one : m_stars) {
        const starKind* kind = kindOf(one.getRadius());
        if (!kind) continue;  // only the three kinds move or come back
        const sf::Vector2f position = one.getPosition();
        if (position.y < bottom) {
            one.move(0.f, step.asSeconds() * kind->speed * m_scale);
        } else if (kind->radius == kBigRadius) {
            const int x = thor::random(static_cast<int>(-100 * m_scale), static_cast<int>(size.x));
            const int red = thor::random(0, 255);
            const int green = thor::random(0, 255);
            const int blue = thor::random(0, 255);
            one.setFillColor(sf::Color(red, green, blue, 255));
            one.setPosition(static_cast<float>(x), top);
        } else {
            one.setPosition(position.x, top);
        }
    }
}

void starfield::batchStars(float radius, const sf::FloatRect& visible, std::vector<sf::Vertex>& quads) const {
    constexpr float kTexture = static_cast<float>(kDiscSize);
    const float size = 2.f * radius * m_scale;
    for (const star& one : m_stars) {
        if (one.getRadius() != radius) continue;
        // A star wholly outside the view covers no pixel: the renderer need not set it up.
        const sf::Vector2f corner = one.getPosition();
        if (corner.x > visible.left + visible.width || corner.y > visible.top + visible.height ||
            corner.x + size < visible.left || corner.y + size < visible.top)
            continue;
        // The corners where the circle's own transform (a scale, then a move) puts them.
        const auto place = [&](float x, float y) {
            return sf::Vector2f(m_scale * x + corner.x, m_scale * y + corner.y);
        };
        const float diameter = 2.f * radius;
        const sf::Color colour = throughOverlay(one.getFillColor(), m_overlay);
        quads.emplace_back(place(0.f, 0.f), colour, sf::Vector2f(0.f, 0.f));
        quads.emplace_back(place(diameter, 0.f), colour, sf::Vector2f(kTexture, 0.f));
        quads.emplace_back(place(diameter, diameter), colour, sf::Vector2f(kTexture, kTexture));
        quads.emplace_back(place(0.f, diameter), colour, sf::Vector2f(0.f, kTexture));
    }
}

namespace {

// The part of the plane the target shows, in the coordinates the stars are drawn in; the
// whole plane when the view turns or the states move the drawing.
sf::FloatRect visibleArea(const sf::RenderTarget& target, const sf::RenderStates& states) {
    constexpr float kAll = 1e30f;
    const sf::FloatRect everything(-kAll, -kAll, 2.f * kAll, 2.f * kAll);
    const sf::View& view = target.getView();
    const float* matrix = states.transform.getMatrix();
    const bool plain = matrix[0] == 1.f && matrix[1] == 0.f && matrix[4] == 0.f && matrix[5] == 1.f &&
                       matrix[12] == 0.f && matrix[13] == 0.f;
    if (view.getRotation() != 0.f || !plain) return everything;
    const sf::Vector2f size = view.getSize();
    const sf::Vector2f centre = view.getCenter();
    // A pixel of margin: what lies beyond it cannot reach a sample inside.
    const float margin = 1.f;
    return {centre.x - size.x / 2.f - margin, centre.y - size.y / 2.f - margin, size.x + 2.f * margin,
            size.y + 2.f * margin};
}

}  // namespace

void starfield::draw(sf::RenderTarget& target, sf::RenderStates states) const {
    const sf::FloatRect visible = visibleArea(target, states);
    sf::RenderStates discStates = states;
    discStates.texture = &m_disc;
    for (const float radius : {kSmallRadius, kGlowRadius}) {
        m_quads.clear();
        batchStars(radius, visible, m_quads);
        if (!m_quads.empty()) target.draw(m_quads.data(), m_quads.size(), sf::Quads, discStates);
    }
    for (const star& one : m_stars) {
        if (one.getRadius() != kBigRadius) continue;
        sf::CircleShape circle = one.shape();
        circle.setFillColor(throughOverlay(circle.getFillColor(), m_overlay));
        target.draw(circle, states);
    }
}

}  // namespace korvane
