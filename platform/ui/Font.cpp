/*
 * Opens font files through SDL2_ttf and measures text with them. A Font stands for one file and
 * opens a TTF_Font for each pixel size on first use, keeping it until the Font is destroyed; Load
 * starts the library before that. System adds a table of named fonts that are shared once loaded,
 * and the field codec turns a string into one of these or into a loaded asset.
 */
#include "platform/ui/Font.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace platform {
namespace {

struct SystemFont {
  std::string_view name;
  std::string_view file;
};
constexpr SystemFont kSystemFonts[] = {
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"DejaVu Sans Bold", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
    {"VL Gothic", "/usr/share/fonts/truetype/vlgothic/VL-Gothic-Regular.ttf"},
};

bool EnsureTtf(std::string& error) {
  if (TTF_WasInit() || TTF_Init() == 0) return true;
  error = std::string("cannot start SDL2_ttf: ") + TTF_GetError();
  return false;
}

}  // namespace

// Pointers returned by At belong to this object and must not be used after it is gone.
Font::~Font() {
  for (auto& [pixels, font] : sizes_) TTF_CloseFont(font);
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& file, std::string& error) {
  if (!EnsureTtf(error)) return nullptr;
  std::shared_ptr<Font> font(new Font(file));
  // Open one size now, so that a bad file is reported where it is named.
  if (!font->At(16)) {
    error = "cannot open the font " + file.string() + ": " + TTF_GetError();
    return nullptr;
  }
  return font;
}

std::shared_ptr<const Font> Font::System(std::string_view name, std::string& error) {
  static std::map<std::string, std::shared_ptr<const Font>, std::less<>> loaded;
  if (auto it = loaded.find(name); it != loaded.end()) return it->second;
  for (const SystemFont& f : kSystemFonts) {
    if (f.name != name) continue;
    std::shared_ptr<const Font> font = Load(f.file, error);
    // Only a success is remembered, so a font that failed to load is tried again at the next
    // request.
    if (font) loaded.emplace(std::string(name), font);
    return font;
  }
  error = "unknown system font " + std::string(name);
  return nullptr;
}

std::shared_ptr<const Font> Font::Default() {
  std::string error;
  return System("DejaVu Sans", error);
}

TTF_Font* Font::At(int pixels, int style) const {
  pixels = std::max(1, pixels);
  auto it = sizes_.find(pixels);
  if (it == sizes_.end()) {
    TTF_Font* f = TTF_OpenFont(file_.c_str(), pixels);
    if (!f) return nullptr;
    it = sizes_.emplace(pixels, f).first;
  }
  // One TTF_Font serves every style of its size, so a pointer from At holds its style only until
  // the next call for that size: asking for bold at 16 also turns the pointer handed out earlier
  // for plain 16 bold.
  if (TTF_GetFontStyle(it->second) != style) TTF_SetFontStyle(it->second, style);
  return it->second;
}

Vector2 Font::Measure(std::string_view text, int pixels, int style) const {
  TTF_Font* f = At(pixels, style);
  // Empty text still has the font's height; a size that cannot be opened measures 0 by 0.
  if (!f || text.empty()) return {0, f ? static_cast<float>(TTF_FontHeight(f)) : 0.f};
  int w = 0;
  int h = 0;
  // A string_view need not end in a null character, which SDL2_ttf relies on, hence the copy.
  TTF_SizeUTF8(f, std::string(text).c_str(), &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

float Font::lineHeight(int pixels) const {
  TTF_Font* f = At(pixels);
  return f ? static_cast<float>(TTF_FontLineSkip(f)) : 0.f;
}

void FieldCodec<std::shared_ptr<const Font>>::Read(std::shared_ptr<const Font>& out,
                                                   const nlohmann::json& v, LoadContext& ctx) {
  if (v.is_null()) {
    out.reset();
    return;
  }
  if (!v.is_string()) return ctx.Error("expected a font name or path");
  const std::string name = v.get<std::string>();
  // System names are matched first, so an asset path equal to one of them is never looked up.
  for (const SystemFont& f : kSystemFonts) {
    if (f.name != name) continue;
    std::string error;
    out = Font::System(name, error);
    if (!out) ctx.Error(error);
    return;
  }
  out = std::static_pointer_cast<const Font>(ctx.LoadAsset(typeid(Font), name));
}

}  // namespace platform
