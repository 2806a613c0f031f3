/*
 * Works out the scale between reference units and pixels, and lists canvases and their elements in
 * drawing order. UpdateLayout arranges along ElementsInDrawOrder, while Draw has a draw list built
 * on each call and passes it to the painter. The canvas stores none of these results, so a change
 * of screen size or hierarchy shows at the next call.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Screen.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIPainter.h"
#include "platform/ui/VerticalLayout.h"

namespace platform {
namespace {

void Collect(GameObject& go, bool isRoot, std::vector<GameObject*>& out) {
  if (!go.activeInHierarchy()) return;
  // The starting object is exempt because it carries the canvas being collected; another canvas
  // below it is skipped together with everything under it.
  if (!isRoot && go.GetComponent<Canvas>()) return;
  out.push_back(&go);
  for (Transform* child : go.transform().children()) Collect(child->gameObject(), false, out);
}

void CollectCanvases(Scene& scene, std::vector<Canvas*>& out) {
  for (GameObject* root : scene.rootObjects()) {
    for (Canvas* c : root->GetComponentsInChildren<Canvas>()) {
      if (c->isActiveAndEnabled()) out.push_back(c);
    }
  }
}

}  // namespace

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
  t.Field("referenceResolution", &Canvas::referenceResolution);
  t.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  t.Field("sortingOrder", &Canvas::sortingOrder);
  t.Field("renderMode", &Canvas::renderMode);
}

Vector2 Canvas::screenSize() {
  return {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

float Canvas::scaleFactor() const {
  const Vector2 screen = screenSize();
  // A reference side of zero or less gives no usable ratio, so one unit then equals one pixel.
  if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  const float kx = screen.x / referenceResolution.x;
  const float ky = screen.y / referenceResolution.y;
  // The two ends are exact ratios, so that a screen of the reference size scales by exactly 1.
  if (matchWidthOrHeight <= 0) return kx;
  if (matchWidthOrHeight >= 1) return ky;
  // On a 2160 x 1920 screen with the 1080 x 1920 reference and a match of 0.5, kx is 2 and ky is
  // 1, so the factor is 2^0.5 * 1^0.5, about 1.41, and size() gives about 1527 x 1358 units.
  return std::pow(kx, 1 - matchWidthOrHeight) * std::pow(ky, matchWidthOrHeight);
}

Vector2 Canvas::size() const {
  const float k = scaleFactor();
  const Vector2 screen = screenSize();
  // A screen side of 0 can make the factor 0; the pixel size is then returned undivided.
  return k > 0 ? screen / k : screen;
}

void Canvas::UpdateLayout() {
  for (GameObject* go : ElementsInDrawOrder()) {
    for (VerticalLayout* column : go->GetComponents<VerticalLayout>()) {
      if (column->isActiveAndEnabled()) column->Arrange();
    }
    for (HorizontalLayout* row : go->GetComponents<HorizontalLayout>()) {
      if (row->isActiveAndEnabled()) row->Arrange();
    }
  }
}

std::vector<GameObject*> Canvas::ElementsInDrawOrder() const {
  std::vector<GameObject*> out;
  Collect(gameObject(), true, out);
  return out;
}

std::vector<Canvas*> Canvas::AllInDrawOrder() {
  std::vector<Canvas*> out;
  if (!Runtime::HasCurrent()) return out;
  Runtime& rt = Runtime::Current();
  CollectCanvases(rt.activeScene(), out);
  CollectCanvases(rt.persistentScene(), out);
  // The Renderer's order: canvases drawn with the world lie under every overlay; then by
  // sortingOrder, then by creation.
  std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->renderMode != b->renderMode) return a->renderMode == CanvasRenderMode::WithWorld;
    if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
    // std::sort does not keep equal elements in their order, so the serial is what settles ties
    // the same way each time.
    return a->creationSerial() < b->creationSerial();
  });
  return out;
}

void Canvas::Draw(Renderer& renderer) {
  UIPainter::Paint(renderer, UIDrawList::Build(*this));
}

}  // namespace platform
