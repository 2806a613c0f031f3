#pragma once

#include <cstdint>
#include <random>

namespace platform {

// The one random source of the game; seeded by --seed for reproducible runs.
class Random {
 public:
  static void Seed(uint64_t seed);
  // A whole number from [minInclusive, maxExclusive); returns minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
  // A number from [minInclusive, maxInclusive], both ends included.
  static float Range(float minInclusive, float maxInclusive);

 private:
  static std::mt19937_64& Engine();
};

}  // namespace platform
