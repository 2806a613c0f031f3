#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/RichText.h"

namespace platform {

class Font;

// Text broken into lines that fit a width. Lines break at spaces, at explicit newlines and
// between Japanese (and other wide-script) characters; a word wider than the whole width keeps
// a line of its own and overflows. Positions are in the units of the font's pixel size, from
// the top-left corner of the text block, x to the right and y downwards.
struct TextLayout {
  struct Run {
    std::string text;
    std::optional<Color> color;  // see RichText::Span
    bool bold = false;
    float x = 0;
    float width = 0;
  };
  struct Line {
    std::vector<Run> runs;
    float y = 0;  // top of the line
    float width = 0;
  };

  std::vector<Line> lines;
  int pixels = 0;
  float lineHeight = 0;
  float width = 0;   // of the widest line
  float height = 0;  // lines x line height

  // Lays `spans` out with `font` at `pixels`, wrapping at `maxWidth` (<= 0: no wrapping).
  static TextLayout Build(const std::vector<RichText::Span>& spans, const Font& font, int pixels,
                          float maxWidth);
};

}  // namespace platform
