/*
 * Sets up one level card: a level that is not passed shows only its block object, while an open
 * one shows its number and stars and gets a tap listener that asks the LevelSelectorManager to
 * load it.
 */
#include "game/UI/LevelSelector.h"

#include <algorithm>

#include <fmt/format.h>

#include "game/UI/LevelSelectorManager.h"
#include "platform/core/Random.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace UI {

void LevelSelector::Reflect(platform::TypeBuilder<LevelSelector>& t) {
  t.Field("block", &LevelSelector::block);
  t.Field("content", &LevelSelector::content);
  t.Field("level", &LevelSelector::level);
  t.Field("stars", &LevelSelector::stars);
}

void LevelSelector::Activate(bool passed, int levelCount, const Data::LevelInfo& info2,
                             const std::shared_ptr<const platform::Sprite>& disabled) {
  platform::GameObject* blockObject = block.Get();
  platform::GameObject* contentObject = content.Get();
  if (!passed) {
    if (blockObject) blockObject->SetActive(true);
    if (contentObject) contentObject->SetActive(false);
    // Leaving here keeps a blocked card without a tap listener.
    return;
  }
  if (blockObject) blockObject->SetActive(false);
  if (contentObject) contentObject->SetActive(true);
  if (platform::Label* label = level.Get()) label->text = fmt::format("{0}", levelCount);
  info = info2;
  const int shown = std::clamp(info.stars, 0, 3);
  // With 1 star, indices 2 and 1 get the disabled sprite and index 0 keeps its own; indices beyond
  // the list are passed over.
  for (int i = 2; i >= shown; --i) {
    if (static_cast<std::size_t>(i) >= stars.size()) continue;
    if (platform::Image* star = stars[static_cast<std::size_t>(i)].Get()) star->sprite = disabled;
  }
  // The replacement is drawn once per activation, so repeated taps load the same template, while
  // levelCount keeps the number shown on the card.
  if (info.level > kLastTemplate) info.level = platform::Random::Range(1, kLastTemplate);
  if (auto* button = gameObject().GetComponent<platform::Button>()) {
    button->onClick.AddListener(*this, [this, levelCount] {
      if (LevelSelectorManager* manager = LevelSelectorManager::manager.Get()) {
        manager->LoadLevel(levelCount, info.level);
      }
    });
  }
}

}  // namespace UI
