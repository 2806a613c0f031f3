#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"

namespace platform {

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
  t.Field("sprite", &SpriteRenderer::sprite);
  t.Field("color", &SpriteRenderer::color);
  t.Field("flipX", &SpriteRenderer::flipX);
  t.Field("flipY", &SpriteRenderer::flipY);
  t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

void SpriteRenderer::Draw(Renderer& renderer) {
  if (!sprite || color.a <= 0) return;
  const Vector2 half = sprite->size() * 0.5f;
  const Transform& t = transform();
  const Vector2 corners[4] = {
      renderer.WorldToScreen(t.TransformPoint({-half.x, -half.y, 0})),
      renderer.WorldToScreen(t.TransformPoint({half.x, -half.y, 0})),
      renderer.WorldToScreen(t.TransformPoint({half.x, half.y, 0})),
      renderer.WorldToScreen(t.TransformPoint({-half.x, half.y, 0})),
  };
  const Vector2 across = corners[1] - corners[0];
  const Vector2 up = corners[3] - corners[0];
  const float width = across.Magnitude();
  const float height = up.Magnitude();
  if (!(width >= 0.5f || height >= 0.5f)) return;  // too small to see, or not a number
  float left = corners[0].x, right = left, bottom = corners[0].y, top = bottom;
  for (const Vector2& c : corners) {
    left = std::min(left, c.x);
    right = std::max(right, c.x);
    bottom = std::min(bottom, c.y);
    top = std::max(top, c.y);
  }
  const Vector2 screen{static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  if (right < 0 || top < 0 || left > screen.x || bottom > screen.y) return;  // off screen
  // A sprite magnified far past the screen shows only a part of itself: rasterising it whole at
  // that size would take memory without end. Beyond twice the screen it is drawn magnified.
  const float cap = 2 * std::max(screen.x, screen.y);
  const float skew = Vector2::Dot(across, up) / (width * height);
  // A copy larger than the screen is drawn as triangles too: SDL's software renderer would make
  // a scratch picture of the copy's whole size first.
  const bool copy = std::fabs(skew) < 1e-3f && width <= cap && height <= cap;
  const float degrees = std::atan2(across.y, across.x) * math::kRadToDeg;
  const bool upright = copy && std::fabs(degrees) < 1e-3f;
  SDL_Texture* texture = renderer.SpriteTexture(*sprite, math::RoundToInt(std::min(width, cap)),
                                                math::RoundToInt(std::min(height, cap)), !upright);
  if (!texture) return;
  if (copy) {
    // A turned rectangle (the usual case): one filtered copy. A mirroring scale shows as the
    // picture's edges in the other order, that is as a vertical flip after turning.
    const bool mirrored = Vector2::Cross(across, up) < 0;
    renderer.DrawTexture(texture, (corners[0] + corners[2]) * 0.5f, {width, height}, degrees, flipX,
                         flipY != mirrored, color);
    return;
  }
  // Skewed by a parent's uneven scale, or far larger than the screen: two triangles.
  const float u0 = flipX ? 1.f : 0.f;
  const float u1 = 1.f - u0;
  const float vBottom = flipY ? 0.f : 1.f;
  const float vTop = 1.f - vBottom;
  renderer.DrawGeometry(texture,
                        {{corners[0], color, {u0, vBottom}},
                         {corners[1], color, {u1, vBottom}},
                         {corners[2], color, {u1, vTop}},
                         {corners[3], color, {u0, vTop}}},
                        {0, 1, 2, 0, 2, 3});
}

}  // namespace platform
