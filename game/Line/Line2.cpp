/*
 * Appends an accepted point to both the component's own list and the line renderer, measuring its
 * distance from the last rendered position.
 */
#include "game/Line/Line2.h"

#include "game/Line/DrawManager.h"

namespace Line {

void Line2::Reflect(platform::TypeBuilder<Line2>& t) {
  t.Field("_renderer", &Line2::_renderer);
}

bool Line2::CanAppend(platform::Vector2 pos) const {
  // Without a renderer, or before its first position, there is no distance to measure, so the
  // point is accepted.
  if (!_renderer || _renderer->positionCount() == 0) return true;
  const platform::Vector2 last = _renderer->GetPosition(_renderer->positionCount() - 1).xy();
  return platform::Vector2::Distance(last, pos) > DrawManager::RESOLUTION;
}

void Line2::SetPosition(platform::Vector2 pos) {
  if (!CanAppend(pos)) return;
  _points.push_back(pos);
  if (!_renderer) return;
  const int count = _renderer->positionCount() + 1;
  _renderer->SetPositionCount(count);
  _renderer->SetPosition(count - 1, {pos.x, pos.y, 0});
}

}  // namespace Line
