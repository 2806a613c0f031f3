#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "platform/core/Object.h"

// An action handed to the ad service. One bound to an owner is skipped once the owner has died, so
// an answer that arrives after its scene is gone never calls into destroyed objects.
class AdAction {
 public:
  AdAction() = default;
  AdAction(std::nullptr_t) {}  // NOLINT(google-explicit-constructor): "no action" reads as null
  AdAction(std::function<void()> call) : call_(std::move(call)) {}  // NOLINT: unowned action
  AdAction(const platform::Object& owner, std::function<void()> call)
      : owner_(owner.Id()), owned_(true), call_(std::move(call)) {}

  // True when there is something to run (alive or not).
  explicit operator bool() const { return static_cast<bool>(call_); }
  // False once the owner has died; an unowned action is always alive.
  bool Alive() const { return !owned_ || platform::Object::IsAlive(owner_); }
  // Runs the action unless it is empty or its owner has died; true when it ran.
  bool Run() const {
    if (!call_ || !Alive()) return false;
    call_();
    return true;
  }

 private:
  platform::ObjectId owner_;
  bool owned_ = false;
  std::function<void()> call_;
};
