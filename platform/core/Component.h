#pragma once

#include <string>
#include <string_view>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {

class GameObject;
class Transform;
class Collider;
struct Collision;
class TypeInfo;

// A behaviour attached to a game object. The engine calls the handlers below; a class that
// overrides one replaces its base class's handler for that event.
//
// Lifecycle: OnCreate once, when the object is first active in the hierarchy (after every field
// of a loaded scene or template has been set, and before any OnSceneStart of that load);
// OnEnable each time the component becomes live (object active in hierarchy and component
// enabled); OnSceneStart once, before its first OnPhysicsStep or OnFrame; OnDisable each time it
// stops being live; OnDestroy once, when the object or component is destroyed after creation.
class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  GameObject& gameObject() const { return *owner_; }
  Transform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Object active in the hierarchy and component enabled.
  bool isActiveAndEnabled() const;

  // The registered type of this component (set when it is added through the type registry or
  // AddComponent); used to call methods by name.
  const TypeInfo* typeInfo() const { return type_; }

  // Starts a routine owned by this component. Its first step runs inside this call. It ends when
  // it returns, when StopAllCoroutines is called, or when the object is deactivated or destroyed.
  void StartCoroutine(Routine routine);
  void StopAllCoroutines();

  // Calls a method of this component's type by name after `delay` seconds of game time; with
  // InvokeRepeating, again every `rate` seconds. An unknown name logs an error.
  void Invoke(std::string_view method, float delay);
  void InvokeRepeating(std::string_view method, float delay, float rate);
  void CancelInvoke();
  void CancelInvoke(std::string_view method);
  bool IsInvoking(std::string_view method) const;
  // Calls a method of this component's type by name now; false (and an error line) if unknown.
  bool CallMethod(std::string_view method);

  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnSceneStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnFrame() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 private:
  friend class GameObject;
  friend class Runtime;
  GameObject* owner_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;  // OnEnable delivered without a matching OnDisable
  bool started_ = false;
  bool startQueued_ = false;
  bool destroyed_ = false;
};

}  // namespace platform
