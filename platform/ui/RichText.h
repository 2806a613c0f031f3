#pragma once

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
    Color color;
    bool bold = false;
    bool operator==(const Span&) const = default;
  };

  // The text cut into spans of one style each; empty spans are left out.
  static std::vector<Span> Parse(std::string_view text, Color base, bool markup);
};

}  // namespace platform
