#include "thor/Animations/FrameAnimation.hpp"

namespace thor {

void FrameAnimation::addFrame(float relativeDuration, const sf::IntRect& subrect) {
    m_frames.push_back(frame{relativeDuration, subrect});
    m_totalDuration += relativeDuration;
}

void FrameAnimation::operator()(sf::Sprite& animated, float progress) const {
    // Compared in units of frame duration, so equal whole-number durations add up exactly and
    // progress 1 never matches the last frame through rounding.
    const float elapsed = progress * m_totalDuration;
    float frameEnd = 0.f;
    for (const frame& candidate : m_frames) {
        frameEnd += candidate.m_duration;
        if (elapsed < frameEnd) {
            animated.setTextureRect(candidate.m_subrect);
            return;
        }
    }
}

}  // namespace thor
