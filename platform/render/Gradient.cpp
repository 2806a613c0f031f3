#include "platform/render/Gradient.h"

#include <algorithm>

namespace platform {
namespace {

// The keys' value at `time`, blended by `lerp`; `keys` is not empty. A time or key times that
// are not numbers (a line with coordinates out of range) compare false everywhere and read the
// first key.
template <typename Key, typename Value, typename Get, typename Lerp>
Value Blend(const std::vector<Key>& keys, float time, Get get, Lerp lerp) {
  const Key* before = nullptr;
  const Key* after = nullptr;
  for (const Key& k : keys) {
    if (k.time <= time && (!before || k.time >= before->time)) before = &k;
    if (k.time >= time && (!after || k.time < after->time)) after = &k;
  }
  if (!before && !after) return get(keys.front());
  if (!before) return get(*after);
  if (!after || after->time <= before->time) return get(*before);
  return lerp(get(*before), get(*after), (time - before->time) / (after->time - before->time));
}

}  // namespace

Gradient::Gradient(Color color) : Gradient(color, color) {}

Gradient::Gradient(Color start, Color end)
    : colorKeys{{start, 0}, {end, 1}}, alphaKeys{{start.a, 0}, {end.a, 1}} {}

void Gradient::Reflect(TypeBuilder<Gradient>& t) {
  t.Field("colorKeys", &Gradient::colorKeys);
  t.Field("alphaKeys", &Gradient::alphaKeys);
}

Color Gradient::Evaluate(float time) const {
  Color out{};
  if (!colorKeys.empty()) {
    out = Blend<GradientColorKey, Color>(
        colorKeys, time, [](const GradientColorKey& k) { return k.color; }, Color::Lerp);
  }
  out.a = alphaKeys.empty()
              ? 1.f
              : Blend<GradientAlphaKey, float>(
                    alphaKeys, time, [](const GradientAlphaKey& k) { return k.alpha; },
                    [](float a, float b, float t) { return math::Lerp(a, b, t); });
  return out;
}

}  // namespace platform
