/*
 * Feeds touches through an input rig into a small UI scene and checks when a button reports being
 * pressed and when it counts a click. Each test builds its own scene, queues touch events on the
 * rig and runs a frame to have them handled. The scene's overlapping child and cover show which
 * graphic receives the touch.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "tests/platform/render/InputTestRig.h"
#include "tests/platform/render/UiTestScene.h"

using platform::Button;
using platform::GameObject;
using platform::Vector2;

namespace {

class Panel : public platform::Graphic {};

// A button in the middle of a 1080 x 1920 screen (440..640 x 910..1010) with a label-like child
// that pokes out to the right, plus a cover that can be laid over its left half.
struct ButtonScene {
  ButtonScene() {
    GameObject& go =
        ui.Add("Button", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {200, 100}}).gameObject();
    go.AddComponent<Panel>();
    button = &go.AddComponent<Button>();
    // Captures this, so the scene must stay where it was built; a copy or move would leave the
    // listener counting in the old object.
    button->onClick.AddListener([this] { ++clicks; });
    // Anchored at the button's right edge with its own left edge there: x 640..740, y 940..980.
    GameObject& child =
        ui.Add("Caption", {{1, .5f}, {1, .5f}, {0, .5f}, {}, {100, 40}}, &go).gameObject();
    child.AddComponent<Panel>();
    // Its right edge sits at the screen's centre, so it covers x 440..540.
    cover = &ui.Add("Cover", {{.5f, .5f}, {.5f, .5f}, {1, .5f}, {}, {100, 100}}).gameObject();
    cover->AddComponent<Panel>();
    cover->SetActive(false);
  }

  uitest::UiScene ui{{1080, 1920}};
  // Takes the runtime inside ui, so it has to be declared after ui.
  inputtest::InputRig rig{ui.rt};
  Button* button = nullptr;
  GameObject* cover = nullptr;
  int clicks = 0;
};

struct ClickCase {
  std::string what;
  Vector2 press;
  Vector2 release;
  bool covered;
  bool interactable;
  // Expected state after the press has been handled and before the lift.
  bool pressed;
  int clicks;
};

TEST(UiButton, ClicksWhenATouchGoesDownAndUpOverIt) {
  const Vector2 inside{540, 960};
  const Vector2 outside{100, 100};
  const Vector2 onCaption{680, 960};  // over the child, outside the button's own rectangle
  const Vector2 underCover{460, 960};
  const std::vector<ClickCase> cases = {
      {"down and up inside", inside, inside, false, true, true, 1},
      {"slides off before lifting", inside, outside, false, true, true, 0},
      {"slides on from outside", outside, inside, false, true, false, 0},
      {"a child forwards to its button", onCaption, inside, false, true, true, 1},
      {"a picture on top shields it", underCover, underCover, true, true, false, 0},
      {"not interactable", inside, inside, false, false, false, 0},
  };
  for (const ClickCase& c : cases) {
    SCOPED_TRACE(c.what);
    ButtonScene s;
    s.cover->SetActive(c.covered);
    s.button->interactable = c.interactable;
    s.rig.Down(c.press);
    s.rig.Frame();
    EXPECT_EQ(s.button->pressed(), c.pressed);
    EXPECT_EQ(s.clicks, 0) << "a press alone is no click";
    s.rig.Move(c.release);
    s.rig.Frame();
    s.rig.Up(c.release);
    s.rig.Frame();
    EXPECT_EQ(s.clicks, c.clicks);
    EXPECT_FALSE(s.button->pressed());
  }
}

TEST(UiButton, AQuickTapWithinOneFrameStillClicksOnce) {
  ButtonScene s;
  s.rig.Down({540, 960});
  s.rig.Up({540, 960});
  s.rig.Frame();
  // Both events arrived before this frame, yet the button still shows as pressed after it. The
  // lift takes effect on a later frame, so even the quickest tap has a visible press.
  EXPECT_TRUE(s.button->pressed());
  s.rig.Frame();
  s.rig.Frame();
  EXPECT_EQ(s.clicks, 1);
}

TEST(UiButton, DisablingDuringAPressDropsIt) {
  ButtonScene s;
  s.rig.Down({540, 960});
  s.rig.Frame();
  // Off and on again with no frame between. The button is active and under the finger when it
  // lifts, but the earlier press no longer counts.
  s.button->gameObject().SetActive(false);
  s.button->gameObject().SetActive(true);
  s.rig.Up({540, 960});
  s.rig.Frame();
  EXPECT_EQ(s.clicks, 0);
}

}  // namespace
