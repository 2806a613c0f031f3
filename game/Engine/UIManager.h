#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/AdAction.h"
#include "game/Engine/LevelPanels.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/render/Sprite.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace UI {
class Score;
}

namespace Engine {

class GameEngine;
class InkBar;
class SoundManager;

// The interface controller of a level scene: caption, tick, win and game-over panels, the way back
// to the menu, and the level's rewarded actions (hint, restart, skip, gems). One per level scene;
// the level controller reaches it through LevelPanels, the level progression through `manager`.
//
// Every scene load it starts first kills every running tween without completing it and asks for a
// memory clean-up, so no animation of this scene drives objects of the next one.
class UIManager : public platform::Component, public LevelPanels {
 public:
  // The current level scene's instance; null once it died.
  static platform::Ref<UIManager> manager;

  // The win panel: its own colour fades in, its direct children pop in.
  platform::Ref<platform::Image> panel;
  // The level caption.
  platform::Ref<platform::Label> level;
  // The level's ink meter, whose rating the win shows; when the scene gives none, the level's
  // (InkBar.inkBar) when the scene starts.
  platform::Ref<InkBar> bar;
  // The win panel's stars, first star first, one per star that can be earned.
  std::vector<platform::Ref<platform::Image>> stars;
  platform::Ref<SoundManager> soundManager;
  std::shared_ptr<const platform::Sprite> disabledStar;
  platform::Ref<platform::Image> gameOverPanel;
  // The gem balance as the level knows it.
  int gems = 0;
  // Moves sideways on the win panel for as long as the panel is open.
  platform::Ref<platform::Transform> eye;
  platform::Ref<UI::Score> score;
  // The game-over pictures by skin index; entry 0 is also shown for an index without a picture.
  std::vector<platform::Ref<platform::GameObject>> failImage;
  platform::Ref<platform::GameObject> adErrorPanel;
  // The offer panel of the rewarded gem ad.
  platform::Ref<platform::GameObject> rewardedPanel;
  platform::Ref<GameEngine> gameEngine;
  // The eye's two local x positions, the length of each move and the wait before it (seconds).
  float from = 0;
  platform::Ref<platform::GameObject> mainPanel;
  float to = 0;
  float duration = 0;
  float delay = 0;
  platform::Ref<platform::Transform> tick;
  // The caption word, one entry per language in the order of Languages.
  std::vector<std::string> levels;

  void OnCreate() override;
  void OnSceneStart() override;

  // Pops the tick in: to 1.4 times its size and back over 0.4 s each.
  void ShowTick() override;
  // Opens the win panel with its stars and jingle, records the level and refreshes the counter.
  void OpenPanel() override;
  // Hides the level and opens the game-over panel with the stored skin's picture.
  void ShowGameOverPanel() override;
  // Loads the menu scene.
  void ToMenu();
  // The stored gem balance.
  static int GetGemsData();

  // The failure action handed to the ad service with every rewarded request of the level.
  void OpenAdErrorPanel();
  void CloseErrorPanel();
  void ShowRewardedPanel();
  void CloseRewardedPanel();
  // Both ask for a rewarded ad that gives 20 to 59 gems.
  void WatchRewardedAds();
  void WatchRewardedAdsGem();
  // Asks for a rewarded ad that reveals the hint; nothing once the player has begun a touch.
  void ShowHint();
  // The restart button: restarts at once, or after a rewarded ad once the stored restart count has
  // reached a multiple of ten.
  void WatchAdRandom();
  // Restarts the level: time scale 1, then the active scene again.
  void ReloadLevel();
  void SkipLevel();
  void NextLevel();
  // Adds `value` to the stored gem balance as it stands now and saves it.
  void SetGem(int value);

  static void Reflect(platform::TypeBuilder<UIManager>& t);

 private:
  void ShowPanel();
  void ShowStars();
  void AnimateEyes();
  // Opens `image`'s panel: its colour fades back in over 0.3 s, then its direct children grow to
  // scale 1 together over 0.4 s. Kept in `opening`.
  void OpenWithFade(platform::Image& image);
  void RewardedSuccessFull();
  static void ActivateHint();
  // Asks the ad service for a rewarded ad whose failure opens the ad-error panel; without an ad
  // service that panel opens at once.
  void RequestReward(AdAction onSuccess);
  GameEngine* Controller() const;
  // Kills every tween, asks for a memory clean-up and loads the scene of `buildIndex` at the end of
  // the frame.
  static void LoadScene(int buildIndex);

  platform::Sequence opening;
  platform::Ref<GameEngine> _engine;
  // The growth of the ad-error panel's children, killed when the panel opens again.
  std::vector<platform::Tween> _errorGrowth;
};

}  // namespace Engine
