#pragma once

#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace Utils::HelperScripts::Utils {

// Makes its interface image cover a rectangle (normally the canvas) whatever the screen's shape:
// the sprite's size scaled uniformly by the larger of the two ratios. It fits once, one second
// of game time after its creation, and every frame when AdaptInUpdate is set.
class BackgroundSizeAdapter : public platform::Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

  // The cover fit: the side with the larger ratio equals `max` exactly, the other is
  // size * ratio truncated to a whole number (the image always covers, never by a pixel short).
  static platform::Vector2 GetSizes(platform::Vector2 size, platform::Vector2 max);
  // Fits to the width or the height only, truncated likewise.
  static platform::Vector2 GetSizesHorizontal(platform::Vector2 size, platform::Vector2 max);
  static platform::Vector2 GetSizesVertical(platform::Vector2 size, platform::Vector2 max);

  static void Reflect(platform::TypeBuilder<BackgroundSizeAdapter>& t);

 private:
  platform::Routine StartAdapt();
  void Adapt();

  platform::Ref<platform::RectTransform> Canvas;
  bool AdaptInUpdate = false;
  platform::Ref<platform::RectTransform> _rect;
  platform::Ref<platform::Image> _img;
  bool _warned = false;
};

}  // namespace Utils::HelperScripts::Utils
