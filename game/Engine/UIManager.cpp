/*
 * Runs a level's end panels, its scene changes and its rewarded-ad requests. A win stops the
 * effects, opens the panel, sets the star pictures and then records the level, while a loss hides
 * the level before its panel opens. Animations and ad rewards finish later, when this object or
 * its scene may be gone, so callbacks that can outlive them hold references and test them again.
 * The gem balance and the restart count live in stored data and are read back before each change.
 */
#include "game/Engine/UIManager.h"

#include <fmt/format.h>

#include <utility>

#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/Engine/GameEngine.h"
#include "game/Engine/InkBar.h"
#include "game/Engine/LevelManager.h"
#include "game/Engine/SoundManager.h"
#include "game/GoogleAdMobManager.h"
#include "game/LocalizationManager.h"
#include "game/Others/TransformHelper.h"
#include "game/UI/Score.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"

namespace Engine {

platform::Ref<UIManager> UIManager::manager;

namespace {

constexpr const char* kMenuScene = "Scenes/menu";
constexpr int kCaptionSize = 50;
constexpr float kTickGrow = 1.4f;
constexpr float kTickStep = 0.4f;
constexpr float kPanelFade = 0.3f;
constexpr float kPanelGrow = 0.4f;
constexpr float kJingleDelay = 0.3f;
constexpr float kErrorGrowFrom = 0.1f;
constexpr float kErrorGrow = 0.75f;
constexpr float kOfferFrom = 0.1f;
constexpr float kOfferStep = 0.125f;
constexpr float kHintFade = 0.75f;
// Gem rewards are drawn from [kGemRewardMin, kGemRewardEnd).
constexpr int kGemRewardMin = 20;
constexpr int kGemRewardEnd = 60;
// Every this many restarts the next one waits for a rewarded ad.
constexpr int kRestartsPerAd = 10;

// The colour is taken by value, so the caller's saved copy keeps its alpha and can serve as the
// target of a later fade.
platform::Color WithAlpha(platform::Color c, float a) {
  c.a = a;
  return c;
}

}  // namespace

void UIManager::OnCreate() {
  manager = this;
  // Replaces whatever interface was registered before, so the instance created last receives the
  // level-end calls.
  Register(*this);
}

void UIManager::OnSceneStart() {
  _engine = GameEngine::Engine;
  // The interface comes as a template that cannot name the level's own objects.
  if (!bar) bar = InkBar::inkBar;
  const std::string word = LocalizationManager::Localize(levels, level.Get(), kCaptionSize);
  // The progression's level number comes first; the stored one is used just when there is no
  // progression. With the word "Level" and the number 7 the caption reads "Level 7".
  const LevelManager* progression = LevelManager::manager.Get();
  const int count = progression ? progression->actualLevel
                                : DataSaver::Load(DataKeys::kLevel, DataKeys::kLevelDefault);
  if (platform::Label* caption = level.Get()) caption->text = fmt::format("{0} {1}", word, count);
  // Unlike `bar`, these two are overwritten even when the scene has set them, and end up null when
  // there is no current instance.
  soundManager = SoundManager::soundManager;
  gameEngine = GameEngine::Engine;
  gems = GetGemsData();
}

int UIManager::GetGemsData() {
  return DataSaver::Load(DataKeys::kGems, DataKeys::kGemsDefault);
}

// Prefers the controller taken at scene start and falls back to the current one when that was not
// set or has died. The result can still be null, so callers must test it.
GameEngine* UIManager::Controller() const {
  if (GameEngine* engine = _engine.Get()) return engine;
  return GameEngine::Engine.Get();
}

// ---- the end of a level

void UIManager::ShowTick() {
  platform::Transform* t = tick.Get();
  if (!t) return;
  // Scaled to nothing before it is activated, so the tick does not appear at full size ahead of
  // its growth.
  t->SetLocalScale({0, 0, 0});
  t->gameObject().SetActive(true);
  // The tick can die during the first 0.4 s, so the second step looks it up again instead of
  // keeping the raw pointer.
  platform::Ref<platform::Transform> ref(t);
  platform::tween::Scale(*t, kTickGrow, kTickStep).OnComplete([ref] {
    if (platform::Transform* again = ref.Get()) platform::tween::Scale(*again, 1.f, kTickStep);
  });
}

void UIManager::OpenPanel() {
  SoundManager* sound = soundManager.Get();
  // Stops the effects first, so that the jingle, which starts 0.3 s later, does not sound over
  // them.
  if (sound) sound->WinAudio();
  ShowPanel();
  ShowStars();
  if (sound && !sound->soundOff) {
    platform::Ref<SoundManager> ref(sound);
    platform::tween::DelayedCall(
        kJingleDelay,
        [ref] {
          // Both the manager and its source are looked up again, as either can be gone once the
          // delay has passed.
          SoundManager* s = ref.Get();
          platform::AudioSource* source = s ? s->gameStateAudioSource.Get() : nullptr;
          if (!source) return;
          source->clip = s->winAudio;
          source->Play();
        },
        true)
        .SetTarget(*this);
  }
  // The panel is already open at this point, so a missing progression costs the record but not the
  // win display.
  if (LevelManager* progression = LevelManager::manager.Get()) {
    progression->SaveAndPrepare(false, nullptr);
  } else {
    platform::log::Error("No level progression: the won level is not recorded");
  }
  // Comes after the save, so the refresh follows whatever the save changed; it also runs when
  // nothing was recorded.
  if (UI::Score* counter = score.Get()) counter->ReScore();
}

void UIManager::OpenWithFade(platform::Image& image) {
  // The colour on entry is the target of the fade, so the image must hold its final alpha when
  // this is called: an alpha of 0.8 is set to 0 and then faded back to 0.8.
  const platform::Color c = image.color;
  image.color = WithAlpha(c, 0);
  platform::Transform& root = image.gameObject().transform();
  Others::TransformHelper::ApplyToChildren(root, [](platform::Transform& child) {
    child.SetLocalScale({0, 0, 0});
  });
  image.gameObject().SetActive(true);
  opening = platform::tween::Sequence();
  // Held while it is being built, so the caller can still attach a completion action before it
  // calls Play.
  opening.Pause();
  opening.SetTarget(*this);
  opening.Append(platform::tween::Fade(image, c.a, kPanelFade));
  bool first = true;
  Others::TransformHelper::ApplyToChildren(root, [this, &first](platform::Transform& child) {
    platform::Tween grow = platform::tween::Scale(child, 1.f, kPanelGrow);
    // The first child's growth starts when the fade ends and the others join it, so all of them
    // run from 0.3 s to 0.7 s. Appending each one would make them grow one after another.
    first ? opening.Append(grow) : opening.Join(grow);
    first = false;
  });
}

void UIManager::ShowPanel() {
  platform::Image* image = panel.Get();
  if (!image) return;
  OpenWithFade(*image);
  // The eye starts moving once the children have reached full size; without a win panel it does
  // not start at all.
  opening.OnComplete([this] { AnimateEyes(); });
  opening.Play();
}

void UIManager::ShowStars() {
  const InkBar* meter = bar.Get();
  // Without an ink meter the rating counts as 3, which leaves a row of three stars untouched.
  const int rating = meter ? meter->currentStar : 3;
  // Walks from the last star down to the first unearned one. With three stars and a rating of 1 it
  // changes entries 2 and 1 and keeps entry 0. The test against 0 ends the walk at the front of
  // the list should the rating be negative.
  for (int i = static_cast<int>(stars.size()) - 1; i >= rating && i >= 0; --i) {
    if (platform::Image* star = stars[static_cast<std::size_t>(i)].Get()) {
      star->sprite = disabledStar;
    }
  }
}

// Moves the eye to `to`, then back to `from`, and starts over from the second completion. With a
// delay of 1 s and a duration of 0.5 s one round takes 3 s.
void UIManager::AnimateEyes() {
  platform::Transform* t = eye.Get();
  // A loop of no length would finish inside its own start and never yield.
  if (!t || (duration <= 0 && delay <= 0)) return;
  platform::Ref<UIManager> self(this);
  platform::tween::LocalMoveX(*t, to, duration).SetDelay(delay).OnComplete([self] {
    UIManager* ui = self.Get();
    platform::Transform* e = ui ? ui->eye.Get() : nullptr;
    // The return move is started from here alone, so a dead eye or interface ends the loop.
    if (!e) return;
    platform::tween::LocalMoveX(*e, ui->from, ui->duration).SetDelay(ui->delay).OnComplete([self] {
      if (UIManager* again = self.Get()) again->AnimateEyes();
    });
  });
}

void UIManager::ShowGameOverPanel() {
  GameEngine* engine = Controller();
  platform::Image* image = gameOverPanel.Get();
  if (engine) {
    if (platform::GameObject* line = engine->lineObject.Get()) line->SetActive(false);
  }
  if (SoundManager* sound = soundManager.Get()) sound->FailAudio();
  if (platform::GameObject* play = mainPanel.Get()) play->SetActive(false);
  if (engine) {
    if (platform::Transform* root = engine->environment.Get()) root->gameObject().SetActive(false);
    for (const auto& bee : engine->bees) {
      // An entry can be empty or its bee dead, so each one is tested before use.
      if (bee) bee->gameObject().SetActive(false);
    }
  }
  const int skin = GameEngine::CapybaraType();
  bool shown = false;
  for (std::size_t i = 0; i < failImage.size(); ++i) {
    platform::GameObject* picture = failImage[i].Get();
    // A negative skin would wrap to a huge index in the cast, so it is ruled out first and matches
    // no picture.
    const bool mine = skin >= 0 && static_cast<std::size_t>(skin) == i;
    if (picture) picture->SetActive(mine);
    // Just an existing picture counts as shown. Skin 4 with three pictures, or an empty entry at
    // the skin's index, leaves this false and entry 0 is activated below.
    shown = shown || (mine && picture);
  }
  if (!shown && !failImage.empty()) {
    if (platform::GameObject* fallback = failImage.front().Get()) fallback->SetActive(true);
  }
  // Tested this late so that the level is hidden and its effects stopped even when there is no
  // game-over panel.
  if (!image) return;
  OpenWithFade(*image);
  opening.Play();
}

// ---- scene changes

void UIManager::LoadScene(int buildIndex) {
  platform::tween::KillAll(false);
  platform::Runtime::Current().RequestMemoryCleanup();
  platform::Runtime::Current().RequestLoadScene(buildIndex);
}

void UIManager::ToMenu() {
  const int index = platform::Runtime::Current().BuildIndexOf(kMenuScene);
  // A negative index means the scene was not found; returning before LoadScene leaves the level
  // and its tweens running.
  if (index < 0) {
    platform::log::Error("There is no {0} scene to go back to", kMenuScene);
    return;
  }
  LoadScene(index);
}

void UIManager::ReloadLevel() {
  // Set before the index is checked, so time runs at normal speed even when the restart is
  // refused.
  platform::Time::SetTimeScale(1);
  const int index = platform::Runtime::Current().activeScene().buildIndex();
  if (index < 0) return platform::log::Error("The level is not in the scene list: no restart");
  LoadScene(index);
}

void UIManager::WatchAdRandom() {
  GameEngine* engine = Controller();
  const int sceneCount = engine ? engine->showRestartAdsCount : 0;
  // The stored count is read back: the scene's own count starts anew with every reload.
  const int n = DataSaver::Load(DataKeys::kShowRestartAdsCount, sceneCount);
  // Counts 0 to 9 restart at once and store the next number, so ten presses pass and the eleventh,
  // which reads 10, asks for an ad. The first test is needed because 0 is a multiple of ten too.
  if (n < kRestartsPerAd || n % kRestartsPerAd != 0) {
    if (engine) engine->showRestartAdsCount = n + 1;
    DataSaver::Save(DataKeys::kShowRestartAdsCount, n + 1);
    ReloadLevel();
    return;
  }
  if (engine) engine->showRestartAdsCount = 0;
  // Cleared before the ad is requested, not after its reward: if the ad fails, the next press
  // reads 0 and restarts at once.
  DataSaver::Save(DataKeys::kShowRestartAdsCount, 0);
  platform::Ref<UIManager> self(this);
  RequestReward(AdAction([self] {
    // Reloads just while the requesting interface lives; a late reward would otherwise restart
    // whichever scene is active by then.
    if (UIManager* ui = self.Get()) return ui->ReloadLevel();
    platform::log::Info("The restart reward came after its level had ended");
  }));
}

void UIManager::SkipLevel() {
  GameEngine* engine = Controller();
  // Taken from the controller's own field, whereas recording a win uses the static LevelManager
  // reference.
  LevelManager* progression = engine ? engine->LevelManager.Get() : nullptr;
  if (!progression)
    return platform::log::Error("No level progression: the level cannot be skipped");
  progression->SkipLevel();
}

void UIManager::NextLevel() {
  platform::Time::SetTimeScale(1);
  GameEngine* engine = GameEngine::Engine.Get();
  LevelManager* progression = engine ? engine->LevelManager.Get() : nullptr;
  if (!progression) return platform::log::Error("No level progression: there is no next level");
  progression->NextLevel(true, false);
}

// ---- panels

void UIManager::OpenAdErrorPanel() {
  platform::GameObject* errorPanel = adErrorPanel.Get();
  if (!errorPanel) return;
  errorPanel->SetActive(true);
  // Growths left from an earlier opening would still drive the same children, so they are killed
  // before the scales are reset.
  for (platform::Tween& growth : _errorGrowth) growth.Kill();
  _errorGrowth.clear();
  Others::TransformHelper::ApplyToChildren(
      errorPanel->transform(), [this](platform::Transform& child) {
        child.SetLocalScale({kErrorGrowFrom, kErrorGrowFrom, kErrorGrowFrom});
        _errorGrowth.push_back(
            platform::tween::Scale(child, 1.f, kErrorGrow).SetEase(platform::Ease::Linear));
      });
}

void UIManager::CloseErrorPanel() {
  if (platform::GameObject* errorPanel = adErrorPanel.Get()) errorPanel->SetActive(false);
}

void UIManager::ShowRewardedPanel() {
  platform::GameObject* offer = rewardedPanel.Get();
  if (!offer) return;
  platform::Transform& t = offer->transform();
  // The scale and colour on entry are the animation's targets. A panel of scale 1 starts at 0.1,
  // is back at 1 after 0.125 s, and its colour returns over another 0.125 s.
  const platform::Vector3 s = t.localScale();
  platform::Image* image = offer->GetComponent<platform::Image>();
  const platform::Color c = image ? image->color : platform::Color{};
  if (image) image->color = WithAlpha(c, 0);
  t.SetLocalScale({kOfferFrom, kOfferFrom, kOfferFrom});
  offer->SetActive(true);
  // Stays empty when the panel has no image; the panel then grows and the colour step is skipped.
  platform::Ref<platform::Image> imageRef(image);
  platform::tween::Scale(t, s, kOfferStep)
      .SetEase(platform::Ease::Linear)
      .OnComplete([imageRef, c] {
        if (platform::Image* again = imageRef.Get()) {
          platform::tween::ColorTo(*again, c, kOfferStep).SetEase(platform::Ease::Linear);
        }
      });
}

void UIManager::CloseRewardedPanel() {
  if (platform::GameObject* offer = rewardedPanel.Get()) offer->SetActive(false);
}

// ---- rewarded actions

void UIManager::WatchRewardedAds() {
  platform::Ref<UIManager> self(this);
  RequestReward(AdAction([self] {
    // While the interface lives, the reward goes through SetGem, which keeps `gems` equal to the
    // stored balance.
    if (UIManager* ui = self.Get()) return ui->RewardedSuccessFull();
    // The balance is stored, so the reward counts even once its level is gone.
    const int value = platform::Random::Range(kGemRewardMin, kGemRewardEnd);
    DataSaver::Save(DataKeys::kGems, GetGemsData() + value);
    platform::log::Info("A gem reward of {0} came after its level had ended", value);
  }));
}

void UIManager::WatchRewardedAdsGem() {
  WatchRewardedAds();
}

void UIManager::RewardedSuccessFull() {
  SetGem(platform::Random::Range(kGemRewardMin, kGemRewardEnd));
}

void UIManager::SetGem(int value) {
  // Read now, not when the scene started: another reward or the shop may have changed it since.
  gems = GetGemsData() + value;
  // With 100 stored and a reward of 35 this saves 135, even if `gems` still held 80.
  DataSaver::Save(DataKeys::kGems, gems);
}

void UIManager::ShowHint() {
  GameEngine* engine = Controller();
  if (!engine || engine->gameStarted) return;
  // Remembers which controller asked, since the ad can end after another level has started.
  platform::Ref<GameEngine> requester(engine);
  RequestReward(AdAction([requester] {
    // Revealing it in whatever level came next would show the wrong hint.
    if (!requester || requester.Get() != GameEngine::Engine.Get()) {
      return platform::log::Info("The hint reward came after its level had ended");
    }
    ActivateHint();
  }));
}

void UIManager::RequestReward(AdAction onSuccess) {
  AdAction onFailed(*this, [this] { OpenAdErrorPanel(); });
  GoogleAdMobManager* ads = GoogleAdMobManager::googleAdMobManager.Get();
  if (!ads) {
    platform::log::Error("No ad service: the rewarded ad cannot be shown");
    // The success action is dropped on this path, so no reward is given.
    onFailed.Run();
    return;
  }
  // Both actions are moved away here and must not be used afterwards.
  ads->ShowRewardedAd(std::move(onSuccess), std::move(onFailed));
}

void UIManager::ActivateHint() {
  // Works from the current controller and needs no interface instance, so the hint can appear even
  // if the one that asked for it has died.
  GameEngine* engine = GameEngine::Engine.Get();
  platform::GameObject* hint = engine ? engine->hint.Get() : nullptr;
  if (!hint) return platform::log::Error("The level has no hint to show");
  platform::SpriteRenderer* picture = hint->GetComponent<platform::SpriteRenderer>();
  if (!picture) return platform::log::Error("The hint has no picture to show");
  // The picture's present colour is the fade's target; its alpha is cleared before activation so
  // the hint does not flash up at full strength.
  const platform::Color c = picture->color;
  picture->color = WithAlpha(c, 0);
  hint->SetActive(true);
  platform::tween::ColorTo(*picture, c, kHintFade).SetEase(platform::Ease::Linear);
}

void UIManager::Reflect(platform::TypeBuilder<UIManager>& t) {
  t.Field("panel", &UIManager::panel);
  t.Field("level", &UIManager::level);
  t.Field("bar", &UIManager::bar);
  t.Field("stars", &UIManager::stars);
  t.Field("soundManager", &UIManager::soundManager);
  t.Field("disabledStar", &UIManager::disabledStar);
  t.Field("gameOverPanel", &UIManager::gameOverPanel);
  t.Field("gems", &UIManager::gems);
  t.Field("eye", &UIManager::eye);
  t.Field("score", &UIManager::score);
  t.Field("failImage", &UIManager::failImage);
  t.Field("adErrorPanel", &UIManager::adErrorPanel);
  t.Field("rewardedPanel", &UIManager::rewardedPanel);
  t.Field("gameEngine", &UIManager::gameEngine);
  t.Field("from", &UIManager::from);
  t.Field("mainPanel", &UIManager::mainPanel);
  t.Field("to", &UIManager::to);
  t.Field("duration", &UIManager::duration);
  t.Field("delay", &UIManager::delay);
  t.Field("tick", &UIManager::tick);
  t.Field("levels", &UIManager::levels);
  // Registers by name the actions without parameters; the three LevelPanels calls are absent
  // because the level controller reaches them through that class.
  t.Method("ToMenu", &UIManager::ToMenu);
  t.Method("OpenAdErrorPanel", &UIManager::OpenAdErrorPanel);
  t.Method("CloseErrorPanel", &UIManager::CloseErrorPanel);
  t.Method("ShowRewardedPanel", &UIManager::ShowRewardedPanel);
  t.Method("CloseRewardedPanel", &UIManager::CloseRewardedPanel);
  t.Method("WatchRewardedAds", &UIManager::WatchRewardedAds);
  t.Method("WatchRewardedAdsGem", &UIManager::WatchRewardedAdsGem);
  t.Method("ShowHint", &UIManager::ShowHint);
  t.Method("WatchAdRandom", &UIManager::WatchAdRandom);
  t.Method("ReloadLevel", &UIManager::ReloadLevel);
  t.Method("SkipLevel", &UIManager::SkipLevel);
  t.Method("NextLevel", &UIManager::NextLevel);
}

}  // namespace Engine
