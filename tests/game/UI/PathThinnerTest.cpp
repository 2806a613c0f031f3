/*
 * Checks how a collider path is thinned and how a thinned path is judged. Problem compares a
 * thinned path with its original and answers with a text, empty when the path is usable. Thin
 * takes a path, a tolerance and a path number, and that number reappears in its log lines. The
 * captured log shows which tolerances were given up before a result was accepted.
 */
#include "game/UI/PathThinner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace {

using platform::Vector2;
using UI::PathThinner;
using Points = std::vector<Vector2>;

const Points kSquare = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};

TEST(PathThinner, NamesWhatIsWrongWithAThinnedPath) {
  // Crossing, but with area left over (a symmetric bow tie has none).
  const Points bowTie = {{0, 0}, {3, 3}, {3, 0}, {0, 1}};
  // The edge (3, 0)-(1, 0) runs back along (0, 0)-(4, 0). The enclosed area is 1, so this path has
  // to be caught by the crossing test and not by the area test.
  const Points overlap = {{0, 0}, {4, 0}, {4, 1}, {3, 0}, {1, 0}, {0, 1}};
  const struct {
    const char* what;
    Points path;
    Points original;
    std::string problem;
  } cases[] = {
      {"usable square", kSquare, kSquare, ""},
      {"two points", {{0, 0}, {2, 2}}, kSquare, "has fewer than 3 points"},
      {"collinear", {{0, 0}, {1, 1}, {2, 2}}, kSquare, "has no area"},
      {"back and forth", {{0, 0}, {2, 0}, {0, 0}}, kSquare, "has no area"},
      {"crossing the original lacks", bowTie, kSquare, "crosses itself"},
      {"crossing the original has too", bowTie, bowTie, ""},
      {"edges overlapping along a line", overlap, kSquare, "crosses itself"},
      {"closed path repeating its start", {{0, 0}, {2, 0}, {2, 2}, {0, 0}}, kSquare, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(std::string(PathThinner::Problem(c.path, c.original)), c.problem) << c.what;
  }
}

TEST(PathThinner, ThinsAsUsualWhenTheResultIsAPolygon) {
  platform::log::Capture log;
  const Points dented = {{0, 0}, {1, 0.001f}, {2, 0}, {2, 2}, {0, 2}};
  // The dent is 0.001 off the line, well inside 0.01, so the first attempt already gives a polygon
  // and nothing is logged.
  EXPECT_EQ(PathThinner::Thin(dented, 0.01, 0), (Points{{0, 0}, {2, 0}, {2, 2}, {0, 2}}));
  EXPECT_TRUE(log.Lines().empty());
}

TEST(PathThinner, FallsBackToALowerToleranceAndThenToTheOriginal) {
  platform::log::Capture log;
  // A flat diamond: at 0.15 every point lies within the tolerance of the line through the first
  // and the last point, leaving two; at half of it the tips survive.
  const Points diamond = {{0, 0}, {1, 0.05f}, {2, 0}, {1, -0.05f}};
  const Points thinned = PathThinner::Thin(diamond, 0.15, 3);
  EXPECT_GE(thinned.size(), 3u);
  EXPECT_TRUE(PathThinner::Problem(thinned, diamond).empty());
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                             "Collider path 3 has fewer than 3 points at tolerance 0.15; trying "
                             "tolerance 0.075"}));

  log.Clear();
  const Points sliver = {{0, 0}, {1, 1e-4f}, {2, 0}, {1, -1e-4f}};
  // The tips are only 1e-4 off the line, so 1.0, 0.5, 0.25 and 0.125 all leave two points and log
  // one line each. The next step down is 0, and the path comes back as it was given.
  EXPECT_EQ(PathThinner::Thin(sliver, 1.0, 0), sliver);
  EXPECT_EQ(log.Lines().size(), static_cast<std::size_t>(PathThinner::kRetries + 1));
  EXPECT_TRUE(log.Contains(
      "Collider path 0 has fewer than 3 points at tolerance 0.125; trying tolerance 0"));
}

}  // namespace
