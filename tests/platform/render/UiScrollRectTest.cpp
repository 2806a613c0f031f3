#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UIDrawList.h"
#include "platform/ui/UIPointerRouter.h"
#include "platform/ui/VerticalLayout.h"
#include "tests/platform/render/InputTestRig.h"
#include "tests/platform/render/UiTestScene.h"

using platform::Button;
using platform::GameObject;
using platform::Image;
using platform::ScrollRect;
using platform::Vector2;

namespace {

// On a 1080 x 1920 screen (one pixel per reference unit): a viewport 600 high (660..1260) whose
// content column holds ten buttons 200 high, 2000 in all, the first at the top.
struct ListScene {
  ListScene() {
    GameObject& viewport =
        ui.Add("Viewport", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {800, 600}}).gameObject();
    viewport.AddComponent<Image>().color.a = 0;
    scroll = &viewport.AddComponent<ScrollRect>();
    content = &ui.Add("Content", {{0, 1}, {1, 1}, {.5f, 1}, {}, {0, 10}}, &viewport);
    column = &content->gameObject().AddComponent<platform::VerticalLayout>();
    column->fitHeight = true;
    scroll->content = content;
    for (int i = 0; i < 10; ++i) {
      GameObject& item =
          ui.Add("Item", {{}, {}, {}, {}, {800, 200}}, &content->gameObject()).gameObject();
      item.AddComponent<Image>();
      Button& b = item.AddComponent<Button>();
      b.onClick.AddListener([this, i] { clicks.push_back(i); });
      buttons.push_back(&b);
    }
    rig.Frame();
  }
  // The screen rectangle of item i as drawn now.
  platform::UIRect ItemRect(int i) const {
    return buttons[static_cast<std::size_t>(i)]
        ->gameObject()
        .GetComponent<platform::RectTransform>()
        ->screenRect();
  }
  void Tap(Vector2 p) {
    rig.Down(p);
    rig.Frame();
    rig.Up(p);
    rig.Frame();
  }
  void Wheel(float notches) {
    platform::PointerEvent e{
        platform::PointerEvent::Kind::Scroll, platform::PointerEvent::kMouse, {}};
    e.scroll = {0, notches};
    rig.input.Inject(e);
    rig.Frame();
  }

  uitest::UiScene ui{{1080, 1920}};
  inputtest::InputRig rig{ui.rt};
  ScrollRect* scroll = nullptr;
  platform::RectTransform* content = nullptr;
  platform::VerticalLayout* column = nullptr;
  std::vector<Button*> buttons;
  std::vector<int> clicks;
};

TEST(UiScrollRect, TheColumnStacksItsItemsFromTheTopAndGrowsToHoldThem) {
  ListScene s;
  s.ui.canvas->UpdateLayout();
  EXPECT_FLOAT_EQ(s.content->size().y, 2000);
  EXPECT_EQ(s.ItemRect(0), (platform::UIRect{140, 1060, 800, 200}));
  EXPECT_EQ(s.ItemRect(1), (platform::UIRect{140, 860, 800, 200}));
  EXPECT_FLOAT_EQ(s.scroll->maxOffset(), 1400);
}

TEST(UiScrollRect, TheWheelOverTheViewScrollsWithinTheContent) {
  ListScene s;
  s.rig.Move({540, 960});
  s.rig.Frame();
  struct Step {
    float notches;
    float offset;
  };
  // Down two notches, back one, up past the start, down past the end.
  for (const Step step : {Step{-2, 240}, Step{1, 120}, Step{5, 0}, Step{-100, 1400}}) {
    s.Wheel(step.notches);
    EXPECT_FLOAT_EQ(s.scroll->offset(), step.offset) << step.notches;
  }
  s.ui.canvas->UpdateLayout();
  EXPECT_FLOAT_EQ(s.ItemRect(9).yMin(), 660) << "the last item sits on the viewport's bottom";
  s.rig.Move({540, 100});  // below the view: the wheel leaves it alone
  s.rig.Frame();
  s.Wheel(3);
  EXPECT_FLOAT_EQ(s.scroll->offset(), 1400);
}

TEST(UiScrollRect, ADragMovesTheContentWithTheFingerAndClicksNothing) {
  ListScene s;
  s.rig.Down({540, 700});  // on item 2 (660..860)
  s.rig.Frame();
  EXPECT_TRUE(s.buttons[2]->pressed());
  s.rig.Move({540, 710});  // within the threshold: still a press
  s.rig.Frame();
  EXPECT_FLOAT_EQ(s.scroll->offset(), 0);
  EXPECT_TRUE(s.buttons[2]->pressed());
  // Past it the content catches up with the finger, so the point it went down on stays under it.
  s.rig.Move({540, 1000});
  s.rig.Frame();
  EXPECT_FALSE(s.buttons[2]->pressed());
  EXPECT_FLOAT_EQ(s.scroll->offset(), 300);
  s.rig.Move({540, 900});
  s.rig.Frame();
  EXPECT_FLOAT_EQ(s.scroll->offset(), 200);
  s.rig.Up({540, 900});
  s.rig.Frame();
  EXPECT_TRUE(s.clicks.empty());
  // A tap after the drag clicks what lies under it now: item 1 has moved up into 1060..1260.
  s.Tap({540, 1100});
  EXPECT_EQ(s.clicks, (std::vector<int>{1}));
}

TEST(UiScrollRect, AFlickReleasedInTheFrameItMovesClicksNothing) {
  ListScene s;
  s.rig.Down({540, 700});
  s.rig.Frame();
  s.rig.Move({540, 760});
  s.rig.Up({540, 760});
  s.rig.Frame();
  EXPECT_TRUE(s.clicks.empty());
  EXPECT_FLOAT_EQ(s.scroll->offset(), 60);
}

TEST(UiScrollRect, ItemsOutsideTheViewAreNeitherTouchedNorDrawn) {
  ListScene s;
  // Item 3 lies at 460..660, just below the viewport: the point hits nothing of the list.
  s.Tap({540, 560});
  EXPECT_TRUE(s.clicks.empty());
  EXPECT_EQ(platform::UIPointerRouter::ButtonAt({540, 560}), nullptr);
  const std::vector<platform::UIDrawItem> items = platform::UIDrawList::Build(*s.ui.canvas);
  // Items 0, 1 and 2 (0..600 of the content) are in view; item 3 only touches its edge.
  std::vector<GameObject*> drawn;
  for (const auto& item : items) drawn.push_back(item.source.Get());
  EXPECT_EQ(drawn,
            (std::vector<GameObject*>{&s.buttons[0]->gameObject(), &s.buttons[1]->gameObject(),
                                      &s.buttons[2]->gameObject()}));
  for (const auto& item : items) {
    ASSERT_TRUE(item.clip.has_value());
    EXPECT_EQ(*item.clip, (platform::UIRect{140, 660, 800, 600}));
  }
}

TEST(UiButton, APressedButtonAndWhatIsOnItAreDrawnInItsPressedColour) {
  uitest::UiScene ui{{1080, 1920}};
  inputtest::InputRig rig{ui.rt};
  GameObject& go = ui.Add("Button", {{}, {}, {}, {540, 960}, {200, 100}}).gameObject();
  go.AddComponent<Image>().color = {1, 0.5f, 1, 1};
  Button& button = go.AddComponent<Button>();
  button.pressedColor = {0.5f, 0.5f, 0.5f, 1};
  ui.Add("Icon", {}, &go).gameObject().AddComponent<Image>();
  auto colours = [&ui] {
    std::vector<platform::Color> out;
    for (const auto& item : platform::UIDrawList::Build(*ui.canvas)) out.push_back(item.color);
    return out;
  };
  EXPECT_EQ(colours(), (std::vector<platform::Color>{{1, 0.5f, 1, 1}, {1, 1, 1, 1}}));
  rig.Down({540, 960});
  rig.Frame();
  EXPECT_EQ(colours(),
            (std::vector<platform::Color>{{0.5f, 0.25f, 0.5f, 1}, {0.5f, 0.5f, 0.5f, 1}}));
  rig.Up({540, 960});
  rig.Frame();
  EXPECT_EQ(colours(), (std::vector<platform::Color>{{1, 0.5f, 1, 1}, {1, 1, 1, 1}}));
}

}  // namespace
