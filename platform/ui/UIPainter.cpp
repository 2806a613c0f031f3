#include "platform/ui/UIPainter.h"

#include <SDL.h>

#include <cmath>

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

}  // namespace

void UIPainter::Paint(Renderer& renderer, const std::vector<UIDrawItem>& items) {
  TextTextureCache* cache = TextTextureCache::For(renderer);
  for (const UIDrawItem& item : items) {
    if (item.isText) {
      if (item.font) PaintText(renderer, cache, item);
    } else {
      PaintPicture(renderer, item);
    }
  }
}

}  // namespace platform
