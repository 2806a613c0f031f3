/*
 * Finds the limit on an element by walking from its own transform to the root and intersecting the
 * rectangles of the enabled ScrollRects on the way.
 */
#include "platform/ui/UIClip.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

UIRect UIClip::Intersect(const UIRect& a, const UIRect& b) {
  const float x0 = std::max(a.xMin(), b.xMin());
  const float y0 = std::max(a.yMin(), b.yMin());
  const float x1 = std::min(a.xMax(), b.xMax());
  const float y1 = std::min(a.yMax(), b.yMax());
  // Spans 0..10 and 20..30 give x0 = 20 and x1 = 10; the negative width becomes 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

std::optional<UIRect> UIClip::Of(const GameObject& element) {
  std::optional<UIRect> clip;
  for (const Transform* t = &element.transform(); t; t = t->parent()) {
    const GameObject& go = t->gameObject();
    const ScrollRect* scroll = go.GetComponent<ScrollRect>();
    if (!scroll || !scroll->enabled()) continue;
    const RectTransform* rect = go.GetComponent<RectTransform>();
    if (!rect) continue;
    const UIRect r = rect->screenRect();
    // The first rectangle is taken whole, since an unset clip means no limit.
    clip = clip ? Intersect(*clip, r) : r;
  }
  return clip;
}

}  // namespace platform
