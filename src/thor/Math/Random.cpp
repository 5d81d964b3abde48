/*
 * Both overloads of random draw from one shared engine, which setRandomSeed restarts, so integer
 * and float calls advance the same sequence.
 */
#include "thor/Math/Random.hpp"

#include <chrono>
#include <random>
#include <utility>

namespace thor {

namespace {

std::mt19937& engine() {
    static std::mt19937 generator(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return generator;
}

}  // namespace

// Reversed bounds are taken in either order rather than left undefined.
int random(int min, int max) {
    if (min > max) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(engine());
}

float random(float min, float max) {
    if (min > max) std::swap(min, max);
    // Equal bounds return without drawing, so such a call leaves the sequence where it was.
    if (min == max) return min;
    return std::uniform_real_distribution<float>(min, max)(engine());
}

void setRandomSeed(unsigned long seed) { engine().seed(static_cast<std::mt19937::result_type>(seed)); }

}  // namespace thor
