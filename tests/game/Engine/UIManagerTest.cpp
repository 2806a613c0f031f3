/*
 * Builds the level's interface in code and checks what is shown and what is stored when a level is
 * won, lost, restarted or left. UIRig leaves the interface unstarted, so its tests can still
 * change fields before their first frame, whereas SceneChange runs that frame in SetUp and records
 * the scenes loaded. Rewards adds an ad service that holds requests until a test answers them.
 * Animations are checked by stepping frames and reading scale, alpha and position; gems and the
 * restart count are read back from the stored settings.
 */
#include "game/Engine/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Engine/DataSaver.h"
#include "game/Engine/InkBar.h"
#include "game/Engine/LevelManager.h"
#include "game/GoogleAdMobManager.h"
#include "game/LocalizationManager.h"
#include "game/UI/Score.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/tween/Tweens.h"
#include "tests/game/Engine/LevelRig.h"

namespace leveltest {
namespace {

using Engine::UIManager;
using ::testing::ElementsAre;

// The tests tell sprites apart by pointer, so two sprites made from the same markup still count as
// different.
std::shared_ptr<const platform::Sprite> NamedSprite(const char* name) {
  return std::make_shared<platform::Sprite>("<svg/>", name, platform::Vector2{100, 100});
}

// A level with its interface built in code: the win panel with three stars, two children and the
// eye, the game-over panel with one picture per skin (three unless a test says otherwise), the
// tick, the error panel with two children, the offer panel, the in-play panel, the caption, the ink
// meter, the star counter and the level progression. The interface has not started yet.
class UIRig : public LevelRig {
 protected:
  void SetUp() override {
    LevelRig::SetUp();
    // Comes after the base set-up but before Build, so a derived fixture can load the scene that
    // Build then fills.
    BeforeBuild();
    Build();
    platform::Scene& scene = rt.activeScene();
    // Must exist before the first Element call, which uses this object as the parent when none is
    // given.
    ui = &scene.CreateObject("Canvas").AddComponent<UIManager>();
    progression = &scene.CreateObject("Progression").AddComponent<Engine::LevelManager>();
    Engine::LevelManager::manager = progression;
    engine->LevelManager = progression;

    winPanel = &Element("WinPanel").AddComponent<platform::Image>();
    // An alpha other than 1 lets a test see that the fade ends at the panel's own value and not at
    // full opacity.
    winPanel->color = {1, 1, 1, 0.9f};
    for (int i = 0; i < 3; ++i) {
      auto& star = Element("Star", winPanel).AddComponent<platform::Image>();
      star.sprite = earned;
      winStars.push_back(&star);
      // The order counts: a rating of 2 keeps the first two entries and greys the third.
      ui->stars.push_back(&star);
    }
    eye = &Element("Eye", winPanel).transform();
    winPanel->gameObject().SetActive(false);
    ui->panel = winPanel;
    ui->disabledStar = disabled;
    ui->eye = eye;

    gameOver = &Element("GameOver").AddComponent<platform::Image>();
    gameOver->color = {0.2f, 0.2f, 0.2f, 0.8f};
    gameOver->gameObject().SetActive(false);
    ui->gameOverPanel = gameOver;
    // Needs gameOver to be set already, because the pictures are created as its children.
    SetPictures(3);

    tick = &Element("Tick").transform();
    tick->gameObject().SetActive(false);
    ui->tick = tick;

    errorPanel = &Element("AdError");
    Element("Text", &errorPanel->transform());
    Element("Close", &errorPanel->transform());
    errorPanel->SetActive(false);
    ui->adErrorPanel = errorPanel;

    offer = &Element("Offer");
    // A scale other than 1 in x and y shows that the panel grows back to its own size; z stays 1
    // so the axes can be told apart.
    offer->transform().SetLocalScale({0.9f, 0.9f, 1});
    offerImage = &offer->AddComponent<platform::Image>();
    offerImage->color = {1, 1, 1, 1};
    offer->SetActive(false);
    ui->rewardedPanel = offer;

    mainPanel = &Element("Main");
    ui->mainPanel = mainPanel;
    caption = &Element("Caption").AddComponent<platform::Label>();
    ui->level = caption;
    ui->levels = {"Level", "Niveau", "Level",   "レベル", "Nível", "Уровень",
                  "Nivel", "Level",  "Livello", "Poziom", "Seviye"};
    ink = &Element("Ink").AddComponent<Engine::InkBar>();
    ui->bar = ink;
    counter = &Element("Score").AddComponent<UI::Score>();
    counterText = &Element("Stars").AddComponent<platform::Label>();
    counter->starsText = counterText;
    // With three stars for each of the 10, the counter's total is the 30 seen in "5/30".
    counter->count = 10;
    ui->score = counter;
  }

  virtual void BeforeBuild() {}
  platform::GameObject& Element(const char* name, platform::Component* parent) {
    return Element(name, &parent->gameObject().transform());
  }
  platform::GameObject& Element(const char* name, platform::Transform* parent = nullptr) {
    return rt.activeScene().CreateObject(name, parent ? parent : &ui->gameObject().transform());
  }
  // Can be called again with another count: the pictures of the earlier call are destroyed and
  // both lists emptied first. The interface's list and the test's own list are filled in the same
  // order, so index i means the same picture in both.
  void SetPictures(int count) {
    for (auto& picture : ui->failImage) rt.Destroy(*picture.Get());
    ui->failImage.clear();
    pictures.clear();
    for (int i = 0; i < count; ++i) {
      platform::GameObject& picture = Element("Picture", gameOver);
      pictures.push_back(&picture);
      ui->failImage.emplace_back(&picture);
    }
  }
  // Turns seconds into whole frames of 1/60 s. The added 0.5 rounds to the nearest frame, so a
  // product that lands just under 18 still gives 18 and not 17.
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

  platform::TweenSystem tweens{rt};
  std::shared_ptr<const platform::Sprite> earned = NamedSprite("earned");
  std::shared_ptr<const platform::Sprite> disabled = NamedSprite("disabled");
  UIManager* ui = nullptr;
  Engine::LevelManager* progression = nullptr;
  platform::Image* winPanel = nullptr;
  std::vector<platform::Image*> winStars;
  platform::Transform* eye = nullptr;
  platform::Image* gameOver = nullptr;
  std::vector<platform::GameObject*> pictures;
  platform::Transform* tick = nullptr;
  platform::GameObject* errorPanel = nullptr;
  platform::GameObject* offer = nullptr;
  platform::Image* offerImage = nullptr;
  platform::GameObject* mainPanel = nullptr;
  platform::Label* caption = nullptr;
  Engine::InkBar* ink = nullptr;
  UI::Score* counter = nullptr;
  platform::Label* counterText = nullptr;
};

TEST_F(UIRig, RegistersAsTheLevelsInterface) {
  EXPECT_EQ(UIManager::manager.Get(), ui);
  EXPECT_EQ(Engine::LevelPanels::Current(), ui);
}

TEST_F(UIRig, CaptionShowsTheLevelCountNotTheTemplate) {
  auto& texts = rt.activeScene().CreateObject("Texts").AddComponent<LocalizationManager>();
  LocalizationManager::localizationManager = &texts;
  texts.languages = Languages::English;
  // Two different numbers show which field the caption uses: 12 comes from actualLevel, while
  // level would give 3.
  progression->actualLevel = 12;
  progression->level = 3;
  // Stored before the first frame, so that the interface finds it when it starts.
  platform::StoredSettings::SetInt("gems", 35);
  Frames(1);
  EXPECT_EQ(caption->text, "Level 12");
  EXPECT_EQ(ui->gems, 35);
  EXPECT_EQ(ui->soundManager.Get(), sound);
  EXPECT_EQ(ui->gameEngine.Get(), engine);
}

struct RatingCase {
  int rating;
  std::vector<bool> earnedStars;
};

class WinRating : public UIRig, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(WinRating, GreysTheStarsAboveTheRating) {
  Frames(1);
  ink->currentStar = GetParam().rating;
  ui->OpenPanel();
  std::vector<bool> shown;
  // True while the star still has the sprite it got in SetUp; OpenPanel replaces the sprite of the
  // stars above the rating.
  for (platform::Image* star : winStars) shown.push_back(star->sprite == earned);
  EXPECT_EQ(shown, GetParam().earnedStars);
}

INSTANTIATE_TEST_SUITE_P(Ratings, WinRating,
                         ::testing::Values(RatingCase{3, {true, true, true}},
                                           RatingCase{2, {true, true, false}},
                                           RatingCase{1, {true, false, false}}),
                         [](const ::testing::TestParamInfo<RatingCase>& info) {
                           return "Rating" + std::to_string(info.param.rating);
                         });

TEST_F(UIRig, TheWinIsRecordedBeforeTheCounterIsRefreshed) {
  Data::LevelProgress stored;
  stored.stars.Add(7, {3, 7});
  Engine::DataSaver::Save("stars", stored);
  progression->progress = Engine::DataSaver::Load("stars");
  progression->actualLevel = 8;
  Frames(15);  // the ink meter has reached the drawer
  ink->currentStar = 2;
  // The stored entry gives 3 stars and this win adds 2, so the counter must read 5. Refreshed
  // before the win was recorded, it would still read 3.
  ui->OpenPanel();
  EXPECT_EQ(counterText->text, "5/30");
}

TEST_F(UIRig, WinPanelFadesInThenItsChildrenGrowThenTheEyeMoves) {
  ui->from = 0;
  ui->to = 40;
  ui->duration = 0.5f;
  ui->delay = 0.25f;
  Frames(1);
  ui->OpenPanel();
  EXPECT_TRUE(winPanel->gameObject().activeSelf());
  // No frame has run since OpenPanel, so the alpha and the children's scale are set to 0 by the
  // call itself. Otherwise the full panel could show for a frame.
  EXPECT_FLOAT_EQ(winPanel->color.a, 0);
  EXPECT_FLOAT_EQ(winStars[0]->gameObject().transform().localScale().x, 0);
  Seconds(0.3);
  EXPECT_NEAR(winPanel->color.a, 0.9f, 1e-4);
  EXPECT_FLOAT_EQ(winPanel->color.r, 1);
  // The children wait for the fade to end, so the last star has not begun to grow.
  EXPECT_FLOAT_EQ(winStars[2]->gameObject().transform().localScale().x, 0);
  Seconds(0.4);
  for (platform::Image* star : winStars) {
    EXPECT_FLOAT_EQ(star->gameObject().transform().localScale().x, 1);
  }
  EXPECT_FLOAT_EQ(eye->localScale().x, 1);
  // Out and back, and out again: the loop goes on by itself.
  Seconds(0.25 + 0.5);
  EXPECT_NEAR(eye->localPosition().x, 40, 1e-3);
  Seconds(0.25 + 0.5);
  EXPECT_NEAR(eye->localPosition().x, 0, 1e-3);
  Seconds(0.25 + 0.5);
  EXPECT_NEAR(eye->localPosition().x, 40, 1e-3);
}

TEST_F(UIRig, AnEyeLoopOfNoLengthDoesNotStart) {
  ui->to = 40;  // duration and delay stay 0
  Frames(1);
  ui->OpenPanel();
  Seconds(2);
  // With to at 40, the eye would have moved if the loop had run even once. It stays at 0, so a
  // loop without length is left out and does not jump to its end.
  EXPECT_FLOAT_EQ(eye->localPosition().x, 0);
}

TEST_F(UIRig, AWinPanelWithoutChildrenStartsTheEyeAfterItsFade) {
  platform::Image& bare = Element("Bare").AddComponent<platform::Image>();
  bare.color = {1, 1, 1, 1};
  // Only the panel is exchanged; the eye remains a child of the first win panel, so the new one
  // has no children to grow.
  ui->panel = &bare;
  ui->to = 10;
  ui->duration = 0.2f;
  Frames(1);
  ui->OpenPanel();
  // The fade takes up to 0.3 s and the move 0.2 s. The delay is 0 and there is no growth to wait
  // for, so the eye has arrived by then.
  Seconds(0.3 + 0.2);
  EXPECT_NEAR(eye->localPosition().x, 10, 1e-3);
}

TEST_F(UIRig, TickPopsUpAndSettles) {
  Frames(1);
  ui->ShowTick();
  EXPECT_TRUE(tick->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(tick->localScale().x, 0);
  // The scale overshoots to 1.4 and then comes back to 1. The three checks read x, y and z in
  // turn, so a change on one axis alone would not pass.
  Seconds(0.4);
  EXPECT_NEAR(tick->localScale().y, 1.4f, 1e-4);
  Seconds(0.45);
  EXPECT_NEAR(tick->localScale().z, 1, 1e-4);
}

// A skin, the number of pictures and the index of the one expected to show. A skin outside the
// list falls back to 0: skin 4 with 3 pictures shows 0, but with 9 pictures it shows 4.
struct PictureCase {
  int skin;
  int pictures;
  int shown;
};

class GameOverPicture : public UIRig, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(GameOverPicture, ShowsTheSkinsPictureOrTheFirst) {
  SetPictures(GetParam().pictures);
  Frames(1);
  // Set after the first frame, so a skin remembered from the start would give the wrong picture.
  Engine::GameEngine::SetCapybaraType(GetParam().skin);
  // All pictures are switched on first, so the call has to hide the others as well as show the
  // right one.
  for (platform::GameObject* p : pictures) p->SetActive(true);
  ui->ShowGameOverPanel();
  for (int i = 0; i < GetParam().pictures; ++i) {
    EXPECT_EQ(pictures[static_cast<std::size_t>(i)]->activeSelf(), i == GetParam().shown) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Skins, GameOverPicture,
                         ::testing::Values(PictureCase{0, 3, 0}, PictureCase{2, 3, 2},
                                           PictureCase{4, 3, 0}, PictureCase{-1, 3, 0},
                                           PictureCase{4, 9, 4}),
                         [](const ::testing::TestParamInfo<PictureCase>& info) {
                           // GoogleTest allows no minus sign in a test name, so skin -1 with 3
                           // pictures becomes "Minus1Of3".
                           const int skin = info.param.skin;
                           return (skin < 0 ? "Minus" + std::to_string(-skin)
                                            : std::to_string(skin)) +
                                  "Of" + std::to_string(info.param.pictures);
                         });

TEST_F(UIRig, GameOverHidesTheLevelAndOpensThePanel) {
  platform::GameObject& line = rt.activeScene().CreateObject("DrawingLine");
  engine->lineObject = &line;
  Frames(1);
  ui->ShowGameOverPanel();
  EXPECT_FALSE(line.activeSelf());
  EXPECT_FALSE(mainPanel->activeSelf());
  EXPECT_FALSE(environment->activeSelf());
  EXPECT_TRUE(gameOver->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(gameOver->color.a, 0);
  // The same two steps as for a win: the panel fades to its own alpha of 0.8, and only then do its
  // children grow.
  Seconds(0.3);
  EXPECT_NEAR(gameOver->color.a, 0.8f, 1e-4);
  Seconds(0.4);
  EXPECT_FLOAT_EQ(pictures[0]->transform().localScale().x, 1);
  EXPECT_FALSE(winPanel->gameObject().activeSelf());
}

// The jingle source and the three effect sources, all playing a loop when the level is won.
class Jingle : public UIRig {
 protected:
  // Prepares one jingle source and one effect source, both playing the loop, and keeps the win
  // clip apart so that a change of clip shows when the jingle starts. Must be called before the
  // test's first frame, since the sound setting is read at the scene start.
  void Arm(bool soundOff) {
    std::string error;
    clip = platform::AudioClip::Load(
        std::string(INKSHIELD_ASSETS_DIR) + "/sounds/bee_buzz_loop.wav", error);
    ASSERT_TRUE(clip) << error;
    win = platform::AudioClip::Load(std::string(INKSHIELD_ASSETS_DIR) + "/sounds/win.wav", error);
    ASSERT_TRUE(win) << error;
    platform::StoredSettings::SetInt("sound", soundOff ? 0 : 1);
    // Walks over the addresses of the members, so that the new sources are stored in the fixture
    // itself.
    for (auto** source : {&gameState, &effect}) {
      *source = &Child("Source").AddComponent<platform::AudioSource>();
      (*source)->clip = clip;
      (*source)->loop = true;
    }
    sound->gameStateAudioSource = gameState;
    sound->beesAudioSource = effect;
    sound->winAudio = win;
    Frames(1);
    gameState->Play();
    effect->Play();
  }
  std::shared_ptr<platform::AudioClip> clip;
  std::shared_ptr<platform::AudioClip> win;
  platform::AudioSource* gameState = nullptr;
  platform::AudioSource* effect = nullptr;
};

TEST_F(Jingle, StartsAfterAThirdOfASecondOfRealTimeEvenWhenTheGameStandsStill) {
  Arm(false);
  // At scale 0 game time does not move, so a delay counted in game time would never end.
  platform::Time::SetTimeScale(0);
  ui->OpenPanel();
  // The effects stop at once with the call, without waiting for the jingle.
  EXPECT_FALSE(effect->isPlaying());
  // The checks at 0.25 s and 0.35 s lie on either side of a third of a second, so the clip must
  // change between them.
  Seconds(0.25);
  EXPECT_EQ(gameState->clip, clip);
  Seconds(0.1);
  EXPECT_EQ(gameState->clip, win);
  EXPECT_TRUE(gameState->isPlaying());
}

TEST_F(Jingle, WithTheSoundOffNothingIsStoppedOrPlayed) {
  Arm(true);
  ui->OpenPanel();
  // Well past the jingle's delay, so an unchanged clip means that none was waiting.
  Seconds(1);
  EXPECT_TRUE(effect->isPlaying());
  EXPECT_EQ(gameState->clip, clip);
}

TEST_F(UIRig, GemsAreAddedToTheBalanceAsStoredNow) {
  platform::StoredSettings::SetInt("gems", 100);
  Frames(1);
  platform::StoredSettings::SetInt("gems", 250);  // spent or earned elsewhere since the start
  // The store is read again before adding: 250 + 30 = 280. Adding to the 100 seen at the start
  // would give 130 and lose the change made in between.
  ui->SetGem(30);
  EXPECT_EQ(ui->gems, 280);
  EXPECT_EQ(platform::StoredSettings::GetInt("gems", 0), 280);
  ui->SetGem(21);
  EXPECT_EQ(platform::StoredSettings::GetInt("gems", 0), 301);
}

TEST_F(UIRig, ErrorPanelChildrenGrowFromATenthAndRestartWhenOpenedAgain) {
  Frames(1);
  ui->OpenAdErrorPanel();
  EXPECT_TRUE(errorPanel->activeSelf());
  platform::Transform& child = *errorPanel->transform().GetChild(1);
  EXPECT_FLOAT_EQ(child.localScale().x, 0.1f);
  Seconds(0.5);
  // The growth is even, from 0.1 to 1 in 0.75 s: after 0.5 s the scale is 0.1 + 0.9 * 2/3 = 0.7.
  // The tolerance covers a frame more or less.
  EXPECT_NEAR(child.localScale().x, 0.1f + 0.9f * (0.5f / 0.75f), 0.02f);
  ui->OpenAdErrorPanel();
  EXPECT_FLOAT_EQ(child.localScale().x, 0.1f);
  // By the end of this wait the first opening's growth would be 1 s old and long finished, so a
  // scale of 0.7 can come only from the second.
  Seconds(0.5);
  EXPECT_NEAR(child.localScale().x, 0.1f + 0.9f * (0.5f / 0.75f), 0.02f)
      << "the first opening's growth is gone";
  Seconds(0.3);
  EXPECT_FLOAT_EQ(child.localScale().x, 1);
  ui->CloseErrorPanel();
  EXPECT_FALSE(errorPanel->activeSelf());
}

TEST_F(UIRig, OfferPanelGrowsToItsOwnScaleThenItsImageFadesBackIn) {
  Frames(1);
  ui->ShowRewardedPanel();
  EXPECT_TRUE(offer->activeSelf());
  EXPECT_FLOAT_EQ(offer->transform().localScale().x, 0.1f);
  EXPECT_FLOAT_EQ(offerImage->color.a, 0);
  // The growth has to be over within 0.15 s, and the image's fade within the next 0.15 s.
  Seconds(0.15);
  EXPECT_FLOAT_EQ(offer->transform().localScale().x, 0.9f);
  EXPECT_FLOAT_EQ(offer->transform().localScale().z, 1);
  Seconds(0.15);
  EXPECT_FLOAT_EQ(offerImage->color.a, 1);
  ui->CloseRewardedPanel();
  EXPECT_FALSE(offer->activeSelf());
}

TEST_F(UIRig, HintIsRefusedOnceDrawingHasBegun) {
  // Without an ad service every request fails at once, so the error panel shows that one was made.
  Frames(1);
  engine->gameStarted = true;
  ui->ShowHint();
  EXPECT_FALSE(errorPanel->activeSelf());
  engine->gameStarted = false;
  ui->ShowHint();
  EXPECT_TRUE(errorPanel->activeSelf());
}

// A scene list with the level and the menu, whose loader counts what it is asked to build; the
// rig is built into the level's scene, loaded by build index as the game loads it.
class SceneChange : public UIRig {
 protected:
  void BeforeBuild() override {
    // The position in this list is the build index: 0 is the level and 1 the menu, the numbers
    // that the tests expect in loads.
    rt.SetSceneList({"Scenes/Level 1", "Scenes/menu"});
    rt.SetSceneLoader([this](platform::Scene& scene) {
      loads.push_back(scene.buildIndex());
      return true;
    });
    ASSERT_TRUE(rt.LoadSceneNow(0));
    // The load just made went through the loader as well; it is dropped so that a test sees only
    // the loads it causes.
    loads.clear();
  }
  void SetUp() override {
    UIRig::SetUp();
    // The interface has started by the time a test body runs, so values read at its start must be
    // stored earlier.
    Frames(1);
  }
  // Starts a tween on an object kept across loads, runs `load`, and tells whether the tween went
  // on after it.
  bool TweenSurvives(const std::function<void()>& load) {
    platform::GameObject& kept = rt.activeScene().CreateObject("Kept");
    // Without this the load would destroy the object together with its scene, and the tween would
    // end for that reason and not because it was killed.
    rt.DontDestroyOnLoad(kept);
    bool completed = false;
    platform::tween::LocalMoveX(kept.transform(), 100, 1).OnComplete([&] { completed = true; });
    // Six frames are 0.1 s of a 1 s tween, so it is under way but far from its end when the load
    // is asked for.
    Frames(6);
    const float x = kept.transform().localPosition().x;
    load();
    // Longer than what is left of the tween, so a living one would have completed or at least
    // moved the object.
    Seconds(2);
    return completed || kept.transform().localPosition().x != x;
  }
  std::vector<int> loads;
};

TEST_F(SceneChange, RestartCountsInTheStoreAndEveryEleventhWaitsForAnAd) {
  for (int press = 1; press <= 10; ++press) {
    ui->WatchAdRandom();
    // The default of -1 cannot be mistaken for a count of 0 that was really written.
    EXPECT_EQ(platform::StoredSettings::GetInt("showRestartAdsCount", -1), press);
  }
  ui->WatchAdRandom();
  EXPECT_EQ(platform::StoredSettings::GetInt("showRestartAdsCount", -1), 0);
  EXPECT_TRUE(errorPanel->activeSelf()) << "the ad was asked for (and failed without a service)";
  Frames(1);
  EXPECT_THAT(loads, ElementsAre(0)) << "ten restarts are one load request of this frame";
}

TEST_F(SceneChange, AStoredCountBetweenTensRestartsAtOnce) {
  // In these tests an ad is due at counts of 10 and 20, but not at 0 or 15, so passing ten is not
  // enough to ask for one.
  platform::StoredSettings::SetInt("showRestartAdsCount", 15);
  ui->WatchAdRandom();
  EXPECT_EQ(platform::StoredSettings::GetInt("showRestartAdsCount", -1), 16);
  Frames(1);
  EXPECT_THAT(loads, ElementsAre(0));
}

TEST_F(SceneChange, RestartAndNextLeaveTheTimeScaleAtOne) {
  platform::Time::SetTimeScale(0);
  ui->ReloadLevel();
  // No frame has run, so the call itself has put the scale back.
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
  platform::Time::SetTimeScale(0.25f);
  ui->NextLevel();
  EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
}

TEST_F(SceneChange, RestartKillsTheRunningTweensFirst) {
  EXPECT_FALSE(TweenSurvives([this] { ui->ReloadLevel(); }));
  EXPECT_THAT(loads, ElementsAre(0));
}

TEST_F(SceneChange, TheWayToTheMenuKillsTheRunningTweensFirst) {
  EXPECT_FALSE(TweenSurvives([this] { ui->ToMenu(); }));
  EXPECT_THAT(loads, ElementsAre(1));
}

// Holds the rewarded requests it is given, so that a test answers them when it likes.
class HeldAds : public GoogleAdMobManager {
 public:
  std::vector<std::pair<AdAction, AdAction>> rewarded;

  void OnCreate() override { googleAdMobManager = this; }
  // Empty, so that the base service's own start and frame work stays out of these tests; its
  // start-up opens build index 1, which would add to the recorded loads.
  void OnSceneStart() override {}
  void OnFrame() override {}
  // Keeps both actions and runs neither, so the interface stays in its waiting state until Answer
  // is called.
  void ShowRewardedAd(AdAction onSuccess, AdAction onFailed) override {
    rewarded.emplace_back(std::move(onSuccess), std::move(onFailed));
  }
  // Runs the success (or the failure) of the oldest request not yet answered.
  void Answer(bool earned) {
    ASSERT_FALSE(rewarded.empty());
    auto [onSuccess, onFailed] = std::move(rewarded.front());
    // The request leaves the list before its action runs, because the action may ask for another
    // ad and so change the list.
    rewarded.erase(rewarded.begin());
    earned ? onSuccess.Run() : onFailed.Run();
  }

  static void Reflect(platform::TypeBuilder<HeldAds>&) {}
};

// The interface with an ad service that lives across scenes, as the start scene's does, and a
// hidden hint picture.
class Rewards : public SceneChange {
 protected:
  void SetUp() override {
    SceneChange::SetUp();
    platform::GameObject& service = rt.persistentScene().CreateObject("Ads");
    ads = &service.AddComponent<HeldAds>();
    platform::GameObject& hint = rt.activeScene().CreateObject("Hint");
    picture = &hint.AddComponent<platform::SpriteRenderer>();
    picture->color = {1, 1, 1, 0.8f};
    hint.SetActive(false);
    engine->hint = &hint;
  }
  void TearDown() override {
    // The pointer is static and would outlive this fixture, yet other tests count on there being
    // no ad service.
    GoogleAdMobManager::googleAdMobManager = nullptr;
    SceneChange::TearDown();
  }
  static int Gems() { return platform::StoredSettings::GetInt("gems", 0); }

  HeldAds* ads = nullptr;
  platform::SpriteRenderer* picture = nullptr;
  platform::log::Capture log;
};

TEST_F(Rewards, GemRewardsAreTwentyToFiftyNineAndAddUp) {
  int before = Gems();
  // Start values outside the expected range, so the first reward replaces both.
  int low = 100, high = 0;
  // There are 40 possible rewards, 20 to 59. With an even draw, 300 rewards make it very likely
  // that both ends turn up.
  for (int i = 0; i < 300; ++i) {
    // Takes turns between the two ways to earn gems, so both have to keep to the same range.
    i % 2 ? ui->WatchRewardedAds() : ui->WatchRewardedAdsGem();
    ads->Answer(true);
    const int reward = Gems() - before;
    low = std::min(low, reward);
    high = std::max(high, reward);
    before = Gems();
  }
  EXPECT_EQ(low, 20);
  EXPECT_EQ(high, 59);
  EXPECT_EQ(ui->gems, Gems());
}

TEST_F(Rewards, AFailedAdOpensTheErrorPanelAndGivesNothing) {
  // The unary plus turns each captureless lambda into a plain function pointer. The list then has
  // a single element type, which auto needs here.
  for (auto ask : {+[](UIManager& u) { u.WatchRewardedAds(); }, +[](UIManager& u) { u.ShowHint(); },
                   +[](UIManager& u) { u.SkipLevel(); }}) {
    // Closed before each request, so that a panel left open by the one before cannot pass for a
    // new one.
    ui->CloseErrorPanel();
    ask(*ui);
    ads->Answer(false);
    EXPECT_TRUE(errorPanel->activeSelf());
  }
  EXPECT_EQ(Gems(), 0);
  EXPECT_FALSE(engine->hint->activeSelf());
}

TEST_F(Rewards, TheHintFadesInWhenTheRewardIsEarned) {
  ui->ShowHint();
  ads->Answer(true);
  EXPECT_TRUE(engine->hint->activeSelf());
  EXPECT_FLOAT_EQ(picture->color.a, 0);
  Seconds(0.4);
  // After 0.4 of 0.75 s the alpha should be about 0.43, on its way to the picture's own 0.8 and
  // not to 1.
  EXPECT_NEAR(picture->color.a, 0.8f * 0.4f / 0.75f, 0.03f);
  Seconds(0.4);
  EXPECT_FLOAT_EQ(picture->color.a, 0.8f);
}

TEST_F(Rewards, NoHintIsAskedForOnceATouchHasBegunOnThePlayField) {
  engine->gameStarted = true;
  ui->ShowHint();
  EXPECT_TRUE(ads->rewarded.empty());
}

TEST_F(Rewards, TheEleventhRestartWaitsForItsAd) {
  platform::StoredSettings::SetInt("showRestartAdsCount", 10);
  ui->WatchAdRandom();
  EXPECT_EQ(platform::StoredSettings::GetInt("showRestartAdsCount", -1), 0);
  Frames(1);
  EXPECT_TRUE(loads.empty()) << "no restart before the ad";
  ads->Answer(false);
  Frames(1);
  EXPECT_TRUE(loads.empty()) << "a failed ad leaves the level as it is";
  EXPECT_TRUE(errorPanel->activeSelf());

  ui->WatchAdRandom();  // the count stands at 0 again: a plain restart
  EXPECT_EQ(platform::StoredSettings::GetInt("showRestartAdsCount", -1), 1);
  platform::StoredSettings::SetInt("showRestartAdsCount", 20);
  ui->WatchAdRandom();
  // The plain restart above and this one fall in the same frame, so together they make a single
  // load.
  ads->Answer(true);
  Frames(1);
  EXPECT_THAT(loads, ElementsAre(0));
}

// The player has left the level (here for the menu) before the ad's reward comes.
TEST_F(Rewards, RewardsThatComeAfterTheirLevelHasEnded) {
  // The order matters, since Answer takes the oldest request first: the gems, then the hint.
  ui->WatchRewardedAds();
  ui->ShowHint();
  platform::StoredSettings::SetInt("gems", 100);
  ui->ToMenu();
  // The load is carried out in this frame and takes the interface with it, so both rewards arrive
  // with no interface left.
  Frames(1);
  ASSERT_FALSE(UIManager::manager);
  ads->Answer(true);
  // The balance was set to 100 after the request, and a reward is 20 to 59, so 120 to 159 is
  // possible.
  EXPECT_GE(Gems(), 120) << "the gems are still the player's";
  EXPECT_LT(Gems(), 160);
  EXPECT_EQ(log.Count("The hint reward came after its level had ended"), 0);
  ads->Answer(true);
  EXPECT_EQ(log.Count("The hint reward came after its level had ended"), 1);
}

}  // namespace
}  // namespace leveltest
