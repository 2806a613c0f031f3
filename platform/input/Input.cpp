/*
 * Answers pointer queries from the InputSystem that is current at the moment of the call, with
 * neutral values when there is none.
 */
#include "platform/input/Input.h"

#include <cassert>

#include "platform/input/InputSystem.h"

namespace platform {

int Input::touchCount() {
  const InputSystem* s = InputSystem::Current();
  return s ? static_cast<int>(s->touches().size()) : 0;
}

Touch Input::GetTouch(int index) {
  const InputSystem* s = InputSystem::Current();
  // The system is tested first, so touches() is reached only through a non-null pointer.
  const bool valid = s && index >= 0 && index < static_cast<int>(s->touches().size());
  // With asserts on, a bad index stops here; with NDEBUG the caller gets a default Touch.
  assert(valid && "touch index out of range");
  return valid ? s->touches()[static_cast<std::size_t>(index)] : Touch{};
}

bool Input::GetMouseButton(int button) {
  const InputSystem* s = InputSystem::Current();
  return button == 0 && s && s->mouseHeld();
}

bool Input::GetMouseButtonDown(int button) {
  const InputSystem* s = InputSystem::Current();
  return button == 0 && s && s->mouseWentDown();
}

bool Input::GetMouseButtonUp(int button) {
  const InputSystem* s = InputSystem::Current();
  return button == 0 && s && s->mouseWentUp();
}

Vector3 Input::mousePosition() {
  const InputSystem* s = InputSystem::Current();
  return s ? Vector3(s->mousePosition()) : Vector3{};
}

}  // namespace platform
