/*
 * Derives world placement by walking up the parent links, and turns world values back into local
 * ones. A child's parent link and its entry in the parent's child list describe the same edge, so
 * SetParent and Detach change both. The walks up the chain end because SetParent refuses to make a
 * cycle.
 */
#include "platform/core/Transform.h"

#include <algorithm>
#include <string_view>

#include "platform/core/GameObject.h"

namespace platform {

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scales, turns, then moves the point into the parent's space, and the parent carries it on.
  // With scale 2, no rotation and position x = 5, local x = 1 gives 7.
  Vector3 p = localPosition_;
  const Vector2 scaled{local.x * localScale_.x, local.y * localScale_.y};
  const Vector2 turned = math::Rotate(scaled, localRotation_);
  p = Vector3{p.x + turned.x, p.y + turned.y, p.z + local.z * localScale_.z};
  return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  // Undoes TransformPoint in reverse, starting from the outermost parent.
  const Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  const Vector3 d = inParent - localPosition_;
  const Vector2 unturned = math::Rotate(d.xy(), -localRotation_);
  // An axis scaled to 0 has lost its coordinate, so it reads 0.
  auto div = [](float v, float s) { return s != 0 ? v / s : 0.f; };
  return {div(unturned.x, localScale_.x), div(unturned.y, localScale_.y), div(d.z, localScale_.z)};
}

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
  return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void Transform::SetRotation(float worldDegrees) {
  localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  const Vector3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::Detach() {
  if (!parent_) return;
  std::erase(parent_->children_, this);
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == this || (parent && parent->IsChildOf(this))) return;  // would make a cycle
  // Read before the parent link changes, because these values are derived from it.
  const Vector3 worldPos = position();
  const float worldRot = rotation();
  const Vector3 worldScale = lossyScale();
  Detach();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 6 under a parent scale of 2 is stored as 3. Where the parent's scale is 0, the
    // world value is stored unchanged.
    const Vector3 ps = parent_ ? parent_->lossyScale() : Vector3{1, 1, 1};
    auto div = [](float v, float s) { return s != 0 ? v / s : v; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
  owner_.OnParentChanged();
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

int Transform::GetSiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// A transform counts as its own child here, which also lets SetParent catch cycles; a null
// ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == ancestor) return true;
  }
  return false;
}

Transform* Transform::Find(std::string_view childName) const {
  for (Transform* c : children_) {
    if (c->gameObject().name() == childName) return c;
  }
  return nullptr;
}

}  // namespace platform
