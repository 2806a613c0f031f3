/*
 * Keeps a list of the enabled cameras, from which main() picks, and converts points between world,
 * screen and viewport space. OnEnable and OnDisable maintain the list, and the destructor removes
 * a camera that is still in it. The conversions read the current Screen size and the object's
 * position on each call, so nothing needs refreshing after a resize or a move. World and viewport
 * points are converted by way of screen pixels.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {

// Live cameras in creation order.
std::vector<Camera*>& LiveCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

// Starts at 1 and never reuses a number, so serials follow creation order.
unsigned long long NextSerial() {
  static unsigned long long next = 0;
  return ++next;
}

}  // namespace

Camera::Camera() : serial_(NextSerial()) {}

Camera::~Camera() {
  Unlist();
}

void Camera::Reflect(TypeBuilder<Camera>& t) {
  t.Field("orthographicSize", &Camera::orthographicSize);
  t.Field("backgroundColor", &Camera::backgroundColor);
}

Camera* Camera::main() {
  const auto& cameras = LiveCameras();
  for (Camera* c : cameras) {
    if (c->CompareTag("MainCamera")) return c;
  }
  return cameras.empty() ? nullptr : cameras.front();
}

void Camera::OnEnable() {
  if (listed_) return;
  auto& cameras = LiveCameras();
  // Inserts before the first camera created later, so a camera that is switched off and on returns
  // to its old place. With 1 and 3 listed, enabling 2 gives 1, 2, 3.
  const auto at = std::find_if(cameras.begin(), cameras.end(),
                               [this](const Camera* c) { return c->serial_ > serial_; });
  cameras.insert(at, this);
  listed_ = true;
}

void Camera::OnDisable() {
  Unlist();
}

void Camera::Unlist() {
  // Lets OnDisable and the destructor both call this. Without the test, the second call would
  // erase at end(), which is undefined.
  if (!listed_) return;
  auto& cameras = LiveCameras();
  cameras.erase(std::find(cameras.begin(), cameras.end(), this));
  listed_ = false;
}

float Camera::aspect() const {
  // Converted before dividing: 800 by 600 gives 1.33, where integer division would give 1.
  return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
}

int Camera::pixelWidth() const {
  return Screen::width();
}

int Camera::pixelHeight() const {
  return Screen::height();
}

float Camera::pixelsPerUnit() const {
  // The full view height is twice orthographicSize, so size 5 on a 600-pixel-high screen gives 60.
  // The size must not be zero.
  return static_cast<float>(Screen::height()) / (2 * orthographicSize);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Vector3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  // The camera's position lands mid-screen. At 800 by 600 and 60 pixels per unit, a point 1 right
  // of and 2 above the camera maps to (460, 420).
  return {(world.x - eye.x) * ppu + static_cast<float>(Screen::width()) * 0.5f,
          (world.y - eye.y) * ppu + static_cast<float>(Screen::height()) * 0.5f, world.z - eye.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Vector3 eye = transform().position();
  const float ppu = pixelsPerUnit();
  // Undoes WorldToScreenPoint step by step: (460, 420) becomes 1 right and 2 up again.
  return {(screen.x - static_cast<float>(Screen::width()) * 0.5f) / ppu + eye.x,
          (screen.y - static_cast<float>(Screen::height()) * 0.5f) / ppu + eye.y, eye.z + screen.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
  return {screen.x / static_cast<float>(Screen::width()),
          screen.y / static_cast<float>(Screen::height()), screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
  return {viewport.x * static_cast<float>(Screen::width()),
          viewport.y * static_cast<float>(Screen::height()), viewport.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  return ScreenToViewportPoint(WorldToScreenPoint(world));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

}  // namespace platform
