#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflect.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace UI {

// The menu's two totals: the levels passed out of all levels and the stars earned out of all
// stars, as text and as fill bars.
class LevelsPanel : public platform::Component {
 public:
  platform::Ref<platform::Label> levelsCount;
  platform::Ref<platform::Label> starsCount;
  // The word of the levels line, one entry per language.
  std::vector<std::string> level;
  platform::Ref<platform::Image> levelsPercent;
  platform::Ref<platform::Image> starsPercent;
  // The number of levels, copied from the grid.
  int maxLevel = 0;

  static constexpr int kLabelSize = 45;

  static void Reflect(platform::TypeBuilder<LevelsPanel>& t);

  void OnSceneStart() override;
};

}  // namespace UI
