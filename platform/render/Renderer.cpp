#include "platform/render/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Drawable.h"
#include "platform/render/Screen.h"
#include "platform/render/TextureCache.h"

namespace platform {
namespace {

Renderer*& CurrentRenderer() {
  static Renderer* current = nullptr;
  return current;
}

Uint8 Channel(float v) {
  return static_cast<Uint8>(std::lround(math::Clamp01(v) * 255.f));
}

constexpr int kMinWindowWidth = 320;
constexpr int kMinWindowHeight = 480;

// SDL's software rasteriser allocates a surface as large as a shape's unclipped box and fails
// (huge allocations, crashes) on shapes that reach far beyond the screen. Nothing the game draws
// legitimately reaches twice the screen's size past its edges, so a shape with a point
// beyond that, or with a point that is not a number, is left out.
bool WithinRaster(Vector2 p) {
  const float reach = 2.f * static_cast<float>(std::max(Screen::width(), Screen::height()));
  const auto within = [reach](float v, float side) { return v >= -reach && v <= side + reach; };
  return within(p.x, static_cast<float>(Screen::width())) &&
         within(p.y, static_cast<float>(Screen::height()));
}

SDL_Color ToSdl(Color c) {
  return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

// True unless `degrees` is a whole number of turns.
bool Turned(float degrees) {
  return std::fabs(std::remainder(degrees, 360.f)) > 1e-3f;
}

// Blends a texture that is not blended of its own (an opaque picture) while it is drawn
// translucent, for the draws queued in this object's lifetime: SDL takes the blend mode of a copy
// when it is queued.
class BlendOnce {
 public:
  BlendOnce(SDL_Texture* texture, bool translucent) {
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    if (texture && translucent && SDL_GetTextureBlendMode(texture, &mode) == 0 &&
        mode == SDL_BLENDMODE_NONE) {
      texture_ = texture;
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
  }
  ~BlendOnce() {
    if (texture_) SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
  }
  BlendOnce(const BlendOnce&) = delete;
  BlendOnce& operator=(const BlendOnce&) = delete;

 private:
  SDL_Texture* texture_ = nullptr;
};

}  // namespace

Renderer::Renderer(const RendererOptions& options)
    : drawOnlyOnCapture_(options.drawOnlyOnCapture), previous_(CurrentRenderer()) {
  CurrentRenderer() = this;
  if (options.headless) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
      log::Error("Video was started before the headless renderer; its driver is kept");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::Error("Cannot start video: {0}", SDL_GetError());
    return;
  }
  videoStarted_ = true;
  // Hidden until the renderer exists: making a GL renderer may replace the window with a new one,
  // and a window that showed for a moment would send whoever found it (a window manager, a test
  // driving the pointer) to a window that no longer exists.
  window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
  if (!window_) {
    log::Error("Cannot open a window: {0}", SDL_GetError());
    return;
  }
  // Smaller than this the interface, which scales with the window's width, cannot be read.
  SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
  const bool software = options.headless || options.softwareRenderer;
  // Else SDL tries a GL renderer behind the window's own surface (loading GL drivers whose
  // pixels differ from machine to machine, and which never unload cleanly).
  if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (!software) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    log::Error("Cannot make a renderer: {0}", SDL_GetError());
    return;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_ShowWindow(window_);
  textures_ = std::make_shared<TextureCache>(renderer_);
  if (Runtime::HasCurrent()) {
    std::weak_ptr<TextureCache> cache = textures_;
    Runtime::Current().AddCleanupHook([cache] {
      if (auto c = cache.lock()) c->Clear();
    });
  }
  UpdateScreenSize();
}

Renderer::~Renderer() {
  textures_.reset();
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (CurrentRenderer() == this) CurrentRenderer() = previous_;
}

Renderer* Renderer::Current() {
  return CurrentRenderer();
}

void Renderer::UpdateScreenSize() {
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (w != Screen::width() || h != Screen::height()) {
    // The window changed size: draw on all of it. SDL keeps the old viewport on some drivers.
    SDL_RenderSetViewport(renderer_, nullptr);
  }
  Screen::SetSize(w, h);
  outputHeight_ = Screen::height();
}

void Renderer::Render() {
  if (!ok()) return;
  // Run whether or not the frame is drawn: the game reads the screen's size and the layouts.
  UpdateScreenSize();
  Drawable::PrepareShown();
  if (!drawOnlyOnCapture_) {
    DrawFrame();
    SDL_RenderPresent(renderer_);
  }
  textures_->EndFrame();
}

void Renderer::DrawFrame() {
  if (!ok()) return;
  UpdateScreenSize();
  camera_ = Camera::main();
  const Color clear = camera_ ? camera_->backgroundColor : Color{0, 0, 0, 1};
  const SDL_Color c = ToSdl(clear);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
  SDL_RenderClear(renderer_);
  if (camera_) DrawPassOf(DrawPass::World);
  camera_ = nullptr;
  DrawPassOf(DrawPass::Overlay);
}

void Renderer::DrawPassOf(DrawPass pass) {
  for (Drawable* d : Drawable::InDrawOrder(pass)) d->Draw(*this);
}

PixelImage Renderer::Capture() {
  if (!ok()) return {};
  // A picture that is kept shows every sprite at its exact size, whatever was drawn before.
  textures_->SetStill(true);
  DrawFrame();
  textures_->SetStill(false);
  int w = 0;
  int h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  std::vector<uint8_t> bytes(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(), w * 4) != 0) {
    log::Error("Cannot read the drawn picture: {0}", SDL_GetError());
    return {};
  }
  return PixelImage(w, h, std::move(bytes));
}

bool Renderer::SaveScreenshot(const std::filesystem::path& file) {
  const PixelImage image = Capture();
  return image.SavePng(file);
}

Vector2 Renderer::WorldToScreen(Vector3 world) const {
  if (!camera_) return world.xy();
  return camera_->WorldToScreenPoint(world).xy();
}

SDL_Texture* Renderer::SpriteTexture(const Sprite& sprite, int pixelWidth, int pixelHeight,
                                     bool turned) {
  return ok() ? textures_->Get(sprite, pixelWidth, pixelHeight, turned) : nullptr;
}

void Renderer::DrawGeometry(SDL_Texture* texture, const std::vector<ScreenVertex>& vertices,
                            const std::vector<int>& indices) {
  if (!ok() || vertices.empty() || indices.empty()) return;
  if (!std::all_of(vertices.begin(), vertices.end(),
                   [](const ScreenVertex& v) { return WithinRaster(v.position); })) {
    return;
  }
  std::vector<SDL_Vertex> sdlVertices;
  sdlVertices.reserve(vertices.size());
  const float height = static_cast<float>(outputHeight_);
  for (const ScreenVertex& v : vertices) {
    sdlVertices.push_back(
        {{v.position.x, height - v.position.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
  }
  const bool translucent = std::any_of(sdlVertices.begin(), sdlVertices.end(),
                                       [](const SDL_Vertex& v) { return v.color.a < 255; });
  const BlendOnce blend(texture, translucent);
  SDL_RenderGeometry(renderer_, texture, sdlVertices.data(), static_cast<int>(sdlVertices.size()),
                     indices.data(), static_cast<int>(indices.size()));
}

void Renderer::DrawTexture(SDL_Texture* texture, Vector2 bottomLeft, Vector2 size, Color tint) {
  DrawTexture(texture, bottomLeft + size * 0.5f, size, 0, false, false, tint);
}

void Renderer::DrawTexture(SDL_Texture* texture, Vector2 centre, Vector2 size, float degrees,
                           bool flipX, bool flipY, Color tint) {
  if (!ok() || !WithinRaster(centre - size * 0.5f) || !WithinRaster(centre + size * 0.5f)) return;
  const SDL_Color c = ToSdl(tint);
  const SDL_FRect rect{centre.x - size.x * 0.5f,
                       static_cast<float>(outputHeight_) - centre.y - size.y * 0.5f, size.x,
                       size.y};
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
    SDL_RenderFillRectF(renderer_, &rect);
    return;
  }
  SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(texture, c.a);
  const BlendOnce blend(texture, c.a < 255);
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  if (Turned(degrees) || flip != 0) {
    // SDL turns clockwise on a screen whose y runs down.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &rect, -static_cast<double>(degrees), nullptr,
                      static_cast<SDL_RendererFlip>(flip));
    return;
  }
  int w = 0;
  int h = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
  if (std::lround(size.x) == w && std::lround(size.y) == h) {
    // Pixel for pixel at a whole pixel place: sharp with any filter, and a plain blit in software.
    const SDL_Rect at{static_cast<int>(std::lround(rect.x + (size.x - static_cast<float>(w)) / 2)),
                      static_cast<int>(std::lround(rect.y + (size.y - static_cast<float>(h)) / 2)),
                      w, h};
    SDL_RenderCopy(renderer_, texture, nullptr, &at);
    return;
  }
  SDL_RenderCopyF(renderer_, texture, nullptr, &rect);
}

}  // namespace platform
