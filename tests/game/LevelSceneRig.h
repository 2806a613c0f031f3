#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/GameTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/io/SceneFiles.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/render/Screen.h"
#include "platform/tween/TweenSystem.h"

namespace leveltest {

// The game's scene files on a 540 x 960 screen, with input (scripted, no SDL events), physics and
// tweens, and stored settings in a folder of the test's own; scenes are started by the test.
class LevelSceneRig : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    // One folder per test: ctest runs the tests of a program side by side.
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    settingsDir = std::filesystem::path(::testing::TempDir()) /
                  ("level_scene_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(settingsDir);
    platform::StoredSettings::SetDirectory(settingsDir);
    platform::Screen::SetSize(540, 960);
    input.SetPollSdl(false);
    rt.AddSystem(input);
    rt.AddSystem(physics);
    rt.AddSystem(tweens);
    ASSERT_TRUE(platform::io::InstallSceneFiles(rt, INKSHIELD_ASSETS_DIR));
  }
  void TearDown() override {
    rt.RemoveSystem(tweens);
    rt.RemoveSystem(physics);
    rt.RemoveSystem(input);
    std::filesystem::remove_all(settingsDir);
  }

  std::filesystem::path settingsDir;
  platform::Runtime rt;
  platform::PhysicsWorld physics;
  platform::InputSystem input;
  platform::TweenSystem tweens{rt};
};

}  // namespace leveltest
