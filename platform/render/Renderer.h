#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/render/Drawable.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RendererOptions.h"
#include "platform/render/ScreenVertex.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class Camera;
class Sprite;
class TextureCache;

// Draws the frame: a RuntimeSystem whose Render hook clears the target with the main camera's
// background colour, draws every shown world Drawable through Camera::main() (by drawOrder, then
// creation order), then every shown overlay Drawable in screen space, and presents. With no
// camera the world pass is skipped and the target is cleared black. A renderer made with
// drawOnlyOnCapture draws only for Capture and SaveScreenshot.
//
// Screen space, for everything below: pixels with the origin at the bottom-left corner, as
// Screen, Camera and input use them. The newest live Renderer is Renderer::Current().
//
// For other modules (interface canvases, text): inside Draw, use sdl() for SDL calls of your own
// (text textures made with SDL_CreateTextureFromSurface, say), SpriteTexture for a sprite's
// picture at a pixel size, and DrawGeometry / DrawTexture to draw in screen space.
//
// Sprite textures are released on Runtime::RequestMemoryCleanup of the runtime that was current
// when the Renderer was made.
class Renderer : public RuntimeSystem {
 public:
  explicit Renderer(const RendererOptions& options = {});
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The newest live Renderer, or null.
  static Renderer* Current();

  // False when SDL could not open the window or the renderer (logged); nothing is drawn then.
  bool ok() const { return renderer_ != nullptr; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* sdl() const { return renderer_; }

  // The end of a frame: the screen's size and every shown drawable's Prepare, then the frame
  // drawn and presented (unless RendererOptions::drawOnlyOnCapture).
  void Render() override;
  // Draws the frame into the back buffer without presenting it.
  void DrawFrame();
  // Draws the current state and reads it back (empty when not ok()).
  PixelImage Capture();
  // Draws the current state and writes it as a PNG; false (logged) when it cannot.
  bool SaveScreenshot(const std::filesystem::path& file);

  // ---- for drawables, while drawing
  // The camera of the world pass (null in the overlay pass or when there is none).
  const Camera* camera() const { return camera_; }
  // A world point through the camera to screen pixels (unchanged x, y without a camera).
  Vector2 WorldToScreen(Vector3 world) const;
  // The sprite's texture for drawing it about pixelWidth x pixelHeight, `turned` when it will be
  // drawn rotated or as triangles (filtered then); null if it cannot be drawn. Valid during this
  // frame. See TextureCache for the sizes, filters and blending it comes with.
  SDL_Texture* SpriteTexture(const Sprite& sprite, int pixelWidth, int pixelHeight, bool turned);
  // Triangles in screen space; `texture` may be null (plain colours).
  void DrawGeometry(SDL_Texture* texture, const std::vector<ScreenVertex>& vertices,
                    const std::vector<int>& indices);
  // An axis-aligned picture over the screen rectangle from `bottomLeft`, `size` pixels large;
  // a plain rectangle of the tint when `texture` is null.
  void DrawTexture(SDL_Texture* texture, Vector2 bottomLeft, Vector2 size, Color tint = {});
  // A picture `size` pixels large centred on `centre`, turned counter-clockwise by `degrees`
  // and mirrored by the flips (before turning). Scaled pictures are filtered, which triangles
  // of the software renderer are not: prefer this to DrawGeometry for whole pictures.
  // An unturned picture as large as its texture (to the nearest pixel) is copied pixel for pixel
  // to the nearest whole pixel place; a texture without blending (an opaque picture) is blended
  // for a translucent tint.
  void DrawTexture(SDL_Texture* texture, Vector2 centre, Vector2 size, float degrees, bool flipX,
                   bool flipY, Color tint = {});

  TextureCache& textures() { return *textures_; }

 private:
  void UpdateScreenSize();
  void DrawPassOf(DrawPass pass);

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::shared_ptr<TextureCache> textures_;
  const Camera* camera_ = nullptr;
  bool drawOnlyOnCapture_ = false;
  bool videoStarted_ = false;
  Renderer* previous_ = nullptr;
  int outputHeight_ = 0;
};

}  // namespace platform
