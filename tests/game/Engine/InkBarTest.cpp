/*
 * Checks the ink meter: how spending steps lowers the bar and drops stars, and how the meter makes
 * itself known to the rest of the level. Most tests build a Meter, whose constructor wires the
 * images and runs the one frame in which InkBar starts, then call Reduce through Spend and read
 * the bar, the rating and the star pictures. The last tests do without it and look at the
 * hand-over to the drawer and at reading stars from scene data.
 */
#include "game/Engine/InkBar.h"

#include "game/Engine/GameEngine.h"
#include "game/GameTypes.h"
#include "game/Line/LineDrawer.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "tests/support/RecordingLoadContext.h"

namespace {

using Engine::InkBar;
using Engine::InkStars;

// A level's ink meter: a bar image and three star images (3, 2, 1 in that order, as the level
// lays them out), started by one frame.
struct Meter {
  // Declared first and so destroyed last: the plain pointers below lead to objects in this
  // runtime's scene.
  platform::Runtime rt;
  std::shared_ptr<const platform::Sprite> star =
      std::make_shared<platform::Sprite>("<svg/>", "star", platform::Vector2{80, 80});
  // A separate sprite object, since Failed compares pointers and not pictures.
  std::shared_ptr<const platform::Sprite> failed =
      std::make_shared<platform::Sprite>("<svg/>", "failed", platform::Vector2{80, 80});
  platform::Image* bar = nullptr;
  std::vector<platform::Image*> starImages;
  InkBar* ink = nullptr;

  explicit Meter(int steps, int customSteps = 0) {
    RegisterGameTypes();
    platform::GameObject& root = rt.activeScene().CreateObject("InkBar");
    bar = &rt.activeScene().CreateObject("Fill", &root.transform()).AddComponent<platform::Image>();
    ink = &root.AddComponent<InkBar>();
    ink->steps = steps;
    ink->customSteps = customSteps;
    ink->failedStar = failed;
    ink->bar = bar;
    for (int s = 3; s >= 1; --s) {
      auto& image = rt.activeScene()
                        .CreateObject("Star " + std::to_string(s), &root.transform())
                        .AddComponent<platform::Image>();
      image.sprite = star;
      starImages.push_back(&image);
      // The threshold is left at 0 here; the start works it out from the step count.
      InkStars entry(0, s);
      entry.image = &image;
      ink->stars.push_back(entry);
    }
    // The start runs in this frame and reads the fields set above, so they have to be filled in
    // before it.
    rt.Frame(1.0 / 60);
  }

  void Spend(int k) {
    for (int i = 0; i < k; ++i) ink->Reduce();
  }
  // Which stars (3, 2, 1 order) show the failed picture.
  std::vector<bool> Failed() const {
    std::vector<bool> out;
    for (const platform::Image* image : starImages) out.push_back(image->sprite == failed);
    return out;
  }
};

TEST(InkBarTest, StartSetsThresholdsFromTheStepCount) {
  struct Case {
    int steps;
    // Above zero it takes the place of steps: 200 with a custom 150 gives 150, 50 and 100.
    int customSteps;
    int full;
    // Rounded to the nearest whole: 200 / 3 = 66.67 gives 67, 133.33 gives 133, and a single step
    // gives 0 and 1.
    int third;
    int twoThirds;
  };
  const Case cases[] = {
      {200, 0, 200, 67, 133},
      {200, 150, 150, 50, 100},
      {1, 0, 1, 0, 1},
      // A count that leaves nothing to draw with falls back to the default.
      {0, 0, 200, 67, 133},
      {200, -5, 200, 67, 133},
  };
  for (const Case& c : cases) {
    Meter m(c.steps, c.customSteps);
    SCOPED_TRACE(testing::Message() << "steps " << c.steps << " custom " << c.customSteps);
    EXPECT_EQ(m.ink->steps, c.full);
    EXPECT_EQ(m.ink->currentSteps(), c.full);
    EXPECT_EQ(m.ink->stars[0].steps, c.third);
    EXPECT_EQ(m.ink->stars[1].steps, c.twoThirds);
    EXPECT_EQ(m.ink->currentStar, 3);
    EXPECT_FLOAT_EQ(m.bar->fillAmount, 1.f);
    EXPECT_FALSE(m.ink->IsOff());
  }
}

// The exact third decides, not the rounded threshold: of 200, step 67 is past 66.67 and drops a
// star, while step 133 is still short of 133.33. Of 150, step 50 meets the third exactly and keeps
// the star. One step drops one star at most, so a meter of 1 ends at star 2 although it is empty.
TEST(InkBarTest, StarsFallAtTheFirstStepPastEachThird) {
  struct Case {
    int steps;
    int spent;
    int star;
    std::vector<bool> failed;
  };
  const Case cases[] = {
      {200, 66, 3, {false, false, false}}, {200, 67, 2, {true, false, false}},
      {200, 133, 2, {true, false, false}}, {200, 134, 1, {true, true, false}},
      {200, 200, 1, {true, true, false}},  {150, 50, 3, {false, false, false}},
      {150, 51, 2, {true, false, false}},  {150, 100, 2, {true, false, false}},
      {150, 101, 1, {true, true, false}},  {1, 1, 2, {true, false, false}},
  };
  for (const Case& c : cases) {
    Meter m(c.steps);
    m.Spend(c.spent);
    SCOPED_TRACE(testing::Message() << c.spent << " of " << c.steps);
    EXPECT_EQ(m.ink->currentStar, c.star);
    EXPECT_EQ(m.Failed(), c.failed);
    EXPECT_EQ(m.ink->IsOff(), c.spent >= c.steps);
  }
}

TEST(InkBarTest, BarShowsTheInkLeft) {
  for (int k : {1, 50, 67, 150, 200}) {
    // A new meter for each count, as spending adds up; 50 steps of 200 must leave 0.75.
    Meter fresh(200);
    fresh.Spend(k);
    EXPECT_NEAR(fresh.bar->fillAmount, (200.f - k) / 200.f, 1e-6f) << k << " steps";
  }
}

TEST(InkBarTest, SpendingStopsOnceTheInkIsOut) {
  Meter m(3);
  m.Spend(3);
  ASSERT_TRUE(m.ink->IsOff());
  // The thirds of 3 steps are 1 and 2, so the third step has already brought the rating down to
  // its lowest, 1.
  const int star = m.ink->currentStar;
  m.Spend(5);
  // Further calls are ignored, so the count stops at 0 and never turns negative.
  EXPECT_EQ(m.ink->currentSteps(), 0);
  EXPECT_EQ(m.ink->currentStar, star);
  EXPECT_FALSE(m.Failed()[2]) << "the last star never falls";
  EXPECT_FLOAT_EQ(m.bar->fillAmount, 0.f);
}

TEST(InkBarTest, RestoreRefillsInkAndBarButKeepsTheRating) {
  Meter m(200);
  // 70 is past the first third, 66.67, so the third star is lost before the refill.
  m.Spend(70);
  ASSERT_EQ(m.ink->currentStar, 2);
  m.ink->Restore();
  EXPECT_FALSE(m.ink->IsOff());
  EXPECT_EQ(m.ink->currentSteps(), 200);
  EXPECT_FLOAT_EQ(m.bar->fillAmount, 1.f);
  EXPECT_EQ(m.ink->currentStar, 2);
  EXPECT_EQ(m.Failed(), (std::vector<bool>{true, false, false}));
  // The rating only goes down: the refilled ink does not raise it, nor re-drop the third star.
  m.Spend(1);
  EXPECT_EQ(m.ink->currentStar, 2);
}

TEST(InkBarTest, AMissingStarEntryKeepsTheRating) {
  Meter m(200);
  // Removed after the start, so the other thresholds are already set. Spending 100 passes the
  // first third, but with no entry for star 3 the rating stays while the ink still goes down.
  m.ink->stars.erase(m.ink->stars.begin());  // no entry for star 3 any more
  m.Spend(100);
  EXPECT_EQ(m.ink->currentStar, 3);
  EXPECT_EQ(m.ink->currentSteps(), 100);
}

TEST(InkBarTest, GetStarReadsTheThresholdsHighestStarFirst) {
  Meter m(200);
  EXPECT_EQ(m.ink->GetStar(), 3);  // thresholds 67 and 133, entry for star 3 first
  // The first entry whose threshold is within the 200 steps gives the star: 300 is too high, 150
  // fits, so 2. When no entry fits, as with 300 and 250, the answer is 1.
  m.ink->stars = {InkStars(300, 3), InkStars(150, 2), InkStars(0, 1)};
  EXPECT_EQ(m.ink->GetStar(), 2);
  m.ink->stars = {InkStars(300, 3), InkStars(250, 2)};
  EXPECT_EQ(m.ink->GetStar(), 1);
}

TEST(InkBarTest, CreationRegistersTheLastMeter) {
  Meter a(200);
  EXPECT_EQ(InkBar::inkBar.Get(), a.ink);
  // Registered on creation, before any frame has run.
  auto& second = a.rt.activeScene().CreateObject("Second").AddComponent<InkBar>();
  EXPECT_EQ(InkBar::inkBar.Get(), &second);
  a.rt.Destroy(second.gameObject());
  a.rt.Frame(1.0 / 60);
  // The first meter is still alive but isn't put back, so users of inkBar must expect null.
  EXPECT_EQ(InkBar::inkBar.Get(), nullptr);
}

TEST(InkBarTest, HandsItselfToTheLevelsDrawer0_2SecondsAfterTheStart) {
  RegisterGameTypes();
  platform::Runtime rt;
  rt.BeginCreationBatch();
  auto& engine = rt.activeScene().CreateObject("GameEngine").AddComponent<Engine::GameEngine>();
  auto& drawer = rt.activeScene().CreateObject("Drawer").AddComponent<Line::LineDrawer>();
  // A drawer that is off takes no meter by itself, so only the hand-over can set it.
  drawer.SetEnabled(false);
  // Wired before the batch ends, so the controller already knows its drawer when the first frame
  // starts the scene.
  engine.drawer = &drawer;
  auto& ink = rt.activeScene().CreateObject("InkBar").AddComponent<InkBar>();
  ink.stars = {InkStars(0, 3), InkStars(0, 2)};
  rt.EndCreationBatch();
  // 0.2 s is 12 frames after the first. Each frame is checked, so a hand-over that came too early
  // would fail as well.
  for (int frame = 1; frame <= 13; ++frame) {
    rt.Frame(1.0 / 60);
    // The scene starts in the first frame; 0.2 s later is the 13th.
    EXPECT_EQ(drawer.inkBar.Get() == &ink, frame >= 13) << "frame " << frame;
  }
}

using RecordingContext = testsupport::RecordingLoadContext;

TEST(InkBarTest, SceneDataNeedsAtLeastTwoStars) {
  struct Case {
    const char* json;
    bool ok;
    std::size_t size;
  };
  const Case cases[] = {
      {R"([])", false, 0},
      {R"([{"star": 3}])", false, 0},
      {R"([{"star": 3, "steps": 5}, {"star": 2}])", true, 2},
      {R"([{"star": 3}, {"star": 2}, {"star": 1}])", true, 3},
      {R"({"star": 3})", false, 0},
  };
  for (const Case& c : cases) {
    RecordingContext ctx;
    std::vector<InkStars> stars;
    // A refused value is reported through the context, not thrown, and leaves the list empty: one
    // star gives size 0, not 1. A single object in place of an array is refused too.
    platform::FieldCodec<std::vector<InkStars>>::Read(stars, nlohmann::json::parse(c.json), ctx);
    EXPECT_EQ(ctx.errors.empty(), c.ok) << c.json;
    EXPECT_EQ(stars.size(), c.size) << c.json;
  }
}

}  // namespace
