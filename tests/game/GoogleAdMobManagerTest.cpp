/*
 * Drives the ad service against a simulated network and checks how it loads, retries, shows and
 * reports ads. Started creates the service and lets its start-up finish; a test then sets the
 * network's behaviour, makes its requests, steps frames and reads the load counts, the ad on
 * screen and the captured log. Two clocks matter: failed loads are retried in game time, which
 * stands still at time scale 0, while a rewarded request without a ready ad waits in real time.
 */
#include "game/GoogleAdMobManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "tests/game/AdServiceRig.h"

using platform::ads::AdBehaviour;
using platform::ads::SimulatedAdNetwork;

namespace {

// An unowned action that counts its runs.
AdAction Counting(int& runs) {
  // Refers to the caller's counter, which must therefore outlive the action.
  return AdAction(std::function<void()>([&runs] { ++runs; }));
}

class GoogleAdMobManagerTest : public adstest::AdServiceRig {
 protected:
  // A started service (start-up done, build index 1 loaded).
  GoogleAdMobManager& Started() {
    Make();
    Frames(3);
    return *service;
  }
  // Game times at which loads of one kind were asked for, watching frame by frame.
  std::vector<double> LoadTimes(int SimulatedAdNetwork::LoadCounts::*kind, double seconds) {
    std::vector<double> times;
    // Loads made before the call are not reported. If several fall in one frame, each gets its own
    // entry with the same time.
    int seen = network.loads().*kind;
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      Frames();
      for (; seen < network.loads().*kind; ++seen) times.push_back(platform::Time::time());
    }
    return times;
  }
  // Gives one gap fewer than there are times, and none for a single time or an empty list.
  static std::vector<double> Gaps(const std::vector<double>& times) {
    std::vector<double> gaps;
    for (std::size_t i = 1; i < times.size(); ++i) gaps.push_back(times[i] - times[i - 1]);
    return gaps;
  }
};

}  // namespace

TEST_F(GoogleAdMobManagerTest, StartUpInitialisesTheNetworkThenOpensBuildIndexOneAndSurvives) {
  // The scene must open in both cases, so being offline may not hold up the start.
  for (const AdBehaviour::Fill fill : {AdBehaviour::Fill::Fill, AdBehaviour::Fill::Offline}) {
    SCOPED_TRACE(static_cast<int>(fill));
    network.behaviour().fill = fill;
    network.behaviour().startDelay = 0.5;
    loadedScenes.clear();
    Make();
    // The network needs 0.5 s to start, so nothing may be loaded at 0.4 s and the scene must be
    // open at 0.6 s.
    Seconds(0.4);
    EXPECT_TRUE(loadedScenes.empty());
    Seconds(0.2);
    EXPECT_EQ(loadedScenes, std::vector<int>{1});
    ASSERT_TRUE(GoogleAdMobManager::googleAdMobManager);
    EXPECT_EQ(GoogleAdMobManager::googleAdMobManager.Get(), service) << "it lives on";
    EXPECT_EQ(network.loads().banner + network.loads().interstitial + network.loads().rewarded, 0)
        << "start-up loads no ad";
    // The service survives scene loads, so it has to be removed here or the second pass would
    // begin with one already alive.
    rt.DestroyAllObjects();
  }
}

TEST_F(GoogleAdMobManagerTest, ThePlayTimerFollowsScaledTimeAndStandsStillAtScaleZero) {
  GoogleAdMobManager& s = Started();
  const float before = s.timer();
  Seconds(1);
  EXPECT_NEAR(s.timer() - before, 1.0, 0.02);
  platform::Time::SetTimeScale(0);
  Seconds(1);
  EXPECT_NEAR(s.timer() - before, 1.0, 0.02);
  // The scale is static and would carry over into the tests that follow.
  platform::Time::SetTimeScale(1);
}

TEST_F(GoogleAdMobManagerTest, InitializeReplacesTheBannerAndPreloadsBothKinds) {
  GoogleAdMobManager& s = Started();
  s.Initialize();
  // Holding the pointer keeps the view readable after the service has replaced it, so destroyed()
  // can still be asked.
  const auto first = s.bannerView();
  Frames(2);
  EXPECT_EQ(network.banner(), first.get());
  EXPECT_TRUE(s.interstitialAd() && s.interstitialAd()->CanShowAd());
  EXPECT_TRUE(s.rewardedAd() && s.rewardedAd()->CanShowAd());
  // The response numbers follow the order of the requests: the banner gets sim-1 and the
  // interstitial sim-2.
  EXPECT_EQ(log.Count("Banner view loaded an ad with response : Response ID: sim-1, Ad source: "
                      "simulated network"),
            1);
  EXPECT_EQ(log.Count("Banner view recorded an impression."), 1);
  EXPECT_EQ(log.Count("Interstitial ad loaded !Response ID: sim-2, Ad source: simulated network"),
            1);
  EXPECT_EQ(log.Count("Rewarded ad loaded !!"), 1);

  const auto firstInterstitial = s.interstitialAd();
  s.Initialize();
  EXPECT_TRUE(first->destroyed());
  EXPECT_TRUE(firstInterstitial->destroyed());
  EXPECT_NE(s.bannerView(), first);
  Frames(2);
  EXPECT_EQ(network.banner(), s.bannerView().get());
  EXPECT_EQ(network.loads().banner, 2);
}

TEST_F(GoogleAdMobManagerTest, LogLinesWithoutResponseOrErrorTextEndEmpty) {
  network.behaviour().responseInfo = false;
  GoogleAdMobManager& s = Started();
  s.Initialize();
  Frames(2);
  EXPECT_EQ(log.Count("Banner view loaded an ad with response : "), 1);
  EXPECT_EQ(log.Count("Interstitial ad loaded !"), 1);
}

TEST_F(GoogleAdMobManagerTest, APaidEventCarriesItsSixtyFourBitValue) {
  // Larger than 4294967295, the highest unsigned 32-bit number, so a narrower type on the way
  // would change the printed amount.
  network.behaviour().paidValue = 5000000000;
  GoogleAdMobManager& s = Started();
  s.Initialize();
  Frames(2);
  EXPECT_EQ(log.Count("Banner view paid 5000000000 USD."), 1);
}

TEST_F(GoogleAdMobManagerTest, AFailingBannerIsRequestedEveryTwoSecondsOfGameTimeWithANewView) {
  network.behaviour().fill = AdBehaviour::Fill::NoFill;
  GoogleAdMobManager& s = Started();
  s.Initialize();
  const auto firstView = s.bannerView();
  const std::vector<double> times = LoadTimes(&SimulatedAdNetwork::LoadCounts::banner, 9.0);
  // The first load was made inside Initialize, before the watching began. Retries at about 2, 4, 6
  // and 8 s fit into the 9 s, which also explains the five failure lines below.
  ASSERT_EQ(times.size(), 4u);
  for (const double gap : Gaps(times)) EXPECT_NEAR(gap, 2 + kFrame, 1e-6);
  EXPECT_TRUE(firstView->destroyed());
  EXPECT_EQ(log.Count("Banner view failed to load an ad with error : Code: 3, Message: No fill."),
            5);

  platform::Time::SetTimeScale(0);
  const int before = network.loads().banner;
  Seconds(5);
  EXPECT_EQ(network.loads().banner, before) << "the retry runs in game time";
  platform::Time::SetTimeScale(1);

  network.behaviour().fill = AdBehaviour::Fill::Fill;
  // More than one retry interval, so the pending retry has run and been filled by the end.
  Seconds(2.5);
  const int loaded = network.loads().banner;
  Seconds(6);
  EXPECT_EQ(network.loads().banner, loaded) << "the first fill ends the retries";
  EXPECT_EQ(network.banner(), s.bannerView().get());
}

TEST_F(GoogleAdMobManagerTest, ARetryStillPendingDoesNotReplaceAFreshBanner) {
  network.behaviour().fill = AdBehaviour::Fill::NoFill;
  GoogleAdMobManager& s = Started();
  s.Initialize();
  Frames(2);  // failed: a retry is due in 2 s
  network.behaviour().fill = AdBehaviour::Fill::Fill;
  Seconds(1);
  s.Initialize();  // the menu is created again
  const auto fresh = s.bannerView();
  const int loads = network.loads().banner;
  // Passes the moment at which the old retry falls due, about 1 s from here. Were it still to act,
  // it would replace the fresh view and raise the load count.
  Seconds(3);
  EXPECT_EQ(s.bannerView(), fresh);
  EXPECT_FALSE(fresh->destroyed());
  EXPECT_EQ(network.banner(), fresh.get());
  EXPECT_EQ(network.loads().banner, loads);
}

TEST_F(GoogleAdMobManagerTest, FailedFullScreenLoadsBackOffFromTwoToSixtyFourSecondsOfGameTime) {
  network.behaviour().fill = AdBehaviour::Fill::NoFill;
  GoogleAdMobManager& s = Started();
  // Initialize makes the first load before LoadTimes starts to watch, so its time is noted by
  // hand; without it the first gap of 2 s would be missing.
  std::vector<double> interstitial = {platform::Time::time()};
  s.Initialize();
  // The seven expected gaps add up to 190 s, and the next retry comes at about 254 s, so 260 s are
  // enough for all of them.
  for (const double t : LoadTimes(&SimulatedAdNetwork::LoadCounts::interstitial, 260)) {
    interstitial.push_back(t);
  }
  // The delay doubles with each failure until it reaches 64; the second 64 shows that it stops
  // growing there.
  const std::vector<double> expected = {2, 4, 8, 16, 32, 64, 64};
  const std::vector<double> gaps = Gaps(interstitial);
  ASSERT_GE(gaps.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(gaps[i], expected[i] + kFrame, 1e-6) << "gap " << i;
  }
  EXPECT_GE(s.interstitialFailures(), 8);
  EXPECT_GE(s.rewardedFailures(), 8) << "the rewarded preload backs off alike";
  EXPECT_EQ(log.Count("Rewarded failed to load Code: 3, Message: No fill."), s.rewardedFailures());

  platform::Time::SetTimeScale(0);
  const int before = network.loads().interstitial;
  // Longer than the longest delay of 64 s, so a retry that ran in real time would have shown up.
  Seconds(70);
  EXPECT_EQ(network.loads().interstitial, before);
  platform::Time::SetTimeScale(1);
}

TEST_F(GoogleAdMobManagerTest, InterstitialRequestsFollowTheNextLevelRoadAndTheMinimumPlayTime) {
  struct Case {
    const char* what;
    bool isNextLevel;
    float timer;
    bool ready;
    bool shown;
    bool completed;
    bool failed;
  };
  // On the next-level road the timer is ignored and the request completes even with no ad held.
  // Otherwise an ad is due from exactly 40 s on: before that the request completes without one,
  // after it a missing ad runs the failure action.
  const std::vector<Case> cases = {
      {"next level, ready", true, 0, true, true, true, false},
      {"next level, none held", true, 100, false, false, true, false},
      {"too early, ready", false, 39.9f, true, false, true, false},
      {"exactly 40, ready", false, 40.f, true, true, true, false},
      {"late, ready", false, 100, true, true, true, false},
      {"late, none ready", false, 100, false, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GoogleAdMobManager& s = Started();
    if (c.ready) {
      s.LoadInterstitialAd();
      Frames(2);
    }
    log.Clear();
    // Set after the loading frames, since these move the timer on and would blur the difference
    // between 39.9 and 40.
    s.SetTimer(c.timer);
    int completed = 0;
    int failed = 0;
    s.ShowInterstitialAd(Counting(completed), Counting(failed), c.isNextLevel);
    EXPECT_EQ(completed, c.completed ? 1 : 0);
    EXPECT_EQ(failed, c.failed ? 1 : 0);
    EXPECT_EQ(network.onScreen() == SimulatedAdNetwork::OnScreen::Interstitial, c.shown);
    EXPECT_EQ(log.Count("Interstitial ad not ready!!"), c.failed ? 1 : 0);
    if (!c.failed) {
      EXPECT_TRUE(log.Lines().empty());
    }
    network.Close();
    Frames();
    rt.DestroyAllObjects();
  }
}

TEST_F(GoogleAdMobManagerTest, AShownInterstitialIsNotReadyAgainUntilTheNextInitialize) {
  GoogleAdMobManager& s = Started();
  s.Initialize();
  Frames(2);
  int completed = 0;
  s.ShowInterstitialAd(Counting(completed), nullptr, true);
  EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Interstitial);
  network.Close();
  Frames();
  // The shown ad is used up, but on the next-level road the request still completes, which brings
  // the count to 2.
  s.ShowInterstitialAd(Counting(completed), nullptr, true);
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Nothing);
  // Also longer than the 64 s limit between retries, so a replacement that was on its way would
  // have arrived.
  Seconds(100);
  EXPECT_FALSE(s.interstitialAd()->CanShowAd()) << "no event loads a replacement";
  EXPECT_EQ(log.Count("Interstitial ad full screen content closed."), 1);
  s.Initialize();
  Frames(2);
  EXPECT_TRUE(s.interstitialAd()->CanShowAd());
}

TEST_F(GoogleAdMobManagerTest, AnInterstitialDestroyedOnScreenStillClosesOnce) {
  GoogleAdMobManager& s = Started();
  s.Initialize();
  Frames(2);
  const auto shown = s.interstitialAd();
  // The next-level road shows the ad and its completion reaches the menu, whose creation
  // initialises the service again in the same frame.
  s.ShowInterstitialAd(AdAction(std::function<void()>([&] { s.Initialize(); })), nullptr, true);
  // The ad on screen is spared although Initialize has already asked for its successor. It is
  // destroyed only once it has closed, so its close event still arrives.
  EXPECT_FALSE(shown->destroyed());
  network.Close();
  Frames(2);
  EXPECT_TRUE(shown->destroyed());
  EXPECT_EQ(log.Count("Interstitial ad full screen content closed."), 1);
  EXPECT_NE(s.interstitialAd(), shown);
  EXPECT_TRUE(s.interstitialAd()->CanShowAd());
}

TEST_F(GoogleAdMobManagerTest, TwoLoadsInFlightKeepOneAdAndDestroyTheOther) {
  network.behaviour().latency = 0.5;
  GoogleAdMobManager& s = Started();
  s.LoadRewardedAd(false, nullptr, nullptr);
  // The fills are due at 0.5 s and 0.7 s, so the checks at 0.6 s and 0.9 s see first the one and
  // then the other.
  Seconds(0.2);
  s.LoadRewardedAd(false, nullptr, nullptr);  // nothing held yet: nothing to destroy
  Seconds(0.4);
  const auto first = s.rewardedAd();
  ASSERT_TRUE(first);
  Seconds(0.3);
  const auto second = s.rewardedAd();
  ASSERT_TRUE(second);
  EXPECT_NE(first, second);
  EXPECT_TRUE(first->destroyed()) << "the earlier fill was dropped without being destroyed";
  EXPECT_FALSE(second->destroyed());
}

TEST_F(GoogleAdMobManagerTest, ARewardedRequestShowsAReadyAdAndRewardsBeforeTheClose) {
  GoogleAdMobManager& s = Started();
  s.Initialize();
  Frames(2);
  // Drops the lines of the preload, because the whole log is compared below, order included.
  log.Clear();
  int rewards = 0;
  int failures = 0;
  s.ShowRewardedAd(Counting(rewards), Counting(failures));
  EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Rewarded);
  EXPECT_EQ(rewards, 0) << "the reward comes later";
  // Leaves the simulated ad time to earn its reward before it is closed.
  Seconds(1.1);
  network.Close();
  Frames();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(failures, 0);
  const std::vector<std::string> texts = log.Texts();
  const std::vector<std::string> expected = {
      "Rewarded ad full screen content opened.", "Rewarded ad recorded an impression.",
      "Rewarded ad paid 1500 USD.", "Give reward to player!!",
      "Rewarded ad full screen content closed."};
  EXPECT_EQ(texts, expected);
}

TEST_F(GoogleAdMobManagerTest, ARewardedRequestWithoutAReadyAdWaitsLoadsAndShows) {
  struct Case {
    const char* what;
    int failuresBefore;
    // The wait is 2 to the power of the failures so far: none gives 1 s, three give 8 s.
    double wait;  // real seconds before the load
  };
  const std::vector<Case> cases = {
      {"after a shown ad", 0, 1},
      {"after three failures", 3, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GoogleAdMobManager& s = Started();
    if (c.failuresBefore > 0) {
      network.behaviour().fill = AdBehaviour::Fill::NoFill;
      s.LoadRewardedAd(false, nullptr, nullptr);
      // Game time stands still, so the failures' own retries wait; only the request's real-time
      // wait runs.
      for (int i = 0; i < c.failuresBefore; ++i) {
        Frames(2);
        // One load was made before the loop, so the last pass only waits for its failure: three
        // loads and three failures in all.
        if (i + 1 < c.failuresBefore) s.LoadRewardedAd(false, nullptr, nullptr);
      }
      network.behaviour().fill = AdBehaviour::Fill::Fill;
    } else {
      s.LoadRewardedAd(false, nullptr, nullptr);
      Frames(2);
      s.ShowRewardedAd(nullptr, nullptr);
      Seconds(1.1);
      network.Close();
      Frames();
    }
    ASSERT_EQ(s.rewardedFailures(), c.failuresBefore);
    platform::Time::SetTimeScale(0);
    int rewards = 0;
    const int loads = network.loads().rewarded;
    s.ShowRewardedAd(Counting(rewards), nullptr);
    // The checks 0.1 s before and after the expected moment pin the wait down, and with the time
    // scale at 0 it can only be running in real time.
    Seconds(c.wait - 0.1);
    EXPECT_EQ(network.loads().rewarded, loads);
    Seconds(0.2);
    EXPECT_EQ(network.loads().rewarded, loads + 1);
    Frames(2);
    EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Rewarded);
    Seconds(1.1);
    network.Close();
    Frames();
    EXPECT_EQ(rewards, 1);
    platform::Time::SetTimeScale(1);
    rt.DestroyAllObjects();
  }
}

TEST_F(GoogleAdMobManagerTest, KillingAllTweensCancelsAWaitingRewardedRequest) {
  GoogleAdMobManager& s = Started();
  s.ShowRewardedAd(nullptr, nullptr);
  // The wait of a request ends with the tweens, so whoever calls this also drops a rewarded ad
  // that has not been loaded yet.
  platform::tween::KillAll();
  Seconds(3);
  EXPECT_EQ(network.loads().rewarded, 0);
  EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Nothing);
}

TEST_F(GoogleAdMobManagerTest, AFailedRewardedRequestIsDroppedAndNeverRunsItsFailure) {
  network.behaviour().fill = AdBehaviour::Fill::NoFill;
  GoogleAdMobManager& s = Started();
  int failures = 0;
  s.ShowRewardedAd(nullptr, Counting(failures));
  // The 1 s wait and the failing load fit into this time.
  Seconds(1.1);
  EXPECT_EQ(log.Count("Rewarded failed to load Code: 3, Message: No fill."), 1);
  network.behaviour().fill = AdBehaviour::Fill::Fill;
  Seconds(3);  // the plain preload after 2 s fills, and is not shown
  EXPECT_TRUE(s.rewardedAd() && s.rewardedAd()->CanShowAd());
  EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Nothing);
  EXPECT_EQ(failures, 0);
}

TEST_F(GoogleAdMobManagerTest, ASuccessWhoseSceneIsGoneIsSkippedWithALine) {
  GoogleAdMobManager& s = Started();
  // The requesting scene's object; it dies while the request waits.
  platform::GameObject& level = rt.activeScene().CreateObject("Level");
  int rewards = 0;
  // The action is tied to the level object, so the service can tell before showing the ad that
  // nobody is left to reward.
  s.ShowRewardedAd(AdAction(level, [&] { ++rewards; }), nullptr);
  rt.Destroy(level);
  Seconds(1.2);
  EXPECT_EQ(network.onScreen(), SimulatedAdNetwork::OnScreen::Nothing)
      << "an ad shown for a scene that is gone";
  EXPECT_EQ(log.Count("Skipped a rewarded ad: its scene is gone"), 1);
  EXPECT_TRUE(s.rewardedAd()->CanShowAd()) << "kept for the next request";

  // The scene unloaded between the reward and its delivery: the action is skipped.
  platform::GameObject& menu = rt.activeScene().CreateObject("Menu");
  // Uses the ad kept from the first half, so it is shown at once and needs no wait.
  s.ShowRewardedAd(AdAction(menu, [&] { ++rewards; }), nullptr);
  Seconds(1.1);
  network.Close();
  // The scene changes after the close but before the next frame. The reward is still logged, but
  // its action is skipped because the menu object is gone.
  ASSERT_TRUE(rt.LoadSceneNow(1));
  Frames(2);
  EXPECT_EQ(rewards, 0);
  EXPECT_EQ(log.Count("Give reward to player!!"), 1);
  EXPECT_EQ(log.Count("Skipped an ad action: its scene is gone"), 1);
}
