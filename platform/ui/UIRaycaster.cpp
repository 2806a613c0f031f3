/*
 * Lists the elements under a screen point, topmost first. It visits canvases and their elements in
 * drawing order, keeps those that are targets and contain the point both in their rectangle and in
 * their clip, then reverses the result.
 */
#include "platform/ui/UIRaycaster.h"

#include <algorithm>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIClip.h"

namespace platform {
namespace {

bool IsTarget(const GameObject& go) {
  for (const Graphic* g : go.GetComponents<Graphic>()) {
    if (g->raycastTarget && g->enabled()) return true;
  }
  const Button* b = go.GetComponent<Button>();
  return b && b->enabled();
}

}  // namespace

std::vector<UIRaycastHit> UIRaycaster::RaycastAll(Vector2 screenPoint) {
  std::vector<UIRaycastHit> hits;
  int depth = 0;
  for (Canvas* canvas : Canvas::AllInDrawOrder()) {
    canvas->UpdateLayout();
    for (GameObject* go : canvas->ElementsInDrawOrder()) {
      // Counted before the tests and across canvases, so a later-drawn element has a greater depth
      // whether or not those before it were hit.
      ++depth;
      if (!IsTarget(*go)) continue;
      const RectTransform* r = go->GetComponent<RectTransform>();
      if (!r || !r->screenRect().Contains(screenPoint)) continue;
      const std::optional<UIRect> clip = UIClip::Of(*go);
      if (clip && !clip->Contains(screenPoint)) continue;
      hits.push_back({go, go->layer(), depth});
    }
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

}  // namespace platform
