#pragma once

#include <string>

#include "game/FrameRateChecker.h"
#include "platform/core/Reflect.h"
#include "platform/ui/Label.h"

// Shows a frame-rate meter's four figures in a label, for a developer: the text changes only
// when a figure does (once a second), so the label is not laid out again every frame.
class FrameRateText : public platform::Component {
 public:
  platform::Ref<FrameRateChecker> checker;
  platform::Ref<platform::Label> label;

  void OnFrame() override;

  // "60.0 fps  avg 59.8  min 58.1  max 61.0"; "measuring fps" before the first window closes.
  static std::string Describe(const FrameRateChecker& checker);

  static void Reflect(platform::TypeBuilder<FrameRateText>& t);
};
