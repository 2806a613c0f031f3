#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "game/GameTypes.h"
#include "game/GoogleAdMobManager.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenSystem.h"
#include "tests/support/QuickAds.h"

namespace adstest {

// An ad service (by default the live one) on its own object in a runtime with tweens and the
// simulated network (answers in the next frame unless a test sets a latency); the log is captured.
// Build index 1 is an empty scene, so start-up has somewhere to go.
class AdServiceRig : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  AdServiceRig() : network(testsupport::QuickAds(), 3) {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    rt.AddSystem(network);
    rt.AddSystem(tweens);
    rt.SetSceneList({"Scenes/start", "Scenes/next"});
    rt.SetSceneLoader([this](platform::Scene& scene) {
      loadedScenes.push_back(scene.buildIndex());
      return true;
    });
  }
  ~AdServiceRig() override {
    rt.DestroyAllObjects();
    rt.RemoveSystem(tweens);
    rt.RemoveSystem(network);
  }

  // Makes the service; its scene start (and so the network's start-up) runs in the next frame.
  GoogleAdMobManager& Make() {
    service = &MakeService<GoogleAdMobManager>();
    return *service;
  }
  template <typename Service>
  Service& MakeService() {
    return rt.activeScene().CreateObject("AdService").AddComponent<Service>();
  }
  void Frames(int n = 1) {
    for (int i = 0; i < n; ++i) rt.Frame(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s / kFrame + 0.5)); }

  platform::Runtime rt;
  platform::TweenSystem tweens{rt};
  platform::ads::SimulatedAdNetwork network;
  platform::log::Capture log;
  GoogleAdMobManager* service = nullptr;
  std::vector<int> loadedScenes;
};

}  // namespace adstest
