#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Drawable.h"

namespace platform {

class GameObject;

// Where a canvas is drawn. Overlay: over the world, in the Renderer's overlay pass. WithWorld:
// in the world pass among the sprites, by sortingOrder against theirs (so a full-screen
// background picture can lie behind the level's sprites); it needs a main camera, as the world
// pass does. Both are laid out, drawn and hit in screen space alike.
enum class CanvasRenderMode { Overlay = 0, WithWorld = 1 };

// The root of a screen-space interface, drawn (by its renderMode and sortingOrder) while it is
// live. Its object also carries a RectTransform, whose rectangle
// is the whole screen (Screen's size) measured in reference units.
//
// Scaling: one uniform factor from reference units to screen pixels,
//   factor = (screenW / refW)^(1 - match) * (screenH / refH)^match,
// so match 0 keeps the reference width across the screen (the default: a portrait game whose
// rows of buttons must always fit), 1 keeps the reference height, and values between blend the
// two geometrically.
class Canvas : public Component, public Drawable {
 public:
  Vector2 referenceResolution{1080, 1920};
  float matchWidthOrHeight = 0;
  // Canvases draw in ascending order; equal orders in creation order.
  int sortingOrder = 0;
  CanvasRenderMode renderMode = CanvasRenderMode::Overlay;

  static void Reflect(TypeBuilder<Canvas>& t);

  // The screen every canvas covers, in pixels.
  static Vector2 screenSize();

  float scaleFactor() const;
  // The canvas rectangle's size in reference units (screen size / scale factor).
  Vector2 size() const;

  // Arranges every active layout row and column under this canvas, parents before children.
  void UpdateLayout();
  // Interface objects under this canvas in drawing order: depth first, a parent before its
  // children, siblings in order. Inactive subtrees and nested canvases (drawn on their own) are
  // left out; the canvas object itself comes first.
  std::vector<GameObject*> ElementsInDrawOrder() const;

  // Every live canvas of the running scenes, in drawing order: those drawn with the world
  // first, then the overlays, each by sortingOrder (the ray cast answers in the reverse order).
  static std::vector<Canvas*> AllInDrawOrder();

  DrawPass drawPass() const override {
    return renderMode == CanvasRenderMode::WithWorld ? DrawPass::World : DrawPass::Overlay;
  }
  int drawOrder() const override { return sortingOrder; }
  void Draw(Renderer& renderer) override;
  // The layout, which button hits and the game read too, is arranged at every frame's end.
  void Prepare() override { UpdateLayout(); }
  void OnEnable() override { ShowDrawable(); }
  void OnDisable() override { HideDrawable(); }
};

}  // namespace platform
