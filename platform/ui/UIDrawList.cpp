#include "platform/ui/UIDrawList.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"

namespace platform {
namespace {

void AddImage(const Image& image, const RectTransform& rect, std::vector<UIDrawItem>& out) {
  const UIRect screen = rect.screenRect();
  UIDrawItem item;
  item.source = &image.gameObject();
  item.color = image.color;
  item.sprite = image.sprite;
  const Vector2 spriteSize = image.sprite ? image.sprite->pixelSize() : Vector2{};
  item.mesh = image.BuildMesh(screen, spriteSize);
  item.pixelSize = image.DrawRect(screen, spriteSize).size();
  if (!item.mesh.empty()) out.push_back(std::move(item));
}

void AddLabel(const Label& label, const RectTransform& rect, std::vector<UIDrawItem>& out) {
  const UIRect screen = rect.screenRect();
  const Vector2 scale = rect.screenScale();
  const TextLayout& layout = label.Layout(rect.size());
  const int pixels = std::max(1, static_cast<int>(std::lround(layout.pixels * std::fabs(scale.y))));
  for (const TextLayout::Line& line : layout.lines) {
    for (const TextLayout::Run& run : line.runs) {
      const Color tint = RichText::Tint(run.color, label.color);
      if (tint.a <= 0 || run.text.empty()) continue;
      UIDrawItem item;
      item.source = &label.gameObject();
      item.color = tint;
      item.isText = true;
      item.text = run.text;
      item.font = label.resolvedFont();
      item.pixels = pixels;
      item.bold = run.bold;
      item.topLeft = {screen.x + run.x * std::fabs(scale.x),
                      screen.yMax() - line.y * std::fabs(scale.y)};
      out.push_back(std::move(item));
    }
  }
}

}  // namespace

std::vector<UIDrawItem> UIDrawList::Build(Canvas& canvas) {
  std::vector<UIDrawItem> out;
  canvas.UpdateLayout();
  for (GameObject* go : canvas.ElementsInDrawOrder()) {
    const RectTransform* rect = go->GetComponent<RectTransform>();
    if (!rect) continue;
    for (const Image* image : go->GetComponents<Image>()) {
      if (image->enabled() && image->color.a > 0) AddImage(*image, *rect, out);
    }
    for (const Label* label : go->GetComponents<Label>()) {
      if (label->enabled() && label->color.a > 0 && label->resolvedFont()) {
        AddLabel(*label, *rect, out);
      }
    }
  }
  return out;
}

}  // namespace platform
