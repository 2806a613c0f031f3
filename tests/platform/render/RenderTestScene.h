#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/PixelImage.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace rendertest {

// A plain SVG picture of one colour, `px` pixels square (so px / 100 world units).
inline std::shared_ptr<const platform::Sprite> Square(const std::string& fill, int px = 100) {
  std::string error;
  const std::string n = std::to_string(px);
  auto s = platform::Sprite::FromSvg("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + n +
                                         "\" height=\"" + n + "\"><rect width=\"" + n +
                                         "\" height=\"" + n + "\" fill=\"" + fill + "\"/></svg>",
                                     fill, error);
  EXPECT_TRUE(s) << error;
  return s;
}

// Left half red, right half green, 200 x 100 px.
inline std::shared_ptr<const platform::Sprite> HalfAndHalf() {
  std::string error;
  auto s = platform::Sprite::FromSvg(
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"100\">"
      "<rect width=\"100\" height=\"100\" fill=\"#ff0000\"/>"
      "<rect x=\"100\" width=\"100\" height=\"100\" fill=\"#00ff00\"/></svg>",
      "halves", error);
  EXPECT_TRUE(s) << error;
  return s;
}

// A headless, software-drawn 540 x 960 screen with a camera at the origin looking at 10 world
// units of height: 96 px per unit, world (0, 0) at pixel (270, 480).
class RenderScene : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(renderer.ok());
    cameraObject = &rt.activeScene().CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition({0, 0, -10});
    camera = &cameraObject->AddComponent<platform::Camera>();
    camera->backgroundColor = {0, 0, 0, 1};
    rt.AddSystem(renderer);
  }
  void TearDown() override { rt.RemoveSystem(renderer); }

  platform::SpriteRenderer& AddSprite(std::shared_ptr<const platform::Sprite> sprite,
                                      platform::Vector3 at, int order = 0) {
    platform::GameObject& go = rt.activeScene().CreateObject("sprite");
    go.transform().SetPosition(at);
    auto& r = go.AddComponent<platform::SpriteRenderer>();
    r.sprite = std::move(sprite);
    r.sortingOrder = order;
    return r;
  }

  // The pixel at a world point of the last picture.
  platform::PixelImage::Rgba At(float x, float y) const {
    const platform::Vector3 s = camera->WorldToScreenPoint({x, y, 0});
    return image.At(static_cast<int>(s.x), static_cast<int>(s.y));
  }
  void Draw() { image = renderer.Capture(); }

  platform::Runtime rt;
  platform::Renderer renderer{platform::RendererOptions{true, false, 540, 960, "test"}};
  platform::GameObject* cameraObject = nullptr;
  platform::Camera* camera = nullptr;
  platform::PixelImage image;
};

}  // namespace rendertest
