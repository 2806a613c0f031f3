/*
 * Flattens a canvas into a list of self-contained draw items. Build brings the layout up to date,
 * then for each element works out a Context (clip and tint) and hands it with the element's
 * visible components to AddImage, AddClip and AddLabel, which append to the same list. List order
 * is painting order, so later items cover earlier ones.
 */
#include "platform/ui/UIDrawList.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ClipPlayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/UIClip.h"

namespace platform {
namespace {

// How an element is drawn beyond its own fields: its clip and the tint of a pressed button.
struct Context {
  std::optional<UIRect> clip;
  Color tint;
};

Color Multiply(Color a, Color b) {
  return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

void AddImage(const Image& image, const RectTransform& rect, const Context& ctx,
              std::vector<UIDrawItem>& out) {
  const UIRect screen = rect.screenRect();
  UIDrawItem item;
  item.source = &image.gameObject();
  item.color = Multiply(image.color, ctx.tint);
  item.clip = ctx.clip;
  item.sprite = image.sprite;
  const Vector2 spriteSize = image.sprite ? image.sprite->pixelSize() : Vector2{};
  item.mesh = image.BuildMesh(screen, spriteSize);
  item.pixelSize = image.DrawRect(screen, spriteSize).size();
  // An image whose mesh came out without triangles adds nothing to the list.
  if (!item.mesh.empty()) out.push_back(std::move(item));
}

void AddClip(const ClipPlayer& player, const RectTransform& rect, const Context& ctx,
             std::vector<UIDrawItem>& out) {
  if (!player.frames()) return;
  UIDrawItem item;
  item.source = &player.gameObject();
  item.color = Multiply(player.color, ctx.tint);
  item.clip = ctx.clip;
  item.frames = player.frames();
  item.frame = player.frame();
  item.frameRect = player.DrawRect(rect.screenRect());
  item.pixelSize = item.frameRect.size();
  out.push_back(std::move(item));
}

void AddLabel(const Label& label, const RectTransform& rect, const Context& ctx,
              std::vector<UIDrawItem>& out) {
  const UIRect screen = rect.screenRect();
  const Vector2 scale = rect.screenScale();
  // The text is wrapped in the rectangle's own unscaled units; the scale is applied afterwards to
  // the glyph size and the run positions, so scaling does not change where lines break.
  const TextLayout& layout = label.Layout(rect.size());
  // A layout of 20 pixels at scale 1.5 asks for glyphs of 30. The lower bound keeps a tiny scale
  // from rounding to size 0.
  const int pixels = std::max(1, static_cast<int>(std::lround(layout.pixels * std::fabs(scale.y))));
  for (const TextLayout::Line& line : layout.lines) {
    for (const TextLayout::Run& run : line.runs) {
      const Color tint = Multiply(RichText::Tint(run.color, label.color), ctx.tint);
      // Tested per run, because a run may have its own colour and the button's tint may bring
      // alpha to zero even when the label's colour is visible.
      if (tint.a <= 0 || run.text.empty()) continue;
      UIDrawItem item;
      item.source = &label.gameObject();
      item.color = tint;
      item.isText = true;
      item.clip = ctx.clip;
      item.text = run.text;
      item.font = label.resolvedFont();
      item.pixels = pixels;
      item.bold = run.bold;
      // Layout y grows downwards and screen y upwards, so the line offset is subtracted: with the
      // top at 600, a line at 40 and scale 1.5, the run's top is at 540.
      item.topLeft = {screen.x + run.x * std::fabs(scale.x),
                      screen.yMax() - line.y * std::fabs(scale.y)};
      out.push_back(std::move(item));
    }
  }
}

}  // namespace

std::vector<UIDrawItem> UIDrawList::Build(Canvas& canvas) {
  std::vector<UIDrawItem> out;
  // Must come before any screenRect is read, since clips, meshes and text positions are all
  // computed from the arranged rectangles.
  canvas.UpdateLayout();
  for (GameObject* go : canvas.ElementsInDrawOrder()) {
    const RectTransform* rect = go->GetComponent<RectTransform>();
    if (!rect) continue;
    Context ctx;
    ctx.clip = UIClip::Of(*go);
    if (ctx.clip) {
      const UIRect visible = UIClip::Intersect(*ctx.clip, rect->screenRect());
      // Intersect gives zero width or height for rectangles that do not meet, so scrolled-out
      // elements stop here before any mesh or text layout is built.
      if (visible.width <= 0 || visible.height <= 0) continue;
    }
    const Button* button = go->GetComponentInParent<Button>();
    if (button && button->pressed()) ctx.tint = button->pressedColor;
    // Within one element the order is images, clips, labels, so a label is painted over a picture
    // on the same object.
    for (const Image* image : go->GetComponents<Image>()) {
      if (image->enabled() && image->color.a > 0) AddImage(*image, *rect, ctx, out);
    }
    for (const ClipPlayer* player : go->GetComponents<ClipPlayer>()) {
      if (player->enabled() && player->color.a > 0) AddClip(*player, *rect, ctx, out);
    }
    for (const Label* label : go->GetComponents<Label>()) {
      if (label->enabled() && label->color.a > 0 && label->resolvedFont()) {
        AddLabel(*label, *rect, ctx, out);
      }
    }
  }
  return out;
}

}  // namespace platform
