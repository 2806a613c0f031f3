#pragma once

#include <cstddef>
#include <type_traits>

#include "platform/core/Object.h"

namespace platform {

// A generation-checked handle: reads as null once its target has been destroyed, even if the
// target's memory or slot has been reused. Copying is cheap; it owns nothing.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: a null handle reads naturally
  Ref(T* target) : id_(target ? target->Id() : ObjectId{}) {}  // NOLINT: pointers convert freely
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : Ref(other.Get()) {}  // NOLINT

  // The target, or null when it was never set or has been destroyed.
  T* Get() const {
    Object* o = Object::Find(id_);
    // The static type was checked when the handle was made; the slot generation guarantees the
    // same object, so the cast cannot go wrong.
    return static_cast<T*>(o);
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }  // NOLINT: lets a handle stand where a pointer is expected

  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }
  bool operator==(const Ref& o) const { return id_ == o.id_; }

 private:
  ObjectId id_;
};

// True when the handle's target still exists.
template <typename T>
bool Alive(const Ref<T>& ref) {
  return ref.Get() != nullptr;
}

}  // namespace platform
