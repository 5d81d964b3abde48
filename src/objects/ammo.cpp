#include "objects/ammo.hpp"

#include "base/assetFiles.hpp"
#include "base/diagnostics.hpp"
#include "effects/easing.hpp"
#include "objects/imageFiles.hpp"

#include <cstddef>

namespace korvane {

namespace {

struct ammoImage {
    const char* path;
    const char* failure;
};

// In load order; the index is the texture's slot in m_textures.
constexpr std::array<ammoImage, 6> kImages{{
    {assets::shotPicture.path, "Could not load shot ammo texture"},
    {assets::fireShotPicture.path, "Could not load fireshot ammo texture"},
    {assets::slimeShotPicture.path, "Could not load slimeshot ammo texture"},
    {assets::spiralShotPicture.path, "Could not load spiralshot ammo texture"},
    {assets::laserPicture.path, "Could not load laser ammo texture"},
    {assets::missilePicture.path, "Could not load missile ammo texture"},
}};

enum class motion { rises, falls, accelerates };

struct ammoKind {
    std::size_t image;
    motion how;
};

// Kinds 0 to 10; any other kind has no image and never moves.
constexpr std::array<ammoKind, 11> kKinds{{
    {0, motion::rises},  // 0: the player's shot
    {0, motion::rises},  // 1..5: unused, behave as 0
    {0, motion::rises},
    {0, motion::rises},
    {0, motion::rises},
    {0, motion::rises},
    {3, motion::falls},        // 6: spiral shot (Rhiians, boss cannons)
    {2, motion::falls},        // 7: slime shot (Delsiriak)
    {1, motion::falls},        // 8: fire shot (Agravu, boss earrings)
    {4, motion::falls},        // 9: laser (Gluorn)
    {5, motion::accelerates},  // 10: the boss's missile
}};

const ammoKind* kindOf(int kind) {
    if (kind < 0 || kind >= static_cast<int>(kKinds.size())) return nullptr;
    return &kKinds[static_cast<std::size_t>(kind)];
}

constexpr float kShotSpeed = 400.f;  // pixels per second before scaling
constexpr float kMissileCap = 20.f;  // pixels per call, whatever the scale

}  // namespace

ammo::ammo(int kind, sf::Vector2f position, float scale) : m_step(0.f), m_kind(kind), m_scale(scale) {
    for (std::size_t i = 0; i < kImages.size(); ++i) {
        m_textures[i] = sharedTexture(kImages[i].path);
        if (!m_textures[i]) reportError(kImages[i].failure);
    }
    setPosition(position);
    if (const ammoKind* known = kindOf(kind)) {
        if (const auto& texture = m_textures[known->image]) showTexture(*this, *texture, true);
    }
    setScale(scale, scale);
}

void ammo::update(sf::Time dt) {
    const ammoKind* known = kindOf(m_kind);
    if (!known) return;
    const float t = dt.asSeconds();
    switch (known->how) {
        case motion::rises: sf::Sprite::move(0.f, -kShotSpeed * m_scale * t); break;
        case motion::falls: {
            const float step = kShotSpeed * m_scale * t * m_pace;
            sf::Sprite::move(step * m_heading.x, step * m_heading.y);
            break;
        }
        case motion::accelerates:
            // Grows with the fourth power of the boss's cycle time until it first reaches the
            // cap; that step is used once as it is, every later one is exactly the cap.
            if (m_step >= kMissileCap) {
                m_step = kMissileCap;
            } else {
                m_step = m_scale * easeQuartIn(t, 0.f, 1000.f, 2.f);
            }
            sf::Sprite::move(0.f, m_step);
            break;
    }
}

}  // namespace korvane
