#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/GradientAlphaKey.h"
#include "platform/render/GradientColorKey.h"

namespace platform {

// Colour along a line, 0 at its start and 1 at its end: colour and alpha are blended linearly
// between their keys, each on its own list, and held at the first and last key beyond them.
// No colour keys reads as white, no alpha keys as opaque. Keys need not be sorted.
//
// Scene data: {"colorKeys": [{"color": "#ff0000", "time": 0}, ...],
//              "alphaKeys": [{"alpha": 1, "time": 0}, ...]}
class Gradient {
 public:
  std::vector<GradientColorKey> colorKeys;
  std::vector<GradientAlphaKey> alphaKeys;

  Gradient() = default;
  // One colour (and its alpha) everywhere.
  explicit Gradient(Color color);
  // From `start` at 0 to `end` at 1, alpha included.
  Gradient(Color start, Color end);

  static void Reflect(TypeBuilder<Gradient>& t);

  Color Evaluate(float time) const;
};

}  // namespace platform
