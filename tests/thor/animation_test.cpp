/*
 * Checks two halves of sprite animation: how a progress value picks a frame, and how an animator
 * turns elapsed time into that value. The parameterised suites test each half alone, the first by
 * calling a FrameAnimation directly and the second by recording the progress in a lambda. The
 * animatorWithFly tests then join them, going through playAnimation, update and animate and
 * reading the result back from the sprite's texture rectangle. Progress is elapsed time over the
 * animation's duration; past 1 a loop wraps and a single run stops.
 */
#include "thor/Animations/Animator.hpp"
#include "thor/Animations/FrameAnimation.hpp"

#include <gtest/gtest.h>
#include <SFML/Graphics/Sprite.hpp>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using spriteAnimator = thor::Animator<sf::Sprite, std::string>;

// Frame k of a strip of equally wide frames, as the enemy sheets lay them out.
sf::IntRect stripFrame(int k, int width = 23) { return {k * width, 0, width, 23}; }

// Frame k gets rectangle k of the strip, so a test can tell from the left edge which frame was
// applied: 46 means frame 2. An empty list gives an animation without frames.
thor::FrameAnimation strip(const std::vector<float>& durations) {
    thor::FrameAnimation animation;
    for (std::size_t k = 0; k < durations.size(); ++k)
        animation.addFrame(durations[k], stripFrame(static_cast<int>(k)));
    return animation;
}

// No strip frame has a negative left edge, so finding this rectangle again proves that nothing was
// applied.
const sf::IntRect kUntouched{-1, -1, 1, 1};

struct frameCase {
    std::vector<float> durations;
    float progress;
    int expectedFrame;  // -1: no frame matches and the sprite keeps its rectangle
};

// GoogleTest finds this overload through the argument's namespace and uses it in failure messages
// instead of dumping the struct's bytes.
void PrintTo(const frameCase& sample, std::ostream* out) {
    *out << sample.durations.size() << " frames, progress " << sample.progress;
}

class frameAnimationChoice : public ::testing::TestWithParam<frameCase> {};

// The upper end of a share is exclusive. With durations 1, 2, 1 the shares end at 0.25, 0.75 and
// 1, so progress 0.25 already belongs to frame 1 and 0.75 to frame 2. At 1 or beyond no frame
// matches.
TEST_P(frameAnimationChoice, showsTheFrameWhoseShareCoversTheProgress) {
    const frameCase& sample = GetParam();
    sf::Sprite sprite;
    sprite.setTextureRect(kUntouched);
    strip(sample.durations)(sprite, sample.progress);
    const sf::IntRect expected = sample.expectedFrame < 0 ? kUntouched : stripFrame(sample.expectedFrame);
    EXPECT_EQ(sprite.getTextureRect(), expected) << "progress " << sample.progress;
}

INSTANTIATE_TEST_SUITE_P(thorFrameAnimation, frameAnimationChoice,
                         ::testing::Values(frameCase{{1, 1, 1}, 0.f, 0}, frameCase{{1, 1, 1}, 0.33f, 0},
                                           frameCase{{1, 1, 1}, 0.34f, 1}, frameCase{{1, 1, 1}, 0.5f, 1},
                                           frameCase{{1, 1, 1}, 0.67f, 2}, frameCase{{1, 1, 1}, 0.9999f, 2},
                                           frameCase{{1, 1, 1}, 1.f, -1}, frameCase{{1, 1, 1}, 1.5f, -1},
                                           // a frame's share is its duration over the total
                                           frameCase{{1, 2, 1}, 0.24f, 0}, frameCase{{1, 2, 1}, 0.25f, 1},
                                           frameCase{{1, 2, 1}, 0.74f, 1}, frameCase{{1, 2, 1}, 0.75f, 2},
                                           // nine equal frames: progress exactly k/9 shows frame k
                                           frameCase{{1, 1, 1, 1, 1, 1, 1, 1, 1}, 0.5f, 4},
                                           frameCase{{1, 1, 1, 1, 1, 1, 1, 1, 1}, 8.f / 9.f, 8},
                                           frameCase{{1, 1, 1, 1, 1, 1, 1, 1, 1}, 1.f, -1}, frameCase{{}, 0.5f, -1}));

// The progress an animator hands to its animation after a series of updates.
struct progressCase {
    bool loop;
    std::vector<float> stepsInSeconds;
    bool stillPlaying;
    float progress;  // what animate() passes on, when still playing
};

void PrintTo(const progressCase& sample, std::ostream* out) {
    *out << (sample.loop ? "looped," : "once,");
    for (float step : sample.stepsInSeconds) *out << " +" << step << " s";
}

class animatorProgress : public ::testing::TestWithParam<progressCase> {};

// With a duration of 0.5 s, a step of 0.25 s adds 0.5. Exactly 1 still counts as playing in both
// modes; a further 0.1 s makes 1.2, which a loop turns into 0.2 and a single run answers by
// stopping. One step can span several cycles: 1.2 s makes 2.4, leaving 0.4.
TEST_P(animatorProgress, growsByStepOverDurationAndWrapsOrStopsPastOne) {
    const progressCase& sample = GetParam();
    // Lies outside the range of progress values, so it shows whether the lambda ran at all.
    float seen = -1.f;
    spriteAnimator animator;
    animator.addAnimation(
        "fly", [&seen](sf::Sprite&, float progress) { seen = progress; }, sf::seconds(0.5f));
    animator.playAnimation("fly", sample.loop);
    for (float step : sample.stepsInSeconds) animator.update(sf::seconds(step));

    sf::Sprite sprite;
    animator.animate(sprite);
    ASSERT_EQ(animator.isPlayingAnimation(), sample.stillPlaying);
    if (sample.stillPlaying) {
        EXPECT_EQ(animator.getPlayingAnimation(), "fly");
        EXPECT_NEAR(seen, sample.progress, 1e-5f);
    } else {
        EXPECT_EQ(seen, -1.f) << "a stopped animator must not apply its animation";
    }
}

INSTANTIATE_TEST_SUITE_P(thorAnimator, animatorProgress,
                         ::testing::Values(progressCase{true, {}, true, 0.f}, progressCase{true, {0.25f}, true, 0.5f},
                                           progressCase{true, {0.25f, 0.25f}, true, 1.f},
                                           progressCase{true, {0.25f, 0.25f, 0.1f}, true, 0.2f},
                                           progressCase{true, {1.2f}, true, 0.4f},
                                           progressCase{false, {0.25f, 0.25f}, true, 1.f},
                                           progressCase{false, {0.25f, 0.25f, 0.1f}, false, 0.f},
                                           progressCase{false, {0.75f}, false, 0.f}));

// Three equal frames over half a second: each covers a third of the progress, a sixth of a second.
class animatorWithFly : public ::testing::Test {
protected:
    animatorWithFly() { m_animator.addAnimation("fly", strip({1, 1, 1}), sf::seconds(0.5f)); }
    spriteAnimator m_animator;
};

TEST_F(animatorWithFly, quarterSecondIntoAHalfSecondFlightShowsTheSecondFrame) {
    sf::Sprite sprite;
    m_animator.playAnimation("fly", true);
    m_animator.update(sf::seconds(0.25f));
    m_animator.animate(sprite);
    EXPECT_EQ(sprite.getTextureRect(), stripFrame(1));
}

TEST_F(animatorWithFly, loopingCyclesThroughTheFramesStepByStep) {
    sf::Sprite sprite;
    m_animator.playAnimation("fly", true);
    std::vector<int> shown;
    // Two and a half cycles of sixtieth-of-a-second steps.
    for (int step = 0; step < 75; ++step) {
        // 75 of these steps make 1.24995 s, or 2.4999 cycles, so the run ends in the middle frame.
        // Cutting the step to whole microseconds also keeps progress off exactly 1, where no frame
        // would match: 30 steps give 0.99996.
        m_animator.update(sf::microseconds(16666));
        m_animator.animate(sprite);
        const int frame = sprite.getTextureRect().left / 23;
        // Records changes only, so the list holds the order of the frames and not how many steps
        // each one lasted.
        if (shown.empty() || shown.back() != frame) shown.push_back(frame);
    }
    EXPECT_TRUE(m_animator.isPlayingAnimation());
    EXPECT_EQ(shown, (std::vector<int>{0, 1, 2, 0, 1, 2, 0, 1}));
}

TEST_F(animatorWithFly, playingAgainRestartsFromTheBeginning) {
    sf::Sprite sprite;
    m_animator.playAnimation("fly");
    m_animator.update(sf::seconds(0.4f));
    // Progress stands at 0.8 here. Without a restart the next 0.1 s would bring it to about 1, the
    // end of the last frame, instead of 0.2 in frame 0.
    m_animator.playAnimation("fly");
    m_animator.update(sf::seconds(0.1f));
    m_animator.animate(sprite);
    EXPECT_EQ(sprite.getTextureRect(), stripFrame(0));
}

TEST_F(animatorWithFly, unknownIdsAndStoppingLeaveNothingPlaying) {
    sf::Sprite sprite;
    sprite.setTextureRect(kUntouched);
    m_animator.playAnimation("fly", true);
    // An id that was not registered must stop the animation already running, not leave it on.
    m_animator.playAnimation("never added", true);
    m_animator.update(sf::seconds(0.1f));
    m_animator.animate(sprite);
    EXPECT_FALSE(m_animator.isPlayingAnimation());
    EXPECT_EQ(sprite.getTextureRect(), kUntouched);

    m_animator.playAnimation("fly", true);
    m_animator.stopAnimation();
    m_animator.update(sf::seconds(0.1f));
    m_animator.animate(sprite);
    EXPECT_FALSE(m_animator.isPlayingAnimation());
    EXPECT_EQ(sprite.getTextureRect(), kUntouched);
}

TEST_F(animatorWithFly, aCopyCarriesAnimationProgressAndLoopButRunsOnItsOwn) {
    auto original = std::make_unique<spriteAnimator>(m_animator);
    original->playAnimation("fly", true);
    original->update(sf::seconds(0.1f));  // progress 0.2
    // The result is const, which shows that animate works on a const animator; updating it further
    // needs the second copy made below.
    const spriteAnimator copy = [&] {
        spriteAnimator made(*original);
        made.update(sf::seconds(0.2f));  // progress 0.6 in the copy only
        return made;
    }();

    sf::Sprite originalSprite;
    sf::Sprite copySprite;
    original->animate(originalSprite);
    copy.animate(copySprite);
    // 0.2 lies in the first third and 0.6 in the second, so progress shared between the two
    // animators would show here.
    EXPECT_EQ(originalSprite.getTextureRect(), stripFrame(0));
    EXPECT_EQ(copySprite.getTextureRect(), stripFrame(1));

    // The copy keeps working after its source is gone, and it still loops.
    original.reset();
    spriteAnimator survivor(copy);
    survivor.update(sf::seconds(0.5f));   // progress 1.6 wraps to 0.6
    // Even if rounding pushes this sum slightly over 1 and it wraps early, the next step still
    // ends near 0.1.
    survivor.update(sf::seconds(0.2f));   // 1.0
    survivor.update(sf::seconds(0.05f));  // 1.1 wraps to 0.1
    survivor.animate(copySprite);
    EXPECT_TRUE(survivor.isPlayingAnimation());
    EXPECT_EQ(copySprite.getTextureRect(), stripFrame(0));
}

}  // namespace
