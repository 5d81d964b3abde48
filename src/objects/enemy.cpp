#include "objects/enemy.hpp"

#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "objects/imageFiles.hpp"

#include <SFML/Graphics/Color.hpp>

#include <array>
#include <cstddef>

namespace korvane {

namespace {

struct enemyKind {
    const char* sheet;
    const char* failure;
    int hitPoints;
    int frameCount;
    int frameWidth;
    int frameHeight;
    float width;  // collision size; Rhiians' frames are one pixel taller than its box
    float height;
};

constexpr std::array<enemyKind, 4> kKinds{{
    {assets::delsiriakPicture.path, "Could not load Delsiriak.png", 1, 3, 21, 24, 21.f, 24.f},
    {assets::agravuPicture.path, "Could not load Agravu.png", 1, 3, 23, 23, 23.f, 23.f},
    {assets::gluornPicture.path, "Could not load Gluorn.png", 2, 3, 37, 35, 37.f, 35.f},
    {assets::rhiiansPicture.path, "Could not load Rhiians.png", 2, 7, 45, 46, 45.f, 45.f},
}};

const enemyKind& kindOf(int kind) {
    // Only kinds 0 to 3 are ever built; anything else is treated as kind 0's table row.
    if (kind < 0 || kind >= static_cast<int>(kKinds.size())) return kKinds[0];
    return kKinds[static_cast<std::size_t>(kind)];
}

const std::string kFly = "fly";
const sf::Time kFlyDuration = sf::seconds(0.5f);
const sf::Color kDamagedTint(255, 100, 100, 255);

}  // namespace

enemy::enemy(int kind, float scale) : m_kind(kind), m_state(0), m_scale(scale) {
    const enemyKind& table = kindOf(kind);
    m_hitPoints = table.hitPoints;
    m_texture = sharedTexture(table.sheet);
    if (m_texture) {
        showTexture(*this, *m_texture);
    } else {
        reportError(table.failure);
    }
    for (int i = 0; i < table.frameCount; ++i) {
        m_flyAnimation.addFrame(1.f, sf::IntRect(i * table.frameWidth, 0, table.frameWidth, table.frameHeight));
    }
    m_animator.addAnimation(kFly, m_flyAnimation, kFlyDuration);
    setScale(scale, scale);
    if (!m_animator.isPlayingAnimation()) m_animator.playAnimation(kFly, true);
    // Show the first frame at once: a new formation is drawn before its first step, and the
    // whole sheet would flash in every enemy's place.
    m_animator.animate(*this);
}

int enemy::getState() const { return m_state; }

sf::Vector2f enemy::getSize() {
    m_size = collisionSize();
    return m_size;
}

sf::Vector2f enemy::collisionSize() const {
    const enemyKind& table = kindOf(m_kind);
    return {table.width, table.height};
}

void enemy::takeHit(int n) { m_hitPoints -= n; }

void enemy::update(sf::Time dt) {
    // The tint shows one update after the damage, as the state is recomputed below.
    if (m_state == 1) setColor(kDamagedTint);
    if (m_kind == 0 || m_kind == 1) {
        m_state = m_hitPoints == 1 ? 0 : 2;
    } else {
        switch (m_hitPoints) {
            case 2: m_state = 0; break;
            case 1: m_state = 1; break;
            case 0: m_state = 2; break;
            default: break;  // below zero: keep the state
        }
    }
    animate(dt);
}

void enemy::animate(sf::Time dt) {
    m_animator.update(dt);
    m_animator.animate(*this);
}

}  // namespace korvane
