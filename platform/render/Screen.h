#pragma once

namespace platform {

// The size in pixels of what is drawn: the window's drawable area, or the offscreen target.
// The Renderer sets it when it opens and at every frame, so that a resized window is seen by
// cameras and input in the same frame. Without a Renderer it keeps the portrait default
// (540 x 960), which tests may change with SetSize.
class Screen {
 public:
  static int width();
  static int height();
  static void SetSize(int width, int height);
};

}  // namespace platform
