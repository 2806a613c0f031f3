/*
 * Builds sprites from SVG text by reading only the opening svg tag, and draws nothing. LoadFile
 * reads a file whole and passes it to FromSvg, which cuts out that tag, looks up its size
 * attributes and keeps the full text unchanged in the sprite. Failures return null with a message
 * in error; on success error is left untouched.
 */
#include "platform/render/Sprite.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>

namespace platform {
namespace {

// Counts up from 1, so no sprite gets serial 0.
uint64_t NextSerial() {
  static uint64_t next = 0;
  return ++next;
}

// The value of attribute `name` inside the tag text, or nothing.
std::optional<std::string> Attribute(std::string_view tag, std::string_view name) {
  // A match inside a longer name is passed over and the search resumes one character on: for
  // width, the tail of stroke-width fails because a hyphen precedes it.
  for (std::size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
    // A whole attribute name: preceded by blank space, followed by optional space and '='.
    if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
    std::size_t i = at + name.size();
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || tag[i] != '=') continue;
    ++i;
    while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
    if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
    const char quote = tag[i];
    const std::size_t end = tag.find(quote, i + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(tag.substr(i + 1, end - i - 1));
  }
  return std::nullopt;
}

// A length in px ("64", "64px", "64.5"); other units are not sizes we can use.
std::optional<float> PixelLength(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  const char* begin = text->c_str();
  char* end = nullptr;
  const float v = std::strtof(begin, &end);
  if (end == begin || v <= 0) return std::nullopt;
  const std::string_view unit(end);
  // What strtof left unread must be empty or exactly px: 64.5px gives 64.5, while 100% leaves the
  // percent sign and yields nothing.
  if (!unit.empty() && unit != "px") return std::nullopt;
  return v;
}

// Commas count as spaces, so "0,0,64,32" gives 64 x 32; the origin is read only to get past it.
std::optional<Vector2> ViewBoxSize(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  std::string values = *text;
  for (char& c : values) {
    if (c == ',') c = ' ';
  }
  std::istringstream in(values);
  float x = 0, y = 0, w = 0, h = 0;
  if (!(in >> x >> y >> w >> h) || w <= 0 || h <= 0) return std::nullopt;
  return Vector2{w, h};
}

}  // namespace

Sprite::Sprite(std::string svg, std::string name, Vector2 pixelSize)
    : svg_(std::move(svg)), name_(std::move(name)), pixelSize_(pixelSize), serial_(NextSerial()) {}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string svg, std::string name, std::string& error) {
  const std::size_t open = svg.find("<svg");
  const std::size_t close = open == std::string::npos ? open : svg.find('>', open);
  if (close == std::string::npos) {
    error = name + ": not an SVG document";
    return nullptr;
  }
  const std::string_view tag = std::string_view(svg).substr(open + 4, close - open - 4);
  const auto width = PixelLength(Attribute(tag, "width"));
  const auto height = PixelLength(Attribute(tag, "height"));
  std::optional<Vector2> size;
  // Both lengths are needed: with width 100% and height 50, the 50 is dropped too and the viewBox
  // decides.
  if (width && height) {
    size = Vector2{*width, *height};
  } else {
    size = ViewBoxSize(Attribute(tag, "viewBox"));
  }
  if (!size) {
    error = name + ": the SVG has no width and height in px and no viewBox";
    return nullptr;
  }
  // The tag is a view into svg, so it must not be used once the text is moved; size holds its own
  // numbers.
  return std::make_shared<Sprite>(std::move(svg), std::move(name), *size);
}

std::shared_ptr<Sprite> Sprite::LoadFile(const std::filesystem::path& file, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read " + file.string();
    return nullptr;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return FromSvg(text.str(), file.string(), error);
}

}  // namespace platform
