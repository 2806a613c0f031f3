/*
 * Keeps a skin card's owned flag in the saved data and turns the card's images on and off to match
 * it. Ownership is read from the store at each query, so the card holds no copy that could go
 * stale. Buying takes the gems, stores the flag and then selects the skin. Selection belongs to
 * the shared selector, which records the choice and has its cards redraw themselves.
 */
#include "game/UI/SkinCard.h"

#include <fmt/format.h>

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/UI/MenuUIScript.h"
#include "game/UI/SkinSelector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace UI {

using Engine::DataKeys;
using Engine::DataSaver;

namespace {

void SetActive(const platform::Ref<platform::Image>& image, bool active) {
  if (platform::Image* i = image.Get()) i->gameObject().SetActive(active);
}

}  // namespace

void SkinCard::Reflect(platform::TypeBuilder<SkinCard>& t) {
  t.Field("price", &SkinCard::price);
  t.Field("priceText", &SkinCard::priceText);
  t.Field("skinIndex", &SkinCard::skinIndex);
  t.Field("selectedSkinBtn", &SkinCard::selectedSkinBtn);
  t.Field("selectSkinBtn", &SkinCard::selectSkinBtn);
  t.Field("skin", &SkinCard::skin);
  t.Field("blockedImg", &SkinCard::blockedImg);
  t.Field("skinSelector", &SkinCard::skinSelector);
  t.Field("isDefault", &SkinCard::isDefault);
  t.Method("BuySkin", &SkinCard::BuySkin);
  t.Method("SelectSkin", &SkinCard::SelectSkin);
  t.Method("UpdateStatus", &SkinCard::UpdateStatus);
}

void SkinCard::OnSceneStart() {
  // The flag is written only while it is not yet 1, so later starts leave the store alone.
  if (isDefault && !IsBought()) SetIsBought(true);
  if (platform::Label* label = priceText.Get()) label->text = fmt::format("{0}", price);
}

bool SkinCard::IsBought() const {
  return DataSaver::Load(DataKeys::SkinCardBuy(skinIndex), DataKeys::kSkinCardBuyDefault) == 1;
}

void SkinCard::SetIsBought(bool value) {
  DataSaver::Save(DataKeys::SkinCardBuy(skinIndex), value ? 1 : 0);
  if (SkinSelector* selector = skinSelector.Get()) selector->UpdateAllStatus();
}

void SkinCard::UpdateStatus() {
  SkinSelector* selector = skinSelector.Get();
  const bool owned = IsBought();
  // Being selected is not enough: a selected card whose stored flag is not 1 falls through to the
  // lock.
  if (owned && selector && selector->SelectedSkin() == this) {
    SetActive(selectedSkinBtn, true);
    SetActive(skin, true);
    SetActive(selectSkinBtn, false);
    SetActive(blockedImg, false);
  } else if (owned) {
    SetActive(skin, true);
    SetActive(selectedSkinBtn, false);
    SetActive(selectSkinBtn, true);
    SetActive(blockedImg, false);
  } else if (platform::Image* lock = blockedImg.Get()) {
    if (!lock->gameObject().activeInHierarchy()) lock->gameObject().SetActive(true);
  }
}

void SkinCard::SelectSkin() {
  SkinSelector* selector = skinSelector.Get();
  if (!selector || selector->SelectedSkin() == this || !IsBought()) return;
  selector->SetSelectedSkin(*this);
  selector->UpdateAllStatus();
}

void SkinCard::BuySkin() {
  if (IsBought()) return;
  SkinSelector* selector = skinSelector.Get();
  MenuUIScript* menu = selector ? selector->menuUIScript.Get() : nullptr;
  if (!menu) return;
  const int gems = menu->Gems();
  // Equal is enough: at a price of 100, 100 gems buy the skin and leave 0, while 99 open the panel
  // and take nothing.
  if (gems < price) {
    menu->ShowRewardedPanel();
    return;
  }
  menu->SetGems(gems - price);
  SetIsBought(true);
  // Has to follow SetIsBought, because SelectSkin reads the stored flag and returns early for a
  // skin that is not owned.
  SelectSkin();
  selector->UpdateAllStatus();
}

}  // namespace UI
