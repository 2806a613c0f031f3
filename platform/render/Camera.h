#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

// An orthographic view of the world, centred on its object's position. It never turns: the
// object's rotation and scale are ignored. `orthographicSize` is half the view's height in world
// units; the width follows from the screen's aspect ratio.
//
// Screen points are pixels with the origin at the bottom-left corner; viewport points run from
// (0, 0) at the bottom-left to (1, 1) at the top-right. The z of a screen or viewport point is
// the distance in front of the camera, so ScreenToWorldPoint(p).z = camera z + p.z and
// WorldToScreenPoint(w).z = w.z - camera z.
class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.19f, 0.3f, 0.47f, 1};

  Camera();
  ~Camera() override;

  static void Reflect(TypeBuilder<Camera>& t);

  // The camera that draws the world: the first live camera tagged "MainCamera", or else the
  // first live camera, in creation order; null when there is none.
  static Camera* main();

  float aspect() const;
  int pixelWidth() const;
  int pixelHeight() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;

  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;
  Vector3 ScreenToViewportPoint(Vector3 screen) const;
  Vector3 ViewportToScreenPoint(Vector3 viewport) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Unlist();
  unsigned long long serial_;
  bool listed_ = false;
};

}  // namespace platform
