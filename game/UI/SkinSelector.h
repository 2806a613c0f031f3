#pragma once

#include <vector>

#include "platform/core/Reflect.h"

namespace UI {

class MenuUIScript;
class SkinCard;

// The skins shop: the skin cards in skin-index order and the selected one, whose index is stored
// under "capybaraType" for the level scenes. Lives on the menu controller's object.
class SkinSelector : public platform::Component {
 public:
  // The card at position i sells skin index i.
  std::vector<platform::Ref<SkinCard>> skinCards;
  platform::Ref<MenuUIScript> menuUIScript;
  platform::Ref<SkinCard> selectedSkin;

  static void Reflect(platform::TypeBuilder<SkinSelector>& t);

  void OnSceneStart() override;

  SkinCard* SelectedSkin() const;
  // Stores the card's skin index under "capybaraType" and selects it.
  void SetSelectedSkin(SkinCard& card);
  // The stored "price" (150 when absent); nothing in the game uses it.
  int CurrentPrice() const;
  void SetCurrentPrice(int value);

  // Every card shows its owned, selected or locked state.
  void UpdateAllStatus();
};

}  // namespace UI
