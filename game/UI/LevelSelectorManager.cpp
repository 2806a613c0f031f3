/*
 * Builds the grid of level cells once and starts the level of a chosen cell. The instance
 * publishes itself in `manager` at creation and loads `passed` from the store, and LevelsPanel
 * reads both its counts from there. Generate walks the level counts in order, takes star records
 * from Score's progress and hands each cell its state through Activate. LoadLevel stores the
 * choice and passes the scene change on to MenuUIScript.
 */
#include "game/UI/LevelSelectorManager.h"

#include "game/Data/LevelInfo.h"
#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/UI/LevelSelector.h"
#include "game/UI/MenuUIScript.h"
#include "game/UI/Score.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/io/Instantiate.h"
#include "platform/io/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace UI {

using Engine::DataKeys;
using Engine::DataSaver;

platform::Ref<LevelSelectorManager> LevelSelectorManager::manager;

void LevelSelectorManager::Reflect(platform::TypeBuilder<LevelSelectorManager>& t) {
  t.Field("horizontal", &LevelSelectorManager::horizontal);
  t.Field("currentHorizontal", &LevelSelectorManager::currentHorizontal);
  t.Field("selector", &LevelSelectorManager::selector);
  t.Field("count", &LevelSelectorManager::count);
  t.Field("passed", &LevelSelectorManager::passed);
  t.Field("disabledStar", &LevelSelectorManager::disabledStar);
  t.Method("Generate", &LevelSelectorManager::Generate);
}

void LevelSelectorManager::OnCreate() {
  // Published here so that LevelsPanel can read `count` and `passed` in its OnSceneStart.
  manager = this;
  passed = DataSaver::Load(DataKeys::kPassedLevels, DataKeys::kPassedLevelsDefault);
}

platform::RectTransform* LevelSelectorManager::NewRow() {
  if (!horizontal) return nullptr;
  platform::GameObject* row = platform::Instantiate(*horizontal, &transform());
  return row ? row->GetComponent<platform::RectTransform>() : nullptr;
}

void LevelSelectorManager::Generate() {
  if (generated_) return;
  if (!currentHorizontal) currentHorizontal = NewRow();
  Score* score = Score::score.Get();
  for (int k = 1; k <= count; ++k) {
    platform::RectTransform* row = currentHorizontal.Get();
    platform::GameObject* cell =
        selector && row ? platform::Instantiate(*selector, &row->transform()) : nullptr;
    LevelSelector* levelSelector = cell ? cell->GetComponent<LevelSelector>() : nullptr;
    bool playable = true;
    Data::LevelInfo info;
    // With passed = 6, cells 1 to 6 take the else branch, cell 7 is playable as the next level,
    // and cells 8 and up are locked.
    if (passed < k) {
      info = {0, k};
      // k - 1 == passed, written so that a stored count near the int limit cannot overflow.
      playable = k - 1 == passed;
    } else {
      // The pointer leads into Score's own map, so writing `level` below changes the shared record
      // too, and PlayButton::Play reads that field later.
      Data::LevelInfo* record = score ? score->progress.stars.TryGetValue(k) : nullptr;
      if (record) {
        record->level = k;
        info = *record;
      } else {
        info = {1, k};
      }
    }
    if (levelSelector) levelSelector->Activate(playable, k, info, disabledStar);
    // Cells 3, 6, 9 and so on end a row, so cell 4 goes into a fresh one.
    if (k % kCellsPerRow == 0) currentHorizontal = NewRow();
  }
  // With count = 20, cells 19 and 20 stand in the seventh row and an empty third object of the
  // first cell's size fills it up.
  if (count % kCellsPerRow == 2) {
    if (platform::RectTransform* row = currentHorizontal.Get()) {
      // Keeps the last row's two cells in the columns of the rows above.
      platform::Transform& rowTransform = row->transform();
      platform::GameObject& spacer =
          gameObject().scene().CreateObject(gameObject().name(), &rowTransform);
      auto& rect = spacer.AddComponent<platform::RectTransform>();
      if (rowTransform.childCount() > 0) {
        if (auto* first =
                rowTransform.GetChild(0)->gameObject().GetComponent<platform::RectTransform>()) {
          rect.SetSize(first->size());
        }
      }
    }
  }
  generated_ = true;
}

void LevelSelectorManager::LoadLevel(int level, int templateNumber) {
  platform::log::Info("Loading level: {0}", level);
  // Both numbers are stored before the scene change is asked for, because the level scene reads
  // its running count from the store.
  DataSaver::Save(DataKeys::kLevel, level);
  DataSaver::Save(DataKeys::kLevelToLoad, templateNumber);
  if (MenuUIScript* menu = MenuUIScript::menuUIScript.Get()) {
    menu->LoadLevel(templateNumber, false, nullptr);
  }
}

}  // namespace UI
