/*
 * Draws all numbers from one shared engine, so the same seed and the same order of calls repeat a
 * run.
 */
#include "platform/core/Random.h"

namespace platform {

std::mt19937_64& Random::Engine() {
  static std::mt19937_64 engine(0x1b2c3d4e5f60718ull);
  return engine;
}

void Random::Seed(uint64_t seed) {
  Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The distribution includes both ends, hence the minus one: Range(0, 3) gives 0, 1 or 2. The
  // check above keeps its bounds in order.
  std::uniform_int_distribution<int> d(minInclusive, maxExclusive - 1);
  return d(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
  if (maxInclusive <= minInclusive) return minInclusive;
  // 24 random bits give every float step of [0, 1] including both ends.
  const uint64_t bits = Engine()() >> 40;
  const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

}  // namespace platform
