#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class Renderer;

// The two passes of a frame: the world through the main camera, then screen-space overlays
// (interface canvases) on top of it.
enum class DrawPass { World, Overlay };

// Anything the Renderer draws. A drawable is drawn while it is shown; within a pass, drawables
// are drawn by ascending drawOrder(), and equal orders in creation order (the earlier one below).
//
// The components of this module show themselves while they are live (enabled on an active
// object). Other modules do the same from their own components or systems:
//
//   class CanvasDrawer : public Component, public Drawable {
//     DrawPass drawPass() const override { return DrawPass::Overlay; }
//     int drawOrder() const override { return canvas->sortingOrder; }
//     void Draw(Renderer& r) override { r.DrawGeometry(texture, vertices, indices); }
//     void OnEnable() override { ShowDrawable(); }
//     void OnDisable() override { HideDrawable(); }
//   };
//
// A drawable hides itself when it is destroyed. Show and hide may be called at any time except
// from inside a Draw.
class Drawable {
 public:
  Drawable();
  virtual ~Drawable();
  Drawable(const Drawable&) = delete;
  Drawable& operator=(const Drawable&) = delete;

  virtual DrawPass drawPass() const { return DrawPass::World; }
  virtual int drawOrder() const = 0;
  virtual void Draw(Renderer& renderer) = 0;
  // Brings up to date what the game may read of this drawable between frames (an interface's
  // layout). The Renderer runs it for every shown drawable at the end of every frame, drawn or
  // not; Draw itself changes nothing the game reads, so whether a frame was drawn never shows in
  // what the game does.
  virtual void Prepare() {}

  void ShowDrawable();
  void HideDrawable();
  bool shown() const { return shown_; }
  uint64_t creationSerial() const { return serial_; }

  // The shown drawables of a pass in drawing order.
  static std::vector<Drawable*> InDrawOrder(DrawPass pass);
  // Prepare of every shown drawable. A Prepare must not destroy drawables; one shown meanwhile
  // waits for the next call.
  static void PrepareShown();

 private:
  uint64_t serial_;
  bool shown_ = false;
};

}  // namespace platform
