#include "platform/ui/UIPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/render/Renderer.h"
#include "platform/render/ScreenVertex.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextTextureCache.h"

namespace platform {
namespace {

void PaintPicture(Renderer& r, const UIDrawItem& item) {
  SDL_Texture* texture = nullptr;
  if (item.sprite) {
    texture =
        r.SpriteTexture(*item.sprite, std::max(1, static_cast<int>(std::ceil(item.pixelSize.x))),
                        std::max(1, static_cast<int>(std::ceil(item.pixelSize.y))));
  }
  std::vector<ScreenVertex> vertices;
  vertices.reserve(item.mesh.vertices.size());
  for (const UIMesh::Vertex& v : item.mesh.vertices) {
    // The mesh counts v from the bottom of the picture, the renderer from its top.
    vertices.push_back({v.position, item.color, {v.uv.x, 1 - v.uv.y}});
  }
  r.DrawGeometry(texture, vertices, item.mesh.indices);
}

void PaintText(Renderer& r, TextTextureCache* cache, const UIDrawItem& item) {
  const TextTextureCache::Texture t =
      cache ? cache->Get(*item.font, item.pixels, item.bold, item.text)
            : TextTextureCache::Make(r, *item.font, item.pixels, item.bold, item.text);
  if (!t.texture) return;
  r.DrawTexture(t.texture, {item.topLeft.x, item.topLeft.y - t.size.y}, t.size, item.color);
  if (!cache) SDL_DestroyTexture(t.texture);
}

// Limits drawing to a screen rectangle (origin bottom-left), or lifts the limit.
void SetClip(Renderer& r, const std::optional<UIRect>& clip) {
  if (!clip) {
    SDL_RenderSetClipRect(r.sdl(), nullptr);
    return;
  }
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(r.sdl(), &w, &h);
  const int x0 = static_cast<int>(std::floor(clip->xMin()));
  const int x1 = static_cast<int>(std::ceil(clip->xMax()));
  const int top = h - static_cast<int>(std::ceil(clip->yMax()));
  const int bottom = h - static_cast<int>(std::floor(clip->yMin()));
  const SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
  SDL_RenderSetClipRect(r.sdl(), &rect);
}

}  // namespace

void UIPainter::Paint(Renderer& renderer, const std::vector<UIDrawItem>& items) {
  if (!renderer.ok()) return;
  TextTextureCache* cache = TextTextureCache::For(renderer);
  std::optional<UIRect> current;
  for (const UIDrawItem& item : items) {
    if (item.clip != current) {
      SetClip(renderer, item.clip);
      current = item.clip;
    }
    if (item.isText) {
      if (item.font) PaintText(renderer, cache, item);
    } else {
      PaintPicture(renderer, item);
    }
  }
  if (current) SetClip(renderer, std::nullopt);
}

}  // namespace platform
