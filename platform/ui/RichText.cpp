/*
 * Scans the text once, collecting characters until a recognised tag changes the style, then
 * flushes them as a span. Bold is a nesting count and colours are a stack, so the two kinds of tag
 * may overlap freely.
 */
#include "platform/ui/RichText.h"

#include <cctype>
#include <optional>

namespace platform {
namespace {

std::optional<Color> ParseHex(std::string_view hex) {
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 1 and stays there when only six digits are given.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (std::size_t j = i; j < i + 2; ++j) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(hex[j])));
      if (c >= '0' && c <= '9') {
        value = value * 16 + (c - '0');
      } else if (c >= 'a' && c <= 'f') {
        value = value * 16 + (c - 'a' + 10);
      } else {
        return std::nullopt;
      }
    }
    channels[i / 2] = static_cast<float>(value) / 255.f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::vector<RichText::Span> RichText::Parse(std::string_view text, bool markup) {
  std::vector<Span> spans;
  // The bottom entry stands for the label's own colour and is never popped, so back() is valid
  // throughout.
  std::vector<std::optional<Color>> colors{std::nullopt};
  int bold = 0;
  std::string current;
  const auto flush = [&] {
    if (current.empty()) return;
    // Joins text whose style did not really change: "a<b></b>c" gives the single span "ac".
    if (!spans.empty() && spans.back().color == colors.back() && spans.back().bold == (bold > 0)) {
      spans.back().text += current;
    } else {
      spans.push_back({current, colors.back(), bold > 0});
    }
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t close = markup && text[i] == '<' ? text.find('>', i) : std::string_view::npos;
    if (close != std::string_view::npos) {
      const std::string_view tag = text.substr(i + 1, close - i - 1);
      bool known = true;
      std::optional<Color> color;
      if (tag == "b") {
        // The flush must come before the style changes, or the text before the tag would take the
        // new style.
        flush();
        ++bold;
      } else if (tag == "/b" && bold > 0) {
        flush();
        --bold;
      } else if (tag == "/color" && colors.size() > 1) {
        flush();
        colors.pop_back();
      } else if (tag.substr(0, 7) == "color=#" && (color = ParseHex(tag.substr(7)))) {
        flush();
        colors.push_back(color);
      } else {
        known = false;
      }
      if (known) {
        i = close + 1;
        continue;
      }
    }
    // Only one character is kept before scanning resumes, so in "<x<b>" the inner <b> still
    // counts.
    current += text[i++];
  }
  flush();
  return spans;
}

}  // namespace platform
