#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/input/PointerCapture.h"
#include "platform/input/PointerEvent.h"
#include "platform/input/ScriptedStroke.h"
#include "platform/input/Touch.h"
#include "platform/ui/UIPointerRouter.h"

namespace platform {

// Collects pointer input once per frame, before any component runs. It owns the SDL event queue
// for the whole app (SDL_QUIT asks the Runtime to quit), turns fingers and the left mouse button
// into touches, keeps the mouse state, plays a scripted stroke, and hands touches to the
// interface's buttons. The newest live InputSystem is the one Input reads.
//
// Every source goes through Inject: SDL events, the scripted stroke and tests alike, so the game
// cannot tell them apart. A touch makes one step of its life per frame: when a source ends a
// touch in the frame it began (a quick tap), the end and anything after it wait for the next
// frame, so Began and Ended are both seen.
class InputSystem : public RuntimeSystem {
 public:
  InputSystem();
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  static InputSystem* Current();

  // Queues a raw event for the next BeforeFrame.
  void Inject(PointerEvent event) { queued_.push_back(event); }
  // Plays `stroke` from the next frame on, mapping world points to the screen with `toScreen`
  // (by default the main camera's; an event played with no camera is dropped with an error).
  void Play(ScriptedStroke stroke, std::function<Vector2(Vector2 world)> toScreen = {});
  bool playing() const { return stroke_.has_value() && !stroke_->finished(); }
  // Off for tests that must not see the desktop's events; on by default (SDL is only read once
  // its event subsystem has been started).
  void SetPollSdl(bool poll) { pollSdl_ = poll; }
  // Hands the touches that `capture` claims to it (see PointerCapture); null for none. The
  // capture must outlive this system or be unset first.
  void SetCapture(PointerCapture* capture);

  void BeforeFrame() override;
  void SceneUnloading(Scene& scene) override;

  const std::vector<Touch>& touches() const { return touches_; }
  bool mouseHeld() const { return mouseHeld_; }
  bool mouseWentDown() const { return mouseDown_; }
  bool mouseWentUp() const { return mouseUp_; }
  Vector2 mousePosition() const { return mousePosition_; }

 private:
  struct Live {
    int64_t source;
    Vector2 previous;
  };

  void StartFrame();
  void PollSdl();
  void PlayStroke();
  // False when the event must wait for the next frame.
  bool Apply(const PointerEvent& e);
  bool ApplyFingerMouse(const PointerEvent& e);
  int FreeFingerId() const;
  static std::optional<Vector2> MainCameraWorldToScreen(Vector2 world);
  int IndexOf(int64_t source) const;
  void RouteToInterface();
  // True when the event belongs to the capture (and was handed to it).
  bool Captured(const PointerEvent& e);

  std::vector<PointerEvent> queued_;
  // Wheel turns of this frame, each with the pointer position it happened at.
  std::vector<std::pair<Vector2, Vector2>> scrolls_;
  std::vector<Touch> touches_;
  std::vector<Live> live_;  // parallel to touches_
  bool mouseHeld_ = false;
  bool mouseDown_ = false;
  bool mouseUp_ = false;
  Vector2 mousePosition_{};
  bool pollSdl_ = true;

  std::optional<ScriptedStroke> stroke_;
  std::function<Vector2(Vector2)> strokeToScreen_;
  int64_t strokeFrame_ = -1;
  int64_t strokeStartTicks_ = 0;

  UIPointerRouter router_;
  PointerCapture* capture_ = nullptr;
  std::set<int64_t> captured_;  // sources whose touch the capture holds
  InputSystem* previous_ = nullptr;
};

}  // namespace platform
