#pragma once

#include <memory>

#include "platform/core/Reflect.h"

namespace platform {
class RectTransform;
class Sprite;
class Template;
}  // namespace platform

namespace UI {

// Builds the menu's level grid, three cells to a row, one cell per level count from 1 to `count`,
// and loads the level of a cell that is clicked.
class LevelSelectorManager : public platform::Component {
 public:
  // The current menu scene's instance; null once it died.
  static platform::Ref<LevelSelectorManager> manager;

  static constexpr int kCellsPerRow = 3;

  // One row: a horizontal layout.
  std::shared_ptr<const platform::Template> horizontal;
  // The row being filled; when the scene gives none, the first row is made from `horizontal`.
  platform::Ref<platform::RectTransform> currentHorizontal;
  // One cell, carrying a LevelSelector.
  std::shared_ptr<const platform::Template> selector;
  int count = 20;
  // The highest level count passed: the stored "passedLevels", read at creation.
  int passed = 6;
  std::shared_ptr<const platform::Sprite> disabledStar;

  static void Reflect(platform::TypeBuilder<LevelSelectorManager>& t);

  void OnCreate() override;

  // Builds the grid once; later calls do nothing.
  void Generate();
  // Stores `level` as the running level count and loads the scene of `templateNumber`.
  void LoadLevel(int level, int templateNumber);

  bool generated() const { return generated_; }

 private:
  platform::RectTransform* NewRow();

  bool generated_ = false;
};

}  // namespace UI
