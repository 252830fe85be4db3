// The game's one source of random numbers: 0..32767, the same sequence on every run (a linear
// congruential generator started from seed 1), so the gameplay formulas keep their range and a test
// can seed it or script the next values.
#pragma once
#include <vector>

int Rand();
constexpr int kRandMax = 32767;
void SeedRand(unsigned int seed);
// The next calls return these values in order, then the generator resumes.
void ScriptRand(const std::vector<int>& values);
