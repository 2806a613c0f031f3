#pragma once

#include <utility>
#include <vector>

#include "game/Characters/SensorInfo.h"
#include "game/Others/OnTriggerDelegation.h"
#include "platform/core/Component.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

namespace Characters {

// Counts, for each of the capybara's seven head sensors (index = head angle), the foreign
// colliders that overlap it, so that the head never turns into an occupied angle; and switches a
// sensor between solid (the angle shown) and trigger. Contacts arrive through the trigger
// forwarder on each sensor's object.
//
// Invariant: for every sensor, its count equals the number of colliders remembered for it, and
// the first SensorInfo naming it holds the same number.
class SensorManager : public platform::Component {
 public:
  // Colliders remembered as overlapping one sensor; the values are unused (always 0).
  using ColliderSet = std::vector<std::pair<platform::Ref<platform::Collider>, int>>;

  std::vector<platform::Ref<platform::Collider>> sensors;
  std::vector<std::pair<platform::Ref<platform::Collider>, int>> overlappedSensors;
  std::vector<std::pair<platform::Ref<platform::Collider>, ColliderSet>> overlappedColliders;
  std::vector<SensorInfo> infos;

  static void Reflect(platform::TypeBuilder<SensorManager>& t);

  void OnSceneStart() override;

  void SensorDetected(Others::OnTriggerDelegation delegation);
  void SensorLost(Others::OnTriggerDelegation delegation);
  // False for other capybaras, the ground, and this capybara's own colliders (those under its
  // child named "collider").
  bool ValidateCollider(const platform::Collider& c) const;
  // 0 for an index without a sensor. Colliders destroyed while inside the sensor are forgotten
  // first: they never report leaving by name.
  int GetCount(int index);
  // The sensor of that angle becomes a trigger / becomes solid.
  void Disable(int index);
  void Enable(int index);
  // Activates the sensor objects from index `from` on; nothing while this component is disabled.
  void Activate(int from);

 private:
  platform::Collider* SensorAt(int index) const;
  int* CountOf(const platform::Collider& sensor);
  ColliderSet* RememberedFor(const platform::Collider& sensor);
  void ForgetDead(const platform::Collider& sensor);
  void WriteCount(const platform::Collider& sensor, int n);
};

}  // namespace Characters
