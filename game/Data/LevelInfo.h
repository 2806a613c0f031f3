#pragma once

namespace Data {

// One won or skipped level count: the best star rating and the level scene that was played.
struct LevelInfo {
  int stars = 0;
  int level = 0;

  bool operator==(const LevelInfo&) const = default;
};

}  // namespace Data
