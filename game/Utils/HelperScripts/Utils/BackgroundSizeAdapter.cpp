/*
 * Resizes an image so that it covers a canvas without changing its proportions. A routine started
 * at creation caches the image and its rectangle, waits, and then fits once; the frame callback
 * can repeat the fit. Both paths end in Adapt, which checks its inputs, asks GetSizes for the
 * result and applies it.
 */
#include "game/Utils/HelperScripts/Utils/BackgroundSizeAdapter.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"

namespace Utils::HelperScripts::Utils {

void BackgroundSizeAdapter::Reflect(platform::TypeBuilder<BackgroundSizeAdapter>& t) {
  t.Field("Canvas", &BackgroundSizeAdapter::Canvas);
  t.Field("AdaptInUpdate", &BackgroundSizeAdapter::AdaptInUpdate);
}

void BackgroundSizeAdapter::OnCreate() {
  StartCoroutine(StartAdapt());
}

void BackgroundSizeAdapter::OnFrame() {
  if (AdaptInUpdate) Adapt();
}

platform::Routine BackgroundSizeAdapter::StartAdapt() {
  _rect = gameObject().GetComponent<platform::RectTransform>();
  _img = gameObject().GetComponent<platform::Image>();
  co_await platform::WaitSeconds{1};
  Adapt();
}

void BackgroundSizeAdapter::Adapt() {
  const platform::Image* img = _img.Get();
  const platform::RectTransform* canvas = Canvas.Get();
  const char* missing = !_rect                 ? "rectangle"
                        : !img || !img->sprite ? "sprite"
                        : !canvas              ? "canvas"
                                               : nullptr;
  const platform::Vector2 size =
      img && img->sprite ? img->sprite->pixelSize() : platform::Vector2{};
  // Written as a negation so that a NaN side is refused too. A zero side would make GetSizes
  // divide by zero.
  if (!missing && !(size.x > 0 && size.y > 0)) missing = "sprite size";
  if (missing) {
    // Said once: with AdaptInUpdate this runs every frame.
    if (!_warned)
      platform::log::Error("Background {0} is not fitted: it has no {1}", name(), missing);
    _warned = true;
    return;
  }
  _rect->SetSize(GetSizes(size, canvas->size()));
}

namespace {

// `side` scaled by `to` / `from`, truncated: in double precision with one rounding, so that a
// side that scales to exactly the canvas is not left a pixel short by float steps.
float Scaled(float side, float to, float from) {
  // The product of two floats fits a double exactly, so only the division rounds before the
  // truncation.
  return static_cast<float>(std::trunc(double{side} * double{to} / double{from}));
}

}  // namespace

platform::Vector2 BackgroundSizeAdapter::GetSizes(platform::Vector2 size, platform::Vector2 max) {
  const float kx = max.x / size.x;
  const float ky = max.y / size.y;
  // The larger ratio wins. A 1000x500 sprite on a 1920x1080 canvas has ratios 1.92 and 2.16, so
  // the height is fitted and the result is 2160x1080. Equal ratios take the vertical path.
  if (kx > ky) return GetSizesHorizontal(size, max);
  return GetSizesVertical(size, max);
}

platform::Vector2 BackgroundSizeAdapter::GetSizesHorizontal(platform::Vector2 size,
                                                            platform::Vector2 max) {
  return {max.x, Scaled(size.y, max.x, size.x)};
}

platform::Vector2 BackgroundSizeAdapter::GetSizesVertical(platform::Vector2 size,
                                                          platform::Vector2 max) {
  return {Scaled(size.x, max.y, size.y), max.y};
}

}  // namespace Utils::HelperScripts::Utils
