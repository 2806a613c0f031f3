#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/core/FieldCodec.h"
#include "platform/core/Math.h"

namespace platform {

// A TrueType font file, opened at each pixel size on first use and kept open while the asset
// lives. SDL2_ttf draws each text with one font and falls back to no other, so a text needs a
// font that has all its glyphs: DejaVu Sans for Latin and Cyrillic, VL Gothic for Japanese.
//
// Scene data names a font by a system font name ("DejaVu Sans", "DejaVu Sans Bold",
// "VL Gothic") or by a .ttf path inside the assets folder.
class Font {
 public:
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The font in `file`, or null with `error` set when it cannot be opened.
  static std::shared_ptr<Font> Load(const std::filesystem::path& file, std::string& error);
  // A font installed with the system, by name; null with `error` for an unknown name.
  static std::shared_ptr<const Font> System(std::string_view name, std::string& error);
  // DejaVu Sans, for labels that name no font. Null only if the system lacks it.
  static std::shared_ptr<const Font> Default();

  const std::filesystem::path& file() const { return file_; }
  // The font at a whole pixel size (at least 1), in the given style (TTF_STYLE_*); null if the
  // file cannot be opened at that size. Not thread-safe: main thread only.
  TTF_Font* At(int pixels, int style = TTF_STYLE_NORMAL) const;
  // Width and height of one line of UTF-8 text.
  Vector2 Measure(std::string_view text, int pixels, int style = TTF_STYLE_NORMAL) const;
  float lineHeight(int pixels) const;

 private:
  explicit Font(std::filesystem::path file) : file_(std::move(file)) {}

  std::filesystem::path file_;
  mutable std::map<int, TTF_Font*> sizes_;
};

// Fonts in scene data: a system font name, else an asset path.
template <>
struct FieldCodec<std::shared_ptr<const Font>> {
  static void Read(std::shared_ptr<const Font>& out, const nlohmann::json& v, LoadContext& ctx);
};

}  // namespace platform
