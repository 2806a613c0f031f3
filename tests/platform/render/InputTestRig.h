/*
 * Feeds an InputSystem with injected pointer events and steps the runtime it belongs to, so tests
 * control exactly what arrives in each frame. SDL polling is off, which keeps the real event queue
 * out. The runtime must outlive the rig, whose destructor removes the system again.
 */
#pragma once

#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"

namespace inputtest {

// An input system fed only by injected events, driving a runtime one frame at a time.
class InputRig {
 public:
  explicit InputRig(platform::Runtime& rt) : rt_(rt) {
    input.SetPollSdl(false);
    rt_.AddSystem(input);
  }
  ~InputRig() { rt_.RemoveSystem(input); }
  InputRig(const InputRig&) = delete;
  InputRig& operator=(const InputRig&) = delete;

  void Down(platform::Vector2 p, int64_t source = platform::PointerEvent::kMouse) {
    input.Inject({platform::PointerEvent::Kind::Down, source, p});
  }
  void Move(platform::Vector2 p, int64_t source = platform::PointerEvent::kMouse) {
    input.Inject({platform::PointerEvent::Kind::Move, source, p});
  }
  void Up(platform::Vector2 p, int64_t source = platform::PointerEvent::kMouse) {
    input.Inject({platform::PointerEvent::Kind::Up, source, p});
  }
  // The source has no default here, so a caller must say which pointer is cancelled.
  void Cancel(platform::Vector2 p, int64_t source) {
    input.Inject({platform::PointerEvent::Kind::Cancel, source, p});
  }
  void Frame() { rt_.Frame(1.0 / 60); }

  platform::InputSystem input;

 private:
  platform::Runtime& rt_;
};

}  // namespace inputtest
