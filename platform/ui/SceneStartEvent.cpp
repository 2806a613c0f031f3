/*
 * Exposes the event to scene data as a field.
 */
#include "platform/ui/SceneStartEvent.h"

namespace platform {

void SceneStartEvent::Reflect(TypeBuilder<SceneStartEvent>& t) {
  t.Field("onSceneStart", &SceneStartEvent::onSceneStart);
}

}  // namespace platform
