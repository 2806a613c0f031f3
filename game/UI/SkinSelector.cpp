/*
 * Restores the chosen skin from the saved data when the scene starts and keeps the stored index
 * and the selected card in step. Cards call back into it to change the selection and to have the
 * whole row redrawn. SelectedSkin gives null until a card has been selected.
 */
#include "game/UI/SkinSelector.h"

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/UI/MenuUIScript.h"
#include "game/UI/SkinCard.h"
#include "platform/core/Log.h"

namespace UI {

using Engine::DataKeys;
using Engine::DataSaver;

void SkinSelector::Reflect(platform::TypeBuilder<SkinSelector>& t) {
  t.Field("skinCards", &SkinSelector::skinCards);
  t.Field("menuUIScript", &SkinSelector::menuUIScript);
  t.Field("selectedSkin", &SkinSelector::selectedSkin);
  t.Method("UpdateAllStatus", &SkinSelector::UpdateAllStatus);
}

void SkinSelector::OnSceneStart() {
  menuUIScript = gameObject().GetComponent<MenuUIScript>();
  if (skinCards.empty()) return;
  // With 3 cards, a stored 3 or -1 becomes 0. The sign is tested before the cast, which would turn
  // -1 into a huge index.
  int stored = DataSaver::Load(DataKeys::kCapybaraType, DataKeys::kCapybaraTypeDefault);
  // A value that names no card (a damaged store) would leave the levels without a skin: the
  // first card stands in and is stored below.
  if (stored < 0 || static_cast<std::size_t>(stored) >= skinCards.size() ||
      !skinCards[static_cast<std::size_t>(stored)]) {
    platform::log::Error("The stored skin {0} is not one of the {1} skin cards: using card 0",
                         stored, skinCards.size());
    stored = 0;
  }
  if (SkinCard* card = skinCards[static_cast<std::size_t>(stored)].Get()) SetSelectedSkin(*card);
}

SkinCard* SkinSelector::SelectedSkin() const {
  return selectedSkin.Get();
}

// Nothing is redrawn here: SkinCard::SelectSkin calls UpdateAllStatus afterwards so that the old
// and new cards both change.
void SkinSelector::SetSelectedSkin(SkinCard& card) {
  DataSaver::Save(DataKeys::kCapybaraType, card.skinIndex);
  selectedSkin = &card;
}

int SkinSelector::CurrentPrice() const {
  return DataSaver::Load(DataKeys::kPrice, DataKeys::kPriceDefault);
}

void SkinSelector::SetCurrentPrice(int value) {
  DataSaver::Save(DataKeys::kPrice, value);
}

void SkinSelector::UpdateAllStatus() {
  for (const platform::Ref<SkinCard>& card : skinCards) {
    if (SkinCard* c = card.Get()) c->UpdateStatus();
  }
}

}  // namespace UI
