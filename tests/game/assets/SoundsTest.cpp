#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Files.h"

namespace {

// The samples of a generated sound: 16-bit PCM mono WAV, as the synthesiser writes it.
std::vector<double> ReadWav(const std::string& name) {
  const std::string bytes = testsupport::ReadWholeFile(std::filesystem::path(INKSHIELD_ASSETS_DIR) /
                                                       "sounds" / (name + ".wav"));
  std::vector<double> samples;
  EXPECT_GE(bytes.size(), 44u) << name;
  if (bytes.size() < 44 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(36, 4, "data") != 0) {
    ADD_FAILURE() << name << " is not the WAV form the game ships";
    return samples;
  }
  for (std::size_t i = 44; i + 1 < bytes.size(); i += 2) {
    int16_t v = 0;
    std::memcpy(&v, bytes.data() + i, 2);
    samples.push_back(v / 32767.0);
  }
  return samples;
}

// The highest RMS over 400 ms windows (the whole sound when shorter), in dBFS.
double LoudnessDb(const std::vector<double>& x) {
  const std::size_t window = std::min<std::size_t>(x.size(), 17640);
  double best = 1e-12;
  for (std::size_t start = 0; start + window <= x.size(); start += 441) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += x[i] * x[i];
    best = std::max(best, sum / double(window));
  }
  return 10 * std::log10(best);
}

double PeakDb(const std::vector<double>& x) {
  double peak = 1e-12;
  for (double v : x) peak = std::max(peak, std::abs(v));
  return 20 * std::log10(peak);
}

struct Sound {
  const char* name;
  double low, high;  // loudness band, dBFS
  bool loop;
};

// Jingles and cries up front, the click a little under them, the two loops in the background.
const Sound kSounds[] = {
    {"win", -16, -12, false},          {"fail_1", -16, -12, false},
    {"fail_2", -16, -12, false},       {"fail_3", -16, -12, false},
    {"hurt", -17, -13, false},         {"acid_splash", -17, -13, false},
    {"click", -18, -14, false},        {"bee_buzz_loop", -25, -19, true},
    {"scribble_loop", -27, -21, true},
};

TEST(SoundsTest, EverySoundSitsInItsLoudnessBandWithHeadroom) {
  for (const Sound& s : kSounds) {
    const std::vector<double> x = ReadWav(s.name);
    if (x.empty()) continue;
    const double loudness = LoudnessDb(x);
    EXPECT_GE(loudness, s.low) << s.name;
    EXPECT_LE(loudness, s.high) << s.name;
    EXPECT_LE(PeakDb(x), -0.9) << s.name << " peaks too close to full scale";
  }
}

TEST(SoundsTest, OneShotsEndInSilence) {
  for (const Sound& s : kSounds) {
    if (s.loop) continue;
    const std::vector<double> x = ReadWav(s.name);
    const std::size_t last10ms = 441;
    ASSERT_GT(x.size(), last10ms) << s.name;
    const double tail = *std::max_element(
        x.end() - last10ms, x.end(), [](double a, double b) { return std::abs(a) < std::abs(b); });
    EXPECT_LT(std::abs(tail), 1e-3) << s.name << " still sounds in its last 10 ms";
  }
}

TEST(SoundsTest, LoopsJoinWithoutAJump) {
  for (const Sound& s : kSounds) {
    if (!s.loop) continue;
    const std::vector<double> x = ReadWav(s.name);
    ASSERT_GT(x.size(), 2u) << s.name;
    std::vector<double> steps;
    for (std::size_t i = 0; i + 1 < x.size(); ++i) steps.push_back(std::abs(x[i + 1] - x[i]));
    std::sort(steps.begin(), steps.end());
    const double typical = steps[steps.size() * 99 / 100];
    // The step from the last sample back to the first is one the sound makes anyway.
    EXPECT_LE(std::abs(x.front() - x.back()), typical) << s.name;
  }
}

}  // namespace
