#pragma once

#include "platform/core/Reflect.h"

namespace Characters {

// A diagnostic aid for level design: logs every trigger contact of its own object's collider
// ("Started 2nd triggering: <name>", "Ended 2nd triggering: <name>"). Levels put it only where
// a designer wants to watch a sensor.
class CapybaraSensor : public platform::Component {
 public:
  void OnTriggerEnter(platform::Collider& other) override;
  void OnTriggerExit(platform::Collider& other) override;

  static void Reflect(platform::TypeBuilder<CapybaraSensor>&) {}
};

}  // namespace Characters
