#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;

// A node of a scene: name, tag, layer, active flag, its transform and its components. Owned by
// its scene; destroyed at the end of the frame in which Destroy is called (or later, with a delay).
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  Scene& scene() const { return *scene_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Runs the enable or disable callbacks of every component whose liveness changes, at once.
  // Safe to call from inside those callbacks.
  void SetActive(bool active);

  // Adds a component. When the object is already active and its scene is running, OnCreate and
  // OnEnable run before this returns; during a scene or template load they run when it finishes.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    Attach(std::move(c), TypeInfoOf<T>());
    return ref;
  }
  // Adds an already made component (used by the type registry).
  Component& AddComponent(std::unique_ptr<Component> c, const TypeInfo* type);

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // On this object or any descendant, depth first, this object first. Inactive objects are
  // searched only with includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (Transform* child : transform_.children()) {
      if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    CollectInChildren(out, includeInactive);
    return out;
  }
  // On this object or its nearest ancestor that has one.
  template <typename T>
  T* GetComponentInParent() {
    for (Transform* t = &transform_; t; t = t->parent()) {
      if (T* c = t->gameObject().GetComponent<T>()) return c;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool isDestroyed() const { return destroyPending_; }

 private:
  friend class Scene;
  friend class Runtime;
  friend class Transform;
  friend class Component;

  template <typename T>
  static const TypeInfo* TypeInfoOf();
  template <typename T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
    if (!includeInactive && !activeInHierarchy()) return;
    for (T* t : GetComponents<T>()) out.push_back(t);
    for (Transform* child : transform_.children()) {
      child->gameObject().CollectInChildren(out, includeInactive);
    }
  }

  void Attach(std::unique_ptr<Component> c, const TypeInfo* type);
  void OnParentChanged();
  // Brings every component of this object (and with `recursive`, of its subtree) in line with
  // its liveness, running the creation, enable and disable callbacks.
  void RefreshLiveness(bool recursive);

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

#include "platform/core/FieldCodec.h"
#include "platform/core/TypeRegistry.h"

template <typename T>
const platform::TypeInfo* platform::GameObject::TypeInfoOf() {
  return TypeRegistry::Find<T>();
}

template <typename T>
T* platform::codec_detail::FindComponentOn(GameObject* go) {
  return go ? go->GetComponent<T>() : nullptr;
}
