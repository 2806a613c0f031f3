/*
 * Checks the simulated ad network's contract: how loads and start-up are answered, what happens to
 * the game under a full-screen ad, and when ad events and rewards arrive. Loads are queued and
 * answered from later frames, so a test calls the network, advances the rig, then looks at what
 * its callbacks captured. Showing an ad holds the game; events gathered meanwhile are delivered in
 * the first frame after it closes. Most cases drive the ad through Click() and Close() directly
 * rather than by touches.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "tests/platform/ads/AdNetworkRig.h"

using adstest::AdNetworkRig;
using platform::ads::AdBehaviour;
using platform::ads::AdError;
using platform::ads::InterstitialAd;
using platform::ads::RewardedAd;
using platform::ads::SimulatedAdNetwork;

namespace {

// Counts the frames the level receives, which shows whether the game was held while an ad was up.
class FrameCounter : public platform::Component {
 public:
  int frames = 0;
  void OnFrame() override { ++frames; }
};

// Starts from the quick test settings and changes only fill and latency, so start delay, reward
// time and user behaviour stay as QuickAds sets them.
AdBehaviour WithFill(AdBehaviour::Fill fill, double latency = 0) {
  AdBehaviour b = testsupport::QuickAds();
  b.fill = fill;
  b.latency = latency;
  return b;
}

}  // namespace

TEST(SimulatedAdNetwork, AnswersEachLoadOnceAfterItsLatencyNeverInsideTheCall) {
  AdNetworkRig rig(WithFill(AdBehaviour::Fill::Fill, 0.5));
  int answers = 0;
  double answeredAt = -1;
  std::shared_ptr<InterstitialAd> ad;
  rig.network.LoadInterstitial("unit-i", [&](auto got, const AdError* error) {
    ++answers;
    // The load is requested before the rig has run a frame, so the clock's reading at the answer
    // is also the time the load took.
    answeredAt = platform::Time::realtimeSinceStartup();
    ad = got;
    EXPECT_EQ(error, nullptr);
  });
  EXPECT_EQ(answers, 0) << "answered inside the call";
  // 0.45 s is 27 frames, three short of the 30 that make up the 0.5 s latency.
  rig.Seconds(0.45);
  EXPECT_EQ(answers, 0) << "answered before its latency";
  // Running a full second past that point would also expose a second answer to the same load.
  rig.Seconds(1);
  EXPECT_EQ(answers, 1);
  // Answers come only on frames, so the time may be off by up to one frame; the tiny extra term
  // absorbs floating-point rounding.
  EXPECT_NEAR(answeredAt, 0.5, AdNetworkRig::kFrame + 1e-9);
  ASSERT_TRUE(ad);
  EXPECT_TRUE(ad->CanShowAd());
  ASSERT_TRUE(ad->GetResponseInfo());
  EXPECT_EQ(ad->unitId(), "unit-i");
}

TEST(SimulatedAdNetwork, FillModesDecideEveryAnswer) {
  struct Case {
    const char* script;
    int fills;  // of 40 loads
    std::string error;
  };
  // The two flaky rows pin the ends of the failure rate: 0 behaves like "fill" and 1 gives the
  // same error as "nofill".
  const std::vector<Case> cases = {
      {"fill", 40, ""},
      {"nofill", 0, "Code: 3, Message: No fill."},
      {"offline", 0, "Code: 2, Message: Network error: the device is offline."},
      {"flaky=0", 40, ""},
      {"flaky=1", 0, "Code: 3, Message: No fill."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    AdBehaviour b = testsupport::QuickAds();
    std::string parseError;
    ASSERT_TRUE(b.Apply(c.script, parseError)) << parseError;
    AdNetworkRig rig(b);
    int fills = 0;
    std::string lastError;
    for (int i = 0; i < 40; ++i) {
      rig.network.LoadRewarded("unit-r", [&](auto ad, const AdError* error) {
        if (ad) ++fills;
        if (error) lastError = error->ToString();
        // Exactly one of the two pointers must be null, so the two null tests have to differ.
        EXPECT_NE(ad == nullptr, error == nullptr) << "an ad or an error, never both or neither";
      });
    }
    // All 40 loads were queued without a frame in between; with no latency, two frames answer
    // them.
    rig.Frames(2);
    EXPECT_EQ(fills, c.fills);
    EXPECT_EQ(lastError, c.error);
  }
}

TEST(SimulatedAdNetwork, FlakyAnswersRepeatForTheSameSeed) {
  // Builds a separate runtime and network for each call, so that nothing but the seed carries
  // over. The result has one character per load, 'f' for a fill and '-' for a failure, in the
  // order of the answers.
  auto outcomes = [](uint64_t seed) {
    AdBehaviour b = testsupport::QuickAds();
    b.fill = AdBehaviour::Fill::Flaky;
    b.failRate = 0.5;
    platform::Runtime rt;
    SimulatedAdNetwork network(b, seed);
    rt.AddSystem(network);
    std::string seen;
    for (int i = 0; i < 32; ++i) {
      network.LoadInterstitial("u", [&](auto ad, const AdError*) { seen += ad ? 'f' : '-'; });
    }
    rt.Frame(1.0 / 60);
    // The network is a local that is destroyed before the runtime, so it is taken out of the
    // runtime's systems first.
    rt.RemoveSystem(network);
    return seen;
  };
  const std::string first = outcomes(11);
  EXPECT_EQ(first, outcomes(11));
  // Without these two checks, a network that always filled or always failed would pass the
  // comparison above.
  EXPECT_NE(first.find('f'), std::string::npos);
  EXPECT_NE(first.find('-'), std::string::npos);
}

TEST(SimulatedAdNetwork, StartUpCompletesAlsoOffline) {
  for (const AdBehaviour::Fill fill : {AdBehaviour::Fill::Fill, AdBehaviour::Fill::Offline}) {
    AdBehaviour b = WithFill(fill);
    b.startDelay = 0.3;
    AdNetworkRig rig(b);
    // Empty means "not answered yet", which is different from an answer of offline.
    std::optional<bool> online;
    rig.network.Initialize(
        [&](const platform::ads::InitializationStatus& s) { online = s.online; });
    // 15 frames reach 0.25 s, before the 0.3 s delay; the six frames below reach 0.35 s, after it.
    rig.Seconds(0.25);
    EXPECT_FALSE(online);
    rig.Seconds(0.1);
    ASSERT_TRUE(online);
    // Being offline does not stop the callback; it only shows in the status it carries.
    EXPECT_EQ(*online, fill == AdBehaviour::Fill::Fill);
  }
}

TEST(SimulatedAdNetwork, AShownInterstitialHoldsTheGameAndReportsOnceItIsClosed) {
  AdNetworkRig rig;
  auto& counter = rig.rt.activeScene().CreateObject("Level").AddComponent<FrameCounter>();
  std::shared_ptr<InterstitialAd> ad = rig.Interstitial();
  ASSERT_TRUE(ad);
  std::vector<std::string> log;
  adstest::Record(*ad, log);
  ad->Show();
  EXPECT_FALSE(ad->CanShowAd()) << "a shown ad is not ready any more";
  EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::Interstitial);
  EXPECT_TRUE(log.empty()) << "reported inside Show";

  // Both readings are taken after Show and before any frame, so they mark the exact point where
  // the game was held.
  const int framesBefore = counter.frames;
  const double gameTime = platform::Time::time();
  rig.Seconds(1);
  EXPECT_EQ(counter.frames, framesBefore) << "the level ran under the ad";
  EXPECT_EQ(platform::Time::time(), gameTime);
  EXPECT_TRUE(log.empty()) << "events reached the game while it was held";

  rig.network.Click();
  rig.network.Close();
  rig.Frames();
  // The single frame after Close both steps the level once and delivers the queued events.
  EXPECT_EQ(counter.frames, framesBefore + 1);
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "impression", "paid 1500 USD", "clicked",
                                           "closed"}));

  log.clear();
  // Showing a used ad puts nothing on screen and reports through the failure event, one frame
  // later, like the other events.
  ad->Show();
  rig.Frames();
  EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::Nothing);
  EXPECT_EQ(log, std::vector<std::string>{"failed The ad has already been shown."});
}

TEST(SimulatedAdNetwork, ARewardedAdCountsDownGrantsItsRewardThenOffersItsClose) {
  AdNetworkRig rig;
  std::shared_ptr<RewardedAd> ad = rig.Rewarded();
  ASSERT_TRUE(ad);
  std::vector<std::string> log;
  adstest::Record(*ad, log);
  ad->Show([&](const platform::ads::Reward& r) {
    // The amount is cut to a whole number so that the log text does not depend on how a fraction
    // prints.
    log.push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
  });
  rig.Seconds(0.5);
  EXPECT_FALSE(rig.network.closeOffered());
  // Half of the one-second countdown is left; the tolerance of 0.02 s is slightly more than one
  // frame.
  EXPECT_NEAR(rig.network.rewardSecondsLeft(), 0.5, 0.02);
  // 30 + 33 frames make 1.05 s, just past the end of the countdown.
  rig.Seconds(0.55);
  EXPECT_TRUE(rig.network.closeOffered());
  EXPECT_TRUE(log.empty()) << "the reward is delivered once the game runs again";
  rig.network.Close();
  rig.Frames();
  // The reward comes before "closed", so a game that resumes on the close event already has it.
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "impression", "paid 1500 USD",
                                           "reward coins 10", "closed"}));
}

TEST(SimulatedAdNetwork, LeavingARewardedAdEarlyEarnsNothing) {
  AdNetworkRig rig;
  std::shared_ptr<RewardedAd> ad = rig.Rewarded();
  ASSERT_TRUE(ad);
  int rewards = 0;
  ad->Show([&](const platform::ads::Reward&) { ++rewards; });
  rig.Seconds(0.5);
  rig.network.Close();
  // Two more seconds outlast the half second left on the countdown, so a countdown still running
  // after the close would show up here.
  rig.Seconds(2);
  EXPECT_EQ(rewards, 0);
}

TEST(SimulatedAdNetwork, DestroyDropsQueuedEventsButAnAdOnScreenStillCloses) {
  AdNetworkRig rig;
  // Both ads are loaded first, because loading runs frames, and a frame between Close and Destroy
  // below would deliver the events the test wants dropped.
  std::shared_ptr<InterstitialAd> quiet = rig.Interstitial();
  std::shared_ptr<InterstitialAd> shown = rig.Interstitial();
  ASSERT_TRUE(quiet && shown);
  std::vector<std::string> quietLog;
  std::vector<std::string> shownLog;
  adstest::Record(*quiet, quietLog);
  adstest::Record(*shown, shownLog);

  quiet->Show();
  rig.network.Close();
  quiet->Destroy();  // before its opened ... closed events have been delivered
  rig.Frames();
  EXPECT_TRUE(quietLog.empty());

  shown->Show();
  shown->Destroy();
  // Destroy on a visible ad is put off: the ad stays up, keeps its handlers and is destroyed after
  // its close has been reported.
  EXPECT_FALSE(shown->destroyed()) << "an ad on screen goes only after it has closed";
  EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::Interstitial);
  rig.network.Close();
  rig.Frames();
  EXPECT_TRUE(shown->destroyed());
  EXPECT_EQ(shownLog.back(), "closed");
  EXPECT_EQ(std::count(shownLog.begin(), shownLog.end(), "closed"), 1);
}

TEST(SimulatedAdNetwork, TheSimulatedUserWatchesOrSkipsOnItsOwn) {
  struct Case {
    AdBehaviour::User user;
    int rewards;
    // Watching takes the one-second countdown plus the 0.5 s userDelay, 1.5 s in all; skipping
    // takes the delay alone.
    double closedAfter;  // seconds on screen
  };
  for (const Case& c :
       {Case{AdBehaviour::User::Watch, 1, 1.5}, Case{AdBehaviour::User::Skip, 0, 0.5}}) {
    SCOPED_TRACE(static_cast<int>(c.user));
    AdBehaviour b = testsupport::QuickAds();
    b.user = c.user;
    b.userDelay = 0.5;
    AdNetworkRig rig(b);
    std::shared_ptr<RewardedAd> ad = rig.Rewarded();
    ASSERT_TRUE(ad);
    int rewards = 0;
    ad->Show([&](const platform::ads::Reward&) { ++rewards; });
    // Checks 0.1 s either side of the expected close. For Watch that is 84 frames (1.4 s) with the
    // ad still up, then 12 more (1.6 s) with it gone.
    rig.Seconds(c.closedAfter - 0.1);
    EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::Rewarded);
    rig.Seconds(0.2);
    EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::Nothing);
    rig.Frames();
    EXPECT_EQ(rewards, c.rewards);
  }
}
