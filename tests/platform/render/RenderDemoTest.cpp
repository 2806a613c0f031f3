#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/Random.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderTypes.h"
#include "tests/platform/render/RenderTestScene.h"

namespace {

using Rgba = platform::PixelImage::Rgba;

// The game's own pictures on one screen: ground, a capybara, a bee wing, a drawn line and a
// splash. The picture is left in the test temp folder (render_demo.png) for a look by eye.
class RenderDemoTest : public rendertest::RenderScene {
 protected:
  std::shared_ptr<const platform::Sprite> Load(const std::string& path) {
    std::string error;
    auto s = platform::Assets::Load<platform::Sprite>(path, error);
    EXPECT_NE(s, nullptr) << error;
    return s;
  }
};

TEST_F(RenderDemoTest, GameArtLineAndSplashDrawFromAssets) {
  platform::RegisterRenderTypes();
  const auto oldRoot = platform::Assets::Root();
  platform::Assets::SetRoot(INKSHIELD_ASSETS_DIR);
  camera->backgroundColor = {0.55f, 0.8f, 0.95f, 1};
  AddSprite(Load("sprites/level/ground.svg"), {0, -3.9f, 0});
  auto& body = AddSprite(Load("sprites/capybara/Capybara/body.svg"), {0, -2.5f, 0}, 1);
  body.flipX = true;
  auto& wing = AddSprite(Load("sprites/bee/wing_0.svg"), {1.5f, 2, 0}, 2);
  wing.transform().SetLocalScale({2, 2, 1});

  platform::GameObject& lineObject = rt.activeScene().CreateObject("DrawingLine");
  auto& line = lineObject.AddComponent<platform::LineRenderer>();
  line.SetPositions({{-2, 0}, {-1, 0.6f}, {0, 0.2f}, {1, 0.8f}, {2, 0.3f}});
  line.startWidth = line.endWidth = 0.15f;
  line.numCornerVertices = 4;
  line.numCapVertices = 4;
  line.colorGradient = platform::Gradient({0.1f, 0.1f, 0.1f, 1}, {0.3f, 0.1f, 0.5f, 1});
  line.sortingOrder = 3;

  platform::GameObject& splashObject = rt.activeScene().CreateObject("splash");
  splashObject.transform().SetPosition({-1.5f, 3, 0});
  auto& splash = splashObject.AddComponent<platform::ParticleSystem>();
  splash.startColor = {0.4f, 0.9f, 0.2f, 1};
  platform::Random::Seed(3);
  splash.Play();
  for (int i = 0; i < 6; ++i) rt.Frame(1.0 / 60);

  Draw();
  const auto file = std::filesystem::path(::testing::TempDir()) / "render_demo.png";
  EXPECT_TRUE(image.SavePng(file));
  const Rgba sky = At(-2.5f, 4.5f);
  EXPECT_EQ(sky, (Rgba{140, 204, 242, 255}));
  // The line's first point, and the middle of the body and the ground differ from the sky.
  const Rgba ink = At(-2, 0);
  EXPECT_LT(ink.r, 40);
  EXPECT_NE(At(0, -2.5f), sky);
  EXPECT_NE(At(2, -3.9f), sky);
  EXPECT_NE(At(1.5f, 2), sky);
  platform::Assets::SetRoot(oldRoot);
}

}  // namespace
