#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"
#include "platform/ui/RichText.h"

namespace platform {
namespace {

// Font sizes in screen pixels beyond which no text fits any screen; larger would make the font
// library rasterise glyphs without end.
constexpr int kMaxFontSize = 1000;

}  // namespace

void Label::Reflect(TypeBuilder<Label>& t) {
  t.Inherit<Graphic>();
  t.Field("text", &Label::text);
  t.Field("font", &Label::font);
  t.Field("fontSize", &Label::fontSize);
  t.Field("enableAutoSizing", &Label::enableAutoSizing);
  t.Field("minFontSize", &Label::minFontSize, {"fontSizeMin"});
  t.Field("maxFontSize", &Label::maxFontSize, {"fontSizeMax"});
  t.Field("alignment", &Label::alignment);
  t.Field("wordWrap", &Label::wordWrap);
  t.Field("richText", &Label::richText);
}

const Font* Label::resolvedFont() const {
  if (font) return font.get();
  static const std::shared_ptr<const Font> fallback = Font::Default();
  return fallback.get();
}

TextLayout Label::LayoutAt(int pixels, Vector2 size) const {
  const Font* f = resolvedFont();
  if (!f) return {};
  TextLayout out =
      TextLayout::Build(RichText::Parse(text, richText), *f, pixels, wordWrap ? size.x : 0);
  // Alignment moves each line inside the area; the block's top-left stays the reference.
  const float fx = HorizontalFactor(alignment);
  const float dy = (size.y - out.height) * (1 - VerticalFactor(alignment));
  for (TextLayout::Line& line : out.lines) {
    const float dx = (size.x - line.width) * fx;
    for (TextLayout::Run& r : line.runs) r.x += dx;
    line.y += dy;
  }
  return out;
}

const TextLayout& Label::Layout(Vector2 size) const {
  const Key key{text,     resolvedFont(), fontSize,  minFontSize, maxFontSize, enableAutoSizing,
                wordWrap, richText,       alignment, size};
  if (cached_ && key == key_) return layout_;
  key_ = key;
  cached_ = true;
  if (!enableAutoSizing) {
    layout_ = LayoutAt(std::clamp(math::RoundToInt(fontSize), 1, kMaxFontSize), size);
    return layout_;
  }
  const int lo = std::clamp(math::CeilToInt(minFontSize), 1, kMaxFontSize);
  const int hi = std::clamp(math::FloorToInt(maxFontSize), lo, kMaxFontSize);
  // The fit test is monotone in the size, so the largest fitting size is found by halving.
  const auto fits = [&](const TextLayout& l) { return l.width <= size.x && l.height <= size.y; };
  int best = lo;
  int a = lo;
  int b = hi;
  while (a <= b) {
    const int mid = a + (b - a) / 2;
    if (fits(LayoutAt(mid, size))) {
      best = mid;
      a = mid + 1;
    } else {
      b = mid - 1;
    }
  }
  layout_ = LayoutAt(best, size);
  return layout_;
}

}  // namespace platform
