/*
 * Builds a small skin shop and checks buying, selecting and restoring a skin. Shop() assembles the
 * menu, the selector and three cards, runs a frame and opens the panel; the tests then call
 * BuySkin or SelectSkin. They compare the selector's current card, the stored keys, the gem
 * balance and the state each card shows. Gems, ownership and the chosen skin come from the stored
 * settings, so a test saves them before it calls Shop().
 */
#include "game/UI/SkinCard.h"

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/UI/MenuUIScript.h"
#include "game/UI/SkinSelector.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/UI/MenuRig.h"

using Engine::DataKeys;
using Engine::DataSaver;

namespace {

class SkinCardTest : public menutest::MenuRig {
 protected:
  // The menu with its shop of three cards (0 the default, 1 for 100 gems, 2 for 250), started
  // with the shop open.
  void Shop() {
    platform::GameObject& root = Object("Menu");
    menu = &root.AddComponent<UI::MenuUIScript>();
    selector = &root.AddComponent<UI::SkinSelector>();
    menu->gemText = &Object("Gems", &root).AddComponent<platform::Label>();
    platform::GameObject& offer = Object("Offer", &root);
    offer.AddComponent<platform::RectTransform>();
    // The offer starts hidden, so a test that finds it active knows that a purchase attempt opened
    // it.
    offer.SetActive(false);
    menu->rewardedPanel = &offer;
    platform::GameObject& panel = Object("Shop", &root);
    menu->skinPanel = &panel;
    const int prices[] = {0, 100, 250};
    for (int i = 0; i < 3; ++i) {
      platform::GameObject& go = Object("Card", &panel);
      auto& card = go.AddComponent<UI::SkinCard>();
      card.skinIndex = i;
      card.price = prices[i];
      card.isDefault = i == 0;
      card.skinSelector = selector;
      card.priceText = &Object("Price", &go).AddComponent<platform::Label>();
      // The loop goes over the addresses of the four references to fill them in place. Each image
      // gets a child object of its own, because visibility is read from the object's active flag.
      for (auto* image :
           {&card.selectedSkinBtn, &card.selectSkinBtn, &card.skin, &card.blockedImg}) {
        platform::GameObject& part = Object("Part", &go);
        *image = &part.AddComponent<platform::Image>();
        // A button or lock that is visible later was switched on by the shop's own code, not by
        // this setup.
        part.SetActive(false);
      }
      card.skin->gameObject().SetActive(true);
      // Cards are added in index order, so a card's position in both lists equals its skinIndex.
      selector->skinCards.emplace_back(&card);
      cards.push_back(&card);
    }
    // The first frame comes only after all references are wired, since the fields were set after
    // AddComponent.
    Frames(1);
    menu->OpenSkinPanel();
  }
  static bool Shown(const platform::Ref<platform::Image>& image) {
    return image->gameObject().activeSelf();
  }

 public:
  enum class State { Selected, Owned, Locked };

 protected:
  // Reads a card's state off three images. Selected and Owned each need their own button visible
  // and the other two images hidden. Any other combination is returned as Locked, and the
  // expectation fails the test if the blocked image is hidden as well.
  static State StateOf(const UI::SkinCard& c) {
    if (Shown(c.selectedSkinBtn) && !Shown(c.selectSkinBtn) && !Shown(c.blockedImg)) {
      return State::Selected;
    }
    if (!Shown(c.selectedSkinBtn) && Shown(c.selectSkinBtn) && !Shown(c.blockedImg)) {
      return State::Owned;
    }
    EXPECT_TRUE(Shown(c.blockedImg));
    return State::Locked;
  }
  std::vector<State> States() const {
    std::vector<State> out;
    for (const UI::SkinCard* c : cards) out.push_back(StateOf(*c));
    return out;
  }
  // No card has the index -7 and no test stores it, so a missing key cannot pass for a real value.
  static int Stored(const char* key, int fallback = -7) { return DataSaver::Load(key, fallback); }

  UI::MenuUIScript* menu = nullptr;
  UI::SkinSelector* selector = nullptr;
  std::vector<UI::SkinCard*> cards;
};

using State = SkinCardTest::State;

TEST_F(SkinCardTest, OnTheFirstRunTheDefaultCardIsOwnedAndSelectedAndTheRestLocked) {
  Shop();
  EXPECT_EQ(selector->SelectedSkin(), cards[0]);
  EXPECT_EQ(Stored(DataKeys::kCapybaraType), 0);
  EXPECT_EQ(Stored(DataKeys::SkinCardBuy(0).c_str()), 1);
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::Locked, State::Locked}));
  EXPECT_EQ(cards[2]->priceText->text, "250");
  for (const UI::SkinCard* c : cards) EXPECT_TRUE(Shown(c->skin));
}

TEST_F(SkinCardTest, BuyingWithExactlyTheBalanceOwnsAndSelectsTheSkin) {
  DataSaver::Save(DataKeys::kGems, 250);
  Shop();
  // The price equals the balance, 250 - 250 = 0, so having just enough must count as enough.
  cards[2]->BuySkin();
  EXPECT_EQ(menu->Gems(), 0);
  EXPECT_EQ(menu->gemText->text, "0");
  EXPECT_TRUE(cards[2]->IsBought());
  EXPECT_EQ(selector->SelectedSkin(), cards[2]);
  EXPECT_EQ(Stored(DataKeys::kCapybaraType), 2);
  EXPECT_EQ(States(), (std::vector<State>{State::Owned, State::Locked, State::Selected}));
  EXPECT_FALSE(menu->rewardedPanel->activeSelf());
  cards[2]->BuySkin();  // owned already: nothing more is paid
  EXPECT_EQ(menu->Gems(), 0);
}

TEST_F(SkinCardTest, OneGemShortOnlyOpensTheGemOffer) {
  DataSaver::Save(DataKeys::kGems, 99);
  Shop();
  // The price is 100 and the balance 99: the purchase is refused as a whole, and gems, ownership
  // and selection stay as they were.
  cards[1]->BuySkin();
  EXPECT_TRUE(menu->rewardedPanel->activeSelf());
  EXPECT_EQ(menu->Gems(), 99);
  EXPECT_FALSE(cards[1]->IsBought());
  EXPECT_EQ(selector->SelectedSkin(), cards[0]);
  EXPECT_EQ(Stored(DataKeys::kCapybaraType), 0);
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::Locked, State::Locked}));
}

TEST_F(SkinCardTest, OnlyAnOwnedSkinNotYetSelectedCanBeSelected) {
  DataSaver::Save(DataKeys::SkinCardBuy(1), 1);
  DataSaver::Save(DataKeys::SkinCardBuy(2), 2);  // not exactly 1: not owned
  Shop();
  EXPECT_FALSE(cards[2]->IsBought());
  EXPECT_EQ(States(), (std::vector<State>{State::Selected, State::Owned, State::Locked}));
  // Neither of these two calls may change anything: card 2 is not owned and card 0 is selected
  // already. Card 1, owned through its stored 1, is the one that can take over.
  cards[2]->SelectSkin();
  cards[0]->SelectSkin();
  EXPECT_EQ(selector->SelectedSkin(), cards[0]);
  EXPECT_EQ(Stored(DataKeys::kCapybaraType), 0);
  cards[1]->SelectSkin();
  EXPECT_EQ(Stored(DataKeys::kCapybaraType), 1);
  EXPECT_EQ(States(), (std::vector<State>{State::Owned, State::Selected, State::Locked}));
}

TEST_F(SkinCardTest, AStoredSkinThatNamesNoCardFallsBackToTheFirstCard) {
  // With three cards, 3 lies past the last and -1 before the first, so both are replaced by 0 in
  // the settings too. 2 names a real card and is kept, although no purchase is stored for it.
  for (int stored : {3, -1, 2}) {
    SCOPED_TRACE(stored);
    DataSaver::Save(DataKeys::kCapybaraType, stored);
    // The pointers belong to the shop of the previous round, which is destroyed below, and
    // leftovers would shift the indices used here.
    cards.clear();
    Shop();
    const int expected = stored == 2 ? 2 : 0;
    EXPECT_EQ(selector->SelectedSkin(), cards[static_cast<std::size_t>(expected)]);
    EXPECT_EQ(Stored(DataKeys::kCapybaraType), expected);
    for (platform::GameObject* root : rt.activeScene().rootObjects()) rt.Destroy(*root);
    Frames(1);
  }
}

}  // namespace
