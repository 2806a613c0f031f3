/*
 * Tests the cubic curve and the smoother that replaces a line's positions by samples of one curve
 * per pair of neighbouring points. Samples are taken at the start of equal steps, so a curve's end
 * is left out and shows up only as the start of the next curve. SmoothPath also changes its own
 * settings, which makes a second run differ from the first.
 */
#include "game/LineRendererSmoother.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/BezierCurve.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

using platform::Vector3;

namespace {

TEST(BezierCurve, PointsAndSamples) {
  BezierCurve c;
  *c.Points = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 1}};
  // Parameters outside 0 to 1 are clamped to the end points.
  EXPECT_EQ(c.GetSegment(-1), (Vector3{0, 0, 0}));
  EXPECT_EQ(c.GetSegment(2), (Vector3{4, 0, 1}));
  // At one half the four points weigh 1, 3, 3 and 1 eighths: x = (3 + 9 + 4) / 8 = 2 and y = (6 +
  // 6) / 8 = 1.5.
  const Vector3 mid = c.GetSegment(0.5f);
  EXPECT_FLOAT_EQ(mid.x, 2);
  EXPECT_FLOAT_EQ(mid.y, 1.5f);
  EXPECT_TRUE(c.GetSegments(0).empty());
  ASSERT_EQ(c.GetSegments(1).size(), 1u);
  EXPECT_EQ(c.GetSegments(1)[0], c.StartPosition());
}

class SmootherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    platform::GameObject& go = rt.activeScene().CreateObject("line");
    line = &go.AddComponent<platform::LineRenderer>();
    smoother = &go.AddComponent<LineRendererSmoother>();
    smoother->Line = line;
  }
  void TearDown() override { platform::log::SetQuiet(false); }
  platform::Runtime rt;
  platform::LineRenderer* line = nullptr;
  LineRendererSmoother* smoother = nullptr;
};

TEST_F(SmootherTest, ThreePointsBecomeTwoCurvesOfTenSamples) {
  const Vector3 a{0, 0, 0}, b{2, 1, 0}, c{4, 0, 0};
  line->SetPositions({a, b, c});
  smoother->SmoothPath();
  ASSERT_EQ(line->positionCount(), 20);
  EXPECT_EQ(line->GetPosition(0), a);
  EXPECT_EQ(line->GetPosition(10), b);
  for (int i = 0; i < 20; ++i) EXPECT_NE(line->GetPosition(i), c) << "the last input is left out";
  // The ten samples of a curve run from 0 to 0.9, so the last one stops short of c.
  EXPECT_EQ(line->GetPosition(19), (*smoother->Curves)[1].GetSegment(0.9f));
  EXPECT_EQ(smoother->SmoothingLength, 0);
  EXPECT_EQ(smoother->SmoothingSections, 1);
}

TEST_F(SmootherTest, CollinearPointsStayOnTheirLine) {
  line->SetPositions({{0, 0, 0}, {1, 1, 0}, {2, 2, 0}});
  smoother->SmoothPath();
  for (const Vector3& p : line->GetPositions()) EXPECT_NEAR(p.x, p.y, 1e-5f);
}

TEST_F(SmootherTest, SmoothingTwiceDropsTheLastPositionAndRestoreBringsTheOriginalBack) {
  const std::vector<Vector3> five = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}};
  line->SetPositions(five);
  smoother->InitialState = five;
  smoother->SmoothPath();
  EXPECT_EQ(line->positionCount(), 40);
  smoother->SmoothPath();
  // The first run left SmoothingSections at 1, so 40 points give 39 curves with one sample each,
  // their starts.
  EXPECT_EQ(line->positionCount(), 39);
  smoother->Restore();
  EXPECT_EQ(line->GetPositions(), five);
}

TEST_F(SmootherTest, ALineTooShortOrNoSectionsIsLeftAsItIs) {
  const std::vector<Vector3> two = {{0, 0, 0}, {1, 0, 0}};
  line->SetPositions(two);
  platform::log::Capture capture;
  smoother->SmoothPath();
  EXPECT_EQ(line->GetPositions(), two);
  const std::vector<Vector3> three = {{0, 0, 0}, {1, 1, 0}, {2, 0, 0}};
  line->SetPositions(three);
  smoother->SmoothingSections = 0;
  smoother->SmoothPath();
  EXPECT_EQ(line->GetPositions(), three);
  EXPECT_EQ(capture.Lines().size(), 2u) << "each refusal says why";
}

}  // namespace
