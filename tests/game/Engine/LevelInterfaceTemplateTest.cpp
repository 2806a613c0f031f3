/*
 * Loads the Level 1 scene and checks its interface on the live objects, from the wiring of its
 * fields to taps on its buttons. Start loads the scene, runs two frames and hands out the manager
 * that UIManager::manager then names. Skin, language and stored level are set before Start is
 * called, so they are in place when the scene loads. Tap turns a canvas point into a scripted
 * touch, and Frames moves the game on until the effect can be read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/Engine/GameEngine.h"
#include "game/Engine/InkBar.h"
#include "game/Engine/UIManager.h"
#include "game/GameTypes.h"
#include "game/LocalizationManager.h"
#include "game/UI/Score.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedStroke.h"
#include "platform/io/SceneFiles.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/services/SystemLanguage.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/game/LevelSceneRig.h"

namespace {

using Engine::UIManager;

// The skin folders by skin index.
const std::vector<std::string> kSkins = {"Capybara", "CapybaraGirl", "FrenchCapybara",
                                         "Clown",    "Doctor",       "Dracula",
                                         "Faraon",   "Pirat",        "Santa"};

// Level 1 as the game loads it, with the interface it instantiates.
class LevelInterfaceTemplateTest : public leveltest::LevelSceneRig {
 protected:
  // Each call loads the scene again and reads UIManager::manager afresh, so a test that calls it
  // repeatedly has to work with the reference from the latest call.
  UIManager& Start() {
    EXPECT_TRUE(platform::io::StartScene(rt, "Scenes/Level 1"));
    Frames(2);
    UIManager* ui = UIManager::manager.Get();
    EXPECT_NE(ui, nullptr);
    return *ui;
  }
  // Time moves in fixed steps of 1/60 s, so 45 frames are 0.75 s of game time however fast the
  // machine runs.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(1.0 / 60);
  }
  // A tap at a point of the reference canvas (1080 x 1920, origin top-left).
  void Tap(float x, float y) {
    // Halving gives a 540 x 960 picture with its centre at (270, 480) and 48 units to one world
    // unit. The y difference is reversed because the canvas counts downwards and the world
    // upwards. Canvas (540, 1130) becomes (0, -85/48), about 1.77 below the centre.
    const float wx = (x / 2 - 270) / 48, wy = (480 - y / 2) / 48;
    nlohmann::json events = nlohmann::json::array();
    events.push_back({{"frame", 0}, {"phase", "began"}, {"x", wx}, {"y", wy}});
    events.push_back({{"frame", 2}, {"phase", "ended"}, {"x", wx}, {"y", wy}});
    std::string error;
    auto script = platform::ScriptedStroke::Parse({{"events", events}}, error);
    ASSERT_TRUE(script) << error;
    input.Play(std::move(*script));
    // The release is scripted for frame 2, so five frames play the whole tap and leave a little
    // time for its effect.
    Frames(5);
  }
};

TEST_F(LevelInterfaceTemplateTest, IsWiredToTheLevelAndStartsHidden) {
  UIManager& ui = Start();
  // Comparing with the level's own static handles also catches a field that is set but points at
  // some other object.
  EXPECT_EQ(ui.bar.Get(), Engine::InkBar::inkBar.Get()) << "the level's ink meter";
  EXPECT_EQ(ui.gameEngine.Get(), Engine::GameEngine::Engine.Get());
  ASSERT_EQ(ui.stars.size(), 3u);
  for (const auto& star : ui.stars) EXPECT_TRUE(star);
  EXPECT_TRUE(ui.disabledStar);
  EXPECT_TRUE(ui.score);
  EXPECT_TRUE(ui.eye);
  EXPECT_GT(ui.duration, 0);
  EXPECT_EQ(ui.levels.size(), 11u);
  EXPECT_EQ(ui.level->text, "Level 1");
  ASSERT_TRUE(Engine::GameEngine::Engine->hint);
  EXPECT_FALSE(Engine::GameEngine::Engine->hint->activeSelf());
  for (platform::GameObject* hidden :
       {&ui.panel->gameObject(), &ui.gameOverPanel->gameObject(), ui.adErrorPanel.Get(),
        ui.rewardedPanel.Get(), &ui.tick->gameObject()}) {
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf()) << hidden->name();
  }
  EXPECT_TRUE(ui.mainPanel->activeSelf());
}

TEST_F(LevelInterfaceTemplateTest, EverySkinHasItsOwnGameOverPicture) {
  // The loop runs one step past the nine folders: skin 9 has no picture of its own, and the
  // expected folder is then kSkins[0], Capybara.
  for (int skin = 0; skin <= static_cast<int>(kSkins.size()); ++skin) {
    SCOPED_TRACE(skin);
    Engine::GameEngine::SetCapybaraType(skin);
    UIManager& ui = Start();
    ASSERT_EQ(ui.failImage.size(), kSkins.size());
    ui.ShowGameOverPanel();
    std::vector<std::string> shown;
    // Collecting all active pictures, not just the expected one, lets the size check catch none or
    // two shown at once.
    for (const auto& picture : ui.failImage) {
      if (!picture->activeSelf()) continue;
      shown.push_back(picture->GetComponent<platform::Image>()->sprite->name());
    }
    // An index past the pictures shows the first.
    const std::string& folder = kSkins[skin < static_cast<int>(kSkins.size()) ? skin : 0];
    ASSERT_EQ(shown.size(), 1u);
    // The slashes on both sides matter: a bare "Capybara" would also be found in "CapybaraGirl"
    // and "FrenchCapybara".
    EXPECT_NE(shown[0].find("/" + folder + "/"), std::string::npos) << shown[0];
  }
}

TEST_F(LevelInterfaceTemplateTest, TheCaptionAndTitlesSpeakTheDevicesLanguage) {
  platform::GameObject& service = rt.persistentScene().CreateObject("Localization");
  auto& texts = service.AddComponent<LocalizationManager>();
  LocalizationManager::localizationManager = &texts;
  platform::SystemLanguage::SetOverride("ru");
  // The caption must follow this stored count and not the scene, which is still Level 1.
  platform::StoredSettings::SetInt("level", 12);
  UIManager& ui = Start();
  EXPECT_EQ(ui.level->text, "Уровень 12");
  ui.OpenPanel();
  Frames(1);  // the panel's texts translate themselves when it first opens
  const platform::Label* title = ui.panel->gameObject()
                                     .transform()
                                     .Find("Card")
                                     ->Find("Title")
                                     ->gameObject()
                                     .GetComponent<platform::Label>();
  EXPECT_EQ(title->text, "Отлично!");
  platform::SystemLanguage::SetOverride("");
}

// Buttons take their touches through the interface's own canvases, and a touch on one starts no
// stroke.
TEST_F(LevelInterfaceTemplateTest, TheHintButtonAsksForAnAdAndTheRestartButtonRestarts) {
  UIManager& ui = Start();
  Tap(255, 460);  // the hint, in the block at the top left
  EXPECT_FALSE(Engine::GameEngine::Engine->gameStarted);
  EXPECT_TRUE(ui.adErrorPanel->activeSelf()) << "without an ad service the request fails";

  Frames(45);                // the panel has grown to its size
  Tap(540, 1920 / 2 + 170);  // its close button
  EXPECT_FALSE(ui.adErrorPanel->activeSelf());

  Tap(255, 300);  // the restart
  EXPECT_EQ(platform::StoredSettings::GetInt("showRestartAdsCount", 0), 1);
  // The old manager serves only as an address here; nothing is read through ui once the restart
  // has loaded the scene again.
  EXPECT_NE(UIManager::manager.Get(), &ui) << "the level was loaded again";
}

}  // namespace
