#pragma once

#include <memory>
#include <vector>

#include "game/Data/LevelInfo.h"
#include "platform/core/Reflect.h"

namespace platform {
class Image;
class Label;
class Sprite;
}  // namespace platform

namespace UI {

// One cell of the level grid: a playable cell shows its level count and stars and loads its level
// when clicked; a locked cell shows only its lock.
class LevelSelector : public platform::Component {
 public:
  // The lock cover of a locked cell.
  platform::Ref<platform::GameObject> block;
  // The number and stars of a playable cell.
  platform::Ref<platform::GameObject> content;
  platform::Ref<platform::Label> level;
  // Three images, first star first.
  std::vector<platform::Ref<platform::Image>> stars;
  // The record behind the cell, set by Activate.
  Data::LevelInfo info;

  // Level counts above this one play a template drawn at random.
  static constexpr int kLastTemplate = 100;

  static void Reflect(platform::TypeBuilder<LevelSelector>& t);

  // Shows the cell; `passed` means it can be played (a passed level or the next one). Star
  // counts outside 0..3 are shown clamped; the record itself keeps them.
  void Activate(bool passed, int levelCount, const Data::LevelInfo& info2,
                const std::shared_ptr<const platform::Sprite>& disabled);
};

}  // namespace UI
