#include "platform/ui/UIPainter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/Math.h"
#include "platform/render/AnimatedImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/ScreenVertex.h"
#include "platform/render/Sprite.h"
#include "platform/ui/TextTextureCache.h"

namespace platform {
namespace {

// The screen rectangle of a mesh that is one upright quad showing its whole picture (each corner
// carries its own corner of the picture), or nothing for any other mesh.
std::optional<UIRect> WholePictureQuad(const UIMesh& mesh) {
  if (mesh.vertices.size() != 4 || mesh.indices.size() != 6) return std::nullopt;
  Vector2 lo = mesh.vertices[0].position;
  Vector2 hi = lo;
  for (const UIMesh::Vertex& v : mesh.vertices) {
    lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
    hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
  }
  if (!(hi.x > lo.x && hi.y > lo.y)) return std::nullopt;
  int corners = 0;
  for (const UIMesh::Vertex& v : mesh.vertices) {
    const bool right = v.position.x == hi.x;
    const bool top = v.position.y == hi.y;
    if (!right && v.position.x != lo.x) return std::nullopt;
    if (!top && v.position.y != lo.y) return std::nullopt;
    if (v.uv.x != (right ? 1.f : 0.f) || v.uv.y != (top ? 1.f : 0.f)) return std::nullopt;
    corners |= 1 << ((right ? 1 : 0) + (top ? 2 : 0));
  }
  if (corners != 0xF) return std::nullopt;
  return UIRect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void PaintPicture(Renderer& r, const UIDrawItem& item) {
  // An image far larger than the screen is rasterised at most at twice its size (see
  // SpriteRenderer).
  const float cap = 2.f * static_cast<float>(std::max(Screen::width(), Screen::height()));
  // A whole picture in an upright rectangle (backgrounds, icons, buttons) is copied as one
  // rectangle, from a texture of its drawn size, so pixel for pixel: the software renderer fills
  // triangles far more slowly than it copies rectangles, and never filters them.
  if (item.sprite) {
    const std::optional<UIRect> quad = WholePictureQuad(item.mesh);
    if (quad && quad->width <= cap && quad->height <= cap) {
      SDL_Texture* texture =
          r.SpriteTexture(*item.sprite, std::max(1, math::RoundToInt(quad->width)),
                          std::max(1, math::RoundToInt(quad->height)), false);
      if (texture)
        r.DrawTexture(texture, {quad->x, quad->y}, {quad->width, quad->height}, item.color);
      return;
    }
  }
  SDL_Texture* texture = nullptr;
  if (item.sprite) {
    texture =
        r.SpriteTexture(*item.sprite, std::max(1, math::CeilToInt(std::min(item.pixelSize.x, cap))),
                        std::max(1, math::CeilToInt(std::min(item.pixelSize.y, cap))), true);
  }
  std::vector<ScreenVertex> vertices;
  vertices.reserve(item.mesh.vertices.size());
  for (const UIMesh::Vertex& v : item.mesh.vertices) {
    // The mesh counts v from the bottom of the picture, the renderer from its top.
    vertices.push_back({v.position, item.color, {v.uv.x, 1 - v.uv.y}});
  }
  r.DrawGeometry(texture, vertices, item.mesh.indices);
}

// A clip's frame changes from one drawing to the next: its texture is made for this drawing
// only, which costs one upload of the clip's pixels.
void PaintFrame(Renderer& r, const UIDrawItem& item) {
  SDL_Texture* texture = SDL_CreateTextureFromSurface(r.sdl(), item.frames->surface(item.frame));
  if (!texture) return;
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  r.DrawTexture(texture, item.frameRect.min(), item.frameRect.size(), item.color);
  SDL_DestroyTexture(texture);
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
  const int x0 = std::clamp(math::FloorToInt(clip->xMin()), -1, w + 1);
  const int x1 = std::clamp(math::CeilToInt(clip->xMax()), -1, w + 1);
  const int top = h - std::clamp(math::CeilToInt(clip->yMax()), -1, h + 1);
  const int bottom = h - std::clamp(math::FloorToInt(clip->yMin()), -1, h + 1);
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
    } else if (item.frames) {
      PaintFrame(renderer, item);
    } else {
      PaintPicture(renderer, item);
    }
  }
  if (current) SetClip(renderer, std::nullopt);
}

}  // namespace platform
