/*
 * Keeps, for each head sensor, a list of the colliders inside it and a count of them. Scene start
 * gives each distinct live sensor an entry in both tables; enter and leave events then add or drop
 * one collider and hand the new count to WriteCount, which also mirrors it into the inspection
 * records. Tables are searched by object id, and events from a sensor without an entry are
 * ignored. Colliders destroyed inside a sensor are swept out by ForgetDead, on a nameless leave
 * event or when the count is read.
 */
#include "game/Characters/SensorManager.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Transform.h"

namespace Characters {

using platform::Collider;
using platform::Ref;

void SensorManager::Reflect(platform::TypeBuilder<SensorManager>& t) {
  t.Field("sensors", &SensorManager::sensors);
  t.Field("infos", &SensorManager::infos);
  t.Method("SensorDetected", &SensorManager::SensorDetected);
  t.Method("SensorLost", &SensorManager::SensorLost);
}

void SensorManager::OnSceneStart() {
  if (infos.empty()) {
    infos.resize(sensors.size());
  } else if (infos.size() < sensors.size()) {
    // The mirror is meant to hold one record per sensor; fill it up instead of failing.
    platform::log::Error("SensorManager on {0}: {1} infos for {2} sensors; adding the missing ones",
                         gameObject().name(), infos.size(), sensors.size());
    infos.resize(sensors.size());
  }
  for (std::size_t i = 0; i < sensors.size(); ++i) {
    Collider* s = sensors[i].Get();
    if (!s) {
      platform::log::Error("SensorManager on {0}: sensor {1} is missing", gameObject().name(), i);
      continue;
    }
    infos[i] = SensorInfo{s, 0};
    if (CountOf(*s)) {
      // The first entry keeps counting; the repeated one only mirrors it.
      platform::log::Error("SensorManager on {0}: sensor {1} ({2}) is listed twice",
                           gameObject().name(), i, s->gameObject().name());
      continue;
    }
    // Both tables gain their entry together. The event handlers rely on this: once RememberedFor
    // has found a set, they dereference CountOf without a null check.
    overlappedSensors.emplace_back(s, 0);
    overlappedColliders.emplace_back(s, ColliderSet{});
  }
}

void SensorManager::SensorDetected(Others::OnTriggerDelegation delegation) {
  Collider* caller = delegation.Caller();
  Collider* other = delegation.Other();
  if (!caller || !other || !ValidateCollider(*other)) return;
  ColliderSet* remembered = RememberedFor(*caller);
  if (!remembered) return;
  const Ref<Collider> key(other);
  // A second enter event for a collider already remembered must not count again, since a single
  // leave event later removes it.
  if (std::any_of(remembered->begin(), remembered->end(),
                  [&](const auto& e) { return e.first == key; })) {
    return;
  }
  WriteCount(*caller, *CountOf(*caller) + 1);
  remembered->emplace_back(key, 0);
}

void SensorManager::SensorLost(Others::OnTriggerDelegation delegation) {
  Collider* caller = delegation.Caller();
  Collider* other = delegation.Other();
  if (caller && !other) {
    // The collider that left has died and can no longer be named; forget every dead one.
    ForgetDead(*caller);
    return;
  }
  if (!caller || !other || !ValidateCollider(*other)) return;
  ColliderSet* remembered = RememberedFor(*caller);
  if (!remembered) return;
  const Ref<Collider> key(other);
  const auto it = std::find_if(remembered->begin(), remembered->end(),
                               [&](const auto& e) { return e.first == key; });
  if (it == remembered->end()) return;
  // With two colliders remembered, a leave writes 1 and then erases the entry, so count and set
  // size agree again when the method returns.
  WriteCount(*caller, std::max(0, *CountOf(*caller) - 1));
  remembered->erase(it);
}

bool SensorManager::ValidateCollider(const Collider& c) const {
  const platform::GameObject& go = c.gameObject();
  if (go.name().find("Capybara") != std::string::npos) return false;
  if (go.name() == "ground") return false;
  // Matches exactly two levels: the collider's object, a parent named "collider", then this
  // object. Colliders nested deeper under that child are not recognised as own and would be
  // counted.
  const platform::Transform* parent = go.transform().parent();
  if (parent && parent->gameObject().name() == "collider" && parent->parent() &&
      &parent->parent()->gameObject() == &gameObject()) {
    return false;
  }
  return true;
}

int SensorManager::GetCount(int index) {
  Collider* s = SensorAt(index);
  if (!s) return 0;
  ForgetDead(*s);
  for (const auto& [sensor, count] : overlappedSensors) {
    if (sensor.Id() == s->Id()) return count;
  }
  return 0;
}

void SensorManager::Disable(int index) {
  if (Collider* s = SensorAt(index)) s->SetTrigger(true);
}

void SensorManager::Enable(int index) {
  if (Collider* s = SensorAt(index)) s->SetTrigger(false);
}

void SensorManager::Activate(int from) {
  if (!enabled()) return;
  // The clamp has to come before the cast: -1 cast directly would become a huge index and the loop
  // would activate nothing, whereas now it starts at 0.
  for (std::size_t i = static_cast<std::size_t>(std::max(from, 0)); i < sensors.size(); ++i) {
    if (Collider* s = sensors[i].Get()) s->gameObject().SetActive(true);
  }
}

Collider* SensorManager::SensorAt(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= sensors.size()) return nullptr;
  return sensors[index].Get();
}

// Null means the sensor has no entry. The pointer leads into a vector, so it must not be held
// across an insertion into overlappedSensors.
int* SensorManager::CountOf(const Collider& sensor) {
  for (auto& [s, count] : overlappedSensors) {
    if (s.Id() == sensor.Id()) return &count;
  }
  return nullptr;
}

SensorManager::ColliderSet* SensorManager::RememberedFor(const Collider& sensor) {
  for (auto& [s, set] : overlappedColliders) {
    if (s.Id() == sensor.Id()) return &set;
  }
  return nullptr;
}

void SensorManager::ForgetDead(const Collider& sensor) {
  ColliderSet* remembered = RememberedFor(sensor);
  if (!remembered) return;
  // Dead references test as false. The count is then taken from the set size instead of being
  // lowered step by step: with three remembered and one dead, 2 is written.
  const auto dead = std::remove_if(remembered->begin(), remembered->end(),
                                   [](const auto& e) { return !e.first; });
  if (dead == remembered->end()) return;
  remembered->erase(dead, remembered->end());
  WriteCount(sensor, static_cast<int>(remembered->size()));
}

// The sensor must have an entry in overlappedSensors, as the pointer is used unchecked. Only the
// first record naming the sensor is updated; a repeated listing keeps the 0 it got at scene start.
void SensorManager::WriteCount(const Collider& sensor, int n) {
  *CountOf(sensor) = n;
  for (SensorInfo& info : infos) {
    if (info.sensor.Id() == sensor.Id()) {
      info.counted = n;
      return;
    }
  }
}

}  // namespace Characters
