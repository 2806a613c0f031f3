#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

// The markup a label understands: <color=#rrggbb> or <color=#rrggbbaa> ... </color> and
// <b> ... </b>, nestable. Anything else that looks like a tag is kept as text, and so is every
// tag when markup is off.
class RichText {
 public:
  struct Span {
    std::string text;
    std::optional<Color> color;  // a colour tag's, as written; empty: the label's colour
    bool bold = false;
    bool operator==(const Span&) const = default;
  };

  // The text cut into spans of one style each; empty spans are left out.
  static std::vector<Span> Parse(std::string_view text, bool markup);
  // The colour a span is drawn in: its tag's red, green and blue, with the tag's alpha times
  // the label's, so that fading a label fades its tagged words too; else the label's colour.
  static Color Tint(const std::optional<Color>& tag, Color label) {
    return tag ? Color{tag->r, tag->g, tag->b, tag->a * label.a} : label;
  }
};

}  // namespace platform
