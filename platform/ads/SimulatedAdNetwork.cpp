/*
 * Plays the part of an ad network on a clock that BeforeFrame advances. Loads and start-up set
 * timers; a timer that fires posts reports to a queue, and Deliver runs them on a frame that is
 * not held. Shown ads and the banner's page share one overlay slot, so at most one is up at a
 * time. Clicks and closes, from touches, scripted behaviour or direct calls, also only post
 * reports, so the game's handlers run from Deliver and nowhere else. Destroying an ad on screen
 * takes effect after its closed report.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <SDL.h>

#include <fmt/format.h>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Math.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Font.h"
#include "platform/ui/TextTextureCache.h"

namespace platform::ads {
namespace {

constexpr Color kShade{0.09f, 0.11f, 0.15f, 1};
constexpr Color kCard{0.97f, 0.97f, 0.95f, 1};
constexpr Color kInk{0.13f, 0.14f, 0.17f, 1};
constexpr Color kBadge{0.99f, 0.80f, 0.20f, 1};
constexpr Color kAction{0.16f, 0.49f, 0.93f, 1};
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBannerBack{0.93f, 0.95f, 0.98f, 1};

// One line of text centred on `centre`, `pixels` high.
void DrawText(Renderer& r, const std::string& text, Vector2 centre, int pixels, Color color,
              bool bold = false) {
  const std::shared_ptr<const Font> font = Font::Default();
  if (!font || !r.ok() || text.empty()) return;
  if (TextTextureCache* cache = TextTextureCache::For(r)) {
    const TextTextureCache::Texture t = cache->Get(*font, pixels, bold, text);
    if (t.texture) r.DrawTexture(t.texture, centre - t.size * 0.5f, t.size, color);
    return;
  }
  // Without a cache the texture is made for this one draw and has to be destroyed here; a cached
  // one must not be.
  const TextTextureCache::Texture t = TextTextureCache::Make(r, *font, pixels, bold, text);
  if (!t.texture) return;
  r.DrawTexture(t.texture, centre - t.size * 0.5f, t.size, color);
  SDL_DestroyTexture(t.texture);
}

void Fill(Renderer& r, const UIRect& rect, Color color) {
  r.DrawTexture(nullptr, rect.min(), rect.size(), color);
}

// The yellow "Test Ad" mark every simulated ad carries, its lower-left corner at `at`.
UIRect DrawBadge(Renderer& r, Vector2 at, float height) {
  const UIRect badge{at.x, at.y, height * 2.6f, height};
  Fill(r, badge, kBadge);
  DrawText(r, "Test Ad", badge.center(), std::max(8, static_cast<int>(height * 0.55f)), kInk, true);
  return badge;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork(AdBehaviour behaviour, uint64_t seed)
    : behaviour_(std::move(behaviour)), random_(seed) {
  ShowDrawable();
}

SimulatedAdNetwork::~SimulatedAdNetwork() {
  HideDrawable();
}

int SimulatedAdNetwork::drawOrder() const {
  return INT_MAX;
}

// ---- answering

void SimulatedAdNetwork::Post(const std::shared_ptr<AdObject>& source,
                              std::function<void()> deliver, bool closes) {
  // The queue's reference to the source is weak. hasSource records whether there was one at all,
  // since an expired reference and a report without a source both lock to null.
  queue_.push_back({source, source != nullptr, closes, std::move(deliver)});
}

void SimulatedAdNetwork::After(double seconds, std::function<void()> fire) {
  // A negative delay counts as zero. The due time is measured from now_, which moves only in
  // BeforeFrame, so even a zero delay waits for BeforeFrame to fire it.
  timers_.push_back({now_ + Time::SecondsToTicks(std::max(0.0, seconds)), std::move(fire)});
}

std::optional<AdError> SimulatedAdNetwork::Answer() {
  switch (behaviour_.fill) {
    case AdBehaviour::Fill::Fill:
      return std::nullopt;
    case AdBehaviour::Fill::NoFill:
      return AdError{3, "No fill."};
    case AdBehaviour::Fill::Offline:
      return AdError{2, "Network error: the device is offline."};
    case AdBehaviour::Fill::Flaky: {
      std::uniform_real_distribution<double> draw(0.0, 1.0);
      // A failRate of 0.25 fails a draw of 0.2 and fills on a draw of 0.25; a rate of 0 never
      // fails.
      if (draw(random_) < behaviour_.failRate) return AdError{3, "No fill."};
      return std::nullopt;
    }
  }
  return std::nullopt;
}

std::optional<ResponseInfo> SimulatedAdNetwork::NextResponse() {
  // Counted even when the behaviour gives no response info, so the numbers follow the fills: the
  // second fill is sim-2 whether or not the first was given info.
  ++responses_;
  if (!behaviour_.responseInfo) return std::nullopt;
  return ResponseInfo{fmt::format("sim-{0}", responses_), "simulated network"};
}

void SimulatedAdNetwork::Initialize(InitializeAnswer onComplete) {
  const bool online = behaviour_.fill != AdBehaviour::Fill::Offline;
  After(behaviour_.startDelay, [this, onComplete = std::move(onComplete), online] {
    Post(nullptr, [onComplete, online] {
      if (onComplete) onComplete(InitializationStatus{online});
    });
  });
}

AdSize SimulatedAdNetwork::AnchoredAdaptiveBannerSize(int width) const {
  // A phone banner is 50 units high at 320 wide; the adaptive one keeps that shape across the
  // width, within the heights phones use.
  const int w = std::max(1, width);
  // Multiplied before dividing, as whole-number division drops the remainder: 1080 wide gives
  // 54000 / 320 = 168. The inner max keeps the upper bound from falling below 50 on a screen under
  // 300 high, since std::clamp needs its bounds in order.
  return {w, std::clamp(w * 50 / 320, 50, std::max(50, Screen::height() / 6))};
}

std::shared_ptr<BannerView> SimulatedAdNetwork::CreateBannerView(std::string unitId, AdSize size,
                                                                 AdPosition position) {
  auto view = std::make_shared<BannerView>(*this, std::move(unitId), size, position);
  ForgetDeadObjects();
  Adopt(view);
  return view;
}

void SimulatedAdNetwork::LoadBanner(BannerView& view) {
  ++loads_.banner;
  // The timer holds the view weakly, so a load does not keep a dropped banner alive. Such a load
  // is abandoned before Answer is asked, which leaves the sequence of flaky draws untouched.
  std::weak_ptr<BannerView> weak = std::static_pointer_cast<BannerView>(view.shared_from_this());
  After(behaviour_.latency, [this, weak] {
    const std::shared_ptr<BannerView> v = weak.lock();
    if (!v || v->destroyed_ || v->destroyPending_) return;
    // The outcome is decided once the latency has passed, so behaviour changes made meanwhile
    // count. A failed load leaves banner_ as it was, and an earlier fill stays up.
    if (std::optional<AdError> error = Answer()) {
      Post(v, [v, e = *error] {
        if (v->events.failedToLoad) v->events.failedToLoad(e);
      });
      return;
    }
    v->response_ = NextResponse();
    v->filled_ = true;
    banner_ = v;
    const AdValue paid{behaviour_.paidValue, behaviour_.currency};
    Post(v, [v] {
      if (v->events.loaded) v->events.loaded();
    });
    Post(v, [v] {
      if (v->events.impressionRecorded) v->events.impressionRecorded();
    });
    Post(v, [v, paid] {
      if (v->events.paid) v->events.paid(paid);
    });
  });
}

// Unlike a banner, the ad object is made only after a fill is decided, so a failure hands over a
// null ad and an error pointer valid only during the call. Both answers are posted without a
// source, so Deliver does not drop them.
template <typename Ad>
void SimulatedAdNetwork::LoadFullScreen(
    std::string unitId, std::function<void(std::shared_ptr<Ad>, const AdError*)> answer) {
  After(behaviour_.latency, [this, unitId = std::move(unitId), answer = std::move(answer)] {
    if (std::optional<AdError> error = Answer()) {
      Post(nullptr, [answer, e = *error] {
        if (answer) answer(nullptr, &e);
      });
      return;
    }
    auto ad = std::make_shared<Ad>(*this, unitId);
    ad->response_ = NextResponse();
    ad->filled_ = true;
    ForgetDeadObjects();
    Adopt(ad);
    // The queued closure holds the shared pointer, which keeps the new ad alive until the answer
    // has handed it over.
    Post(nullptr, [answer, ad] {
      if (answer) answer(ad, nullptr);
    });
  });
}

void SimulatedAdNetwork::LoadInterstitial(std::string unitId, InterstitialAnswer answer) {
  ++loads_.interstitial;
  LoadFullScreen<InterstitialAd>(std::move(unitId), std::move(answer));
}

void SimulatedAdNetwork::LoadRewarded(std::string unitId, RewardedAnswer answer) {
  ++loads_.rewarded;
  LoadFullScreen<RewardedAd>(std::move(unitId), std::move(answer));
}

// ---- showing

bool SimulatedAdNetwork::ShowFullScreen(FullScreenAd& ad, OnScreen kind,
                                        std::function<void(const Reward&)> onReward) {
  // A refusal is reported as an event, drops `onReward` and changes neither the overlay nor the
  // ad's state. The order of the checks picks the message: an ad already shown, tried again while
  // another is up, is told of the other ad.
  std::shared_ptr<AdObject> self = ad.shared_from_this();
  std::optional<AdError> error;
  if (overlay_) {
    error = AdError{1, "Another ad is on screen."};
  } else if (ad.shown_) {
    error = AdError{1, "The ad has already been shown."};
  } else if (!ad.CanShowAd()) {
    error = AdError{1, "The ad is not ready to be shown."};
  }
  if (error) {
    // A raw pointer is enough in the closure because Deliver locks the source around the call and
    // skips the report when the source is gone.
    FullScreenAd* raw = &ad;
    Post(self, [raw, e = *error] {
      if (raw->events.fullScreenFailed) raw->events.fullScreenFailed(e);
    });
    return false;
  }
  ad.shown_ = true;
  ad.onScreen_ = true;
  overlay_ = Overlay{kind, self, std::move(onReward)};
  PostOpened(ad);
  return true;
}

void SimulatedAdNetwork::PostOpened(FullScreenAd& ad) {
  std::shared_ptr<AdObject> self = ad.shared_from_this();
  FullScreenAd* raw = &ad;
  const AdValue paid{behaviour_.paidValue, behaviour_.currency};
  Post(self, [raw] {
    if (raw->events.fullScreenOpened) raw->events.fullScreenOpened();
  });
  Post(self, [raw] {
    if (raw->events.impressionRecorded) raw->events.impressionRecorded();
  });
  Post(self, [raw, paid] {
    if (raw->events.paid) raw->events.paid(paid);
  });
}

void SimulatedAdNetwork::Show(InterstitialAd& ad) {
  ShowFullScreen(ad, OnScreen::Interstitial, {});
}

void SimulatedAdNetwork::Show(RewardedAd& ad, std::function<void(const Reward&)> onReward) {
  ShowFullScreen(ad, OnScreen::Rewarded, std::move(onReward));
}

void SimulatedAdNetwork::Destroy(AdObject& object) {
  // An ad on screen is only marked, so its queued reward and closed reports still pass Deliver's
  // check, and Deliver finishes the destroy after the closed one.
  if (object.onScreen_) {
    object.destroyPending_ = true;
    return;
  }
  object.destroyed_ = true;
  if (banner_.lock().get() == &object) banner_.reset();
}

// ---- the player

SimulatedAdNetwork::OnScreen SimulatedAdNetwork::onScreen() const {
  return overlay_ ? overlay_->kind : OnScreen::Nothing;
}

const BannerView* SimulatedAdNetwork::banner() const {
  const std::shared_ptr<BannerView> v = banner_.lock();
  return v && !v->destroyed_ ? v.get() : nullptr;
}

bool SimulatedAdNetwork::closeOffered() const {
  return overlay_ && (overlay_->kind != OnScreen::Rewarded || overlay_->earned);
}

double SimulatedAdNetwork::rewardSecondsLeft() const {
  if (!overlay_ || overlay_->kind != OnScreen::Rewarded || overlay_->earned) return 0;
  return std::max(0.0, behaviour_.rewardSeconds - overlay_->seconds);
}

SimulatedAdLayout SimulatedAdNetwork::layout() const {
  const BannerView* b = banner();
  return SimulatedAdLayout::For(Screen::width(), Screen::height(), b ? b->size().height : 0);
}

void SimulatedAdNetwork::Click() {
  if (!overlay_) return;
  if (overlay_->kind == OnScreen::BannerPage) return;  // the page itself is what a click opens
  // Past the check above, the overlay can only hold an interstitial or rewarded ad, both
  // FullScreenAd, which the cast relies on.
  auto* ad = static_cast<FullScreenAd*>(overlay_->ad.get());
  Post(overlay_->ad, [ad] {
    if (ad->events.clicked) ad->events.clicked();
  });
}

void SimulatedAdNetwork::Close() {
  if (!overlay_) return;
  Overlay closing = std::move(*overlay_);
  overlay_.reset();
  // A finger still down when the ad closes is forgotten, so lifting it activates nothing.
  pressed_.clear();
  closing.ad->onScreen_ = false;
  if (closing.kind == OnScreen::BannerPage) {
    auto* view = static_cast<BannerView*>(closing.ad.get());
    Post(
        closing.ad,
        [view] {
          if (view->events.fullScreenClosed) view->events.fullScreenClosed();
        },
        true);
    return;
  }
  auto* ad = static_cast<FullScreenAd*>(closing.ad.get());
  // The final true marks this as the closed report, after which Deliver carries out a waiting
  // destroy.
  Post(
      closing.ad,
      [ad] {
        if (ad->events.fullScreenClosed) ad->events.fullScreenClosed();
      },
      true);
}

void SimulatedAdNetwork::ClickBanner() {
  const std::shared_ptr<BannerView> v = banner_.lock();
  if (!v || v->destroyed_ || overlay_) return;
  Post(v, [raw = v.get()] {
    if (raw->events.clicked) raw->events.clicked();
  });
  Post(v, [raw = v.get()] {
    if (raw->events.fullScreenOpened) raw->events.fullScreenOpened();
  });
  v->onScreen_ = true;
  overlay_ = Overlay{OnScreen::BannerPage, v, {}};
}

void SimulatedAdNetwork::AdvanceOverlay(double seconds) {
  if (!overlay_) return;
  overlay_->seconds += seconds;
  if (overlay_->kind != OnScreen::Rewarded || overlay_->earned) return;
  // The small tolerance absorbs rounding in the summed frame times: 4.9999999999 counts as 5
  // seconds.
  if (overlay_->seconds + 1e-9 < behaviour_.rewardSeconds) return;
  overlay_->earned = true;
  const Reward reward{behaviour_.rewardType, behaviour_.rewardAmount};
  // The callback and reward are copied, since the overlay may be closed before the queue is
  // delivered.
  Post(overlay_->ad, [onReward = overlay_->onReward, reward] {
    if (onReward) onReward(reward);
  });
}

void SimulatedAdNetwork::ActAsUser() {
  if (!overlay_) return;
  const double waited = overlay_->seconds;
  switch (behaviour_.user) {
    case AdBehaviour::User::Player:
      return;
    case AdBehaviour::User::Skip:
      if (waited + 1e-9 >= behaviour_.userDelay) Close();
      return;
    case AdBehaviour::User::Watch: {
      // The scripted player's delay starts after the reward: with rewardSeconds 5 and userDelay 1,
      // a rewarded ad closes at 6 seconds and other overlays at 1.
      const double until = overlay_->kind == OnScreen::Rewarded
                               ? behaviour_.rewardSeconds + behaviour_.userDelay
                               : behaviour_.userDelay;
      if (overlay_->earned || overlay_->kind != OnScreen::Rewarded) {
        if (waited + 1e-9 >= until) Close();
      }
      return;
    }
  }
}

// ---- the frame

void SimulatedAdNetwork::BeforeFrame() {
  // Time is unscaled, so timers and countdowns do not follow the game's time scale. Without a
  // current runtime the step is 0, yet timers already due still fire and the queue is still
  // delivered.
  const int64_t dt = Runtime::HasCurrent() ? Runtime::Current().clock().unscaledDeltaTicks : 0;
  now_ += dt;
  // The overlay advances before the scripted player acts, so a reward reached this frame is posted
  // ahead of the closed report when the ad closes in the same frame.
  AdvanceOverlay(Time::TicksToSeconds(dt));
  ActAsUser();
  // Timers fire in the order they fall due (and were set); what they start waits for a later
  // frame, even when it is due at once.
  std::vector<Timer> due;
  std::stable_sort(timers_.begin(), timers_.end(),
                   [](const Timer& a, const Timer& b) { return a.due < b.due; });
  auto split =
      std::find_if(timers_.begin(), timers_.end(), [this](const Timer& t) { return t.due > now_; });
  due.assign(std::make_move_iterator(timers_.begin()), std::make_move_iterator(split));
  timers_.erase(timers_.begin(), split);
  for (Timer& t : due) t.fire();
  const bool held = Runtime::HasCurrent() && Runtime::Current().frameHeld();
  if (!held) Deliver();
}

void SimulatedAdNetwork::Deliver() {
  // What deliveries post waits for the next frame.
  std::vector<Delivery> batch = std::move(queue_);
  queue_.clear();
  for (Delivery& d : batch) {
    std::shared_ptr<AdObject> source = d.source.lock();
    // Checked as each report's turn comes, so an ad marked destroyed by one handler gets none of
    // its remaining reports, even from this batch.
    if (d.hasSource && (!source || source->destroyed_)) continue;
    d.deliver();
    if (d.closes && source && source->destroyPending_) {
      source->destroyPending_ = false;
      source->destroyed_ = true;
      if (banner_.lock() == source) banner_.reset();
    }
  }
}

// ---- input

SimulatedAdNetwork::Target SimulatedAdNetwork::HitTest(Vector2 p) const {
  // An overlay hides the banner from touches as it does from view. closeOffered also decides
  // whether the close button is drawn, so one that is not drawn cannot be pressed.
  const SimulatedAdLayout l = layout();
  if (overlay_) {
    if (closeOffered() && l.closeButton.Contains(p)) return Target::Close;
    if (overlay_->kind != OnScreen::BannerPage && l.action.Contains(p)) return Target::Action;
    return Target::None;
  }
  if (banner() && l.banner.Contains(p)) return Target::Banner;
  return Target::None;
}

bool SimulatedAdNetwork::Claims(Vector2 p) const {
  if (overlay_) return true;
  return banner() && layout().banner.Contains(p);
}

void SimulatedAdNetwork::Pointer(const PointerEvent& e) {
  if (e.source == PointerEvent::kFingerMouse) return;  // the echo of a finger handled on its own
  switch (e.kind) {
    case PointerEvent::Kind::Down:
      pressed_[e.source] = HitTest(e.position);
      break;
    case PointerEvent::Kind::Up: {
      const auto it = pressed_.find(e.source);
      if (it == pressed_.end()) break;
      const Target pressed = it->second;
      pressed_.erase(it);
      // A target acts on release, and only if the release lands on the one that was pressed. The
      // second HitTest uses the present state, so a press on the banner does nothing if an overlay
      // opened before the finger lifted.
      if (pressed != Target::None && HitTest(e.position) == pressed) Activate(pressed);
      break;
    }
    case PointerEvent::Kind::Cancel:
      pressed_.erase(e.source);
      break;
    case PointerEvent::Kind::Move:
    case PointerEvent::Kind::Scroll:
      break;
  }
}

void SimulatedAdNetwork::Activate(Target target) {
  switch (target) {
    case Target::Close:
      Close();
      break;
    case Target::Action:
      Click();
      break;
    case Target::Banner:
      ClickBanner();
      break;
    case Target::None:
      break;
  }
}

// ---- drawing

void SimulatedAdNetwork::Draw(Renderer& renderer) {
  // HitTest uses the same layout(), so the pieces are drawn where they can be pressed.
  const SimulatedAdLayout l = layout();
  if (banner() && !overlay_) DrawBanner(renderer, l);
  if (overlay_) DrawOverlay(renderer, l);
}

void SimulatedAdNetwork::DrawBanner(Renderer& r, const SimulatedAdLayout& l) {
  const UIRect& b = l.banner;
  Fill(r, b, kBannerBack);
  Fill(r, {b.x, b.yMax() - 2, b.width, 2}, kInk);
  const float badgeHeight = std::max(12.f, b.height * 0.3f);
  DrawBadge(r, {b.x + 8, b.yMax() - badgeHeight - 8}, badgeHeight);
  const int text = std::max(10, static_cast<int>(b.height * 0.26f));
  DrawText(r, "Simulated banner", {b.center().x, b.center().y + text * 0.1f}, text, kInk, true);
  DrawText(r, "Tap to visit the advertiser", {b.center().x, b.y + text * 0.8f},
           std::max(8, text * 3 / 4), kInk);
}

void SimulatedAdNetwork::DrawOverlay(Renderer& r, const SimulatedAdLayout& l) {
  const Overlay& o = *overlay_;
  const UIRect& w = l.window;
  Fill(r, w, kShade);
  // Text and badge scale with the shorter side, so turning the screen keeps their sizes: 1080
  // gives a 54-pixel badge, a 75-pixel title and 43-pixel lines.
  const float unit = std::min(w.width, w.height);
  const float badgeHeight = std::max(16.f, unit * 0.05f);
  DrawBadge(r, {w.x + badgeHeight * 0.6f, w.yMax() - badgeHeight * 1.6f}, badgeHeight);

  const UIRect card{w.width * 0.08f, w.height * 0.16f, w.width * 0.84f, w.height * 0.62f};
  Fill(r, card, kCard);
  const int title = std::max(14, static_cast<int>(unit * 0.07f));
  const int line = std::max(10, static_cast<int>(unit * 0.04f));
  std::string heading = "Interstitial test ad";
  std::string detail = "Simulated by the ad network";
  if (o.kind == OnScreen::Rewarded) {
    heading = "Rewarded test ad";
    // The countdown rounds up, so 2.3 seconds left reads 3; taking off 1e-9 first keeps
    // 2.0000000001 from reading 3 as well.
    detail = o.earned ? "Reward granted"
                      : fmt::format("Reward in {0} s", math::CeilToInt(rewardSecondsLeft() - 1e-9));
  } else if (o.kind == OnScreen::BannerPage) {
    heading = "Advertiser page";
    detail = "Opened from the banner";
  }
  DrawText(r, heading, {card.center().x, card.yMax() - title * 1.5f}, title, kInk, true);
  DrawText(r, detail, {card.center().x, card.center().y + line}, line, kInk);
  DrawText(r, "Unit " + o.ad->unitId(), {card.center().x, card.y + line * 1.3f},
           std::max(8, line * 3 / 4), kInk);
  if (o.kind != OnScreen::BannerPage) {
    Fill(r, l.action, kAction);
    DrawText(r, "Learn more", l.action.center(),
             std::max(10, static_cast<int>(l.action.height * 0.45f)), kWhite, true);
  }
  if (closeOffered()) {
    Fill(r, l.closeButton, kWhite);
    DrawText(r, "X", l.closeButton.center(),
             std::max(10, static_cast<int>(l.closeButton.height * 0.6f)), kInk, true);
  }
}

}  // namespace platform::ads
