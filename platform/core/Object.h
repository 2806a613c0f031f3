#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Identity of a live engine object: a slot in a table and the generation the slot had when the
// object took it. A slot is reused after its object dies, with a new generation, so an old id
// never matches the new occupant.
struct ObjectId {
  uint32_t slot = 0;
  uint32_t generation = 0;  // 0 never names a live object
  bool operator==(const ObjectId&) const = default;
};

// Base of everything a handle can point at (game objects, transforms, components).
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId Id() const { return id_; }
  // True for an object that is still registered: not yet destroyed.
  static bool IsAlive(ObjectId id);
  static Object* Find(ObjectId id);

 private:
  ObjectId id_;
};

}  // namespace platform
