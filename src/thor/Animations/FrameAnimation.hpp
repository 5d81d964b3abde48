#pragma once
// A sprite animation that switches the sprite's texture rectangle between frames.

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>

#include <vector>

namespace thor {

class FrameAnimation {
public:
    // Appends a frame that lasts relativeDuration parts of the whole cycle.
    void addFrame(float relativeDuration, const sf::IntRect& subrect);

    // Shows the frame that covers progress (0 to 1) of the cycle. Frame i covers the progress
    // from the sum of the durations before it up to, but not including, the sum including it;
    // at progress 1 or above no frame matches and the sprite keeps its rectangle.
    void operator()(sf::Sprite& animated, float progress) const;

private:
    struct frame {
        float m_duration;
        sf::IntRect m_subrect;
    };

    std::vector<frame> m_frames;
    float m_totalDuration = 0.f;
};

}  // namespace thor
