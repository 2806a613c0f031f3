#pragma once

#include "game/AdAction.h"
#include "platform/core/Reflect.h"
#include "platform/tween/Sequence.h"

namespace platform {
class Label;
}

namespace UI {

class PlayButton;
class SkinSelector;

// The menu scene's controller: starts the ad service's menu ads, owns the gem balance shown in
// the menu, opens and closes the menu's panels and loads the level scenes that the play button
// and the level grid ask for.
class MenuUIScript : public platform::Component {
 public:
  // Gems the rewarded gem ad grants.
  static constexpr int kRewardGems = 50;

  platform::Ref<platform::GameObject> skinPanel;
  platform::Ref<platform::GameObject> rewardedPanel;
  platform::Ref<platform::Label> gemText;
  platform::Ref<platform::Label> versionText;
  // True after OpenSkinPanel, false after SetFalseToIsSkinPanelOpen.
  bool isSkinPanelOpen = false;
  // The panel telling the player that the gems are not enough.
  platform::Ref<platform::GameObject> NEG;
  platform::Ref<PlayButton> playButton;
  platform::Ref<platform::GameObject> adErrorPanel;

  // The current menu scene's instance; null once it died.
  static platform::Ref<MenuUIScript> menuUIScript;

  static void Reflect(platform::TypeBuilder<MenuUIScript>& t);

  void OnCreate() override;
  void OnSceneStart() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  // The stored gem balance (0 when absent). Setting it shows it and stores it at once.
  int Gems() const;
  void SetGems(int value);

  // Loads the scene "Scenes/Level {level}". A missing scene runs `doesntHave` when one is given;
  // otherwise level 2 is loaded in its place, once: when level 2 is missing too, an error is
  // logged and the menu stays. `isRewarded` is not used.
  void LoadLevel(int level, bool isRewarded, AdAction doesntHave);

  void OpenSkinPanel();
  void CloseSkinPanel();
  void SetFalseToIsSkinPanelOpen();
  void ShowRewardedPanel();
  void CloseRewardedPanel();
  void WatchRewardedAds();
  void OpenAdErrorPanel();
  void CloseAdErrorPanel();
  void OpenNEGPanel();
  void CloseNEGPanel();

  // The gem ad's reward when the menu is gone: the gems still reach the store.
  static void StoreRewardGems();

 private:
  void LoadLevel(int level, AdAction doesntHave, bool mayFallBack);
  void ToLevel(int buildIndex);
  void SuccessFull();
  static void GrowChildren(platform::GameObject* panel);

  platform::Ref<SkinSelector> _skinSelector;
  // The offer panel's own scale and colour, taken at its first opening, so that opening it again
  // while it is still growing does not leave it small or faded.
  bool rewardedRestTaken_ = false;
  platform::Vector3 rewardedScale_{1, 1, 1};
  platform::Color rewardedColor_{};
  platform::Sequence rewardedOpening_;
};

}  // namespace UI
