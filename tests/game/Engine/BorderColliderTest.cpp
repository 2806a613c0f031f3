#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Engine/BorderCollider.h"
#include "game/Engine/WaterBottom.h"
#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/game/Engine/HazardRig.h"

using ::testing::ElementsAre;

namespace leveltest {
namespace {

class BorderColliderTest : public HazardRig {
 protected:
  void SetUp() override {
    HazardRig::SetUp();
    platform::GameObject& camera = rt.activeScene().CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 0, -10});
    camera.AddComponent<platform::Camera>().orthographicSize = 10;
  }
  void TearDown() override {
    platform::Screen::SetSize(540, 960);
    HazardRig::TearDown();
  }
  Engine::BorderCollider& MakeBorders(const char* layer = "Default") {
    borders = &rt.activeScene().CreateObject("Borders");
    // Inactive while its layer is set, as a scene load sets every field before any callback.
    borders->SetActive(false);
    Engine::BorderCollider& b = borders->AddComponent<Engine::BorderCollider>();
    b.layerMask = layer;
    borders->SetActive(true);
    return b;
  }
  // The live walls under the border object, in child order.
  std::vector<platform::GameObject*> Walls() const {
    std::vector<platform::GameObject*> out;
    for (platform::Transform* child : borders->transform().children()) {
      if (!child->gameObject().isDestroyed()) out.push_back(&child->gameObject());
    }
    return out;
  }
  static platform::BoxCollider& Box(platform::GameObject* wall) {
    return *wall->GetComponent<platform::BoxCollider>();
  }

  platform::GameObject* borders = nullptr;
};

struct ScreenCase {
  const char* name;
  int width, height;
  float halfWidth;  // of the camera's view in world units; the half height is 10
};

class BorderScreens : public BorderColliderTest,
                      public ::testing::WithParamInterface<ScreenCase> {};

// The walls' inner faces lie on the view's edges whatever the window's shape.
TEST_P(BorderScreens, WallsEncloseTheCamerasView) {
  const ScreenCase& c = GetParam();
  platform::Screen::SetSize(c.width, c.height);
  MakeBorders();
  Frames(2);
  const std::vector<platform::GameObject*> walls = Walls();
  ASSERT_EQ(walls.size(), 4u);
  const char* names[] = {"LeftEdge", "RightEdge", "TopEdge", "BottomEdge"};
  const platform::Vector2 centres[] = {
      {-c.halfWidth - 1, 0}, {c.halfWidth + 1, 0}, {0, 11}, {0, -11}};
  const platform::Vector2 sizes[] = {
      {2, 110}, {2, 110}, {c.halfWidth * 11, 2}, {c.halfWidth * 11, 2}};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(names[i]);
    EXPECT_EQ(walls[i]->name(), names[i]);
    EXPECT_NEAR(walls[i]->transform().position().x, centres[i].x, 1e-4);
    EXPECT_NEAR(walls[i]->transform().position().y, centres[i].y, 1e-4);
    EXPECT_NEAR(Box(walls[i]).size.x, sizes[i].x, 1e-3);
    EXPECT_NEAR(Box(walls[i]).size.y, sizes[i].y, 1e-3);
    EXPECT_EQ(Box(walls[i]).isTrigger(), i == 3);
    EXPECT_EQ(walls[i]->GetComponent<Engine::WaterBottom>() != nullptr, i == 3);
    EXPECT_EQ(walls[i]->GetComponent<platform::Rigidbody>()->bodyType(),
              platform::BodyType::Kinematic);
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, BorderScreens,
                         ::testing::Values(ScreenCase{"Tall", 540, 960, 5.625f},
                                           ScreenCase{"Wide", 1280, 720, 17.7777778f}),
                         [](const ::testing::TestParamInfo<ScreenCase>& info) {
                           return std::string(info.param.name);
                         });

// A capybara that falls out of the picture enters the bottom edge and loses the level at once; one
// thrown at a side wall is held in the view.
TEST_F(BorderColliderTest, TheBottomEdgeLosesTheLevelAndTheSidesHoldBodiesIn) {
  MakeBorders();
  Frames(1);
  Characters::Capybara& thrown = MakeCapybara("Thrown", {4, 0, 0});
  thrown.gameObject().GetComponent<platform::Rigidbody>()->gravityScale = 0;
  thrown.gameObject().GetComponent<platform::Rigidbody>()->SetVelocity({20, 0});
  Frames(30);
  EXPECT_LT(thrown.transform().position().x, 5.625f);
  EXPECT_TRUE(panels->calls.empty());
  MakeCapybara("Falling", {0, -8, 0});
  int frames = 0;
  while (panels->calls.empty() && frames < 120) {
    Frames(1);
    ++frames;
  }
  EXPECT_THAT(panels->calls, ElementsAre("ShowGameOverPanel"));
  EXPECT_EQ(losses, 1);
}

// Each enabling builds a new set and removes exactly the walls of the set before at the end of the
// frame; other colliders under the border object, and its own, stay.
TEST_F(BorderColliderTest, RebuildingRemovesOnlyTheWallsItMade) {
  Engine::BorderCollider& b = MakeBorders();
  borders->AddComponent<platform::BoxCollider>();
  platform::GameObject& scenery = Child("Scenery", borders);
  scenery.AddComponent<platform::BoxCollider>();
  Frames(1);
  const std::vector<platform::GameObject*> first = Walls();
  ASSERT_EQ(first.size(), 5u);  // the scenery, then the four walls of the scene start's build
  ASSERT_EQ(first[1]->name(), "LeftEdge");
  platform::Ref<platform::GameObject> oldLeft = first[1];
  borders->SetActive(false);
  borders->SetActive(true);
  EXPECT_EQ(Walls().size(), 5u);  // the old walls go at the end of the frame
  Frames(1);
  ASSERT_EQ(oldLeft.Get(), nullptr);
  std::vector<std::string> names;
  for (platform::GameObject* go : Walls()) names.push_back(go->name());
  EXPECT_THAT(names, ElementsAre("Scenery", "LeftEdge", "RightEdge", "TopEdge", "BottomEdge"));
  EXPECT_NE(borders->GetComponent<platform::BoxCollider>(), nullptr);
  EXPECT_TRUE(b.enabled());
}

struct LayerCase {
  const char* name;
  const char* layerMask;
  int layer;
  bool error;
};

class BorderLayers : public BorderColliderTest, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(BorderLayers, WallsGoOnTheNamedLayerOrOnDefaultWithAnError) {
  const LayerCase& c = GetParam();
  platform::log::Capture log;
  MakeBorders(c.layerMask);
  Frames(1);
  for (platform::GameObject* wall : Walls()) EXPECT_EQ(wall->layer(), c.layer) << wall->name();
  bool errorLogged = false;
  for (const auto& line : log.Lines()) {
    if (line.level == platform::log::Level::Error &&
        line.text.find("names no layer") != std::string::npos) {
      errorLogged = true;
    }
  }
  EXPECT_EQ(errorLogged, c.error);
}

INSTANTIATE_TEST_SUITE_P(Names, BorderLayers,
                         ::testing::Values(LayerCase{"Known", "Water", 3, false},
                                           LayerCase{"Unknown", "Walls", 0, true},
                                           LayerCase{"Empty", "", 0, true}),
                         [](const ::testing::TestParamInfo<LayerCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace leveltest
