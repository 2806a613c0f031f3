#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/SceneEvent.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

// A control that raises onClick when a touch that went down on it is lifted over it again.
// Listeners come from scene data (bindings) or from code (onClick.AddListener). A button that is
// not interactable, or not active and enabled, ignores touches and drops a press in progress.
class Button : public Component {
 public:
  SceneEvent<> onClick;
  bool interactable = true;
  // While pressed, the button's pictures and texts and those under it are multiplied by this.
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};

  static void Reflect(TypeBuilder<Button>& t);

  // True between a press and its release or cancellation.
  bool pressed() const { return presses_ > 0; }
  bool acceptsTouches() const { return interactable && isActiveAndEnabled(); }

  // Driven by the pointer router, one call per touch.
  void PointerDown();
  // `over` tells whether the touch was lifted over this button; only then is it a click.
  void PointerUp(bool over);
  void PointerCancel();

  void OnDisable() override { presses_ = 0; }

 private:
  int presses_ = 0;
};

}  // namespace platform
