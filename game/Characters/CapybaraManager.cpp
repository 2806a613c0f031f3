/*
 * Publishes each data member of a skin's settings under a string name through the type builder,
 * without checking any value.
 */
#include "game/Characters/CapybaraManager.h"

namespace Characters {

void CapybaraManager::Reflect(platform::TypeBuilder<CapybaraManager>& t) {
  t.Field("worryAngles", &CapybaraManager::worryAngles);
  t.Field("cryLeft", &CapybaraManager::cryLeft);
  t.Field("cryRight", &CapybaraManager::cryRight);
  // Panic switches the head to this set; the injured face and the losing roll read panic2Angles
  // instead. Both are indexed by head angle, and a missing entry gives a null sprite.
  t.Field("panicAngles", &CapybaraManager::panicAngles);
  t.Field("panic2Angles", &CapybaraManager::panic2Angles);
  t.Field("capybaraSkins", &CapybaraManager::capybaraSkins);
  t.Field("timeToChangeFrames", &CapybaraManager::timeToChangeFrames);
  t.Field("timeToChangeAnimationFrame", &CapybaraManager::timeToChangeAnimationFrame);
  t.Field("panicThreshold", &CapybaraManager::panicThreshold);
  t.Field("animationDuration", &CapybaraManager::animationDuration);
  t.Field("angleAnimationDuration", &CapybaraManager::angleAnimationDuration);
  // The capital A is part of the published name.
  t.Field("AnimationDelay", &CapybaraManager::AnimationDelay);
  t.Field("grinDuration", &CapybaraManager::grinDuration);
  t.Field("grinDelay", &CapybaraManager::grinDelay);
  t.Field("shouldChangeAngle", &CapybaraManager::shouldChangeAngle);
}

}  // namespace Characters
