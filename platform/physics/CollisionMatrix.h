#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Which named layers collide with which. Symmetric; every pair collides until told otherwise.
// Queries are not affected: they take their own layer masks.
class CollisionMatrix {
 public:
  static bool Collides(int layerA, int layerB);
  static void SetCollides(int layerA, int layerB, bool collide);
  // Every pair collides again.
  static void Reset();
  // Reads assets/settings/physics.json: {"ignoredLayerPairs": [["Bee", "UI"], ...]}. Layer names
  // are resolved through Layers, so their names must be set first. On a bad file the matrix is
  // left as it was, the reason is logged and false returned.
  static bool Load(const std::string& path);
  // The bit mask of layers that collide with `layer`.
  static uint32_t MaskOf(int layer);
};

}  // namespace platform
