#pragma once

#include "platform/core/Reflect.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

namespace UI {

class SkinSelector;

// One skin offer of the shop: its price, its owned flag kept in the stored settings, and its buy
// and select buttons.
class SkinCard : public platform::Component {
 public:
  int price = 0;
  platform::Ref<platform::Label> priceText;
  // The skin this card sells: the key of its owned flag, stored under "capybaraType" when chosen.
  int skinIndex = 0;
  // The mark of the selected skin.
  platform::Ref<platform::Image> selectedSkinBtn;
  // The button that selects an owned skin.
  platform::Ref<platform::Image> selectSkinBtn;
  platform::Ref<platform::Image> skin;
  // The lock over a skin not owned.
  platform::Ref<platform::Image> blockedImg;
  platform::Ref<SkinSelector> skinSelector;
  // Owned from the start.
  bool isDefault = false;

  static void Reflect(platform::TypeBuilder<SkinCard>& t);

  void OnSceneStart() override;

  // Owned only when the stored flag is exactly 1. Setting it stores 1 or 0 and refreshes every
  // card.
  bool IsBought() const;
  void SetIsBought(bool value);

  // Buys the skin with gems, or offers the gem ad when they are short.
  void BuySkin();
  // Selects the skin when it is owned and not selected yet.
  void SelectSkin();
  void UpdateStatus();
};

}  // namespace UI
