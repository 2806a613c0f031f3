/*
 * Forwards what a component is asked to its game object or to the current Runtime. Identity and
 * transform come from the owner, while routines and delayed calls are kept by the Runtime under
 * this component. The owner accessors dereference owner_ unchecked, so they need a component that
 * is attached to an object.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {

Component::~Component() = default;

Transform& Component::transform() const {
  return owner_->transform();
}
const std::string& Component::name() const {
  return owner_->name();
}
const std::string& Component::tag() const {
  return owner_->tag();
}
bool Component::CompareTag(std::string_view t) const {
  return owner_->CompareTag(t);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // The flag is changed first so that the owner sees the new value; without an owner it is merely
  // stored.
  if (owner_) owner_->RefreshLiveness(false);
}

bool Component::isActiveAndEnabled() const {
  // Tests live_ rather than enabled_, so a component that has not yet had OnEnable answers false
  // although enabled_ starts out true.
  return live_ && owner_ && owner_->activeInHierarchy();
}

void Component::StartCoroutine(Routine routine) {
  Runtime::Current().StartRoutine(*this, std::move(routine));
}

void Component::StopAllCoroutines() {
  Runtime::Current().StopRoutines(*this);
}

void Component::Invoke(std::string_view method, float delay) {
  // The name is copied because the caller's view may be gone when the delay ends.
  Runtime::Current().AddInvoke(*this, std::string(method), delay, -1);
}

void Component::InvokeRepeating(std::string_view method, float delay, float rate) {
  Runtime::Current().AddInvoke(*this, std::string(method), delay, rate);
}

void Component::CancelInvoke() {
  Runtime::Current().CancelInvokes(*this, "");
}

void Component::CancelInvoke(std::string_view method) {
  Runtime::Current().CancelInvokes(*this, method);
}

bool Component::IsInvoking(std::string_view method) const {
  return Runtime::Current().IsInvoking(*this, method);
}

bool Component::CallMethod(std::string_view method) {
  // A component without a registered type has no methods to look up, so it takes the error path
  // below.
  const MethodInfo* m = type_ ? type_->FindMethod(method) : nullptr;
  if (!m) {
    log::Error("No method {0} on {1}", method, type_ ? type_->name : std::string("component"));
    return false;
  }
  m->call(*this, std::any{});
  return true;
}

}  // namespace platform
