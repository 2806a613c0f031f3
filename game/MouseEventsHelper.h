#pragma once

#include <functional>

#include "platform/core/Math.h"

namespace Tarnwick::Scripts::HelperScripts {

// The pointer's state behind four replaceable functions, with one set for a mouse and one for a
// touch screen, and the test whether a screen point lies over an interface element.
class MouseEventsHelper {
 public:
  // Installs the mouse set.
  MouseEventsHelper();
  // Installs the touch set.
  void Init();

  // True in the frame in which the pointer goes down.
  bool IsMousePressed() const { return _isMousePressed(); }
  // True while the pointer is down (also in the frame in which it goes down).
  bool IsMouseMoving() const { return _isMouseMoving(); }
  // True in the frame in which the pointer goes up; a cancelled touch is no release.
  bool IsMouseReleased() const { return _isMouseReleased(); }
  // Screen pixels, origin bottom-left.
  platform::Vector3 GetMousePosition() const { return _getMousePosition(); }

  // Whether any interface element under the screen point, topmost or not, is on the layer
  // named "UI".
  static bool IsPointerOverUIObject(platform::Vector2 screenLocation);

 private:
  void Init(bool mobile);
  void AddPCInput();
  void AddMobileInput();

  std::function<bool()> _isMousePressed;
  std::function<bool()> _isMouseMoving;
  std::function<bool()> _isMouseReleased;
  std::function<platform::Vector3()> _getMousePosition;
};

}  // namespace Tarnwick::Scripts::HelperScripts
