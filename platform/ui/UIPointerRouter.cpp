/*
 * Keeps two records per finger: the button it holds down in pressed_ and the view it may scroll in
 * scrolls_. Began can fill both, as a touch may still become a click or a drag; Moved settles it
 * by dropping the press once the finger has travelled far enough, and Ended or Canceled clears
 * what is left. Targets are held as Refs and checked for null before each use.
 */
#include "platform/ui/UIPointerRouter.h"

#include <cmath>
#include <vector>
#include "platform/core/GameObject.h"

#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIRaycaster.h"

namespace platform {

namespace {

template <typename T>
T* TopmostsOwn(Vector2 screenPoint) {
  const std::vector<UIRaycastHit> hits = UIRaycaster::RaycastAll(screenPoint);
  // Only the topmost hit is asked; elements below it are not tried even if it leads to no T.
  if (hits.empty()) return nullptr;
  GameObject* top = hits.front().gameObject.Get();
  return top ? top->GetComponentInParent<T>() : nullptr;
}

}  // namespace

Button* UIPointerRouter::ButtonAt(Vector2 screenPoint) {
  return TopmostsOwn<Button>(screenPoint);
}

ScrollRect* UIPointerRouter::ScrollRectAt(Vector2 screenPoint) {
  ScrollRect* view = TopmostsOwn<ScrollRect>(screenPoint);
  return view && view->isActiveAndEnabled() ? view : nullptr;
}

void UIPointerRouter::Began(int fingerId, Vector2 screenPoint) {
  // Clears whatever an earlier touch with the same id left behind.
  Canceled(fingerId);
  if (ScrollRect* view = ScrollRectAt(screenPoint)) {
    scrolls_[fingerId] = {view, screenPoint, screenPoint, false};
  }
  Button* b = ButtonAt(screenPoint);
  if (!b || !b->acceptsTouches()) return;
  b->PointerDown();
  pressed_[fingerId] = b;
}

void UIPointerRouter::Moved(int fingerId, Vector2 screenPoint) {
  auto it = scrolls_.find(fingerId);
  if (it == scrolls_.end()) return;
  Scroll& s = it->second;
  ScrollRect* view = s.view.Get();
  if (!view || !view->isActiveAndEnabled()) {
    scrolls_.erase(it);
    return;
  }
  if (!s.dragging) {
    if (std::fabs(screenPoint.y - s.start.y) <= view->dragThresholdPixels()) return;
    s.dragging = true;
    DropPress(fingerId);
  }
  // While the threshold is not passed, last stays at the starting point, so the first drag
  // delivers the whole distance: from y 100 with a threshold of 10, a move to 108 does nothing and
  // one to 115 drags by 15.
  view->Drag(screenPoint - s.last);
  s.last = screenPoint;
}

void UIPointerRouter::Scrolled(Vector2 screenPoint, float notches) {
  if (ScrollRect* view = ScrollRectAt(screenPoint)) view->Wheel(notches);
}

void UIPointerRouter::DropPress(int fingerId) {
  auto it = pressed_.find(fingerId);
  if (it == pressed_.end()) return;
  if (Button* b = it->second.Get()) b->PointerCancel();
  pressed_.erase(it);
}

void UIPointerRouter::Ended(int fingerId, Vector2 screenPoint) {
  // The release point counts as a last move, so a finger that passes the threshold only there
  // scrolls and does not click.
  Moved(fingerId, screenPoint);
  scrolls_.erase(fingerId);
  auto it = pressed_.find(fingerId);
  if (it == pressed_.end()) return;
  Button* b = it->second.Get();
  pressed_.erase(it);
  if (b) b->PointerUp(ButtonAt(screenPoint) == b);
}

void UIPointerRouter::Canceled(int fingerId) {
  scrolls_.erase(fingerId);
  DropPress(fingerId);
}

void UIPointerRouter::CancelAll() {
  scrolls_.clear();
  for (auto& [finger, ref] : pressed_) {
    if (Button* b = ref.Get()) b->PointerCancel();
  }
  pressed_.clear();
}

}  // namespace platform
