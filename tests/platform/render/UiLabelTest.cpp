/*
 * Follows label text from markup to placed lines: parsing into styled spans, breaking and
 * measuring lines with a font, then choosing a size and aligning the result in an area. The parser
 * and the layout are tested directly first, then through a label, which adds automatic sizing and
 * alignment. Expected widths and heights come from the font itself where possible, so few checks
 * depend on its exact metrics.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

using platform::Color;
using platform::Font;
using platform::Label;
using platform::RichText;
using platform::TextLayout;
using platform::UIAlignment;
using platform::Vector2;
using ::testing::ElementsAre;

namespace {

using Span = RichText::Span;
constexpr Color kRed{1, 0, 0, 1};

// Joins the runs of each line, so the wrapping tests compare plain text and do not depend on where
// the style changes.
std::vector<std::string> LineTexts(const TextLayout& layout) {
  std::vector<std::string> out;
  for (const TextLayout::Line& line : layout.lines) {
    std::string s;
    for (const TextLayout::Run& r : line.runs) s += r.text;
    out.push_back(s);
  }
  return out;
}

std::shared_ptr<const Font> SystemFont(const char* name) {
  std::string error;
  auto font = Font::System(name, error);
  // Does not stop the test, as ASSERT cannot be used in a function that returns a value. Callers
  // that go on to use the font assert on it themselves.
  EXPECT_TRUE(font) << error;
  return font;
}

TEST(UiRichText, SplitsColourAndBoldSpansAndKeepsUnknownTagsAsText) {
  struct Case {
    const char* text;
    bool markup;
    // A span without a colour of its own holds nullopt, which leaves the choice to the label.
    std::vector<Span> spans;
  };
  // Tags that are unknown, unmatched or malformed stay in the text as written. A fourth pair of
  // hex digits is the alpha: 80 is 128 of 255.
  const std::vector<Case> cases = {
      {"a<b>b</b>c",
       true,
       {{"a", std::nullopt, false}, {"b", std::nullopt, true}, {"c", std::nullopt, false}}},
      {"<color=#ff0000>red</color> x", true, {{"red", kRed, false}, {" x", std::nullopt, false}}},
      {"<color=#FF000080><b>r</b></color>", true, {{"r", Color{1, 0, 0, 128 / 255.f}, true}}},
      {"<i>x</i> </b> <color=red>", true, {{"<i>x</i> </b> <color=red>", std::nullopt, false}}},
      {"a<b>b", false, {{"a<b>b", std::nullopt, false}}},
      {"1 < 2 > 0", true, {{"1 < 2 > 0", std::nullopt, false}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RichText::Parse(c.text, c.markup), c.spans) << c.text;
  }
  // The tag is never closed and still applies up to the end of the text. The colour comes from the
  // tag alone, and the alphas multiply: 128 / 255 * 0.5 = 64 / 255.
  const Color faded =
      RichText::Tint(RichText::Parse("<color=#ff000080>r", true).at(0).color, {0, 1, 0, .5f});
  EXPECT_EQ(faded, (Color{1, 0, 0, 64 / 255.f})) << "the label's own alpha fades tagged text too";
  EXPECT_EQ(RichText::Tint(std::nullopt, kRed), kRed);
}

TEST(UiTextLayout, WrapsAtSpacesBetweenWideCharactersAndAtNewlines) {
  const auto latin = SystemFont("DejaVu Sans");
  const auto japanese = SystemFont("VL Gothic");
  ASSERT_TRUE(latin && japanese);
  const float oneTwo = latin->Measure("one two", 20).x;
  const auto layout = [&](const char* text, const Font& f, float width) {
    return LineTexts(TextLayout::Build(RichText::Parse(text, true), f, 20, width));
  };
  // One unit of slack keeps rounding from deciding whether the first two words fit.
  EXPECT_THAT(layout("one two three", *latin, oneTwo + 1), ElementsAre("one two", "three"));
  EXPECT_THAT(layout("one two three", *latin, 0), ElementsAre("one two three")) << "no wrapping";
  // The line is wide enough for everything, so only the newline breaks it, and the double space is
  // kept.
  EXPECT_THAT(layout("one\ntwo  three", *latin, 1000), ElementsAre("one", "two  three"));
  EXPECT_THAT(layout("extraordinarily no", *latin, oneTwo), ElementsAre("extraordinarily", "no"))
      << "a word wider than the line overflows on a line of its own";
  // The limit is taken at the point where the style changes inside the word. A layout that could
  // break between runs might leave the bold part on the first line.
  EXPECT_THAT(layout("one <b>tw</b>o", *latin, latin->Measure("one tw", 20).x + 1),
              ElementsAre("one", "two"))
      << "a word in two styles moves as a whole";
  const float three = japanese->Measure("こんに", 20).x;
  // There are no spaces, so breaks fall between characters: seven of them at three to a line give
  // 3, 3 and 1.
  EXPECT_THAT(layout("こんにちは世界", *japanese, three + 1),
              ElementsAre("こんに", "ちは世", "界"));
}

TEST(UiTextLayout, RunsSitSideBySideAndLinesStackByLineHeight) {
  const auto font = SystemFont("DejaVu Sans");
  ASSERT_TRUE(font);
  // A width of 0 turns wrapping off, so the two lines come from the newline alone.
  const TextLayout l = TextLayout::Build(RichText::Parse("ab<b>cd</b>\nx", true), *font, 30, 0);
  ASSERT_EQ(l.lines.size(), 2u);
  ASSERT_EQ(l.lines[0].runs.size(), 2u);
  const TextLayout::Run& bold = l.lines[0].runs[1];
  EXPECT_TRUE(bold.bold);
  EXPECT_FLOAT_EQ(bold.x, l.lines[0].runs[0].width);
  EXPECT_FLOAT_EQ(l.lines[0].width, bold.x + bold.width);
  // Line positions count downwards from the top of the block.
  EXPECT_FLOAT_EQ(l.lines[1].y, font->lineHeight(30));
  EXPECT_FLOAT_EQ(l.height, 2 * font->lineHeight(30));
}

TEST(UiLabelAutoSize, PicksTheLargestSizeThatFitsWithinTheBounds) {
  platform::Runtime rt;
  Label& label = rt.activeScene().CreateObject("Caption").AddComponent<Label>();
  label.text = "Level 12 of the meadow";
  label.enableAutoSizing = true;
  label.minFontSize = 10;
  label.maxFontSize = 120;
  struct Case {
    Vector2 area;
    bool fitsAtMost;  // the text fits at maxFontSize
  };
  // The first area is too small for size 120 and forces a search; the second has room to spare, so
  // the upper bound decides.
  for (const Case& c : std::vector<Case>{{{300, 100}, false}, {{2000, 400}, true}}) {
    const TextLayout& chosen = label.Layout(c.area);
    SCOPED_TRACE(chosen.pixels);
    EXPECT_LE(chosen.width, c.area.x);
    EXPECT_LE(chosen.height, c.area.y);
    if (c.fitsAtMost) {
      EXPECT_EQ(chosen.pixels, 120);
    } else {
      // Proves that the chosen size is the largest: with automatic sizing off, one size more must
      // overflow in width or height. chosen is a reference and is not read again after the second
      // Layout call; keep that order.
      label.enableAutoSizing = false;
      label.fontSize = static_cast<float>(chosen.pixels + 1);
      const TextLayout& bigger = label.Layout(c.area);
      EXPECT_TRUE(bigger.width > c.area.x || bigger.height > c.area.y) << "one size up overflows";
      // Switched back on for the next case and for the check after the loop.
      label.enableAutoSizing = true;
    }
  }
  const TextLayout& tiny = label.Layout({5, 5});
  // The lower bound wins over fitting, so the text is allowed to overflow.
  EXPECT_EQ(tiny.pixels, 10) << "nothing fits: the smallest size";
  label.enableAutoSizing = false;
  label.fontSize = 44;
  EXPECT_EQ(label.Layout({5, 5}).pixels, 44) << "without auto-size the set size is kept";
}

TEST(UiLabelAlignment, PlacesEachLineInsideTheArea) {
  platform::Runtime rt;
  Label& label = rt.activeScene().CreateObject("Caption").AddComponent<Label>();
  label.text = "wide line\nx";
  label.fontSize = 20;
  const Vector2 area{400, 200};
  struct Case {
    UIAlignment alignment;
    float fx;  // share of the free width left of each line
    float fy;  // share of the free height above the block
  };
  for (const Case& c : std::vector<Case>{{UIAlignment::UpperLeft, 0, 0},
                                         {UIAlignment::MiddleCenter, .5f, .5f},
                                         {UIAlignment::LowerRight, 1, 1}}) {
    label.alignment = c.alignment;
    const TextLayout& l = label.Layout(area);
    ASSERT_EQ(l.lines.size(), 2u);
    for (const TextLayout::Line& line : l.lines) {
      EXPECT_FLOAT_EQ(line.runs.front().x, (area.x - line.width) * c.fx);
    }
    // The height is shared out once for the whole block, so checking the first line is enough.
    EXPECT_FLOAT_EQ(l.lines[0].y, (area.y - l.height) * c.fy);
  }
}

TEST(UiFont, NamesSystemFontsAndReportsWhatCannotBeOpened) {
  std::string error;
  EXPECT_FALSE(Font::System("Comic Serif", error));
  EXPECT_NE(error.find("unknown system font Comic Serif"), std::string::npos);
  // Emptied so that the next check can only find the message of the second failure.
  error.clear();
  // The macro has to expand to a string literal, since it is joined to the file name by adjacency.
  EXPECT_FALSE(Font::Load(INKSHIELD_TEST_DATA_DIR "/missing.ttf", error));
  EXPECT_NE(error.find("missing.ttf"), std::string::npos);
  // Compares pointers: asking twice for one name gives the same font object, not an equal copy.
  EXPECT_EQ(Font::System("VL Gothic", error), Font::System("VL Gothic", error)) << "shared";
  platform::Runtime rt;
  Label& label = rt.activeScene().CreateObject("Caption").AddComponent<Label>();
  // No font has been set on the label, so this is its fallback.
  EXPECT_EQ(label.resolvedFont()->file().filename(), "DejaVuSans.ttf");
}

}  // namespace
