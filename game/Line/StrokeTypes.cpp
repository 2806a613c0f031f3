#include "game/Line/StrokeTypes.h"

#include "game/Characters/SensorManager.h"
#include "game/UI/ManualColliderOptimizer.h"
#include "game/UI/PolygonColliderOptimizer.h"
#include "platform/core/TypeRegistry.h"

namespace Line {

void RegisterStrokeTypes() {
  using platform::TypeRegistry;
  TypeRegistry::Register<UI::ManualColliderOptimizer>("ManualColliderOptimizer");
  TypeRegistry::Register<UI::PolygonColliderOptimizer>("PolygonColliderOptimizer");
  TypeRegistry::Register<Characters::SensorManager>("SensorManager");
}

}  // namespace Line
