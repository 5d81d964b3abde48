#pragma once
// Where the boss's particle stream leaves its face: a fresh horizontal offset every step,
// uniform over the whole pixels from 10 (scaled) to a quarter of the helmet's width. The
// engine keeps its default seed, so the stream looks the same on every run.

#include <random>

namespace korvane {

class particleOffsets {
public:
    particleOffsets() : particleOffsets(1.f, 0.f) {}
    // When the helmet is too narrow for the range (its picture is missing, say) every offset
    // is the lower bound.
    particleOffsets(float scale, float helmetWidth);

    int operator()() { return m_range(m_engine); }
    int low() const { return m_range.a(); }
    int high() const { return m_range.b(); }

private:
    std::mt19937 m_engine;
    std::uniform_int_distribution<int> m_range;
};

}  // namespace korvane
