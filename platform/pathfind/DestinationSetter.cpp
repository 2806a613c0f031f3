/*
 * Copies the target's x and y into the destination of the PathAgent on the same object, when
 * enabled and again on each frame.
 */
#include "platform/pathfind/DestinationSetter.h"

#include "platform/pathfind/PathAgent.h"

namespace platform {

void DestinationSetter::OnEnable() {
  Follow();
}

void DestinationSetter::OnFrame() {
  Follow();
}

void DestinationSetter::Follow() {
  const Transform* t = target.Get();
  // Looked up on each call, so an agent added or removed later is noticed.
  PathAgent* agent = gameObject().GetComponent<PathAgent>();
  if (!t || !agent) return;
  const Vector3 p = t->position();
  agent->SetDestination({p.x, p.y});
}

void DestinationSetter::Reflect(TypeBuilder<DestinationSetter>& t) {
  t.Field("target", &DestinationSetter::target);
}

}  // namespace platform
