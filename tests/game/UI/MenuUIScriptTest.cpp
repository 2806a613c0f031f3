/*
 * Drives the menu script with panels made in code and checks its gems, rewarded ads, level loading
 * and panel growth. Menu() wires the labels and panels and runs the frame that starts the script,
 * so stored gems are saved before it and ads are requested after it. Ads() puts a recording ad
 * service into the shared static handle, and a test runs the recorded success or failure action
 * when it chooses, even after the menu has gone.
 */
#include "game/UI/MenuUIScript.h"

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/GoogleAdMobManager.h"
#include "platform/core/AppVersion.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"

#include <limits>
#include "tests/game/UI/MenuRig.h"

using Engine::DataKeys;
using Engine::DataSaver;

namespace {

// Stands in for the ad service: keeps each rewarded request's actions for the test to answer.
class RecordingAds : public GoogleAdMobManager {
 public:
  // In each pair, first is the success action and second the failure one.
  std::vector<std::pair<AdAction, AdAction>> rewarded;

  void ShowRewardedAd(AdAction onSuccess, AdAction onFailed) override {
    rewarded.emplace_back(std::move(onSuccess), std::move(onFailed));
  }
  static void Reflect(platform::TypeBuilder<RecordingAds>&) {}
};

class MenuUIScriptTest : public menutest::MenuRig {
 protected:
  // The menu with its gem and version labels and its panels, inactive, started.
  UI::MenuUIScript& Menu() {
    platform::GameObject& root = Object("Menu");
    menu = &root.AddComponent<UI::MenuUIScript>();
    menu->gemText = &Object("Gems", &root).AddComponent<platform::Label>();
    menu->versionText = &Object("Version", &root).AddComponent<platform::Label>();
    // The loop holds pointers to the menu's own fields, so that the assignment at its end stores
    // each new panel in the menu.
    for (auto* panel : {&menu->rewardedPanel, &menu->NEG, &menu->adErrorPanel}) {
      platform::GameObject& p = Object("Panel", &root);
      p.AddComponent<platform::RectTransform>();
      p.AddComponent<platform::Image>();
      Object("Child", &p);
      Object("Child", &p);
      p.SetActive(false);
      *panel = &p;
    }
    Frames(1);
    return *menu;
  }

  // An ad service kept across scene loads, as the start scene keeps it.
  RecordingAds& Ads() {
    platform::GameObject& go = Object("Ads");
    // Without this the service would go with the menu's scene on a load, and the recorded actions
    // with it.
    rt.DontDestroyOnLoad(go);
    auto& ads = go.AddComponent<RecordingAds>();
    GoogleAdMobManager::googleAdMobManager = &ads;
    return ads;
  }

  UI::MenuUIScript* menu = nullptr;
};

TEST_F(MenuUIScriptTest, TheGemAdAddsItsGemsAndClosesTheOfferAndTheShortfallPanels) {
  RecordingAds& ads = Ads();
  DataSaver::Save(DataKeys::kGems, 30);
  Menu();
  menu->ShowRewardedPanel();
  menu->NEG->SetActive(true);
  menu->WatchRewardedAds();
  ASSERT_EQ(ads.rewarded.size(), 1u);
  EXPECT_EQ(menu->Gems(), 30) << "nothing before the reward";
  ads.rewarded[0].first.Run();
  EXPECT_EQ(menu->Gems(), 80);
  EXPECT_EQ(menu->gemText->text, "80");
  EXPECT_FALSE(menu->rewardedPanel->activeSelf());
  EXPECT_FALSE(menu->NEG->activeSelf());
  // The failure action opens the menu's ad-error panel.
  ads.rewarded[0].second.Run();
  EXPECT_TRUE(menu->adErrorPanel->activeSelf());
}

TEST_F(MenuUIScriptTest, AGemAdRewardedAfterTheMenuHasGoneStillStoresTheGems) {
  RecordingAds& ads = Ads();
  DataSaver::Save(DataKeys::kGems, 30);
  Menu();
  menu->WatchRewardedAds();
  menu->LoadLevel(1, false, nullptr);
  Frames(1);  // the level scene replaces the menu
  ASSERT_EQ(UI::MenuUIScript::menuUIScript.Get(), nullptr);
  ASSERT_EQ(ads.rewarded.size(), 1u);
  // Run() reports whether the action ran. The reward does so without a menu, 30 + 50 = 80 in the
  // settings, while the failure action needs the panel that has gone.
  EXPECT_TRUE(ads.rewarded[0].first.Run());
  EXPECT_EQ(DataSaver::Load(DataKeys::kGems, 0), 80);
  EXPECT_FALSE(ads.rewarded[0].second.Run()) << "the error panel died with its menu";
}

TEST_F(MenuUIScriptTest, ARewardOnABalanceAtTheLimitStaysAtTheLimit) {
  RecordingAds& ads = Ads();
  // Ten below the limit, a reward of 50 would overflow an int, so the sum has to stop at the
  // limit.
  DataSaver::Save(DataKeys::kGems, std::numeric_limits<int>::max() - 10);
  Menu();
  menu->WatchRewardedAds();
  ads.rewarded[0].first.Run();
  EXPECT_EQ(menu->Gems(), std::numeric_limits<int>::max());
}

TEST_F(MenuUIScriptTest, ShowsTheStoredGemsAndTheBuildsVersion) {
  DataSaver::Save(DataKeys::kGems, 120);
  Menu();
  EXPECT_EQ(menu->gemText->text, "120");
  std::string version = "V";
  version += platform::AppVersion();
  EXPECT_EQ(menu->versionText->text, version);
  EXPECT_EQ(menu->versionText->text, "V1.0.0");
  menu->SetGems(7);
  EXPECT_EQ(menu->gemText->text, "7");
  // Reloading before the next read shows that the 7 reached the stored settings and not just the
  // label.
  platform::StoredSettings::Reload();
  EXPECT_EQ(menu->Gems(), 7);
}

TEST_F(MenuUIScriptTest, LoadsALevelAtNormalSpeedWithoutTheMenusTweens) {
  Menu();
  // Scale 0 is a paused game; the load must set it back to 1, or the level would start frozen.
  platform::Time::SetTimeScale(0);
  platform::log::Capture log;
  menu->OpenNEGPanel();
  menu->LoadLevel(5, false, nullptr);
  EXPECT_EQ(platform::Time::timeScale(), 1.f);
  // The start scene and the menu take indexes 0 and 1, so level 5 has index 6.
  EXPECT_TRUE(log.Contains("Loading 5, with 6 index"));
  // The grow tween of the panel's children was killed, so they stay where it left them.
  EXPECT_FLOAT_EQ(menu->NEG->transform().GetChild(0)->localScale().x, 0.1f);
  Frames(1);
  EXPECT_EQ(loads, (std::vector<std::string>{"Scenes/Level 5"}));
}

TEST_F(MenuUIScriptTest, AMissingLevelFallsBackToLevelTwoOnce) {
  struct Case {
    std::vector<int> missing;
    std::vector<std::string> loads;
  };
  // With 7 missing, level 2 loads instead. With 2 missing as well nothing loads: the fallback is
  // tried once and ends in an error line, where repeating it would never finish.
  for (const Case& c : {Case{{7}, {"Scenes/Level 2"}}, Case{{7, 2}, {}}}) {
    SetLevels(100, c.missing);
    loads.clear();
    Menu();
    platform::log::Capture log;
    menu->LoadLevel(7, false, nullptr);
    Frames(1);
    EXPECT_EQ(loads, c.loads);
    EXPECT_EQ(log.Count("There's no 7, -1 index"), 1);
    EXPECT_EQ(log.Count("doesntHave == null"), 1);
    const bool secondMissing = c.loads.empty();
    EXPECT_EQ(log.Count("There's no 2, -1 index"), secondMissing ? 1 : 0);
    EXPECT_EQ(log.Lines().back().level == platform::log::Level::Error, secondMissing);
  }
}

TEST_F(MenuUIScriptTest, AMissingLevelRunsTheGivenActionInstead) {
  SetLevels(100, {7});
  Menu();
  int ran = 0;
  platform::log::Capture log;
  menu->LoadLevel(7, false, AdAction([&ran] { ++ran; }));
  Frames(1);
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(loads.empty());
  EXPECT_FALSE(log.Contains("doesntHave == null"));
}

TEST_F(MenuUIScriptTest, TheOfferPanelGrowsBackToItsOwnScaleAndColourEvenWhenReopened) {
  Menu();
  platform::GameObject& panel = *menu->rewardedPanel;
  // A scale and an alpha other than 1 would expose a panel that grows to a fixed full size instead
  // of its own.
  panel.transform().SetLocalScale({0.8f, 0.8f, 1});
  auto* image = panel.GetComponent<platform::Image>();
  image->color = {1, 1, 1, 0.9f};
  menu->ShowRewardedPanel();
  EXPECT_TRUE(panel.activeSelf());
  EXPECT_FLOAT_EQ(image->color.a, 0);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0.1f);
  // Four frames are about 0.07 s, so the growth is under way. A second press that took the
  // half-grown scale and alpha as its goal would leave the panel small and faint.
  Frames(4);
  menu->ShowRewardedPanel();  // pressed again while it is still growing
  Frames(30);
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 0.8f);
  EXPECT_FLOAT_EQ(panel.transform().localScale().z, 1.f);
  EXPECT_FLOAT_EQ(image->color.a, 0.9f);
}

TEST_F(MenuUIScriptTest, ErrorAndNotEnoughGemsPanelsGrowEachChildToFullSize) {
  Menu();
  menu->OpenAdErrorPanel();
  menu->OpenNEGPanel();
  for (platform::GameObject* panel : {menu->adErrorPanel.Get(), menu->NEG.Get()}) {
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_FLOAT_EQ(panel->transform().GetChild(1)->localScale().y, 0.1f);
  }
  Frames(50);
  for (platform::GameObject* panel : {menu->adErrorPanel.Get(), menu->NEG.Get()}) {
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_FLOAT_EQ(panel->transform().GetChild(i)->localScale().x, 1.f);
    }
  }
  menu->CloseAdErrorPanel();
  menu->ShowRewardedPanel();
  menu->CloseRewardedPanel();
  EXPECT_FALSE(menu->adErrorPanel->activeSelf());
  EXPECT_FALSE(menu->rewardedPanel->activeSelf());
  // No call above closes NEG by name, so one of the last three has to close it too.
  EXPECT_FALSE(menu->NEG->activeSelf());
}

}  // namespace
