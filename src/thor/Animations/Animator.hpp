#pragma once
// Plays one of several named animations on an object, advanced by time steps.

#include <SFML/System/Time.hpp>

#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace thor {

template <typename Animated, typename Id>
class Animator {
public:
    // Applies an animation to the object at a progress from 0 (start) to 1 (end).
    using AnimationFunction = std::function<void(Animated&, float)>;

    // Registers an animation (kept by value) lasting `duration`. Adding an id a second time
    // replaces the earlier animation.
    void addAnimation(const Id& id, const AnimationFunction& animation, sf::Time duration) {
        for (entry& existing : m_animations) {
            if (existing.m_id == id) {
                existing.m_animation = animation;
                existing.m_duration = duration;
                return;
            }
        }
        m_animations.push_back(entry{id, animation, duration});
    }

    // Starts the animation from its beginning. An id that was never added stops playback.
    void playAnimation(const Id& id, bool loop = false) {
        m_playing = kNone;
        for (std::size_t i = 0; i < m_animations.size(); ++i) {
            if (m_animations[i].m_id == id) m_playing = i;
        }
        m_progress = 0.f;
        m_loop = loop;
    }

    void stopAnimation() { m_playing = kNone; }

    bool isPlayingAnimation() const { return m_playing != kNone; }

    // The id of the animation being played, or a default id when none plays.
    Id getPlayingAnimation() const { return isPlayingAnimation() ? m_animations[m_playing].m_id : Id(); }

    // Advances the playing animation. Past its end a looping animation wraps around and any
    // other one stops.
    void update(sf::Time dt) {
        if (!isPlayingAnimation()) return;
        const float duration = m_animations[m_playing].m_duration.asSeconds();
        m_progress += duration > 0.f ? dt.asSeconds() / duration : 2.f;
        if (m_progress > 1.f) {
            if (m_loop && duration > 0.f) {
                m_progress -= std::floor(m_progress);
            } else {
                m_playing = kNone;
            }
        }
    }

    // Applies the playing animation at its current progress; does nothing when none plays.
    void animate(Animated& animated) const {
        if (isPlayingAnimation()) m_animations[m_playing].m_animation(animated, m_progress);
    }

private:
    struct entry {
        Id m_id;
        AnimationFunction m_animation;
        sf::Time m_duration;
    };

    // The playing animation is kept as an index, so a copied animator plays its own copy.
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::vector<entry> m_animations;
    std::size_t m_playing = kNone;
    float m_progress = 0.f;
    bool m_loop = false;
};

}  // namespace thor
