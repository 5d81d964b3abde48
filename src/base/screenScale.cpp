/*
 * Computes the scales once from a screen size. A screenScale does not follow later changes, so
 * ofDesktop has to be called again after the desktop mode or its override changes.
 */
#include "base/screenScale.hpp"

#include "base/platform.hpp"

#include <algorithm>
#include <cmath>

namespace korvane {

namespace {
// 16:9 over 4:3: the widest shape the design stretches to by the width alone.
constexpr float kWidestStretch = 4.f / 3.f;
}  // namespace

// 2560 x 1080 gives width 3.2 and height 1.8, so bound is 1.8 and stretch is 2.4.
screenScale::screenScale(sf::Vector2f size)
    : m_size(size),
      m_width(size.x / kDesignWidth),
      m_height(size.y / kDesignHeight),
      m_bound(std::min(m_width, m_height)),
      m_stretch(std::min(m_width, kWidestStretch * m_height)) {}

unsigned stretchedCharacterSize(unsigned size, float scale) {
    return static_cast<unsigned>(std::lround(static_cast<float>(size) * scale));
}

screenScale screenScale::ofDesktop() {
    const sf::VideoMode desktop = desktopMode();
    return screenScale({static_cast<float>(desktop.width), static_cast<float>(desktop.height)});
}

}  // namespace korvane
