#include "platform/render/Renderer.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HorizontalLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "tests/platform/render/RenderTestScene.h"

using platform::Vector2;

namespace {

// What a run leaves behind for the game to read, and its picture.
struct Outcome {
  std::size_t texturesBeforeCapture = 0;
  Vector2 secondCell;  // placed by the layout row
  Vector2 screen;
  platform::PixelImage picture;
};

// Thirty frames of a small scene (a turning sprite, a growing line, an interface row whose first
// cell widens at frame 20), then a capture; with a renderer that draws every frame or only
// the capture.
Outcome Play(bool drawOnlyOnCapture) {
  platform::Runtime rt;
  platform::RendererOptions options{true, false, 540, 960, "frames"};
  options.drawOnlyOnCapture = drawOnlyOnCapture;
  platform::Renderer renderer(options);
  EXPECT_TRUE(renderer.ok());
  rt.AddSystem(renderer);
  platform::Scene& scene = rt.activeScene();

  platform::GameObject& cameraObject = scene.CreateObject("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0, 0, -10});
  cameraObject.AddComponent<platform::Camera>().backgroundColor = {0.2f, 0.3f, 0.4f, 1};
  platform::GameObject& spriteObject = scene.CreateObject("sprite");
  spriteObject.AddComponent<platform::SpriteRenderer>().sprite = rendertest::HalfAndHalf();
  auto& line = scene.CreateObject("line").AddComponent<platform::LineRenderer>();
  line.startWidth = line.endWidth = 0.2f;

  platform::GameObject& canvasObject = scene.CreateObject("Canvas");
  canvasObject.AddComponent<platform::RectTransform>();
  canvasObject.AddComponent<platform::Canvas>();
  platform::GameObject& row = scene.CreateObject("row", &canvasObject.transform());
  row.AddComponent<platform::RectTransform>().sizeDelta = {1000, 200};
  row.AddComponent<platform::HorizontalLayout>().spacing = 20;
  platform::RectTransform* cells[2] = {};
  for (int i = 0; i < 2; ++i) {
    platform::GameObject& cell = scene.CreateObject("cell", &row.transform());
    cells[i] = &cell.AddComponent<platform::RectTransform>();
    cells[i]->sizeDelta = {200, 200};
    cell.AddComponent<platform::Image>().color = {1, 0.5f, 0, 1};
  }
  auto& label = cells[1]->gameObject().AddComponent<platform::Label>();
  label.text = "Level 7";

  for (int frame = 0; frame < 30; ++frame) {
    spriteObject.transform().SetPosition({0.1f * static_cast<float>(frame), -2, 0});
    spriteObject.transform().SetRotation(12.f * static_cast<float>(frame));
    line.SetPositionCount(frame + 1);
    line.SetPosition(frame, {-3 + 0.2f * static_cast<float>(frame), 0.05f * frame * frame, 0});
    if (frame == 20) cells[0]->sizeDelta = {350, 200};
    rt.Frame(1.0 / 60);
  }
  // A resized window: the game sees the new size at the frame's end, drawn or not.
  SDL_SetWindowSize(renderer.window(), 360, 640);
  rt.Frame(1.0 / 60);

  Outcome out;
  out.texturesBeforeCapture = renderer.textures().size();
  out.secondCell = cells[1]->anchoredPosition;
  out.screen = {static_cast<float>(platform::Screen::width()),
                static_cast<float>(platform::Screen::height())};
  out.picture = renderer.Capture();
  rt.DestroyAllObjects();
  rt.RemoveSystem(renderer);
  return out;
}

TEST(Renderer, DrawingOnlyOnCaptureDrawsNothingElseAndLeavesTheSameGameAndPicture) {
  const Outcome drawn = Play(false);
  const Outcome skipped = Play(true);
  EXPECT_GT(drawn.texturesBeforeCapture, 0u);
  EXPECT_EQ(skipped.texturesBeforeCapture, 0u) << "a frame was drawn before the capture";
  // The row placed its second cell after the widened first one (reference units).
  EXPECT_FLOAT_EQ(drawn.secondCell.x, 350 + 20 + 100);
  EXPECT_FLOAT_EQ(skipped.secondCell.x, drawn.secondCell.x);
  EXPECT_FLOAT_EQ(skipped.secondCell.y, drawn.secondCell.y);
  EXPECT_EQ(skipped.screen, drawn.screen);
  EXPECT_EQ(skipped.screen, (Vector2{360, 640}));
  ASSERT_EQ(skipped.picture.width(), drawn.picture.width());
  ASSERT_EQ(skipped.picture.height(), drawn.picture.height());
  EXPECT_TRUE(skipped.picture.bytes() == drawn.picture.bytes()) << "the pictures differ";
}

}  // namespace
