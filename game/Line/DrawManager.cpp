/*
 * Turns mouse input into strokes: a press makes a new line from the template, and each frame with
 * the button held passes the pointer's world position to it.
 */
#include "game/Line/DrawManager.h"

#include "game/Line/Line2.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/io/Instantiate.h"

namespace Line {

void DrawManager::Reflect(platform::TypeBuilder<DrawManager>& t) {
  t.Field("_linePrefab", &DrawManager::_linePrefab);
}

void DrawManager::OnSceneStart() {
  // Looked up once; if there is no main camera at this moment, OnFrame does nothing.
  _cam = platform::Camera::main();
  if (!_linePrefab) platform::log::Error("The drawing of {0} has no line template", name());
}

void DrawManager::OnFrame() {
  if (!_cam) return;
  const platform::Vector2 p = _cam->ScreenToWorldPoint(platform::Input::mousePosition()).xy();
  if (platform::Input::GetMouseButtonDown(0) && _linePrefab) {
    platform::GameObject* go = platform::Instantiate(*_linePrefab, {p.x, p.y, 0}, 0.f);
    // A failed copy also clears the previous line, so holding the button cannot go on extending
    // the old stroke.
    _currentLine = go ? go->GetComponent<Line2>() : nullptr;
    if (go && !_currentLine) {
      platform::log::Error("The line template of {0} has no Line2", name());
    }
  }
  // A held button with no line under way (pressed before this scene, or over a bad template)
  // draws nothing.
  if (platform::Input::GetMouseButton(0) && _currentLine) _currentLine->SetPosition(p);
}

}  // namespace Line
