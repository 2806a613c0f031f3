/*
 * Counts the touches held on the button and turns a release over it into a click.
 */
#include "platform/ui/Button.h"

namespace platform {

void Button::Reflect(TypeBuilder<Button>& t) {
  t.Field("onClick", &Button::onClick);
  t.Field("interactable", &Button::interactable);
  t.Field("pressedColor", &Button::pressedColor);
}

void Button::PointerDown() {
  if (acceptsTouches()) ++presses_;
}

void Button::PointerUp(bool over) {
  // The count is 0 here if OnDisable dropped the press, so a late release does not click.
  if (presses_ == 0) return;
  --presses_;
  if (over && acceptsTouches()) onClick.Invoke();
}

void Button::PointerCancel() {
  if (presses_ > 0) --presses_;
}

}  // namespace platform
