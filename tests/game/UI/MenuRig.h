#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/GameTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Template.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/tween/TweenSystem.h"

namespace menutest {

// A menu made in code: stored settings in a folder of the test's own, and a scene list whose
// loads are recorded instead of built (each load makes an empty scene).
class MenuRig : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    settingsDir = std::filesystem::path(::testing::TempDir()) /
                  ("menu_" + std::string(info->test_suite_name()) + "_" + info->name());
    std::filesystem::remove_all(settingsDir);
    platform::StoredSettings::SetDirectory(settingsDir);
    SetLevels(100);
    rt.SetSceneLoader([this](platform::Scene& scene) {
      loads.push_back(scene.path());
      return true;
    });
  }
  void TearDown() override { std::filesystem::remove_all(settingsDir); }

  // The scene list: the start scene, the menu and levels 1 to `last` (without `missing`).
  void SetLevels(int last, std::vector<int> missing = {}) {
    std::vector<std::string> list{"Scenes/start", "Scenes/menu"};
    for (int n = 1; n <= last; ++n) {
      if (std::find(missing.begin(), missing.end(), n) == missing.end()) {
        list.push_back(fmt::format("Scenes/Level {0}", n));
      }
    }
    rt.SetSceneList(std::move(list));
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(1.0 / 60);
  }
  platform::GameObject& Object(const std::string& name, platform::GameObject* parent = nullptr) {
    return rt.activeScene().CreateObject(name, parent ? &parent->transform() : nullptr);
  }
  static std::shared_ptr<const platform::Template> TemplateOf(const std::string& json) {
    std::string error;
    auto t = platform::Template::Parse(json, "test template", error);
    EXPECT_TRUE(t) << error;
    return t;
  }

  platform::Runtime rt;
  platform::TweenSystem tweens{rt};
  std::filesystem::path settingsDir;
  std::vector<std::string> loads;
};

}  // namespace menutest
