/*
 * Gives every Object an id backed by a shared slot table. Construction claims a slot and raises
 * its generation, destruction empties and frees it, and Find accepts an id only while both still
 * match.
 */
#include "platform/core/Object.h"

#include <cassert>

namespace platform {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero id is always dead
  std::vector<uint32_t> free;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}

}  // namespace

Object::Object() {
  SlotTable& t = Table();
  uint32_t slot;
  if (!t.free.empty()) {
    slot = t.free.back();
    t.free.pop_back();
  } else {
    slot = static_cast<uint32_t>(t.slots.size());
    t.slots.push_back({});
  }
  Slot& s = t.slots[slot];
  ++s.generation;
  // Skips 0 when the counter wraps, since Find treats generation 0 as dead.
  if (s.generation == 0) ++s.generation;
  s.object = this;
  id_ = {slot, s.generation};
}

Object::~Object() {
  SlotTable& t = Table();
  assert(id_.slot < t.slots.size() && t.slots[id_.slot].object == this);
  t.slots[id_.slot].object = nullptr;
  t.free.push_back(id_.slot);
}

bool Object::IsAlive(ObjectId id) {
  return Find(id) != nullptr;
}

Object* Object::Find(ObjectId id) {
  const SlotTable& t = Table();
  if (id.generation == 0 || id.slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[id.slot];
  // A freed slot keeps its generation but holds null; once slot 1 is reused, id {1, 1} fails
  // against generation 2.
  return s.generation == id.generation ? s.object : nullptr;
}

}  // namespace platform
