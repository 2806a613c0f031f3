#pragma once

#include <memory>

#include "platform/core/Reflect.h"

class ObjectPool;

// Base of pooled objects: whenever its object is deactivated it goes back into the pool that made
// it. Objects that no pool made (and copies whose pool has gone) are left alone.
class PoolableObject : public platform::Component {
 public:
  // The pool that made this copy; empty for an object that no pool made.
  std::weak_ptr<ObjectPool> Parent;

  // Deactivation of the object (not the disabling of the component alone, nor its destruction)
  // returns it to its pool.
  void OnDisable() override;

  static void Reflect(platform::TypeBuilder<PoolableObject>&) {}
};
