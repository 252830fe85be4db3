/*
 * Hands out scripted values while some are queued, and steps the generator only when the queue is
 * empty.
 */
#include "engine/Random.h"

#include <deque>

namespace {
unsigned int State = 1;
std::deque<int> Scripted;
}  // namespace

int Rand() {
  if (!Scripted.empty()) {
    const int v = Scripted.front();
    Scripted.pop_front();
    return v;
  }
  // Unsigned arithmetic wraps at 32 bits. From seed 1 the state becomes 2745024, and its upper
  // bits give 41.
  State = State * 214013u + 2531011u;
  return static_cast<int>((State >> 16) & 0x7fffu);
}

void SeedRand(unsigned int seed) {
  State = seed;
  Scripted.clear();
}

void ScriptRand(const std::vector<int>& values) { Scripted.assign(values.begin(), values.end()); }
