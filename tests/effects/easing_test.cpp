/*
 * Checks the easing functions at chosen points of their curves. Each row of one table holds a
 * function pointer, its four arguments, the expected result and a tolerance, and a single
 * parameterized test makes the call. Several curves run downwards or jump at their end, so the
 * rows pin down the values the functions really give, not the usual textbook shape.
 */
#include "effects/easing.hpp"

#include <gtest/gtest.h>

namespace {

using easing = float (*)(float, float, float, float);

struct easingCase {
    const char* name;
    easing function;
    float t, b, c, d;
    float expected;
    // Zero demands the exact value. It stands on rows at the very start or end of a curve, where
    // the result must not be merely close.
    float tolerance;
};

class easingValues : public ::testing::TestWithParam<easingCase> {};

TEST_P(easingValues, matchTheCurve) {
    const easingCase& sample = GetParam();
    // The instantiation gives no name generator, so the rows are only numbered in the test's name;
    // the message spells out the call to show which one failed.
    EXPECT_NEAR(sample.function(sample.t, sample.b, sample.c, sample.d), sample.expected, sample.tolerance)
        << sample.name << "(" << sample.t << ", " << sample.b << ", " << sample.c << ", " << sample.d << ")";
}

// Some rows look odd but are meant. easeSineIn ends at 254.797, not 255, which fits 255 * (1 - cos
// 1.57). easeExpoOut falls from 2 towards 0, with 2 * 2^-5 = 0.0625 halfway and 0.002 at 0.999,
// then gives exactly 1 at the end; easeExpo3Out likewise falls from 3 and ends on 1. easeBackOut
// dips below zero on its way from 1 to 0. easeElasticOut is 0 at the start but about 1 just after
// it, then swings with shrinking size: 0.353, -0.354, 0.125.
INSTANTIATE_TEST_SUITE_P(
    curves, easingValues,
    ::testing::Values(easingCase{"easeSineIn", korvane::easeSineIn, 0, 0, 255, 2, 0, 1e-4f},
                      easingCase{"easeSineIn", korvane::easeSineIn, 2, 0, 255, 2, 254.797f, 1e-3f},
                      easingCase{"easeSineIn", korvane::easeSineIn, 1, 0, 255, 2, 74.6f, 0.05f},
                      easingCase{"easeExpoOut", korvane::easeExpoOut, 0, 0, 1, 1, 2, 1e-6f},
                      easingCase{"easeExpoOut", korvane::easeExpoOut, 0.999f, 0, 1, 1, 0.002f, 1e-4f},
                      easingCase{"easeExpoOut", korvane::easeExpoOut, 1, 0, 1, 1, 1, 0},
                      easingCase{"easeExpoOut", korvane::easeExpoOut, 0.5f, 0, 1, 1, 0.0625f, 1e-6f},
                      easingCase{"easeExpo3Out", korvane::easeExpo3Out, 0, 0, 1, 3, 3, 1e-6f},
                      easingCase{"easeExpo3Out", korvane::easeExpo3Out, 0.3f, 0, 1, 3, 1, 1e-5f},
                      easingCase{"easeExpo3Out", korvane::easeExpo3Out, 3, 0, 1, 3, 1, 0},
                      easingCase{"easeQuartOut", korvane::easeQuartOut, 0, 0, 10, 1, 10, 1e-6f},
                      easingCase{"easeQuartOut", korvane::easeQuartOut, 0.5f, 0, 10, 1, 0.625f, 1e-6f},
                      easingCase{"easeQuartOut", korvane::easeQuartOut, 1, 0, 10, 1, 0, 1e-6f},
                      easingCase{"easeQuartIn", korvane::easeQuartIn, 1, 0, 1000, 2, 62.5f, 1e-4f},
                      easingCase{"easeQuartIn", korvane::easeQuartIn, 2, 0, 1000, 2, 1000, 1e-3f},
                      easingCase{"easeBackOut", korvane::easeBackOut, 0, 0, 1, 1, 1, 1e-6f},
                      easingCase{"easeBackOut", korvane::easeBackOut, 0.1f, 0, 1, 1, 0.5912f, 1e-4f},
                      easingCase{"easeBackOut", korvane::easeBackOut, 0.6f, 0, 1, 1, -0.0994f, 1e-4f},
                      easingCase{"easeBackOut", korvane::easeBackOut, 5, 0, 1, 5, 0, 1e-6f},
                      easingCase{"easeBackInOut", korvane::easeBackInOut, 0.5f, 0, 1, 1, 0.5f, 1e-6f},
                      easingCase{"easeBackInOut", korvane::easeBackInOut, 0, 0, 1, 1, 0, 1e-6f},
                      easingCase{"easeBackInOut", korvane::easeBackInOut, 1, 0, 1, 1, 0, 1e-6f},
                      easingCase{"easeBackInOut", korvane::easeBackInOut, 0.25f, 0, 1, 1, -0.1f, 0.01f},
                      easingCase{"easeElasticOut", korvane::easeElasticOut, 0, 0, 1, 2, 0, 0},
                      easingCase{"easeElasticOut", korvane::easeElasticOut, 0.001f, 0, 1, 2, 1, 0.01f},
                      easingCase{"easeElasticOut", korvane::easeElasticOut, 2, 0, 1, 2, 1, 0},
                      easingCase{"easeElasticOut", korvane::easeElasticOut, 0.1f, 0, 1, 2, 0.353f, 1e-3f},
                      easingCase{"easeElasticOut", korvane::easeElasticOut, 0.3f, 0, 1, 2, -0.354f, 1e-3f},
                      easingCase{"easeElasticOut", korvane::easeElasticOut, 0.6f, 0, 1, 2, 0.125f, 1e-3f},
                      easingCase{"easeExpoIn", korvane::easeExpoIn, 0, 0, 1, 1, 0, 0},
                      easingCase{"easeExpoIn", korvane::easeExpoIn, 1, 0, 1, 1, 1, 1e-6f}));

}  // namespace
