#pragma once

namespace platform {

// Where content sits inside a rectangle: rows from the top, columns from the left. Scene data
// gives the number.
enum class UIAlignment {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
};

// 0, 0.5 or 1: how far along the free horizontal space the content starts.
inline float HorizontalFactor(UIAlignment a) {
  return static_cast<float>(static_cast<int>(a) % 3) * 0.5f;
}
// 0, 0.5 or 1 measured from the bottom: upper rows read 1, lower rows 0.
inline float VerticalFactor(UIAlignment a) {
  return 1.f - static_cast<float>(static_cast<int>(a) / 3) * 0.5f;
}

}  // namespace platform
