// synth_sounds: synthesises every sound of the game into WAV files (16-bit PCM, mono, 44.1 kHz),
// so that no binary blob is committed and each sound can be changed here in code.
//
//   synth_sounds <out dir>
//
// Loops (bee_buzz_loop, scribble_loop) loop seamlessly: every periodic part completes a whole
// number of cycles over the loop, and noise is made longer than the loop and its overhang is
// cross-faded into the loop's start, so the sample after the loop's end continues the signal.
//
// Every sound is mastered to a loudness of its own (the highest RMS over 400 ms windows, in dBFS:
// the jingles loudest, the loops in the background) with its peaks at most -1 dBFS; one-shots fade
// out and end in 10 ms of silence.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
using Buf = std::vector<double>;

struct Rng {
  std::uint64_t s = 0x9E3779B97F4A7C15ull;
  explicit Rng(std::uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 1) {}
  double next() {  // uniform in [-1, 1)
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return double(s >> 11) / double(1ull << 52) - 1.0;
  }
};

Buf make(double seconds) {
  return Buf(std::size_t(std::lround(seconds * kRate)), 0.0);
}

double env(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

double midi(double note) {
  return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A soft bell / marimba tone: a few decaying partials.
void bell(Buf& b, double start, double freq, double dur, double amp) {
  const double parts[][2] = {{1.0, 1.0}, {2.0, 0.45}, {3.01, 0.2}, {4.2, 0.08}};
  for (std::size_t i = std::size_t(start * kRate); i < b.size(); ++i) {
    const double t = double(i) / kRate - start;
    if (t > dur * 3) break;
    double v = 0;
    for (const auto& p : parts)
      v += p[1] * std::sin(2 * kPi * freq * p[0] * t) * env(t, 0.004, dur / (1 + p[0]));
    b[i] += amp * v;
  }
}

// A brassy tone (band-limited saw with a soft attack), with optional pitch glide and vibrato.
void brass(Buf& b, double start, double f0, double f1, double dur, double amp, double vib = 0) {
  double phase = 0;
  for (std::size_t i = std::size_t(start * kRate); i < b.size(); ++i) {
    const double t = double(i) / kRate - start;
    if (t > dur) break;
    const double f = (f0 + (f1 - f0) * (t / dur)) * (1 + vib * std::sin(2 * kPi * 5.5 * t));
    phase += 2 * kPi * f / kRate;
    double v = 0;
    for (int n = 1; n <= 8; ++n) v += std::sin(n * phase) / n * (n == 1 ? 1.0 : 0.7);
    const double e = std::min(1.0, t / 0.03) * std::min(1.0, (dur - t) / 0.08);
    b[i] += amp * v * e;
  }
}

// One-pole low-pass and high-pass, applied circularly when `circular` is set.
void lowpass(Buf& b, double cutoff, bool circular = false) {
  const double a = 1 - std::exp(-2 * kPi * cutoff / kRate);
  double y = 0;
  for (int pass = circular ? 0 : 1; pass < 2; ++pass)
    for (double& x : b) {
      y += a * (x - y);
      if (pass == 1) x = y;
    }
}

void highpass(Buf& b, double cutoff, bool circular = false) {
  Buf low = b;
  lowpass(low, cutoff, circular);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] -= low[i];
}

// The highest RMS over windows of 400 ms (the whole sound when it is shorter), in dBFS.
double loudnessDb(const Buf& b) {
  const std::size_t window = std::min<std::size_t>(b.size(), kRate * 4 / 10);
  const std::size_t step = kRate / 100;
  double best = 1e-12;
  for (std::size_t start = 0; start + window <= b.size(); start += step) {
    double sum = 0;
    for (std::size_t i = start; i < start + window; ++i) sum += b[i] * b[i];
    best = std::max(best, sum / double(window));
  }
  return 10 * std::log10(best);
}

constexpr double kPeakDb = -1.0;
constexpr double kTailFade = 0.04;     // seconds of fade-out before the silent end
constexpr double kSilentEnd = 0.01;    // seconds of silence that end a one-shot
constexpr double kAttackFade = 0.002;  // seconds of fade-in, against a click at the start

// Scales `b` to `loudness` dBFS, then down again if a peak would pass kPeakDb. One-shots (not
// loops) get a short fade-in and fade out to silence over their last kTailFade + kSilentEnd.
void master(Buf& b, double loudness, bool loop) {
  if (!loop) {
    const std::size_t in = std::min<std::size_t>(b.size() / 4, std::size_t(kAttackFade * kRate));
    for (std::size_t i = 0; i < in; ++i) b[i] *= double(i) / double(in);
    const std::size_t silent = std::size_t(kSilentEnd * kRate);
    const std::size_t fade = std::size_t(kTailFade * kRate);
    const std::size_t end = b.size() - std::min(b.size(), silent);
    const std::size_t start = end - std::min(end, fade);
    for (std::size_t i = start; i < end; ++i) {
      const double x = double(i - start) / double(end - start);
      b[i] *= 0.5 * (1 + std::cos(kPi * x));
    }
    for (std::size_t i = end; i < b.size(); ++i) b[i] = 0;
  }
  double k = std::pow(10.0, (loudness - loudnessDb(b)) / 20.0);
  double peak = 1e-12;
  for (double v : b) peak = std::max(peak, std::abs(v));
  k = std::min(k, std::pow(10.0, kPeakDb / 20.0) / peak);
  for (double& v : b) v *= k;
}

// Makes a loop of `loop` samples out of a longer signal: the overhang past the loop's end is
// cross-faded (equal power, for uncorrelated noise) into the loop's start, so that the loop's
// first sample follows its last as the signal itself would.
Buf closeLoop(const Buf& b, std::size_t loop) {
  Buf out(b.begin(), b.begin() + long(loop));
  const std::size_t overlap = b.size() - loop;
  for (std::size_t i = 0; i < overlap; ++i) {
    const double w = double(i) / double(overlap);
    out[i] = b[i] * std::sin(0.5 * kPi * w) + b[loop + i] * std::cos(0.5 * kPi * w);
  }
  return out;
}

bool writeWav(const std::string& path, const Buf& b) {
  std::ofstream f(path, std::ios::binary);
  if (!f) return false;
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  const std::uint32_t dataBytes = std::uint32_t(b.size() * 2);
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(kRate);
  u32(kRate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  for (double v : b) {
    const auto s = std::int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
    u16(std::uint16_t(s));
  }
  return bool(f);
}

// ------------------------------------------------------------------------------------------

// Bee buzz, 2 s loop: two detuned buzzing voices (220 and 233 Hz: 440 and 466 whole cycles),
// a 5 Hz vibrato and a 1.5 Hz swell (10 and 3 whole cycles).
Buf beeBuzz() {
  Buf b = make(2.0);
  const double L = double(b.size()) / kRate;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    double v = 0;
    const double voices[][3] = {{220.0, 5.0, 0.0}, {233.0, 6.0, 1.3}};
    for (const auto& vo : voices) {
      // phase modulation keeps the loop exact: the modulator completes whole cycles too
      const double ph = 2 * kPi * vo[0] * t + 1.2 * std::sin(2 * kPi * vo[1] * t + vo[2]);
      for (int n = 1; n <= 12; ++n) v += std::sin(n * ph) / n * (n % 2 ? 1.0 : 0.6);
    }
    const double swell = 0.8 + 0.2 * std::sin(2 * kPi * 1.5 * t);
    b[i] = v * swell;
  }
  (void)L;
  lowpass(b, 2200, true);
  highpass(b, 120, true);
  master(b, -22, true);
  return b;
}

// Pencil scribble, 1 s loop: filtered noise under a stroke rhythm of 6 strokes (whole cycles).
Buf scribble() {
  const std::size_t loop = std::size_t(kRate);
  Buf b(loop + kRate / 20, 0.0);  // 50 ms of overhang to close the loop with
  Rng r(7);
  for (double& v : b) v = r.next();
  highpass(b, 1800);
  lowpass(b, 6000);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / double(loop);
    const double stroke = std::pow(std::abs(std::sin(kPi * 6 * t)), 0.6);
    const double grain = 0.75 + 0.25 * std::sin(2 * kPi * 37 * t);
    b[i] *= 0.25 + 0.75 * stroke * grain;
  }
  b = closeLoop(b, loop);
  master(b, -24, true);
  return b;
}

// Hurt cry: a squeaky "eek!" falling from 1100 to 420 Hz with a vocal buzz.
Buf hurt() {
  Buf b = make(0.5);
  double ph = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    const double f = 420 + 680 * std::exp(-t / 0.12) + 30 * std::sin(2 * kPi * 9 * t);
    ph += 2 * kPi * f / kRate;
    double v = 0;
    for (int n = 1; n <= 6; ++n) v += std::sin(n * ph) * std::exp(-0.5 * (n - 2.5) * (n - 2.5));
    b[i] = v * env(t, 0.01, 0.18);
  }
  lowpass(b, 5000);
  master(b, -15, false);
  return b;
}

// Win jingle: a rising major arpeggio and a bright final chord.
Buf win() {
  Buf b = make(1.6);
  const double notes[] = {72, 76, 79, 84};
  for (int i = 0; i < 4; ++i) bell(b, 0.11 * i, midi(notes[i]), 0.5, 0.6);
  for (double n : {72.0, 76.0, 79.0, 84.0, 88.0}) bell(b, 0.5, midi(n), 1.0, 0.35);
  master(b, -14, false);
  return b;
}

// Fail 1: the sad trombone, "wah wah wah waaah".
Buf fail1() {
  Buf b = make(2.0);
  const double notes[] = {58, 57, 56};
  for (int i = 0; i < 3; ++i) brass(b, 0.32 * i, midi(notes[i]), midi(notes[i]) * 0.985, 0.3, 0.5);
  brass(b, 0.96, midi(55), midi(54.3), 0.95, 0.5, 0.012);
  lowpass(b, 2400);
  master(b, -14, false);
  return b;
}

// Fail 2: a falling minor arpeggio on soft bells.
Buf fail2() {
  Buf b = make(1.5);
  const double notes[] = {76, 72, 69, 64};
  for (int i = 0; i < 4; ++i) bell(b, 0.16 * i, midi(notes[i]), 0.5, 0.6);
  for (double n : {57.0, 64.0, 69.0}) bell(b, 0.7, midi(n), 0.8, 0.3);
  master(b, -14, false);
  return b;
}

// Fail 3: a soft "bonk" and a slide down.
Buf fail3() {
  Buf b = make(1.2);
  double ph = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    const double bonk = std::sin(2 * kPi * (180 * t - 60 * t * t)) * env(t, 0.002, 0.07);
    const double st = t - 0.22;
    double slide = 0;
    if (st > 0) {
      ph += 2 * kPi * (520 * std::exp(-st / 0.5) + 140) / kRate;
      slide = (std::sin(ph) + 0.3 * std::sin(2 * ph)) * env(st, 0.02, 0.35);
    }
    b[i] = bonk + 0.5 * slide;
  }
  master(b, -14, false);
  return b;
}

// Acid splash: a wet noise burst and rising bubble blips.
Buf acidSplash() {
  Buf b = make(0.8);
  Rng r(11);
  Buf noise = make(0.8);
  for (double& v : noise) v = r.next();
  lowpass(noise, 2500);
  for (std::size_t i = 0; i < b.size(); ++i) b[i] = noise[i] * env(double(i) / kRate, 0.005, 0.09);
  const double starts[] = {0.08, 0.15, 0.21, 0.3, 0.36, 0.45, 0.52};
  for (int k = 0; k < 7; ++k) {
    const double f0 = 300 + 90 * k;
    for (std::size_t i = std::size_t(starts[k] * kRate); i < b.size(); ++i) {
      const double t = double(i) / kRate - starts[k];
      if (t > 0.06) break;
      b[i] += 0.45 * std::sin(2 * kPi * (f0 * t + 9000 * t * t)) * env(t, 0.002, 0.02);
    }
  }
  master(b, -15, false);
  return b;
}

// Button click: a short wooden tick.
Buf click() {
  Buf b = make(0.06);
  Rng r(3);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const double t = double(i) / kRate;
    b[i] = std::sin(2 * kPi * 1400 * t) * env(t, 0.0005, 0.008) +
           0.3 * r.next() * env(t, 0.0002, 0.002);
  }
  master(b, -16, false);
  return b;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <out dir>\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  const std::pair<const char*, std::function<Buf()>> sounds[] = {
      {"bee_buzz_loop", beeBuzz},
      {"scribble_loop", scribble},
      {"hurt", hurt},
      {"win", win},
      {"fail_1", fail1},
      {"fail_2", fail2},
      {"fail_3", fail3},
      {"acid_splash", acidSplash},
      {"click", click},
  };
  int bad = 0;
  for (const auto& [name, fn] : sounds) {
    const Buf b = fn();
    const std::string path = dir + "/" + name + ".wav";
    if (!writeWav(path, b)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      ++bad;
      continue;
    }
    std::printf("%s (%.2f s)\n", path.c_str(), double(b.size()) / kRate);
  }
  return bad == 0 ? 0 : 1;
}
