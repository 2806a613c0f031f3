#include "platform/core/GameObject.h"

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), transform_(*this) {
  if (Runtime::HasCurrent()) Runtime::Current().NoteCreated(*this);
}

GameObject::~GameObject() {
  // Components die before the transform and the object, newest first.
  while (!components_.empty()) components_.pop_back();
}

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshLiveness(true);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> c, const TypeInfo* type) {
  Component& ref = *c;
  Attach(std::move(c), type);
  return ref;
}

void GameObject::Attach(std::unique_ptr<Component> c, const TypeInfo* type) {
  c->owner_ = this;
  if (type) c->type_ = type;
  components_.push_back(std::move(c));
  if (!Runtime::HasCurrent()) {
    RefreshLiveness(false);
  } else if (Runtime::Current().inCreationBatch()) {
    // An object made before the batch began gets its new components' callbacks with the batch.
    Runtime::Current().NoteCreated(*this);
  } else {
    RefreshLiveness(false);
  }
}

void GameObject::OnParentChanged() {
  if (!Runtime::HasCurrent() || !Runtime::Current().inCreationBatch()) RefreshLiveness(true);
}

void GameObject::RefreshLiveness(bool recursive) {
  // Indices, not iterators: callbacks may add components or change activity again. Every
  // decision reads the state as it stands at that moment, so nested changes settle correctly.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (!c->created_ && activeInHierarchy() && !destroyPending_) {
      c->created_ = true;
      c->OnCreate();
    }
    const bool shouldLive = c->created_ && activeInHierarchy() && c->enabled_ && !c->destroyed_;
    if (shouldLive == c->live_) continue;
    c->live_ = shouldLive;
    if (shouldLive) {
      c->OnEnable();
      if (!c->started_ && Runtime::HasCurrent()) Runtime::Current().QueueStart(*c);
    } else {
      if (Runtime::HasCurrent() && !activeInHierarchy()) Runtime::Current().StopRoutines(*c);
      c->OnDisable();
    }
  }
  if (!recursive) return;
  for (std::size_t i = 0; i < transform_.childCount(); ++i) {
    transform_.GetChild(i)->gameObject().RefreshLiveness(true);
  }
}

}  // namespace platform
