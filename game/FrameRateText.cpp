/*
 * Turns a frame-rate checker's figures into one line of text each frame and gives it to a label
 * only when it differs from what the label holds.
 */
#include "game/FrameRateText.h"

#include <fmt/format.h>

void FrameRateText::Reflect(platform::TypeBuilder<FrameRateText>& t) {
  t.Field("checker", &FrameRateText::checker);
  t.Field("label", &FrameRateText::label);
}

std::string FrameRateText::Describe(const FrameRateChecker& checker) {
  // A window's rate is never 0 once one has closed.
  if (checker.FpsMax() <= 0) return "measuring fps";
  return fmt::format("{0:.1f} fps  avg {1:.1f}  min {2:.1f}  max {3:.1f}", checker.Fps(),
                     checker.FpsAvg(), checker.FpsMin(), checker.FpsMax());
}

void FrameRateText::OnFrame() {
  // Without both references the label keeps its last text.
  if (!checker || !label) return;
  std::string text = Describe(*checker);
  if (text != label->text) label->text = std::move(text);
}
