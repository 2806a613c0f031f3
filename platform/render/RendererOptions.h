#pragma once

#include <string>

namespace platform {

// How the Renderer opens its target. Headless runs use SDL's offscreen video driver and always
// SDL's software renderer, so that pixels are the same on every machine; a real window uses a
// hardware renderer when there is one (or the software one with softwareRenderer).
struct RendererOptions {
  bool headless = false;
  bool softwareRenderer = false;
  // The window's size at start; portrait 9:16 by default. The window can be resized.
  int width = 540;
  int height = 960;
  std::string title = "inkshield";
  // Frames are drawn only when a picture is asked for (Renderer::Capture, SaveScreenshot), not at
  // every frame's end: for headless runs, where nobody sees the frames in between. Nothing the
  // game reads depends on drawing, so such a run plays exactly as one that draws every frame,
  // and a capture shows what that run would show.
  bool drawOnlyOnCapture = false;
};

}  // namespace platform
