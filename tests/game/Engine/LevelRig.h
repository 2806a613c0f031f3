#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/Engine/GameEngine.h"
#include "game/Engine/LevelPanels.h"
#include "game/Engine/SoundManager.h"
#include "game/GameTypes.h"
#include "game/Line/LineDrawer.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/prefs/StoredSettings.h"

namespace leveltest {

// Stands in for the in-level interface: records which panels the controller asked for, with the
// game time of each request.
class PanelRecorder : public platform::Component, public Engine::LevelPanels {
 public:
  std::vector<std::string> calls;
  std::vector<double> times;

  void OnCreate() override { Register(*this); }
  void ShowTick() override { Note("ShowTick"); }
  void OpenPanel() override { Note("OpenPanel"); }
  void ShowGameOverPanel() override { Note("ShowGameOverPanel"); }

  static void Reflect(platform::TypeBuilder<PanelRecorder>&) {}

 private:
  void Note(const char* what) {
    calls.emplace_back(what);
    times.push_back(platform::Time::time());
  }
};

// A level made in code: the controller with its sound component, the drawer, the interface stand-in
// and an empty level root; stored settings in a folder of the test's own.
class LevelRig : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    platform::TypeRegistry::Register<PanelRecorder>("PanelRecorder");
    settingsDir = std::filesystem::path(::testing::TempDir()) /
                  ("level_" + std::string(Info()->test_suite_name()) + "_" + Info()->name());
    std::filesystem::remove_all(settingsDir);
    platform::StoredSettings::SetDirectory(settingsDir);
  }
  void TearDown() override { std::filesystem::remove_all(settingsDir); }
  static const ::testing::TestInfo* Info() {
    return ::testing::UnitTest::GetInstance()->current_test_info();
  }

  // Builds the level; tests adjust stored settings before and fields after.
  void Build() {
    platform::Scene& scene = rt.activeScene();
    platform::GameObject& controller = scene.CreateObject("GameEngine");
    engine = &controller.AddComponent<Engine::GameEngine>();
    sound = &controller.AddComponent<Engine::SoundManager>();
    drawer = &scene.CreateObject("Drawer").AddComponent<Line::LineDrawer>();
    panels = &scene.CreateObject("UI").AddComponent<PanelRecorder>();
    environment = &scene.CreateObject("Environment");
    engine->drawer = drawer;
    engine->environment = &environment->transform();
    engine->time = 10;
  }
  platform::GameObject& Child(const char* name, platform::GameObject* parent = nullptr) {
    return rt.activeScene().CreateObject(name,
                                         parent ? &parent->transform() : &environment->transform());
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }

  platform::Runtime rt;
  std::filesystem::path settingsDir;
  Engine::GameEngine* engine = nullptr;
  Engine::SoundManager* sound = nullptr;
  Line::LineDrawer* drawer = nullptr;
  PanelRecorder* panels = nullptr;
  platform::GameObject* environment = nullptr;
};

}  // namespace leveltest
