/*
 * Ties the stroke's C++ types to string names in the type registry.
 */
#include "game/Line/StrokeTypes.h"

#include "game/Line/Line.h"
#include "game/Line/LineDrawer.h"
#include "game/Line/LinePolygonCollider.h"
#include "game/UI/ManualColliderOptimizer.h"
#include "game/UI/PolygonColliderOptimizer.h"
#include "platform/core/TypeRegistry.h"

namespace Line {

void RegisterStrokeTypes() {
  using platform::TypeRegistry;
  TypeRegistry::Register<Line>("Line");
  TypeRegistry::Register<LinePolygonCollider>("LinePolygonCollider");
  // The names are literals, so renaming a class leaves its data name as it was; the UI types are
  // entered without their namespace.
  TypeRegistry::Register<UI::ManualColliderOptimizer>("ManualColliderOptimizer");
  TypeRegistry::Register<UI::PolygonColliderOptimizer>("PolygonColliderOptimizer");
  TypeRegistry::Register<LineDrawer>("LineDrawer");
}

}  // namespace Line
