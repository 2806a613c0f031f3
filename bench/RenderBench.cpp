// One drawn frame, 540 x 960: an opaque full-screen background, 200 turned sprites, one 200-point
// line and 30 labels, drawn and presented through the engine's Renderer, beside a bare-SDL twin
// that makes its own textures with plain SDL_image and SDL_ttf at the drawn size and draws the
// same picture with plain SDL calls. The ratio of the two is the engine's overhead.
//
// Both run with SDL's software renderer (offscreen) and with its GL renderer in a real window;
// the GL pair is skipped without a display (run it under xvfb-run or tests/e2e/xvfb_session.sh).
// Interleave the rounds for a fair ratio:
//   RenderBench --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true
//     --benchmark_report_aggregates_only=true
// `RenderBench --shots DIR` writes each side's picture as a PNG instead, to compare them by eye.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/LineMeshBuilder.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextTextureCache.h"

namespace {

constexpr int kWidth = 540;
// Half the 1080 x 1920 reference canvas on both axes. BareFrame relies on this when it halves the
// font size, the label offsets and the label width by literal factors, so another window size
// needs those changed too.
constexpr int kHeight = 960;
constexpr int kSprites = 200;
constexpr int kLinePoints = 200;
constexpr int kLabels = 30;
constexpr int kDiscPixels = 64;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const std::filesystem::path kBackground =
    std::filesystem::path(INKSHIELD_ASSETS_DIR) / "sprites/ui/bg_level.svg";

std::string LabelText(int i) {
  return "Level " + std::to_string(i + 1);
}

std::string DiscSvg(const std::string& fill) {
  const std::string n = std::to_string(kDiscPixels);
  // The circle's numbers are literals that suit kDiscPixels = 64: centre 32, and radius 30 plus
  // half the stroke reaches 31.5, just inside the edge. Changing the constant alone would move the
  // disc off centre or cut it.
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n + "\" height=\"" + n +
         "\"><circle cx=\"32\" cy=\"32\" r=\"30\" fill=\"" + fill +
         "\" stroke=\"#222\" stroke-width=\"3\"/></svg>";
}
const char* const kFills[] = {"#e33", "#3e3", "#33e", "#ee3"};

// Reads the bytes unchanged. A file that can't be opened gives an empty string and no error here.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Where sprite i lies, in world units, and how far it is turned.
platform::Vector2 SpritePlace(int i) {
  // A repeatable scatter without a random generator. The centres stay within 2.5 across and 4.5 up
  // or down, inside the view of 5.625 x 10 units.
  const float a = static_cast<float>(i);
  return {2.5f * std::sin(a * 0.7f), 4.5f * std::cos(a * 0.31f)};
}
float SpriteDegrees(int i) {
  // Gives 24 angles from 7 to 352 degrees. The extra 7 keeps every sprite off the right angles, so
  // none of them can be drawn as a plain upright copy.
  return static_cast<float>(i % 24) * 15 + 7;
}
platform::Vector2 LinePoint(int i) {
  // Divides by the count and not by the count less one, so the last point has t = 0.995 and x =
  // 2.475. Over the line, t * 25 runs through about four waves.
  const float t = static_cast<float>(i) / kLinePoints;
  return {-2.5f + 5 * t, 2 * std::sin(t * 25)};
}
// A label's rectangle on the 1080 x 1920 reference canvas: its top centre's offset from the
// canvas's top centre, and its size.
platform::Vector2 LabelOffset(int i) {
  // Three columns 300 apart and rows 170 apart, going down as y falls. Label 29 is in column 2 of
  // row 9, at {300, -1610}; with its height of 120 it ends 1730 below the top, still on the
  // canvas.
  return {static_cast<float>((i % 3) * 300 - 300), static_cast<float>(-80 - (i / 3) * 170)};
}
constexpr platform::Vector2 kLabelSize{280, 120};
// One source for the line's look: EngineFrame copies these values to its LineRenderer and
// BareFrame passes them to LineMeshBuilder, so both draw the same band.
platform::LineStyle LineStyle() {
  platform::LineStyle style;
  style.startWidth = style.endWidth = 0.15f;
  style.numCornerVertices = 2;
  style.numCapVertices = 4;
  return style;
}
constexpr int kLabelFontSize = 48;

bool HaveDisplay() {
  return std::getenv("DISPLAY") != nullptr;
}

// The frame through the engine: a camera 10 units high (96 pixels a unit), the level background
// filling the screen, the sprites, the line and a canvas of labels.
struct EngineFrame {
  explicit EngineFrame(bool gl)
      : renderer(platform::RendererOptions{!gl, false, kWidth, kHeight, "bench"}) {
    platform::log::SetQuiet(true);
    auto& cam = rt.activeScene().CreateObject("camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<platform::Camera>();
    std::string error;
    auto& bgObject = rt.activeScene().CreateObject("background");
    auto& bg = bgObject.AddComponent<platform::SpriteRenderer>();
    bg.sprite = platform::Sprite::FromSvg(ReadFile(kBackground), "background", error);
    bg.sortingOrder = -10;
    // Scales the sprite to the camera's full height of 10 units, and its width by the same factor.
    // A sprite 20 units high would get 0.5. BareFrame instead stretches its texture to the window,
    // so the pictures agree when the image has the window's proportions.
    const float fill = 10.f / bg.sprite->size().y;
    bgObject.transform().SetLocalScale({fill, fill, 1});
    std::vector<std::shared_ptr<const platform::Sprite>> discs;
    for (const char* fill : kFills)
      discs.push_back(platform::Sprite::FromSvg(DiscSvg(fill), fill, error));
    for (int i = 0; i < kSprites; ++i) {
      auto& go = rt.activeScene().CreateObject("sprite");
      const platform::Vector2 at = SpritePlace(i);
      go.transform().SetPosition({at.x, at.y, 0});
      go.transform().SetRotation(SpriteDegrees(i));
      auto& r = go.AddComponent<platform::SpriteRenderer>();
      // The four disc sprites are shared in turn, 50 objects to each, in the same cycle as in
      // BareFrame.
      r.sprite = discs[i % 4];
    }
    auto& lineObject = rt.activeScene().CreateObject("line");
    line = &lineObject.AddComponent<platform::LineRenderer>();
    // The count is set first so that the indexed writes below have places to go to.
    line->SetPositionCount(kLinePoints);
    for (int i = 0; i < kLinePoints; ++i) {
      const platform::Vector2 p = LinePoint(i);
      line->SetPosition(i, {p.x, p.y, 0});
    }
    const platform::LineStyle style = LineStyle();
    line->startWidth = style.startWidth;
    line->endWidth = style.endWidth;
    line->numCornerVertices = style.numCornerVertices;
    line->numCapVertices = style.numCapVertices;
    auto& canvasObject = rt.activeScene().CreateObject("canvas");
    canvasObject.AddComponent<platform::RectTransform>();
    canvasObject.AddComponent<platform::Canvas>();
    for (int i = 0; i < kLabels; ++i) {
      auto& go = rt.activeScene().CreateObject("label", &canvasObject.transform());
      auto& rect = go.AddComponent<platform::RectTransform>();
      // Anchors and pivot are all at the top centre, so anchoredPosition is the distance between
      // the canvas's top centre and the label's, which is what LabelOffset returns.
      rect.anchorMin = rect.anchorMax = {0.5f, 1.f};
      rect.pivot = {0.5f, 1.f};
      rect.anchoredPosition = LabelOffset(i);
      rect.sizeDelta = kLabelSize;
      auto& label = go.AddComponent<platform::Label>();
      label.text = LabelText(i);
      label.fontSize = kLabelFontSize;
    }
    rt.AddSystem(renderer);
    for (int i = 0; i < 8; ++i) rt.Frame(1.0 / 60);  // every texture made and steady
  }
  // Takes the renderer out of the runtime while both still exist. The members are then destroyed
  // in reverse order, textCache and renderer before rt.
  ~EngineFrame() { rt.RemoveSystem(renderer); }

  platform::Runtime rt;
  platform::Renderer renderer;
  // Must stay declared after renderer, which it is constructed from.
  platform::TextTextureCache textCache{renderer};
  platform::LineRenderer* line = nullptr;
};

// The same picture with plain SDL: its own window, renderer and textures.
struct BareFrame {
  // Any failure of SDL's video setup returns early and leaves sdl null, so callers check sdl
  // before they draw. The hints come before the calls that read them: the video driver is chosen
  // in SDL_InitSubSystem.
  explicit BareFrame(bool gl) {
    if (!gl) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
    window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                              kHeight, 0);
    if (!window) return;
    // Keeps SDL from putting an accelerated texture behind the window surface, which would bring
    // the GPU into the software figures.
    if (!gl) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Vertical sync isn't requested, as waiting for the display would hide the cost of drawing.
    sdl = SDL_CreateRenderer(window, -1, gl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE);
    if (!sdl) return;
    // World to screen: 96 pixels a unit, the origin at the centre, y down.
    const float ppu = kHeight / 10.f;
    const auto toScreen = [ppu](platform::Vector2 p) {
      // The point {1, 1} lands at x = 270 + 96 = 366 and y = 480 - 96 = 384.
      return SDL_FPoint{kWidth / 2.f + p.x * ppu, kHeight / 2.f - p.y * ppu};
    };
    background = Texture(ReadFile(kBackground), kWidth, kHeight);
    // A texture made from a surface with alpha blends by default. The background is opaque and
    // covers everything, so a plain copy gives the same picture for less work.
    SDL_SetTextureBlendMode(background, SDL_BLENDMODE_NONE);
    // At 100 image pixels to a world unit the disc is 0.64 units wide, or 61.44 screen pixels,
    // rounded to 61. Rasterising at that size means the copies are turned but not scaled.
    const int disc = static_cast<int>(std::lround(kDiscPixels / 100.f * ppu));
    for (const char* fill : kFills) {
      discs.push_back(Texture(DiscSvg(fill), disc, disc));
      // Turned copies sample between texels, where nearest sampling would leave jagged edges.
      SDL_SetTextureScaleMode(discs.back(), SDL_ScaleModeLinear);
    }
    for (int i = 0; i < kSprites; ++i) {
      const SDL_FPoint c = toScreen(SpritePlace(i));
      const float side = static_cast<float>(disc);
      copies.push_back({discs[i % 4],
                        {c.x - side / 2, c.y - side / 2, side, side},
                        -static_cast<double>(SpriteDegrees(i))});
    }
    // The line's triangles, worked out once (the same band the engine draws).
    std::vector<platform::Vector3> points;
    for (int i = 0; i < kLinePoints; ++i) {
      const platform::Vector2 p = LinePoint(i);
      points.push_back({p.x, p.y, 0});
    }
    platform::Mesh mesh;
    platform::LineMeshBuilder::Build(points, LineStyle(), mesh);
    lineIndices = mesh.triangles;
    for (const platform::Vector3& v : mesh.vertices) {
      const SDL_FPoint p = toScreen(v.xy());
      // White with an empty texture coordinate, since Draw passes no texture for the line and the
      // vertex colours alone decide its look.
      lineVertices.push_back({p, {255, 255, 255, 255}, {0, 0}});
    }
    if (TTF_WasInit() == 0) TTF_Init();
    // Half the canvas font size, 24, because the window is half the reference canvas. The text is
    // then rendered at its final size and copied without scaling.
    TTF_Font* font = TTF_OpenFont(kFontFile, kLabelFontSize / 2);
    for (int i = 0; font && i < kLabels; ++i) {
      SDL_Surface* surface =
          TTF_RenderUTF8_Blended(font, LabelText(i).c_str(), SDL_Color{255, 255, 255, 255});
      if (!surface) continue;
      const platform::Vector2 at = LabelOffset(i) * 0.5f;
      // The offset is already halved, and a quarter of the full label width is half of the width
      // on screen, so x is the label's left edge. Label 0 has at = {-150, -40}, which gives x =
      // 270 - 150 - 70 = 50 and y = 40.
      texts.push_back({SDL_CreateTextureFromSurface(sdl, surface),
                       {static_cast<int>(kWidth / 2.f + at.x - kLabelSize.x / 4),
                        -static_cast<int>(at.y), surface->w, surface->h}});
      // The texture has its own copy of the pixels, so the surface can go at once.
      SDL_FreeSurface(surface);
    }
    if (font) TTF_CloseFont(font);
  }
  // Textures go before the renderer that made them, and the renderer before its window. The checks
  // cover a constructor that returned early. The entries in copies merely borrow the disc
  // textures, so these are destroyed through discs alone.
  ~BareFrame() {
    for (SDL_Texture* t : discs) SDL_DestroyTexture(t);
    for (const auto& text : texts) SDL_DestroyTexture(text.first);
    if (background) SDL_DestroyTexture(background);
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Rasterises the SVG at exactly w x h and returns a texture the caller must destroy, or null if
  // the image can't be loaded. It needs sdl, so the constructor calls it after the renderer is
  // made.
  SDL_Texture* Texture(const std::string& svg, int w, int h) const {
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, w, h);
    // IMG_LoadSizedSVG_RW leaves the stream open. The stream reads straight from svg's memory,
    // which has to last until this point.
    SDL_RWclose(rw);
    if (!surface) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(sdl, surface);
    SDL_FreeSurface(surface);
    return t;
  }

  // Paints from back to front: background, discs, line, labels. No clear is needed because the
  // background fills the whole target. Presenting is left to the caller, so WriteShots can read
  // the pixels back first.
  void Draw() const {
    SDL_RenderCopy(sdl, background, nullptr, nullptr);
    for (const Copy& c : copies) {
      // A null centre turns the copy about the middle of its rectangle, which the constructor
      // placed around the sprite's position.
      SDL_RenderCopyExF(sdl, c.texture, nullptr, &c.rect, c.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderGeometry(sdl, nullptr, lineVertices.data(), static_cast<int>(lineVertices.size()),
                       lineIndices.data(), static_cast<int>(lineIndices.size()));
    for (const auto& [texture, rect] : texts) SDL_RenderCopy(sdl, texture, nullptr, &rect);
  }

  struct Copy {
    SDL_Texture* texture;
    SDL_FRect rect;
    double angle;
  };
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  SDL_Texture* background = nullptr;
  std::vector<SDL_Texture*> discs;
  std::vector<Copy> copies;
  std::vector<SDL_Vertex> lineVertices;
  std::vector<int> lineIndices;
  std::vector<std::pair<SDL_Texture*, SDL_Rect>> texts;
};

void BM_EngineFrame(benchmark::State& state, bool gl) {
  if (gl && !HaveDisplay()) {
    state.SkipWithError("no display for the GL renderer");
    return;
  }
  EngineFrame f(gl);
  // Times Render alone. The scene was built and its textures warmed up in the constructor, and
  // rt.Frame isn't part of the loop.
  for (auto _ : state) f.renderer.Render();
  // Counts drawn things: 1 background, 200 sprites, 1 line and 30 labels make 232 items a frame,
  // the same sum as in BM_BareSdlFrame.
  state.SetItemsProcessed(state.iterations() * (1 + kSprites + 1 + kLabels));
}

void BM_BareSdlFrame(benchmark::State& state, bool gl) {
  if (gl && !HaveDisplay()) {
    state.SkipWithError("no display for the GL renderer");
    return;
  }
  BareFrame f(gl);
  if (!f.sdl) {
    state.SkipWithError("no SDL renderer");
    return;
  }
  for (auto _ : state) {
    f.Draw();
    // Presenting is timed here as well, since the engine's Render also presents.
    SDL_RenderPresent(f.sdl);
  }
  state.SetItemsProcessed(state.iterations() * (1 + kSprites + 1 + kLabels));
}

BENCHMARK_CAPTURE(BM_EngineFrame, software, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_BareSdlFrame, software, false)->Unit(benchmark::kMicrosecond);
// The GL pair is measured by wall clock, because work done by the GPU or in driver threads doesn't
// show in this thread's CPU time.
BENCHMARK_CAPTURE(BM_EngineFrame, gl, true)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_BareSdlFrame, gl, true)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_BakeLine(benchmark::State& state) {
  // The frame is built just to get a line set up as in the picture; the loop times its bake alone,
  // into one mesh that is reused.
  EngineFrame f(false);
  platform::Mesh mesh;
  for (auto _ : state) {
    f.line->BakeMesh(mesh, true);
    benchmark::DoNotOptimize(mesh.triangles.data());
  }
  state.SetItemsProcessed(state.iterations() * kLinePoints);
}
BENCHMARK(BM_BakeLine)->Unit(benchmark::kMicrosecond);

// Both pictures of the software pair, for a look.
int WriteShots(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  {
    // The inner scope closes the engine's renderer before BareFrame starts SDL video for itself.
    EngineFrame f(false);
    f.renderer.SaveScreenshot(dir / "engine.png");
  }
  BareFrame f(false);
  if (!f.sdl) return 1;
  f.Draw();
  std::vector<uint8_t> bytes(std::size_t{kWidth} * kHeight * 4);
  // Read before any present, after which the back buffer's content is no longer defined. RGBA32
  // means the byte order R, G, B, A on every machine, and a row takes 540 * 4 = 2160 bytes.
  SDL_RenderReadPixels(f.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, bytes.data(), kWidth * 4);
  return platform::PixelImage(kWidth, kHeight, std::move(bytes)).SavePng(dir / "bare.png") ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  // A main of its own, instead of BENCHMARK_MAIN, lets --shots be handled before the benchmark
  // library parses the arguments. It needs exactly one directory after it, and the result of
  // WriteShots becomes the exit code.
  if (argc == 3 && std::strcmp(argv[1], "--shots") == 0) return WriteShots(argv[2]);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
