/*
 * Builds the draw list of a small canvas and checks the order of its items, their texts and their
 * positions in screen pixels. A half-filled picture, a caption of two lines and two invisible
 * pictures are enough to show which nodes yield items and how reference units become pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/UIDrawList.h"
#include "tests/platform/render/UiTestScene.h"

using platform::Image;
using platform::Label;
using platform::UIDrawItem;
using platform::UIDrawList;
using platform::Vector2;
using uitest::UiScene;

namespace {

TEST(UiDrawList, DrawsPicturesAndTextRunsInTreeOrderAtScreenPixels) {
  UiScene s;  // 540 x 960: half a pixel per reference unit
  platform::GameObject& panel =
      s.Add("Panel", {{.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {}, {400, 300}}).gameObject();
  Image& back = panel.AddComponent<Image>();
  back.color = {0, 0, 1, 1};
  back.fillMethod = platform::ImageFillMethod::Horizontal;
  back.fillAmount = 0.5f;
  platform::GameObject& caption =
      s.Add("Caption", {{0, 1}, {0, 1}, {0, 1}, {20, -10}, {300, 200}}, &panel).gameObject();
  Label& label = caption.AddComponent<Label>();
  label.text = "ab\n<b>cd</b>";
  label.fontSize = 40;
  platform::GameObject& hidden = s.Add("Hidden", {}, &panel).gameObject();
  hidden.AddComponent<Image>();
  hidden.SetActive(false);
  // Neither the inactive object above nor this fully transparent picture yields an item, leaving
  // the panel and one item for each line of the caption.
  s.Add("Clear", {}).gameObject().AddComponent<Image>().color.a = 0;

  const std::vector<UIDrawItem> items = UIDrawList::Build(*s.canvas);
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].source.Get(), &panel);
  EXPECT_FALSE(items[0].isText);
  // The panel spans 170..370 x 405..555 on the screen; half of it is filled from the left.
  float maxX = 0;
  for (const auto& v : items[0].mesh.vertices) maxX = std::max(maxX, v.position.x);
  // 170 + 0.5 * 200 = 270.
  EXPECT_FLOAT_EQ(maxX, 270);
  // The size is that of the whole rectangle, not of the filled half.
  EXPECT_EQ(items[0].pixelSize, Vector2(200, 150));

  // Measured at the font size of 40 and then halved for the screen, as the expected position is in
  // pixels.
  const float lineHeight = label.resolvedFont()->lineHeight(40) * 0.5f;
  EXPECT_TRUE(items[1].isText);
  EXPECT_EQ(items[1].text, "ab");
  EXPECT_EQ(items[1].pixels, 20) << "text is rasterised at its size on the screen";
  // y grows upwards, so the panel's top is 555. The caption's offset of (20, -10) units becomes 10
  // pixels right and 5 down.
  EXPECT_EQ(items[1].topLeft, Vector2(170 + 10, 555 - 5));
  EXPECT_EQ(items[2].text, "cd");
  EXPECT_TRUE(items[2].bold);
  EXPECT_FLOAT_EQ(items[2].topLeft.y, 550 - lineHeight);
}

}  // namespace
