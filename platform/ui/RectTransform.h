#pragma once

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/ui/UIRect.h"

namespace platform {

class Canvas;

// The rectangle of an interface element, laid out inside its parent's rectangle (the nearest
// ancestor with a RectTransform; the canvas at the top).
//
// The anchors are fractions of the parent rectangle; equal anchors pin a point, different ones
// stretch. The element's size is the anchor box plus sizeDelta; its pivot (a fraction of its own
// rectangle) sits at the pivot-weighted point of the anchor box moved by anchoredPosition.
// The object's Transform then adds its localPosition (reference units) to that placement and
// scales the element and everything under it by its localScale about the pivot, so that moves
// and scale tweens apply to interface objects too; rotation is not applied, elements stay
// axis-aligned. An object that carries a Canvas covers the whole screen, whatever its fields.
class RectTransform : public Component {
 public:
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition{};
  Vector2 sizeDelta{100, 100};

  static void Reflect(TypeBuilder<RectTransform>& t);

  // The rectangle in the element's own frame, in reference units, with the pivot at the origin.
  UIRect rect() const;
  Vector2 size() const { return rect().size(); }
  // Changes sizeDelta so that the rectangle gets this size under the current anchors.
  void SetSize(Vector2 size);
  // The rectangle on the screen, in pixels, origin bottom-left.
  UIRect screenRect() const;
  // Screen pixels per reference unit along x and y, scales of the ancestors included.
  Vector2 screenScale() const;

  // The canvas this element belongs to, or null outside any canvas.
  Canvas* canvas() const;
  // The nearest ancestor's RectTransform, or null at a canvas or a root.
  RectTransform* parentRect() const;

 private:
  // Maps the element's own frame to the screen: screen = origin + scale * local.
  struct Frame {
    Vector2 origin;
    Vector2 scale{1, 1};
  };
  struct Placement {
    Frame frame;
    UIRect local;
  };
  Placement Place() const;
};

}  // namespace platform
