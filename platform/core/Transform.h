#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {

class GameObject;

// Placement of a game object in the tree: local position, rotation about z (degrees) and scale
// relative to the parent, and the ordered list of children. World values are derived on demand
// from the chain of parents, so they are never stale.
class Transform final : public Object {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  GameObject& gameObject() const { return owner_; }

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  float localRotation() const { return localRotation_; }  // degrees about z
  void SetLocalRotation(float degrees) { localRotation_ = degrees; }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }

  Vector3 position() const;
  void SetPosition(Vector3 world);
  float rotation() const;  // degrees about z in world space
  void SetRotation(float worldDegrees);
  Quaternion rotationQuaternion() const { return Quaternion::FromZDegrees(rotation()); }
  void SetRotation(Quaternion q) { SetRotation(q.ZDegrees()); }
  Vector3 lossyScale() const;

  // Local point -> world point and back, through this transform (position, rotation, scale).
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;

  Transform* parent() const { return parent_; }
  // Moves this transform under `parent` (null: to the root). With worldPositionStays the world
  // placement is kept; otherwise the local values are kept. Appends as the last child.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform* root();

  std::size_t childCount() const { return children_.size(); }
  Transform* GetChild(std::size_t index) const { return children_[index]; }
  const std::vector<Transform*>& children() const { return children_; }
  int GetSiblingIndex() const;
  bool IsChildOf(const Transform* ancestor) const;
  // The first direct child with this name, or null.
  Transform* Find(std::string_view childName) const;

 private:
  friend class GameObject;
  friend class Scene;
  void Detach();

  GameObject& owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  float localRotation_ = 0;
  Vector3 localScale_{1, 1, 1};
};

}  // namespace platform
