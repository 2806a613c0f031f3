/*
 * Turns runs of text into textures and keeps them in a map keyed by font file, pixel size,
 * boldness and text, so a repeated run costs a lookup. Get first sweeps out idle entries, then
 * finds or makes the wanted one and stamps it with the current frame. Living caches form a chain
 * from the newest back through previous_, which For walks to find the one serving a renderer.
 */
#include "platform/ui/TextTextureCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Font.h"

namespace platform {
namespace {

TextTextureCache*& Newest() {
  static TextTextureCache* newest = nullptr;
  return newest;
}

}  // namespace

TextTextureCache::TextTextureCache(Renderer& renderer) : renderer_(renderer), previous_(Newest()) {
  Newest() = this;
}

TextTextureCache::~TextTextureCache() {
  for (auto& [key, e] : entries_) {
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
  }
  if (Newest() == this) Newest() = previous_;
}

TextTextureCache* TextTextureCache::For(const Renderer& renderer) {
  for (TextTextureCache* c = Newest(); c; c = c->previous_) {
    if (&c->renderer_ == &renderer) return c;
  }
  return nullptr;
}

TextTextureCache::Texture TextTextureCache::Make(Renderer& renderer, const Font& font, int pixels,
                                                 bool bold, const std::string& text) {
  TTF_Font* f = font.At(pixels, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
  if (!f || !renderer.sdl() || text.empty()) return {};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
  if (!surface) {
    log::Error("Cannot draw the text \"{0}\": {1}", text, TTF_GetError());
    return {};
  }
  Texture out;
  out.size = {static_cast<float>(surface->w), static_cast<float>(surface->h)};
  out.texture = SDL_CreateTextureFromSurface(renderer.sdl(), surface);
  // The texture has its own copy of the pixels and the size is already taken, so the surface can
  // go.
  SDL_FreeSurface(surface);
  if (out.texture) SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
  return out;
}

TextTextureCache::Texture TextTextureCache::Get(const Font& font, int pixels, bool bold,
                                                const std::string& text) {
  const int64_t frame = Time::FrameCount();
  Sweep(frame);
  auto key = std::make_tuple(font.file().string(), pixels, bold, text);
  auto it = entries_.find(key);
  if (it == entries_.end()) {
    // A failed Make is stored too, as a null texture, so a run that keeps being asked for is not
    // retried or logged every frame.
    it =
        entries_.emplace(std::move(key), Entry{Make(renderer_, font, pixels, bold, text), 0}).first;
  }
  it->second.lastUse = frame;
  return it->second.texture;
}

void TextTextureCache::Sweep(int64_t frame) {
  // One pass over the map per frame is enough, however many runs are drawn.
  if (frame == sweptAt_) return;
  sweptAt_ = frame;
  std::erase_if(entries_, [frame](auto& entry) {
    const Entry& e = entry.second;
    // An entry last used in frame 10 survives the sweep of frame 130 and goes in that of frame
    // 131.
    if (frame - e.lastUse <= kIdleFrames) return false;
    if (e.texture.texture) SDL_DestroyTexture(e.texture.texture);
    return true;
  });
}

}  // namespace platform
