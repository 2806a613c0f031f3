#pragma once

#include <memory>
#include <string>

#include "platform/core/TypeBuilder.h"
#include "platform/ui/Font.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/UIAlignment.h"

namespace platform {

// Text in the rectangle of its RectTransform, wrapped to its width, placed by alignment, in the
// label's colour with optional markup (see RichText). Sizes are in reference units.
//
// With enableAutoSizing the text is drawn at the largest whole size from maxFontSize down to
// minFontSize at which it fits the rectangle (minFontSize when nothing fits), and fontSize is
// not used; otherwise it is drawn at fontSize, overflowing if it must.
class Label : public Graphic {
 public:
  std::string text;
  std::shared_ptr<const Font> font;  // null: DejaVu Sans
  float fontSize = 36;
  bool enableAutoSizing = false;
  float minFontSize = 18;
  float maxFontSize = 72;
  UIAlignment alignment = UIAlignment::UpperLeft;
  bool wordWrap = true;
  bool richText = true;

  static void Reflect(TypeBuilder<Label>& t);

  // The font the text is drawn with.
  const Font* resolvedFont() const;
  // The text laid out in an area of `size` reference units (the label's own rectangle when
  // drawn): at the size auto-sizing picks, line positions from the area's top-left corner
  // moved by alignment. Kept until an input other than the colour changes, so that fades
  // cost no new layout.
  const TextLayout& Layout(Vector2 size) const;

 private:
  TextLayout LayoutAt(int pixels, Vector2 size) const;

  struct Key {
    std::string text;
    const Font* font = nullptr;
    float fontSize = 0, minFontSize = 0, maxFontSize = 0;
    bool autoSize = false, wrap = false, rich = false;
    UIAlignment alignment = UIAlignment::UpperLeft;
    Vector2 size;
    bool operator==(const Key&) const = default;
  };
  mutable Key key_;
  mutable bool cached_ = false;
  mutable TextLayout layout_;
};

}  // namespace platform
