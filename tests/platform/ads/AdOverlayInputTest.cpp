/*
 * Feeds pointer events into a rig whose input system lets the simulated ad network capture them,
 * and checks who gets the touch: the game or the ad on screen. A test loads an ad, shows it, aims
 * at points taken from the network's layout, then compares touches(), onScreen() and the recorded
 * event log. Events and answers only move when frames run, so injections are followed by frames
 * before a check.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ads/SimulatedAdNetwork.h"
#include "tests/platform/ads/AdNetworkRig.h"

using adstest::AdNetworkRig;
using platform::PointerEvent;
using platform::Vector2;
using platform::ads::SimulatedAdNetwork;

namespace {

// Frames until the queue is empty, noting whether the game ever saw a touch.
bool GameSawATouch(AdNetworkRig& rig, int frames) {
  // Runs exactly the number of frames asked for; the callers pass one for each event they have
  // just injected.
  bool saw = false;
  for (int i = 0; i < frames; ++i) {
    rig.Frames();
    // Sampled after each frame and kept once true, because a touch may be gone again by the last
    // frame.
    saw = saw || !rig.input.touches().empty();
  }
  return saw;
}

}  // namespace

TEST(AdOverlayInput, AFullWindowAdTakesEveryTouchAndItsButtonsAct) {
  AdNetworkRig rig;
  auto ad = rig.Interstitial();
  ASSERT_TRUE(ad);
  std::vector<std::string> log;
  adstest::Record(*ad, log);
  ad->Show();
  const platform::ads::SimulatedAdLayout l = rig.network.layout();

  // This point lies on neither button: the log below holds a single "clicked", which comes from
  // the press on the action button.
  rig.input.Inject({PointerEvent::Kind::Down, PointerEvent::kMouse, {5, 5}});
  EXPECT_FALSE(GameSawATouch(rig, 1));
  rig.input.Inject({PointerEvent::Kind::Up, PointerEvent::kMouse, {5, 5}});
  EXPECT_FALSE(GameSawATouch(rig, 1));
  rig.input.Inject({PointerEvent::Kind::Down, PointerEvent::kMouse, l.action.center()});
  rig.input.Inject({PointerEvent::Kind::Up, PointerEvent::kMouse, l.action.center()});
  EXPECT_FALSE(GameSawATouch(rig, 2));
  // A click on the action button leaves the ad up; only the close button takes it down.
  EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::Interstitial);

  // The close press slides off and back on: it still closes, as it lifts over the button.
  rig.input.Inject({PointerEvent::Kind::Down, PointerEvent::kMouse, l.closeButton.center()});
  rig.input.Inject({PointerEvent::Kind::Move, PointerEvent::kMouse, {5, 5}});
  rig.input.Inject({PointerEvent::Kind::Move, PointerEvent::kMouse, l.closeButton.center()});
  rig.input.Inject({PointerEvent::Kind::Up, PointerEvent::kMouse, l.closeButton.center()});
  EXPECT_FALSE(GameSawATouch(rig, 4)) << "the click that closed the ad reached the game";
  EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::Nothing);
  // By now the ad has closed within the four frames above, so the events queued while it held the
  // game have been delivered, in order.
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "impression", "paid 1500 USD", "clicked",
                                           "closed"}));

  // A whole tap goes first, so that the press after it starts a new touch with no earlier one
  // still down.
  rig.Tap({5, 5});
  rig.input.Inject({PointerEvent::Kind::Down, PointerEvent::kMouse, {5, 5}});
  EXPECT_TRUE(GameSawATouch(rig, 1)) << "touches after the close are the game's again";
}

TEST(AdOverlayInput, ARewardedAdOffersNoCloseBeforeItsReward) {
  AdNetworkRig rig;
  auto ad = rig.Rewarded();
  ASSERT_TRUE(ad);
  int rewards = 0;
  ad->Show([&](const platform::ads::Reward&) { ++rewards; });
  const Vector2 close = rig.network.layout().closeButton.center();
  // The tap takes two frames, about 0.03 s, far less than the one-second countdown, so the press
  // on the close position does nothing.
  rig.Tap(close);
  EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::Rewarded);
  // Sixty more frames bring the ad past its countdown, and the same point now closes it.
  rig.Seconds(1);
  rig.Tap(close);
  EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::Nothing);
  // The reward callback is delivered once the game runs again, so a frame is needed between the
  // close and the count.
  rig.Frames();
  EXPECT_EQ(rewards, 1);
}

TEST(AdOverlayInput, TheBannerTakesTheTouchesOnItsStripOnly) {
  AdNetworkRig rig;
  auto view = rig.network.CreateBannerView("unit-b", rig.network.AnchoredAdaptiveBannerSize(540),
                                           platform::ads::AdPosition::Bottom);
  std::vector<std::string> log;
  view->events.clicked = [&] { log.push_back("clicked"); };
  view->events.fullScreenOpened = [&] { log.push_back("opened"); };
  view->events.fullScreenClosed = [&] { log.push_back("closed"); };
  view->LoadAd();
  rig.Frames(2);
  ASSERT_EQ(rig.network.banner(), view.get());
  // Copied while the banner is up, because the strip is still needed as a target after Destroy.
  const platform::UIRect strip = rig.network.layout().banner;
  EXPECT_GE(strip.height, 50);
  EXPECT_EQ(strip.width, 540);

  // The y axis grows upwards here, so yMax() + 5 is five units above the strip's top edge.
  rig.input.Inject({PointerEvent::Kind::Down, PointerEvent::kMouse, {270, strip.yMax() + 5}});
  EXPECT_TRUE(GameSawATouch(rig, 1)) << "a touch above the strip is the game's";
  rig.input.Inject({PointerEvent::Kind::Up, PointerEvent::kMouse, {270, strip.yMax() + 5}});
  // Lets the lift go through before the next press, which must begin as a separate touch.
  rig.Frames(2);

  rig.input.Inject({PointerEvent::Kind::Down, PointerEvent::kMouse, strip.center()});
  rig.input.Inject({PointerEvent::Kind::Up, PointerEvent::kMouse, strip.center()});
  EXPECT_FALSE(GameSawATouch(rig, 2));
  EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::BannerPage);
  // The layout is read afresh, since the close button belongs to the page that the click has just
  // opened.
  rig.Tap(rig.network.layout().closeButton.center());
  rig.Frames();
  EXPECT_EQ(log, (std::vector<std::string>{"clicked", "opened", "closed"}));
  EXPECT_EQ(rig.network.banner(), view.get()) << "the banner stays after its page has closed";

  view->Destroy();
  // No frame runs between Destroy and this check: the network lets go of the banner at once.
  EXPECT_EQ(rig.network.banner(), nullptr);
  rig.input.Inject({PointerEvent::Kind::Down, PointerEvent::kMouse, strip.center()});
  EXPECT_TRUE(GameSawATouch(rig, 1)) << "a destroyed banner takes no touch";
}

TEST(AdOverlayInput, ATouchThatBeganInTheGameStaysTheGames) {
  AdNetworkRig rig;
  auto ad = rig.Interstitial();
  ASSERT_TRUE(ad);
  rig.input.Inject({PointerEvent::Kind::Down, PointerEvent::kMouse, {100, 500}});
  // This frame delivers the press to the game before the ad appears; the owner of a touch is
  // settled when it goes down, not when it lifts.
  rig.Frames();
  ASSERT_EQ(rig.input.touches().size(), 1u);
  ad->Show();
  rig.input.Inject({PointerEvent::Kind::Up, PointerEvent::kMouse, {100, 500}});
  rig.Frames();
  ASSERT_EQ(rig.input.touches().size(), 1u);
  // The game must still get the Ended phase, or it would be left with a finger that never lifts.
  EXPECT_EQ(rig.input.touches()[0].phase, platform::TouchPhase::Ended);
  EXPECT_EQ(rig.network.onScreen(), SimulatedAdNetwork::OnScreen::Interstitial);
}
