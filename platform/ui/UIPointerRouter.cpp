#include "platform/ui/UIPointerRouter.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UIRaycaster.h"

namespace platform {

Button* UIPointerRouter::ButtonAt(Vector2 screenPoint) {
  const std::vector<UIRaycastHit> hits = UIRaycaster::RaycastAll(screenPoint);
  if (hits.empty()) return nullptr;
  GameObject* top = hits.front().gameObject.Get();
  return top ? top->GetComponentInParent<Button>() : nullptr;
}

void UIPointerRouter::Began(int fingerId, Vector2 screenPoint) {
  Canceled(fingerId);
  Button* b = ButtonAt(screenPoint);
  if (!b || !b->acceptsTouches()) return;
  b->PointerDown();
  pressed_[fingerId] = b;
}

void UIPointerRouter::Ended(int fingerId, Vector2 screenPoint) {
  auto it = pressed_.find(fingerId);
  if (it == pressed_.end()) return;
  Button* b = it->second.Get();
  pressed_.erase(it);
  if (b) b->PointerUp(ButtonAt(screenPoint) == b);
}

void UIPointerRouter::Canceled(int fingerId) {
  auto it = pressed_.find(fingerId);
  if (it == pressed_.end()) return;
  if (Button* b = it->second.Get()) b->PointerCancel();
  pressed_.erase(it);
}

void UIPointerRouter::CancelAll() {
  for (auto& [finger, ref] : pressed_) {
    if (Button* b = ref.Get()) b->PointerCancel();
  }
  pressed_.clear();
}

}  // namespace platform
