#include "platform/ui/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <string_view>

#include "platform/ui/Font.h"

namespace platform {
namespace {

// A piece of text that is never broken: a word (or its part in one style), one run of spaces,
// one wide-script character, or a newline.
struct Piece {
  std::string text;
  std::size_t span = 0;
  enum class Kind { Word, Space, Wide, Newline } kind = Kind::Word;
  bool breakBefore = false;  // a line may start with this piece
  float width = 0;
};

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

char32_t Decode(std::string_view s) {
  const auto b = [&s](std::size_t k) {
    return static_cast<char32_t>(static_cast<unsigned char>(s[k]));
  };
  switch (s.size()) {
    case 1:
      return b(0);
    case 2:
      return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    case 3:
      return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
    default:
      return ((b(0) & 0x07) << 18) | ((b(1) & 0x3F) << 12) | ((b(2) & 0x3F) << 6) | (b(3) & 0x3F);
  }
}

// CJK radicals, kana, ideographs, Hangul and full-width forms: scripts written without spaces,
// where a line may break between any two characters.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

std::vector<Piece> Cut(const std::vector<RichText::Span>& spans) {
  using Kind = Piece::Kind;
  std::vector<Piece> pieces;
  bool canBreak = true;  // the next piece may start a line
  for (std::size_t si = 0; si < spans.size(); ++si) {
    const std::string& s = spans[si].text;
    for (std::size_t i = 0; i < s.size();) {
      const std::size_t n = std::min(Utf8Length(static_cast<unsigned char>(s[i])), s.size() - i);
      const std::string_view ch(s.data() + i, n);
      i += n;
      const char32_t c = Decode(ch);
      const Kind kind = c == U'\n'                ? Kind::Newline
                        : c == U' ' || c == U'\t' ? Kind::Space
                        : IsWide(c)               ? Kind::Wide
                                                  : Kind::Word;
      const bool grows = (kind == Kind::Word || kind == Kind::Space) && !pieces.empty() &&
                         pieces.back().kind == kind && pieces.back().span == si;
      if (grows) {
        pieces.back().text += ch;
      } else {
        pieces.push_back({kind == Kind::Newline ? std::string() : std::string(ch), si, kind,
                          canBreak || kind != Kind::Word, 0});
      }
      canBreak = kind != Kind::Word;
    }
  }
  return pieces;
}

}  // namespace

TextLayout TextLayout::Build(const std::vector<RichText::Span>& spans, const Font& font, int pixels,
                             float maxWidth) {
  TextLayout out;
  out.pixels = pixels;
  out.lineHeight = font.lineHeight(pixels);
  std::vector<Piece> pieces = Cut(spans);
  const auto style = [&spans](std::size_t span) {
    return spans[span].bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL;
  };
  for (Piece& p : pieces) p.width = font.Measure(p.text, pixels, style(p.span)).x;

  // Greedy filling: a piece that would overflow moves to a new line together with the rest of
  // its word (the pieces since the word began, which may be in other styles).
  using Kind = Piece::Kind;
  std::vector<std::vector<Piece>> lines(1);
  for (Piece& p : pieces) {
    std::vector<Piece>& line = lines.back();
    if (p.kind == Kind::Newline) {
      lines.emplace_back();
      continue;
    }
    if (p.kind == Kind::Space && line.empty()) continue;
    float width = 0;
    for (const Piece& q : line) width += q.width;
    if (maxWidth > 0 && p.kind != Kind::Space && !line.empty() && width + p.width > maxWidth) {
      std::size_t cut = line.size();
      if (!p.breakBefore) {
        while (cut > 0 && !line[cut - 1].breakBefore) --cut;
        cut = cut > 0 ? cut - 1 : 0;  // where the word began
      }
      if (cut > 0) {
        std::vector<Piece> moved(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
        line.erase(line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
        lines.push_back(std::move(moved));
      }
    }
    lines.back().push_back(std::move(p));
  }

  for (std::size_t li = 0; li < lines.size(); ++li) {
    std::vector<Piece>& src = lines[li];
    while (!src.empty() && src.back().kind == Kind::Space) src.pop_back();
    Line line;
    line.y = static_cast<float>(li) * out.lineHeight;
    for (const Piece& p : src) {
      if (!line.runs.empty() && spans[p.span].color == line.runs.back().color &&
          spans[p.span].bold == line.runs.back().bold) {
        line.runs.back().text += p.text;
      } else {
        line.runs.push_back({p.text, spans[p.span].color, spans[p.span].bold, 0, 0});
      }
    }
    for (Run& r : line.runs) {
      r.x = line.width;
      r.width = font.Measure(r.text, pixels, r.bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL).x;
      line.width += r.width;
    }
    out.width = std::max(out.width, line.width);
    out.lines.push_back(std::move(line));
  }
  out.height = static_cast<float>(out.lines.size()) * out.lineHeight;
  return out;
}

}  // namespace platform
