/*
 * Answers pointer queries through four std::function slots that are filled together, either with
 * the mouse functions or with the touch ones, so callers need not ask which device is in use. The
 * slots start with the mouse set, and Init swaps all four. Touch input follows the first touch
 * alone. The interface test stands apart and uses none of the slots.
 */
#include "game/MouseEventsHelper.h"

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/input/Input.h"
#include "platform/ui/UIRaycaster.h"

namespace Tarnwick::Scripts::HelperScripts {

using platform::Input;
using platform::TouchPhase;
using platform::Vector3;

namespace {

// The functions keep no state, so every helper shares these.
bool MousePressed() {
  return Input::GetMouseButtonDown(0);
}
bool MouseMoving() {
  return Input::GetMouseButton(0);
}
bool MouseReleased() {
  return Input::GetMouseButtonUp(0);
}
Vector3 MousePosition() {
  return Input::mousePosition();
}

// A caller waiting for a single phase passes it twice. With no touch the answer is false before
// GetTouch is asked for one.
bool FirstTouchIs(TouchPhase a, TouchPhase b) {
  if (Input::touchCount() < 1) return false;
  const TouchPhase phase = Input::GetTouch(0).phase;
  return phase == a || phase == b;
}
bool TouchPressed() {
  return FirstTouchIs(TouchPhase::Began, TouchPhase::Began);
}
bool TouchMoving() {
  return FirstTouchIs(TouchPhase::Moved, TouchPhase::Stationary);
}
bool TouchReleased() {
  return FirstTouchIs(TouchPhase::Ended, TouchPhase::Ended);
}
Vector3 TouchPosition() {
  // Without a touch the mouse position stands in, so the query still returns a point.
  if (Input::touchCount() < 1) return Input::mousePosition();
  const platform::Vector2 p = Input::GetTouch(0).position;
  return Vector3(p.x, p.y, 0);
}

}  // namespace

// The slots are filled here because calling an empty std::function throws; the queries therefore
// work before Init.
MouseEventsHelper::MouseEventsHelper() {
  AddPCInput();
}

void MouseEventsHelper::Init() {
  Init(true);
}

void MouseEventsHelper::Init(bool mobile) {
  if (mobile) {
    AddMobileInput();
  } else {
    AddPCInput();
  }
}

void MouseEventsHelper::AddPCInput() {
  _isMousePressed = &MousePressed;
  _isMouseMoving = &MouseMoving;
  _isMouseReleased = &MouseReleased;
  _getMousePosition = &MousePosition;
}

void MouseEventsHelper::AddMobileInput() {
  _isMousePressed = &TouchPressed;
  _isMouseMoving = &TouchMoving;
  _isMouseReleased = &TouchReleased;
  _getMousePosition = &TouchPosition;
}

bool MouseEventsHelper::IsPointerOverUIObject(platform::Vector2 screenLocation) {
  // Looked up on every call: the layer names come with the settings and may change.
  const int uiLayer = platform::Layers::NameToLayer("UI");
  for (const auto& hit : platform::UIRaycaster::RaycastAll(screenLocation)) {
    if (hit.layer == uiLayer) return true;
  }
  return false;
}

}  // namespace Tarnwick::Scripts::HelperScripts
