#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/HorizontalLayout.h"
#include "tests/platform/render/UiTestScene.h"

using platform::HorizontalLayout;
using platform::RectTransform;
using platform::UIAlignment;
using platform::UIRect;
using platform::Vector2;
using uitest::UiScene;

namespace {

void ExpectRect(const UIRect& actual, const UIRect& expected) {
  EXPECT_FLOAT_EQ(actual.x, expected.x);
  EXPECT_FLOAT_EQ(actual.y, expected.y);
  EXPECT_FLOAT_EQ(actual.width, expected.width);
  EXPECT_FLOAT_EQ(actual.height, expected.height);
}

struct CanvasCase {
  Vector2 screen;
  float match;
  float scale;
  Vector2 size;
};

TEST(UiCanvas, ScalesReferenceUnitsToTheScreenByWidthHeightOrABlend) {
  const std::vector<CanvasCase> cases = {
      {{1080, 1920}, 0, 1, {1080, 1920}},
      {{540, 960}, 0, 0.5f, {1080, 1920}},
      {{1080, 2400}, 0, 1, {1080, 2400}},        // a taller phone keeps the width
      {{1080, 1080}, 1, 0.5625f, {1920, 1920}},  // matching height on a square window
      {{2160, 1920}, 0.5f, 1.41421356f, {1527.3506f, 1357.6450f}},
  };
  for (const CanvasCase& c : cases) {
    UiScene s(c.screen);
    s.canvas->matchWidthOrHeight = c.match;
    SCOPED_TRACE(c.screen.x);
    EXPECT_FLOAT_EQ(s.canvas->scaleFactor(), c.scale);
    EXPECT_NEAR(s.canvas->size().x, c.size.x, 1e-2);
    EXPECT_NEAR(s.canvas->size().y, c.size.y, 1e-2);
    // The canvas object's own rectangle is that size and covers the screen exactly.
    auto* own = s.canvasObject->GetComponent<RectTransform>();
    EXPECT_NEAR(own->size().x, c.size.x, 1e-2);
    ExpectRect(own->screenRect(), {0, 0, c.screen.x, c.screen.y});
  }
}

struct PlaceCase {
  const char* what;
  UiScene::Placement p;
  UIRect screen;  // on a 540 x 960 screen: half a pixel per reference unit
};

TEST(UiRectTransform, PlacesElementsFromAnchorsPivotPositionAndSize) {
  const std::vector<PlaceCase> cases = {
      {"centred point anchor",
       {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {200, 100}},
       {220, 455, 100, 50}},
      {"stretched with margins",
       {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-100, -200}},
       {25, 50, 490, 860}},
      {"top-left corner, pivot top-left",
       {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {100, 100}},
       {10, 895, 50, 50}},
      {"bottom bar stretched in x",
       {{0, 0}, {1, 0}, {.5f, 0}, {0, 40}, {0, 120}},
       {0, 20, 540, 60}},
      {"pivot at right edge",
       {{1, .5f}, {1, .5f}, {1, .5f}, {-10, 0}, {300, 40}},
       {385, 470, 150, 20}},
  };
  for (const PlaceCase& c : cases) {
    UiScene s;
    SCOPED_TRACE(c.what);
    RectTransform& r = s.Add("E", c.p);
    ExpectRect(r.screenRect(), c.screen);
    EXPECT_FLOAT_EQ(r.rect().x, -r.rect().width * c.p.pivot.x) << "own rect has the pivot at 0";
  }
}

TEST(UiRectTransform, ChildrenFollowTheirParentsRectangleMoveAndScale) {
  UiScene s;
  RectTransform& panel = s.Add("Panel", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {-80, -80}});
  RectTransform& corner =
      s.Add("Corner", {{1, 0}, {1, 0}, {1, 0}, {-10, 10}, {60, 40}}, &panel.gameObject());
  // Panel covers 40..1040 x 40..1880 reference units; the corner sits 10 in from its lower right.
  ExpectRect(corner.screenRect(), {(1040 - 10 - 60) * .5f, (40 + 10) * .5f, 30, 20});

  // Moving and scaling the panel's transform carries the child along, about the panel's pivot.
  panel.transform().SetLocalPosition({100, 0, 0});
  panel.transform().SetLocalScale({2, 2, 1});
  const float pivotX = 270 + 50;  // screen centre plus 100 units
  const float right = pivotX + (500 - 10) * 2 * .5f;
  ExpectRect(corner.screenRect(), {right - 60, 480 + (-920 + 10) * 2 * .5f, 60, 40});
  EXPECT_FLOAT_EQ(corner.screenScale().x, 1);
  // The child's own rectangle does not change with its ancestors' scale.
  EXPECT_FLOAT_EQ(corner.size().x, 60);
}

TEST(UiRectTransform, SetSizeKeepsAnchorsAndAdjustsSizeDelta) {
  UiScene s;
  RectTransform& stretched = s.Add("Bg", {{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}});
  stretched.SetSize({2742, 1920});
  EXPECT_FLOAT_EQ(stretched.size().x, 2742);
  EXPECT_FLOAT_EQ(stretched.size().y, 1920);
  EXPECT_FLOAT_EQ(stretched.sizeDelta.x, 2742 - 1080);
  EXPECT_EQ(stretched.anchorMax, Vector2(1, 1));
  // A taller screen grows the canvas, and the stretched element with it.
  platform::Screen::SetSize(1080, 2400);
  EXPECT_FLOAT_EQ(stretched.size().y, 2400);
}

struct RowCase {
  UIAlignment alignment;
  float firstX;  // reference units from the row's left edge
  float y;       // bottom of the cells from the row's bottom edge
};

TEST(UiHorizontalLayout, PlacesActiveChildrenLeftToRightInsideThePadding) {
  const std::vector<RowCase> cases = {
      {UIAlignment::UpperLeft, 10, 200 - 5 - 80},
      {UIAlignment::MiddleCenter, 10 + (780 - 300) * .5f, 15 + (180 - 80) * .5f},
      {UIAlignment::LowerRight, 10 + 780 - 300, 15},
  };
  for (const RowCase& c : cases) {
    UiScene s({1080, 1920});
    SCOPED_TRACE(static_cast<int>(c.alignment));
    RectTransform& row = s.Add("Row", {{.5f, .5f}, {.5f, .5f}, {0, 0}, {0, 0}, {800, 200}});
    auto& layout = row.gameObject().AddComponent<HorizontalLayout>();
    layout.spacing = 20;
    layout.padding = {10, 10, 5, 15};
    layout.childAlignment = c.alignment;
    // Children with other anchors and pivots keep their sizes; the inactive one takes no room.
    RectTransform& a =
        s.Add("A", {{0, 0}, {1, 1}, {.5f, .5f}, {}, {-700, -120}}, &row.gameObject());
    RectTransform& hidden = s.Add("Hidden", {}, &row.gameObject());
    hidden.gameObject().SetActive(false);
    RectTransform& b =
        s.Add("B", {{.2f, .2f}, {.2f, .2f}, {1, 0}, {}, {180, 80}}, &row.gameObject());
    s.canvas->UpdateLayout();
    // The row's lower-left corner is the screen centre.
    ExpectRect(a.screenRect(), {540 + c.firstX, 960 + c.y, 100, 80});
    ExpectRect(b.screenRect(), {540 + c.firstX + 120, 960 + c.y, 180, 80});
  }
}

}  // namespace
