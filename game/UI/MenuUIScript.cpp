/*
 * Runs the menu scene: it shows the gem balance, opens and closes panels, offers the rewarded ad
 * and starts level scenes. PlayButton and LevelSelectorManager reach it through the static
 * `menuUIScript`, set at creation. The balance lives in DataSaver and is read afresh by Gems, so
 * the label is only a display of it. Level requests pass through the private LoadLevel, which
 * checks that the scene exists before ToLevel asks the runtime to switch.
 */
#include "game/UI/MenuUIScript.h"

#include <fmt/format.h>

#include <limits>
#include <string>

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/GoogleAdMobManager.h"
#include "game/UI/PlayButton.h"
#include "game/UI/SkinSelector.h"
#include "platform/core/AppVersion.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace UI {

using Engine::DataKeys;
using Engine::DataSaver;

platform::Ref<MenuUIScript> MenuUIScript::menuUIScript;

namespace {

constexpr int kFallbackLevel = 2;

// A balance read from the store may hold anything; the reward must not overflow it.
int WithReward(int gems) {
  // The limit is compared by subtraction, since adding first could already overflow. A balance of
  // 120 becomes 170, while one of 2147483600 exceeds 2147483597 and is capped at 2147483647.
  return gems > std::numeric_limits<int>::max() - MenuUIScript::kRewardGems
             ? std::numeric_limits<int>::max()
             : gems + MenuUIScript::kRewardGems;
}

void SetText(const platform::Ref<platform::Label>& label, std::string text) {
  if (platform::Label* l = label.Get()) l->text = std::move(text);
}

void SetActive(const platform::Ref<platform::GameObject>& panel, bool active) {
  if (platform::GameObject* go = panel.Get()) go->SetActive(active);
}

}  // namespace

void MenuUIScript::Reflect(platform::TypeBuilder<MenuUIScript>& t) {
  t.Field("skinPanel", &MenuUIScript::skinPanel);
  t.Field("rewardedPanel", &MenuUIScript::rewardedPanel);
  t.Field("gemText", &MenuUIScript::gemText);
  t.Field("versionText", &MenuUIScript::versionText);
  t.Field("isSkinPanelOpen", &MenuUIScript::isSkinPanelOpen);
  t.Field("NEG", &MenuUIScript::NEG);
  t.Field("playButton", &MenuUIScript::playButton);
  t.Field("adErrorPanel", &MenuUIScript::adErrorPanel);
  t.Method("OpenSkinPanel", &MenuUIScript::OpenSkinPanel);
  t.Method("CloseSkinPanel", &MenuUIScript::CloseSkinPanel);
  t.Method("SetFalseToIsSkinPanelOpen", &MenuUIScript::SetFalseToIsSkinPanelOpen);
  t.Method("ShowRewardedPanel", &MenuUIScript::ShowRewardedPanel);
  t.Method("CloseRewardedPanel", &MenuUIScript::CloseRewardedPanel);
  t.Method("WatchRewardedAds", &MenuUIScript::WatchRewardedAds);
  t.Method("OpenAdErrorPanel", &MenuUIScript::OpenAdErrorPanel);
  t.Method("CloseAdErrorPanel", &MenuUIScript::CloseAdErrorPanel);
  t.Method("OpenNEGPanel", &MenuUIScript::OpenNEGPanel);
  t.Method("CloseNEGPanel", &MenuUIScript::CloseNEGPanel);
}

void MenuUIScript::OnCreate() {
  menuUIScript = this;
  // The ad service lives in the start scene and is kept across loads; every visit to the menu
  // replaces the banner and preloads the next interstitial and rewarded ad.
  if (GoogleAdMobManager* ads = GoogleAdMobManager::googleAdMobManager.Get()) ads->Initialize();
}

void MenuUIScript::OnSceneStart() {
  // OpenSkinPanel relies on this lookup; when the object has no SkinSelector, the panel still
  // opens but no statuses are refreshed.
  _skinSelector = gameObject().GetComponent<SkinSelector>();
  SetText(gemText, fmt::format("{0}", Gems()));
  SetText(versionText, fmt::format("V{0}", platform::AppVersion()));
}

void MenuUIScript::OnPause(bool paused) {
  // The same hook reports pausing and resuming, and only pausing saves.
  if (!paused) return;
  if (PlayButton* play = playButton.Get()) play->SaveData();
}

void MenuUIScript::OnQuit() {
  if (PlayButton* play = playButton.Get()) play->SaveData();
}

int MenuUIScript::Gems() const {
  return DataSaver::Load(DataKeys::kGems, DataKeys::kGemsDefault);
}

void MenuUIScript::SetGems(int value) {
  SetText(gemText, fmt::format("{0}", value));
  DataSaver::Save(DataKeys::kGems, value);
}

void MenuUIScript::LoadLevel(int level, bool /*isRewarded*/, AdAction doesntHave) {
  LoadLevel(level, std::move(doesntHave), true);
}

// `mayFallBack` limits the recursion to one step. If level 7 is missing and no action is given,
// the call repeats with level 2 and false; if that is missing as well, it ends with the error.
void MenuUIScript::LoadLevel(int level, AdAction doesntHave, bool mayFallBack) {
  platform::Runtime& rt = platform::Runtime::Current();
  const int index = rt.BuildIndexOf(fmt::format("Scenes/Level {0}", level));
  if (index == -1) {
    platform::log::Info("There's no {0}, {1} index", level, index);
    // The caller's own action takes precedence over the fallback level, and the menu then stays
    // loaded unless that action changes it.
    if (doesntHave) {
      doesntHave.Run();
      return;
    }
    if (!mayFallBack) {
      platform::log::Error("The fallback level {0} is missing too: staying in the menu", level);
      return;
    }
    platform::log::Info("doesntHave == null");
    LoadLevel(kFallbackLevel, nullptr, false);
    return;
  }
  // Reached only once the scene is known to exist, so a failed lookup leaves the menu's animations
  // running. Tweens are stopped before the objects they animate go away with the scene.
  platform::tween::KillAll(false);
  rt.RequestMemoryCleanup();
  platform::log::Info("Loading {0}, with {1} index", level, index);
  ToLevel(index);
}

void MenuUIScript::ToLevel(int buildIndex) {
  // The time scale is global, so it is set back to normal before the next scene starts.
  platform::Time::SetTimeScale(1);
  platform::Runtime::Current().RequestLoadScene(buildIndex);
}

void MenuUIScript::OpenSkinPanel() {
  SetActive(skinPanel, true);
  isSkinPanelOpen = true;
  if (SkinSelector* selector = _skinSelector.Get()) selector->UpdateAllStatus();
}

void MenuUIScript::CloseSkinPanel() {
  // Hides the panel but leaves `isSkinPanelOpen` true; SetFalseToIsSkinPanelOpen must be called
  // separately to clear it.
  SetActive(skinPanel, false);
}

void MenuUIScript::SetFalseToIsSkinPanelOpen() {
  isSkinPanelOpen = false;
}

void MenuUIScript::ShowRewardedPanel() {
  platform::GameObject* panel = rewardedPanel.Get();
  if (!panel) return;
  platform::Transform& t = panel->transform();
  platform::Image* image = panel->GetComponent<platform::Image>();
  // Recorded before anything below alters the panel. Later openings skip this, because the scale
  // and colour read then could be mid-animation values.
  if (!rewardedRestTaken_) {
    rewardedScale_ = t.localScale();
    if (image) rewardedColor_ = image->color;
    rewardedRestTaken_ = true;
  }
  // An opening still in progress would go on writing scale and colour against the new one.
  rewardedOpening_.Kill();
  // The small scale and zero alpha are applied before the panel is activated, so it does not
  // appear at full size first.
  if (image) {
    platform::Color clear = rewardedColor_;
    clear.a = 0;
    image->color = clear;
  }
  t.SetLocalScale({0.1f, 0.1f, 0.1f});
  panel->SetActive(true);
  rewardedOpening_ = platform::tween::Sequence();
  rewardedOpening_.SetTarget(*panel);
  // The steps run one after the other: the panel first grows for 0.125 while its image is still
  // transparent, then the image fades in for another 0.125. Without an image there is only the
  // growth.
  rewardedOpening_.Append(
      platform::tween::Scale(t, rewardedScale_, 0.125f).SetEase(platform::Ease::Linear));
  if (image) {
    rewardedOpening_.Append(
        platform::tween::ColorTo(*image, rewardedColor_, 0.125f).SetEase(platform::Ease::Linear));
  }
}

void MenuUIScript::CloseRewardedPanel() {
  SetActive(rewardedPanel, false);
  // The offer can be reached while the not-enough-gems panel is up, so both are hidden together.
  SetActive(NEG, false);
}

void MenuUIScript::WatchRewardedAds() {
  GoogleAdMobManager* ads = GoogleAdMobManager::googleAdMobManager.Get();
  if (!ads) return;
  // The reward may arrive after the menu has gone (a scene load during the ad): the gems are the
  // player's either way, and only a live menu's panels are touched.
  platform::Ref<MenuUIScript> self(this);
  // Captures the reference and not `this`, so the check inside can tell whether the menu still
  // exists when the reward comes.
  AdAction onSuccess([self] {
    if (MenuUIScript* menu = self.Get()) {
      menu->SuccessFull();
    } else {
      StoreRewardGems();
    }
  });
  ads->ShowRewardedAd(std::move(onSuccess), AdAction(*this, [this] { OpenAdErrorPanel(); }));
}

void MenuUIScript::StoreRewardGems() {
  // Works on the store alone, with no label to update, which is why it can be static. The cap in
  // WithReward applies here as well.
  DataSaver::Save(DataKeys::kGems,
                  WithReward(DataSaver::Load(DataKeys::kGems, DataKeys::kGemsDefault)));
}

void MenuUIScript::SuccessFull() {
  CloseRewardedPanel();
  SetGems(WithReward(Gems()));
  SetText(gemText, fmt::format("{0}", Gems()));
}

void MenuUIScript::OpenAdErrorPanel() {
  GrowChildren(adErrorPanel.Get());
}

void MenuUIScript::CloseAdErrorPanel() {
  SetActive(adErrorPanel, false);
}

void MenuUIScript::OpenNEGPanel() {
  GrowChildren(NEG.Get());
}

void MenuUIScript::CloseNEGPanel() {
  SetActive(NEG, false);
}

void MenuUIScript::GrowChildren(platform::GameObject* panel) {
  if (!panel) return;
  panel->SetActive(true);
  platform::Transform& t = panel->transform();
  // Only direct children are animated; the panel keeps its own scale. Each child ends at scale 1
  // whatever it had before, so children need to be laid out for that scale.
  for (std::size_t i = 0; i < t.childCount(); ++i) {
    platform::Transform& child = *t.GetChild(i);
    child.SetLocalScale({0.1f, 0.1f, 0.1f});
    platform::tween::Scale(child, 1.f, 0.75f).SetEase(platform::Ease::Linear);
  }
}

}  // namespace UI
