#pragma once

#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

namespace Characters {

// The last count written for one head sensor, kept for inspection.
struct SensorInfo {
  platform::Ref<platform::Collider> sensor;
  int counted = 0;

  static void Reflect(platform::TypeBuilder<SensorInfo>& t) {
    t.Field("sensor", &SensorInfo::sensor);
    t.Field("counted", &SensorInfo::counted);
  }
};

}  // namespace Characters
