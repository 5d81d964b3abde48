#pragma once
// Random numbers from one process-wide generator, seeded from the clock on first use.

namespace thor {

// A uniformly distributed integer in [min, max], both ends included.
int random(int min, int max);

// A uniformly distributed float between min and max.
float random(float min, float max);

// Restarts the generator from a fixed seed, so a run can be repeated (tests use this).
void setRandomSeed(unsigned long seed);

}  // namespace thor
