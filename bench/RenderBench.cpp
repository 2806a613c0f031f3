// One frame of drawing, offscreen with the software renderer: 200 sprites, one 200-point line and
// 30 labels through the engine's Renderer, beside bare SDL drawing the same textures and triangles,
// so the layer's own overhead reads as the ratio of the two.
#include <SDL.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextTextureCache.h"

namespace {

constexpr int kSprites = 200;
constexpr int kLinePoints = 200;
constexpr int kLabels = 30;
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::string LabelText(int i) {
  return "Level " + std::to_string(i + 1);
}

std::shared_ptr<const platform::Sprite> Disc(const std::string& fill) {
  std::string error;
  return platform::Sprite::FromSvg(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\"><circle cx=\"32\" "
      "cy=\"32\" r=\"30\" fill=\"" +
          fill + "\" stroke=\"#222\" stroke-width=\"3\"/></svg>",
      fill, error);
}

// The scene both benchmarks draw.
struct Frame {
  Frame() {
    platform::log::SetQuiet(true);
    auto& cam = rt.activeScene().CreateObject("camera");
    cam.transform().SetPosition({0, 0, -10});
    cam.AddComponent<platform::Camera>();
    const std::shared_ptr<const platform::Sprite> sprites[] = {Disc("#e33"), Disc("#3e3"),
                                                               Disc("#33e"), Disc("#ee3")};
    for (int i = 0; i < kSprites; ++i) {
      auto& go = rt.activeScene().CreateObject("sprite");
      const float a = static_cast<float>(i);
      go.transform().SetPosition({2.5f * std::sin(a * 0.7f), 4.5f * std::cos(a * 0.31f), 0});
      go.transform().SetRotation(a * 13);
      auto& r = go.AddComponent<platform::SpriteRenderer>();
      r.sprite = sprites[i % 4];
      r.sortingOrder = i % 3;
      renderers.push_back(&r);
    }
    auto& lineObject = rt.activeScene().CreateObject("line");
    line = &lineObject.AddComponent<platform::LineRenderer>();
    for (int i = 0; i < kLinePoints; ++i) {
      const float t = static_cast<float>(i) / kLinePoints;
      line->SetPositionCount(i + 1);
      line->SetPosition(i, {-2.5f + 5 * t, 2 * std::sin(t * 25), 0});
    }
    line->startWidth = line->endWidth = 0.15f;
    line->numCornerVertices = 2;
    line->numCapVertices = 4;
    auto& canvasObject = rt.activeScene().CreateObject("canvas");
    canvasObject.AddComponent<platform::RectTransform>();
    canvasObject.AddComponent<platform::Canvas>();
    for (int i = 0; i < kLabels; ++i) {
      auto& go = rt.activeScene().CreateObject("label", &canvasObject.transform());
      auto& rect = go.AddComponent<platform::RectTransform>();
      rect.anchorMin = rect.anchorMax = {0.5f, 1.f};
      rect.anchoredPosition = {static_cast<float>((i % 3) * 300 - 300),
                               static_cast<float>(-80 - (i / 3) * 170)};
      rect.sizeDelta = {280, 120};
      auto& label = go.AddComponent<platform::Label>();
      label.text = LabelText(i);
      label.fontSize = 48;
    }
    rt.AddSystem(renderer);
    rt.Frame(1.0 / 60);  // makes the textures
  }
  ~Frame() { rt.RemoveSystem(renderer); }

  platform::Runtime rt;
  platform::Renderer renderer{platform::RendererOptions{true, false, 540, 960, "bench"}};
  platform::TextTextureCache textCache{renderer};
  std::vector<platform::SpriteRenderer*> renderers;
  platform::LineRenderer* line = nullptr;
};

void BM_RendererFrame(benchmark::State& state) {
  Frame f;
  for (auto _ : state) f.renderer.Render();
  state.SetItemsProcessed(state.iterations() * (kSprites + 1 + kLabels));
}
BENCHMARK(BM_RendererFrame)->Unit(benchmark::kMicrosecond);

void BM_BareSdlFrame(benchmark::State& state) {
  Frame f;
  SDL_Renderer* sdl = f.renderer.sdl();
  const platform::Camera* cam = platform::Camera::main();
  // Everything the engine works out per frame, worked out once: texture, place and angle of
  // each sprite, and the line's triangles in screen pixels.
  struct Copy {
    SDL_Texture* texture;
    SDL_FRect rect;
    double angle;
  };
  std::vector<Copy> copies;
  for (platform::SpriteRenderer* r : f.renderers) {
    const platform::Vector3 at = cam->WorldToScreenPoint(r->transform().position());
    const float px = r->sprite->size().x * cam->pixelsPerUnit();
    SDL_Texture* texture = f.renderer.SpriteTexture(*r->sprite, static_cast<int>(std::ceil(px)),
                                                    static_cast<int>(std::ceil(px)));
    copies.push_back({texture,
                      {at.x - px / 2, 960 - at.y - px / 2, px, px},
                      -static_cast<double>(r->transform().rotation())});
  }
  platform::Mesh mesh;
  f.line->BakeMesh(mesh, true);
  std::vector<SDL_Vertex> vertices;
  for (const platform::Vector3& v : mesh.vertices) {
    const platform::Vector3 s = cam->WorldToScreenPoint(v);
    vertices.push_back({{s.x, 960 - s.y}, {255, 255, 255, 255}, {0, 0}});
  }
  // The labels as ready-made text textures at the canvas's scale (540 of 1080 reference pixels).
  if (TTF_WasInit() == 0) TTF_Init();
  TTF_Font* font = TTF_OpenFont(kFontFile, 24);
  std::vector<std::pair<SDL_Texture*, SDL_FRect>> texts;
  for (int i = 0; font && i < kLabels; ++i) {
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended(font, LabelText(i).c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) continue;
    const float x = 270.f + static_cast<float>((i % 3) * 150 - 150) - surface->w / 2.f;
    const float y = 40.f + static_cast<float>((i / 3) * 85);
    texts.push_back({SDL_CreateTextureFromSurface(sdl, surface),
                     {x, y, static_cast<float>(surface->w), static_cast<float>(surface->h)}});
    SDL_FreeSurface(surface);
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(sdl, 48, 77, 120, 255);
    SDL_RenderClear(sdl);
    for (const Copy& c : copies) {
      SDL_RenderCopyExF(sdl, c.texture, nullptr, &c.rect, c.angle, nullptr, SDL_FLIP_NONE);
    }
    SDL_RenderGeometry(sdl, nullptr, vertices.data(), static_cast<int>(vertices.size()),
                       mesh.triangles.data(), static_cast<int>(mesh.triangles.size()));
    for (const auto& [texture, rect] : texts) SDL_RenderCopyF(sdl, texture, nullptr, &rect);
    SDL_RenderPresent(sdl);
  }
  for (const auto& text : texts) SDL_DestroyTexture(text.first);
  if (font) TTF_CloseFont(font);
  state.SetItemsProcessed(state.iterations() * (kSprites + 1 + kLabels));
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMicrosecond);

void BM_BakeLine(benchmark::State& state) {
  Frame f;
  platform::Mesh mesh;
  for (auto _ : state) {
    f.line->BakeMesh(mesh, true);
    benchmark::DoNotOptimize(mesh.triangles.data());
  }
  state.SetItemsProcessed(state.iterations() * kLinePoints);
}
BENCHMARK(BM_BakeLine)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
