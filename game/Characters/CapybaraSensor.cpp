/*
 * Writes a log line with the other collider's name when a trigger contact starts or ends, and
 * changes no game state.
 */
#include "game/Characters/CapybaraSensor.h"

#include "platform/core/Log.h"
#include "platform/physics/Collider.h"

namespace Characters {

void CapybaraSensor::OnTriggerEnter(platform::Collider& other) {
  platform::log::Info("Started 2nd triggering: {0}", other.name());
}

void CapybaraSensor::OnTriggerExit(platform::Collider& other) {
  platform::log::Info("Ended 2nd triggering: {0}", other.name());
}

}  // namespace Characters
