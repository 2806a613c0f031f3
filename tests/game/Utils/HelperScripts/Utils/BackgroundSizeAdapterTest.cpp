/*
 * Checks how a background image is sized to cover its canvas, first the calculation in GetSizes,
 * then the component that applies it. The fixture builds a canvas and a background from a JSON
 * template, and the tests run frames and read the size of rect. Without AdaptInUpdate the fit
 * happens once, after about a second of scaled time; with it, the size follows the canvas.
 */
#include "game/Utils/HelperScripts/Utils/BackgroundSizeAdapter.h"

#include <gtest/gtest.h>

#include <string>

#include "game/GameTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/io/Instantiate.h"
#include "platform/io/Template.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

using platform::Vector2;
using Utils::HelperScripts::Utils::BackgroundSizeAdapter;

namespace {

TEST(BackgroundSizeAdapter, TheCoverFitFillsTheCanvasAndTruncatesTheOtherSide) {
  struct Case {
    Vector2 sprite, canvas, result;
  };
  // One side matches the canvas and the other follows the sprite's proportions: 500 to 1920 is a
  // factor of 3.84, so the width becomes 3840. Fitting 768 x 1366 by height would give a width of
  // 1079 after truncation, one short of 1080, which is why the width decides there.
  const Case cases[] = {
      {{1000, 700}, {1080, 1920}, {2742, 1920}},  // 2742.857... truncated, not rounded
      {{1000, 500}, {1080, 1920}, {3840, 1920}},
      {{768, 1366}, {1080, 1920}, {1080, 1920}},  // 1920.9375 truncated: the width decides
      {{1080, 1920}, {1080, 1920}, {1080, 1920}},
      {{1080, 1920}, {720, 1280}, {720, 1280}},    // a third of a pixel short in floats
      {{1000, 1000}, {1920, 1080}, {1920, 1920}},  // a wide window
      {{300, 1000}, {720, 1280}, {720, 2400}},     // a tall sprite
  };
  for (const Case& c : cases) {
    const Vector2 r = BackgroundSizeAdapter::GetSizes(c.sprite, c.canvas);
    EXPECT_EQ(r, c.result) << c.sprite.x << "x" << c.sprite.y << " on " << c.canvas.x << "x"
                           << c.canvas.y;
    // Truncation may shorten the overhanging side, but not below the canvas, or a strip at the
    // edge would stay uncovered.
    EXPECT_GE(r.x, c.canvas.x);
    EXPECT_GE(r.y, c.canvas.y);
  }
}

class BackgroundFit : public ::testing::Test {
 protected:
  void SetUp() override {
    // The template names its components by text, so the game's types have to be registered before
    // it is instantiated.
    RegisterGameTypes();
    platform::log::SetQuiet(true);
    platform::Time::SetTimeScale(1);
  }
  void TearDown() override {
    // Time scale and log quietness are global and outlive the test; a scale left at 0 would stop
    // game time in whatever runs next.
    platform::Time::SetTimeScale(1);
    platform::log::SetQuiet(false);
  }
  // A canvas of 1080 x 1920 with a background image of a 1000 x 500 sprite.
  BackgroundSizeAdapter* Make(bool everyFrame, bool withSprite = true) {
    std::string error;
    const std::string json =
        std::string(
            R"({"objects": [{"name": "Canvas", "components": [{"type": "RectTransform", "fields": {"sizeDelta": [1080, 1920]}}], "children": [
      {"name": "Bg", "components": [{"type": "RectTransform"}, {"type": "Image"},
       {"type": "BackgroundSizeAdapter", "fields": {"Canvas": "Canvas", "AdaptInUpdate": )") +
        (everyFrame ? "true" : "false") + "}}]}]}]}";
    auto t = platform::Template::Parse(json, "bg.json", error);
    EXPECT_TRUE(t) << error;
    platform::GameObject* root = platform::Instantiate(*t);
    canvas = root->GetComponent<platform::RectTransform>();
    platform::GameObject& bg = root->transform().GetChild(0)->gameObject();
    rect = bg.GetComponent<platform::RectTransform>();
    if (withSprite) {
      bg.GetComponent<platform::Image>()->sprite =
          platform::Sprite::FromSvg(R"(<svg width="1000" height="500"></svg>)", "bg", error);
    }
    return bg.GetComponent<BackgroundSizeAdapter>();
  }
  // Runs whole frames of 1/60 s. Adding 0.5 rounds the count, so 0.9 s gives 54 frames even if the
  // product lands just below 54.
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s * 60 + 0.5); ++i) rt.Frame(1.0 / 60);
  }
  platform::Runtime rt;
  platform::RectTransform* canvas = nullptr;
  platform::RectTransform* rect = nullptr;
};

TEST_F(BackgroundFit, FitsOnceAfterASecondOfGameTime) {
  Make(false);
  const Vector2 before = rect->size();
  Seconds(0.9);
  EXPECT_EQ(rect->size(), before);
  // At scale 0 the two seconds add nothing to the 0.9 already counted. The 0.2 s that follow bring
  // the sum to 1.1, past the one-second wait.
  platform::Time::SetTimeScale(0);  // paused: the one-off fit waits
  Seconds(2);
  EXPECT_EQ(rect->size(), before);
  platform::Time::SetTimeScale(1);
  Seconds(0.2);
  EXPECT_EQ(rect->size(), (Vector2{3840, 1920}));
  canvas->SetSize({1920, 1080});
  Seconds(0.5);
  EXPECT_EQ(rect->size(), (Vector2{3840, 1920})) << "not followed without AdaptInUpdate";
}

TEST_F(BackgroundFit, FollowsTheCanvasEveryFrameWhenAsked) {
  Make(true);
  rt.Frame(1.0 / 60);
  EXPECT_EQ(rect->size(), (Vector2{3840, 1920}));
  canvas->SetSize({1920, 1080});
  rt.Frame(1.0 / 60);
  // The height now decides: 1080 / 500 = 2.16 gives a width of 2160. Fitting the width of 1920
  // would leave the height at 960, too low for the canvas.
  EXPECT_EQ(rect->size(), (Vector2{2160, 1080}));
}

TEST_F(BackgroundFit, WithoutASpriteNothingIsFittedAndItIsSaidOnce) {
  Make(true, false);
  const Vector2 before = rect->size();
  platform::log::Capture capture;
  // These are 90 frames with AdaptInUpdate on, so a single log line shows that the message is not
  // repeated per frame.
  Seconds(1.5);
  EXPECT_EQ(rect->size(), before);
  EXPECT_EQ(capture.Lines().size(), 1u);
}

}  // namespace
