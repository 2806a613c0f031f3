/*
 * Resolves an element's rectangle and its mapping to the screen by recursing through Place up to a
 * canvas or a root. Nothing is cached, so field changes show at once, and each query costs a walk
 * up the ancestors. The public size, scale and screen queries all read from that one result.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

namespace platform {
namespace {

Vector2 Mul(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

UIRect PivotedRect(Vector2 size, Vector2 pivot) {
  // Putting the pivot at the origin lets a scale act about the pivot without any extra offset.
  return {-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
}

}  // namespace

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
  t.Field("anchorMin", &RectTransform::anchorMin);
  t.Field("anchorMax", &RectTransform::anchorMax);
  t.Field("pivot", &RectTransform::pivot);
  t.Field("anchoredPosition", &RectTransform::anchoredPosition);
  t.Field("sizeDelta", &RectTransform::sizeDelta);
}

Canvas* RectTransform::canvas() const {
  return gameObject().GetComponentInParent<Canvas>();
}

RectTransform* RectTransform::parentRect() const {
  if (gameObject().GetComponent<Canvas>()) return nullptr;
  Transform* parent = transform().parent();
  return parent ? parent->gameObject().GetComponentInParent<RectTransform>() : nullptr;
}

RectTransform::Placement RectTransform::Place() const {
  if (const Canvas* c = gameObject().GetComponent<Canvas>()) {
    const float k = c->scaleFactor();
    return {{Mul(Canvas::screenSize(), pivot), {k, k}}, PivotedRect(c->size(), pivot)};
  }
  Frame parentFrame;
  // Without a parent rectangle, the screen itself serves as parent, at one pixel per unit.
  UIRect parentLocal{0, 0, Canvas::screenSize().x, Canvas::screenSize().y};
  if (const RectTransform* parent = parentRect()) {
    const Placement p = parent->Place();
    parentFrame = p.frame;
    parentLocal = p.local;
  }
  const Vector2 aMin = parentLocal.min() + Mul(parentLocal.size(), anchorMin);
  const Vector2 aMax = parentLocal.min() + Mul(parentLocal.size(), anchorMax);
  // In a parent 800 wide, anchors 0 and 1 with a sizeDelta of -40 give 760; equal anchors give
  // sizeDelta itself.
  const Vector2 size = aMax - aMin + sizeDelta;
  const Vector2 pivotAt =
      aMin + Mul(aMax - aMin, pivot) + anchoredPosition + transform().localPosition().xy();
  const Vector3 s = transform().localScale();
  // The pivot point is mapped with the parent's scale only; the element's own scale enters the
  // frame for its contents, so scaling leaves the pivot where it is.
  return {
      {parentFrame.origin + Mul(parentFrame.scale, pivotAt), Mul(parentFrame.scale, {s.x, s.y})},
      PivotedRect(size, pivot)};
}

UIRect RectTransform::rect() const {
  return Place().local;
}

void RectTransform::SetSize(Vector2 size) {
  sizeDelta += size - rect().size();
}

Vector2 RectTransform::screenScale() const {
  return Place().frame.scale;
}

UIRect RectTransform::screenRect() const {
  const Placement p = Place();
  const Vector2 a = p.frame.origin + Mul(p.frame.scale, p.local.min());
  const Vector2 b = p.frame.origin + Mul(p.frame.scale, p.local.max());
  // A negative scale swaps the corners, so they are sorted to keep width and height from going
  // negative.
  const Vector2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
  const Vector2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace platform
