#pragma once

#include "platform/core/Component.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

// Raises onSceneStart once, when its object starts in the scene, so that scene data can start
// things that no component of their own starts (a preview player's first clip, say).
class SceneStartEvent : public Component {
 public:
  SceneEvent<> onSceneStart;

  static void Reflect(TypeBuilder<SceneStartEvent>& t);

  void OnSceneStart() override { onSceneStart.Invoke(); }
};

}  // namespace platform
