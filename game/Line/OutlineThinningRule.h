#pragma once

namespace Line {

// How hard a finished line's outline is thinned, by its point count, and when the outline is
// long enough to make the path-grid re-scan too costly.
class OutlineThinningRule {
 public:
  // Outlines with fewer points are kept as they are.
  static constexpr int kThinFrom = 101;
  // Outlines with at least this many points (counted before thinning) switch the re-scan off.
  static constexpr int kNoScanFrom = 250;

  // The tolerance for an outline of `n` points: the single-precision table value widened to
  // double, or 0 below kThinFrom.
  static double ToleranceFor(int n);
  static bool StopsScan(int n) { return n >= kNoScanFrom; }
};

}  // namespace Line
