#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace testsupport {

// A small, fixed random generator (xorshift) for the fuzz-style tests: the same seed makes the
// same draws on every platform and library, so a case that a seed found stays found.
class Dice {
 public:
  explicit Dice(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return state_;
  }
  // In [0, n); 0 when n is 0.
  std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }
  bool OneIn(std::size_t n) { return Below(n) == 0; }
  // In [-1, 1].
  float Unit() { return static_cast<float>(Next() % 2000001) / 1e6f - 1.f; }
  std::string Bytes(std::size_t n) {
    std::string s;
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(Next() & 0xff));
    return s;
  }

 private:
  uint64_t state_;
};

}  // namespace testsupport
