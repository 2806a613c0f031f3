#pragma once

#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/Image.h"

namespace Engine {

// One star of the ink meter: the picture on screen and the step threshold
// written for it when the level starts.
class InkStars {
 public:
  int steps = 0;
  // Which star this entry is, 1 to 3.
  int star = 0;
  platform::Ref<platform::Image> image;

  InkStars() = default;
  InkStars(int steps_, int star_) : steps(steps_), star(star_) {}

  static void Reflect(platform::TypeBuilder<InkStars>& t);
};

}  // namespace Engine
