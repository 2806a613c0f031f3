/*
 * Replaces the collider's paths with thinned copies made by PathThinner, working from a cache of
 * the first shape. Optimize may be called repeatedly with different tolerances, and each result
 * depends on the cache and the current `tolerance` alone.
 */
#include "game/UI/ManualColliderOptimizer.h"

#include <cstddef>

#include "game/UI/PathThinner.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace UI {

void ManualColliderOptimizer::Reflect(platform::TypeBuilder<ManualColliderOptimizer>& t) {
  t.Field("tolerance", &ManualColliderOptimizer::tolerance);
  t.Method("Optimize", &ManualColliderOptimizer::Optimize);
}

void ManualColliderOptimizer::OnCreate() {
  if (!gameObject().GetComponent<platform::PolygonCollider>()) {
    gameObject().AddComponent<platform::PolygonCollider>();
  }
}

void ManualColliderOptimizer::Optimize() {
  // The cache is filled only while `coll` is unset, so paths changed on the collider afterwards
  // are overwritten by the next call.
  if (!coll) {
    coll = gameObject().GetComponent<platform::PolygonCollider>();
    if (!coll) {
      platform::log::Error("ManualColliderOptimizer on {0}: no polygon collider",
                           gameObject().name());
      return;
    }
    originalPaths.clear();
    for (int i = 0; i < coll->pathCount(); ++i) originalPaths.push_back(coll->GetPath(i));
  }
  for (std::size_t i = 0; i < originalPaths.size(); ++i) {
    // Cache position and collider path index are the same number, as the paths were read in order.
    const int index = static_cast<int>(i);
    if (tolerance <= 0) {
      coll->SetPath(index, originalPaths[i]);
    } else {
      // Never hands the collider a degenerate polygon; see PathThinner.
      coll->SetPath(index, PathThinner::Thin(originalPaths[i], tolerance, index));
    }
  }
}

}  // namespace UI
