/*
 * Runs the ad service against a simulated ad network, frame by frame, and checks which ad reaches
 * the screen and how often the loadScene continuation runs. Loaded() gives a test a started
 * service with a counter behind loadScene, and Spend() then makes one kind of ad unready. After a
 * show, a test closes the ad on the network and runs frames before it counts, because the
 * continuation is expected only once the closing has been delivered. Log lines are the evidence
 * for loads, failures and rewards.
 */
#include "game/GoogleAdsManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "tests/game/AdServiceRig.h"

using platform::ads::AdBehaviour;
using platform::ads::SimulatedAdNetwork;

namespace {

class GoogleAdsManagerTest : public adstest::AdServiceRig {
 protected:
  // A started service with its three ads loaded and a loadScene that counts its runs.
  GoogleAdsManager& Loaded() {
    ads = &MakeService<GoogleAdsManager>();
    // These frames let the service's own scene start run before Initialize; the two frames after
    // it let the load results arrive.
    Frames(3);
    ads->Initialize();
    Frames(2);
    // The random choice test calls Loaded() once per case, so the count must not carry over.
    continued = 0;
    ads->loadScene = AdAction(std::function<void()>([this] { ++continued; }));
    return *ads;
  }
  // Uses up an ad of the kind, so that it is held but no longer ready.
  void Spend(bool interstitial) {
    if (interstitial) {
      // Shown on the ad object itself, so the service's timer and random draw play no part.
      ads->interstitialAd()->Show();
    } else {
      ads->rewardedAd()->Show(nullptr);
    }
    network.Close();
    Frames();
    // Drops any run of loadScene that closing this ad caused, so the test counts only its own
    // show.
    continued = 0;
  }

  GoogleAdsManager* ads = nullptr;
  int continued = 0;
};

}  // namespace

TEST_F(GoogleAdsManagerTest, WithoutInitializeNothingLoadsAndNothingRuns) {
  GoogleAdsManager& s = MakeService<GoogleAdsManager>();
  Frames(3);
  EXPECT_EQ(loadedScenes, std::vector<int>{1}) << "its scene start opens build index 1";
  // Well past the 40 that the random choice waits for, so the timer cannot be what keeps the
  // screen empty.
  s.SetTimer(100);
  for (auto show : {&GoogleAdsManager::ShowRandomAD, &GoogleAdsManager::ShowRandomRewardedAD,
                    &GoogleAdsManager::ShowInterstitialAd, &GoogleAdsManager::ShowRewardedAd}) {
    (s.*show)();
  }
  Frames(2);
  EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Nothing);
  EXPECT_EQ(network.loads().banner + network.loads().interstitial + network.loads().rewarded, 0);
  EXPECT_FALSE(s.loadScene);
}

TEST_F(GoogleAdsManagerTest, TheRandomChoiceBetweenItsAds) {
  struct Case {
    const char* what;
    float timer;
    bool interstitialReady;
    bool rewardedReady;
    bool drawOne;
    SimulatedAdNetwork::OnScreen shown;
  };
  using S = SimulatedAdNetwork::OnScreen;
  // The timer limit is inclusive: 39.9 shows nothing, 40 shows an ad. With both ready the draw
  // does not matter and the rewarded ad wins; a lone interstitial also shows on either draw, but a
  // lone rewarded ad needs a draw of 1.
  const std::vector<Case> cases = {
      {"too early, both ready", 39.9f, true, true, true, S::Nothing},
      {"both ready, draw 1", 40, true, true, true, S::Rewarded},
      {"both ready, other draw", 40, true, true, false, S::Rewarded},
      {"only the interstitial, draw 1", 40, true, false, true, S::Interstitial},
      {"only the interstitial, other draw", 40, true, false, false, S::Interstitial},
      {"only the rewarded ad, draw 1", 40, false, true, true, S::Rewarded},
      {"only the rewarded ad, other draw", 40, false, true, false, S::Nothing},
      {"neither, draw 1", 40, false, false, true, S::Nothing},
      {"neither, other draw", 40, false, false, false, S::Nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GoogleAdsManager& s = Loaded();
    if (!c.interstitialReady) Spend(true);
    if (!c.rewardedReady) Spend(false);
    // Set after Spend() has run its frames, so the choice starts from exactly this value.
    s.SetTimer(c.timer);
    // A seed whose first draw from 1 to 5 is (or is not) 1.
    uint64_t seed = 0;
    for (;; ++seed) {
      platform::Random::Seed(seed);
      // This test draw uses up the first number of the seed, which is why the same seed is set
      // again before ShowRandomAD draws.
      if ((platform::Random::Range(1, 6) == 1) == c.drawOne) break;
    }
    platform::Random::Seed(seed);
    s.ShowRandomAD();
    EXPECT_EQ(network.onScreen(), c.shown);
    EXPECT_EQ(continued, c.shown == S::Nothing ? 1 : 0) << "loadScene runs when nothing shows";
    network.Close();
    Frames();
    if (c.shown != S::Nothing) {
      EXPECT_EQ(continued, 1) << "loadScene runs after the ad closes";
    }
    // Each case builds its own service, so the old one must be gone before the next Loaded().
    rt.DestroyAllObjects();
  }
}

TEST_F(GoogleAdsManagerTest, ARandomRewardedAdFallsBackToTheInterstitial) {
  GoogleAdsManager& s = Loaded();
  s.ShowRandomRewardedAD();
  EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Rewarded);
  Seconds(1.1);
  network.Close();
  Frames();
  EXPECT_EQ(log.Count("Rewarded ad rewarded the user. Type: coins, amount: 10."), 1);
  EXPECT_EQ(log.Count("Rewarded ad full screen content closed."), 1);
  EXPECT_EQ(continued, 1);
  s.ShowRandomRewardedAD();
  EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Interstitial);
  network.Close();
  Frames();
  s.ShowRandomRewardedAD();
  EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Nothing);
  // One run after the rewarded ad closed, one after the interstitial closed, and one at once
  // because the third call had nothing to show.
  EXPECT_EQ(continued, 3) << "shown ads stay held, not ready, until the next load";
}

TEST_F(GoogleAdsManagerTest, AFailingBannerIsReloadedOnTheSameViewWithBackOff) {
  // Set before Initialize, so that the very first load already fails.
  network.behaviour().fill = AdBehaviour::Fill::NoFill;
  GoogleAdsManager& s = MakeService<GoogleAdsManager>();
  Frames(3);
  s.Initialize();
  const auto view = s.bannerView();
  std::vector<double> times = {platform::Time::time()};
  // Initialize has already started the first load, whose time is the first entry; only later loads
  // are added below.
  int seen = network.loads().banner;
  // The six expected delays add up to 126 s, so 200 simulated seconds leave room for all of them.
  for (int i = 0; i < static_cast<int>(200 / kFrame); ++i) {
    Frames();
    for (; seen < network.loads().banner; ++seen) times.push_back(platform::Time::time());
  }
  const std::vector<double> expected = {2, 4, 8, 16, 32, 64};
  ASSERT_GE(times.size(), expected.size() + 1);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    // The next load comes one frame later than the delay itself, hence the added kFrame.
    EXPECT_NEAR(times[i + 1] - times[i], expected[i] + kFrame, 1e-6) << "gap " << i;
  }
  EXPECT_EQ(s.bannerView(), view) << "the same view is loaded again";
  EXPECT_EQ(log.Count("Banner view failed to load an ad with error : Code: 3, Message: No fill."),
            static_cast<int>(times.size()))
      << "one failure line per failed load: the handlers are attached once";
  EXPECT_GE(log.Count("Rewarded ad failed to load an ad with error : Code: 3, Message: No fill."),
            6);
}

TEST_F(GoogleAdsManagerTest, LoadLinesTellWhatWasLoaded) {
  Loaded();
  EXPECT_EQ(log.Count("Loading the rewarded ad."), 1);
  // The numbers in the response IDs depend on the order of the loads: the banner has 1 and the
  // rewarded ad 3, so reordering them breaks these lines.
  EXPECT_EQ(log.Count("Rewarded ad loaded with response : Response ID: sim-3, Ad source: "
                      "simulated network"),
            1);
  EXPECT_EQ(log.Count("Banner view loaded an ad with response : Response ID: sim-1, Ad source: "
                      "simulated network"),
            1);
}

TEST_F(GoogleAdsManagerTest, AContinuationWhoseOwnerDiedIsSkipped) {
  GoogleAdsManager& s = Loaded();
  platform::GameObject& level = rt.activeScene().CreateObject("Level");
  int runs = 0;
  s.loadScene = AdAction(level, [&] { ++runs; });
  s.ShowInterstitialAd();
  network.Close();
  // No frame runs between the closing and the scene change, so the continuation is still waiting
  // when its owner is destroyed with the old scene.
  ASSERT_TRUE(rt.LoadSceneNow(1));
  Frames();
  EXPECT_EQ(runs, 0);
  EXPECT_EQ(log.Count("Skipped an ad action: its scene is gone"), 1);
}
