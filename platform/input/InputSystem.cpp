/*
 * Turns queued pointer events into touch and mouse state that holds for one frame. BeforeFrame
 * ages the last frame's state, gathers SDL and scripted events, offers events to the capture,
 * applies the rest and then reports to the interface router. An event that would hide a phase or a
 * mouse edge goes back into the queue, and later events of its source wait behind it. Entries of
 * touches_ and live_ match by index, so insertions and removals are made in both.
 */
#include "platform/input/InputSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {

InputSystem*& CurrentSystem() {
  static InputSystem* current = nullptr;
  return current;
}

// A window's size in its own coordinates (points) and in drawn pixels, which is what screen
// positions are measured in. Events that name no window known to SDL (a test's, or one that
// has just closed) are taken to be measured on the screen itself.
struct WindowScale {
  Vector2 points;
  Vector2 pixels;
};

WindowScale ScaleOf(uint32_t windowId) {
  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  SDL_Window* window = windowId ? SDL_GetWindowFromID(windowId) : nullptr;
  if (!window) return {screen, screen};
  int ww = 0;
  int wh = 0;
  SDL_GetWindowSize(window, &ww, &wh);
  // Without a renderer, pixels are taken to equal points.
  int pw = ww;
  int ph = wh;
  if (SDL_Renderer* r = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(r, &pw, &ph);
  // FromWindow divides by the window's size, so an empty one falls back to the screen.
  if (ww <= 0 || wh <= 0) return {screen, screen};
  return {{static_cast<float>(ww), static_cast<float>(wh)},
          {static_cast<float>(pw), static_cast<float>(ph)}};
}

// Window coordinates (points, origin top-left) to screen pixels (origin bottom-left).
Vector2 FromWindow(uint32_t windowId, int x, int y) {
  const WindowScale s = ScaleOf(windowId);
  // In a window of 400x300 points drawn at 800x600 pixels, (100, 50) becomes (200, 500): both axes
  // double and y is flipped.
  return {static_cast<float>(x) * s.pixels.x / s.points.x,
          s.pixels.y - static_cast<float>(y) * s.pixels.y / s.points.y};
}

// Finger coordinates (0..1 of the window, origin top-left) to screen pixels.
Vector2 FromFinger(uint32_t windowId, float x, float y) {
  const WindowScale s = ScaleOf(windowId);
  return {x * s.pixels.x, (1 - y) * s.pixels.y};
}

// Touch screens also report their first finger as the mouse; that echo drives the mouse state.
int64_t MouseSource(uint32_t which) {
  return which == SDL_TOUCH_MOUSEID ? PointerEvent::kFingerMouse : PointerEvent::kMouse;
}

}  // namespace

InputSystem::InputSystem() : previous_(CurrentSystem()) {
  CurrentSystem() = this;
}

InputSystem::~InputSystem() {
  if (CurrentSystem() == this) CurrentSystem() = previous_;
}

InputSystem* InputSystem::Current() {
  return CurrentSystem();
}

void InputSystem::Play(ScriptedStroke stroke, std::function<Vector2(Vector2)> toScreen) {
  stroke_ = std::move(stroke);
  strokeToScreen_ = std::move(toScreen);
  // The value -1 makes PlayStroke take the start time on the first frame it plays, not at this
  // call.
  strokeFrame_ = -1;
}

void InputSystem::SceneUnloading(Scene&) {
  router_.CancelAll();
}

void InputSystem::BeforeFrame() {
  // Ageing must come first, because it resets the phases and mouse edges that the events below set
  // for this frame.
  StartFrame();
  if (pollSdl_) PollSdl();
  PlayStroke();
  std::vector<PointerEvent> pending;
  // After the swap, events put back below land in the emptied queue and are not met again by this
  // loop.
  pending.swap(queued_);
  std::set<int64_t> waiting;
  for (const PointerEvent& e : pending) {
    // A waiting source is not offered to the capture, as its earlier event must be settled first.
    // With no capture, a finger's Down, Up, Down in one frame take three: the first Down applies
    // now, the Up in the next frame, and the second Down in the one after.
    if (!waiting.count(e.source) && Captured(e)) continue;
    if (waiting.count(e.source) || !Apply(e)) {
      waiting.insert(e.source);
      queued_.push_back(e);
    }
  }
  RouteToInterface();
}

void InputSystem::SetCapture(PointerCapture* capture) {
  capture_ = capture;
  // A touch the old capture held does not pass to the new one. Its remaining finger events reach
  // Apply, where a move or release without a live touch changes nothing.
  captured_.clear();
}

bool InputSystem::Captured(const PointerEvent& e) {
  if (!capture_) return false;
  if (e.kind == PointerEvent::Kind::Scroll) {
    // A wheel turn goes where the pointer stands.
    if (!capture_->Claims(mousePosition_)) return false;
    capture_->Pointer(e);
    return true;
  }
  // Once claimed, a source stays with the capture until its Up or Cancel, wherever it moves, so a
  // drag cannot change hands halfway.
  const bool held = captured_.count(e.source) > 0;
  if (!held) {
    // Only a press that starts a touch can be claimed; the game's own touches stay the game's.
    const bool gameHolds =
        e.source == PointerEvent::kFingerMouse ? mouseHeld_ : IndexOf(e.source) >= 0;
    if (e.kind != PointerEvent::Kind::Down || gameHolds || !capture_->Claims(e.position)) {
      return false;
    }
    captured_.insert(e.source);
  }
  // The closing event itself still goes to the capture, but the next press must be claimed anew.
  if (e.kind == PointerEvent::Kind::Up || e.kind == PointerEvent::Kind::Cancel) {
    captured_.erase(e.source);
  }
  capture_->Pointer(e);
  return true;
}

void InputSystem::StartFrame() {
  scrolls_.clear();
  // The mouse edges last one frame, while mouseHeld_ carries over.
  mouseDown_ = false;
  mouseUp_ = false;
  // Finished touches were visible for one frame and leave now. Walking backwards keeps the indices
  // still to be visited valid while entries are erased.
  for (std::size_t i = touches_.size(); i-- > 0;) {
    const TouchPhase p = touches_[i].phase;
    if (p == TouchPhase::Ended || p == TouchPhase::Canceled) {
      touches_.erase(touches_.begin() + static_cast<std::ptrdiff_t>(i));
      live_.erase(live_.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (std::size_t i = 0; i < touches_.size(); ++i) {
    touches_[i].phase = TouchPhase::Stationary;
    touches_[i].deltaPosition = {};
    // Holds the position at the start of the frame, so a delta spans all of the frame's moves: x
    // going from 10 to 13 to 18 gives 8, not 5.
    live_[i].previous = touches_[i].position;
  }
}

void InputSystem::PollSdl() {
  if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        if (Runtime::HasCurrent()) Runtime::Current().Quit();
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (ev.button.button != SDL_BUTTON_LEFT) break;
        Inject({ev.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Kind::Down : PointerEvent::Kind::Up,
                MouseSource(ev.button.which),
                FromWindow(ev.button.windowID, ev.button.x, ev.button.y)});
        break;
      case SDL_MOUSEMOTION:
        Inject({PointerEvent::Kind::Move, MouseSource(ev.motion.which),
                FromWindow(ev.motion.windowID, ev.motion.x, ev.motion.y)});
        break;
      case SDL_MOUSEWHEEL: {
        if (ev.wheel.which == SDL_TOUCH_MOUSEID) break;
        // SDL reports flipped wheels with opposite signs, so both axes are negated to give one
        // meaning.
        const float flip = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
        PointerEvent e{PointerEvent::Kind::Scroll, PointerEvent::kMouse, {}};
        e.scroll = {flip * static_cast<float>(ev.wheel.x), flip * static_cast<float>(ev.wheel.y)};
        Inject(e);
        break;
      }
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        const Vector2 p = FromFinger(ev.tfinger.windowID, ev.tfinger.x, ev.tfinger.y);
        const PointerEvent::Kind kind = ev.type == SDL_FINGERDOWN ? PointerEvent::Kind::Down
                                        : ev.type == SDL_FINGERUP ? PointerEvent::Kind::Up
                                                                  : PointerEvent::Kind::Move;
        // Device fingers take the sources below the mouse's, apart from the scripted fingers
        // (0 and up).
        Inject({kind, -3 - (static_cast<int64_t>(ev.tfinger.fingerId) & INT64_MAX), p});
        break;
      }
      default:
        break;
    }
  }
}

std::optional<Vector2> InputSystem::MainCameraWorldToScreen(Vector2 world) {
  const Camera* camera = Camera::main();
  if (!camera) {
    log::Error("The scripted stroke has no main camera to place its points");
    return std::nullopt;
  }
  return camera->WorldToScreenPoint(world).xy();
}

void InputSystem::PlayStroke() {
  if (!stroke_ || stroke_->finished()) return;
  const int64_t now = Runtime::HasCurrent() ? Runtime::Current().clock().realTicks : 0;
  // The first played frame is frame 0 with 0 ticks elapsed. Without a Runtime the time stays 0 and
  // only the frame count advances.
  if (strokeFrame_ < 0) strokeStartTicks_ = now;
  ++strokeFrame_;
  const auto toScreen = [this](Vector2 world) -> std::optional<Vector2> {
    if (strokeToScreen_) return strokeToScreen_(world);
    return MainCameraWorldToScreen(world);
  };
  // These events are injected before BeforeFrame takes the queue, so they can act in this same
  // frame.
  for (const PointerEvent& e : stroke_->Due(strokeFrame_, now - strokeStartTicks_, toScreen)) {
    Inject(e);
  }
}

int InputSystem::IndexOf(int64_t source) const {
  for (std::size_t i = 0; i < live_.size(); ++i) {
    if (live_[i].source == source) return static_cast<int>(i);
  }
  return -1;
}

// Gives the lowest id not in touches_: with 0 and 2 present, the new touch gets 1. Finished
// touches keep their id until StartFrame removes them.
int InputSystem::FreeFingerId() const {
  for (int id = 0;; ++id) {
    const bool taken = std::any_of(touches_.begin(), touches_.end(),
                                   [id](const Touch& t) { return t.fingerId == id; });
    if (!taken) return id;
  }
}

// Changes only the mouse state and adds no touch, since the finger's own events do that. Returning
// false leaves the pointer position untouched as well.
bool InputSystem::ApplyFingerMouse(const PointerEvent& e) {
  switch (e.kind) {
    case PointerEvent::Kind::Down:
      if (mouseUp_) return false;  // pressed again after a release: next frame
      if (!mouseHeld_) mouseDown_ = true;
      mouseHeld_ = true;
      break;
    case PointerEvent::Kind::Scroll:
      break;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel:
      if (mouseDown_) return false;  // released in the frame it was pressed: next frame
      if (mouseHeld_) mouseUp_ = true;
      mouseHeld_ = false;
      break;
    case PointerEvent::Kind::Move:
      break;
  }
  mousePosition_ = e.position;
  return true;
}

bool InputSystem::Apply(const PointerEvent& e) {
  if (e.kind == PointerEvent::Kind::Scroll) {
    scrolls_.emplace_back(mousePosition_, e.scroll);
    return true;
  }
  if (e.source == PointerEvent::kFingerMouse) return ApplyFingerMouse(e);
  const bool mouse = e.source == PointerEvent::kMouse;
  const int i = IndexOf(e.source);
  // The push_back below could invalidate this pointer, but it runs only when the source has no
  // touch and the pointer is null.
  Touch* t = i >= 0 ? &touches_[static_cast<std::size_t>(i)] : nullptr;
  const bool finished = t && (t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled);
  switch (e.kind) {
    case PointerEvent::Kind::Down:
      if (finished) return false;  // the new touch starts next frame, after this one is gone
      if (t) break;                // a repeated press of a held source changes nothing
      touches_.push_back({FreeFingerId(), TouchPhase::Began, e.position, {}});
      // The press position serves as the starting point, so a move later in the same frame gets
      // its delta from there.
      live_.push_back({e.source, e.position});
      if (mouse) {
        mouseHeld_ = true;
        mouseDown_ = true;
      }
      break;
    case PointerEvent::Kind::Move:
      // An ended touch keeps its last position; the mouse pointer itself still follows.
      if (finished) break;
      if (t && !(t->position == e.position)) {
        t->position = e.position;
        t->deltaPosition = e.position - live_[static_cast<std::size_t>(i)].previous;
        // A touch that moves in its first frame stays Began, so its start is still reported, at
        // the moved position.
        if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
      }
      break;
    case PointerEvent::Kind::Scroll:
      break;
    case PointerEvent::Kind::Up:
    case PointerEvent::Kind::Cancel:
      // A release without a touch is used up here and leaves the phases alone.
      if (!t) break;
      // Began must last a frame before the touch can end. A second release of a finished touch
      // also waits, and does nothing next frame, when the touch is gone.
      if (t->phase == TouchPhase::Began || finished) return false;
      t->deltaPosition = e.position - live_[static_cast<std::size_t>(i)].previous;
      t->position = e.position;
      t->phase = e.kind == PointerEvent::Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
      if (mouse) {
        mouseHeld_ = false;
        mouseUp_ = true;
      }
      break;
  }
  // Runs for moves without a touch too, so the pointer follows the mouse while no button is held.
  if (mouse) mousePosition_ = e.position;
  return true;
}

void InputSystem::RouteToInterface() {
  // Wheel turns are reported before touches, and only their vertical part is passed on. Stationary
  // touches are not reported.
  for (const auto& [position, scroll] : scrolls_) router_.Scrolled(position, scroll.y);
  for (const Touch& t : touches_) {
    switch (t.phase) {
      case TouchPhase::Began:
        router_.Began(t.fingerId, t.position);
        break;
      case TouchPhase::Moved:
        router_.Moved(t.fingerId, t.position);
        break;
      case TouchPhase::Ended:
        router_.Ended(t.fingerId, t.position);
        break;
      case TouchPhase::Canceled:
        router_.Canceled(t.fingerId);
        break;
      default:
        break;
    }
  }
}

}  // namespace platform
