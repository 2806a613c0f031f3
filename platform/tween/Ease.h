#pragma once

namespace platform {

// How a tween's progress maps onto its value: In curves start slowly, Out curves end slowly,
// InOut do both; Back curves overshoot (Out) or pull back first (In).
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
  InBack,
  OutBack,
  InOutBack,
};

// Every tween uses this curve unless it sets another.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased progress for a linear progress t in [0, 1]. Every curve maps 0 to 0 and 1 to 1
// exactly; Back curves leave [0, 1] in between.
float ApplyEase(Ease ease, float t);

}  // namespace platform
