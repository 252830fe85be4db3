/*
 * Checks Rand() for its range, its fixed sequence from seed 1 and the scripted values that can be
 * queued ahead of it.
 */
#include <gtest/gtest.h>

#include "engine/Random.h"

TEST(Random, StaysInRangeAndRepeatsFromTheSameSeed) {
  std::vector<int> first;
  // This loop does not seed, so the comparison after SeedRand(1) holds only if the test starts in
  // the state of seed 1.
  for (int i = 0; i < 1000; ++i) {
    const int v = Rand();
    ASSERT_GE(v, 0);
    ASSERT_LE(v, kRandMax);
    first.push_back(v);
  }
  SeedRand(1);
  for (int i = 0; i < 1000; ++i) ASSERT_EQ(Rand(), first[i]) << i;
}

TEST(Random, TheUnseededSequenceIsFixed) {
  // The first values of the generator from seed 1 (multiplier 214013, increment 2531011).
  EXPECT_EQ(Rand(), 41);
  EXPECT_EQ(Rand(), 18467);
  EXPECT_EQ(Rand(), 6334);
}

TEST(Random, ScriptedValuesComeFirstThenTheGeneratorResumes) {
  SeedRand(1);
  // Takes the first value of seed 1 and rewinds, to show that scripted draws do not advance the
  // generator.
  const int expected = Rand();
  SeedRand(1);
  ScriptRand({359, 0, 32767});
  EXPECT_EQ(Rand(), 359);
  EXPECT_EQ(Rand(), 0);
  EXPECT_EQ(Rand(), 32767);
  EXPECT_EQ(Rand(), expected);
}

TEST(Random, CoversTheWholeRange) {
  int low = kRandMax, high = 0;
  for (int i = 0; i < 200000; ++i) {
    const int v = Rand();
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_EQ(low, 0);
  EXPECT_EQ(high, kRandMax);
}
