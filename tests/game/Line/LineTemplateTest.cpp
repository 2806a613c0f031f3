/*
 * Loads the DrawingLine template from the assets folder and checks the object made from it. One
 * test follows the links between the components of a fresh clone, then draws a path and bakes its
 * collider. The other overrides the saved fields of the line and its renderer, and checks that
 * points, pointsCount and the rendered positions agree after instantiation. Both register the game
 * types and install the scene files before they load the template.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/GameTypes.h"
#include "game/Line/Line.h"
#include "game/Line/LinePolygonCollider.h"
#include "game/UI/ManualColliderOptimizer.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Instantiate.h"
#include "platform/io/SceneFiles.h"
#include "platform/io/Template.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/LineRenderer.h"

namespace {

TEST(LineTemplate, CarriesTheLineItsRendererColliderBodyAndOutlineBuilder) {
  platform::log::SetQuiet(true);
  RegisterGameTypes();
  platform::Runtime rt;
  ASSERT_TRUE(platform::io::InstallSceneFiles(rt, INKSHIELD_ASSETS_DIR));
  std::string error;
  const auto t = platform::Assets::Load<platform::Template>("templates/DrawingLine.json", error);
  ASSERT_TRUE(t) << error;
  platform::GameObject* go = platform::Instantiate(*t);
  ASSERT_NE(go, nullptr);
  rt.Frame(1.0 / 60);

  // Only part of the name is matched, so a suffix added to the clone's name does no harm.
  EXPECT_NE(go->name().find("DrawingLine"), std::string::npos);
  auto* line = go->GetComponent<Line::Line>();
  auto* outline = go->GetComponent<Line::LinePolygonCollider>();
  ASSERT_NE(line, nullptr);
  ASSERT_NE(outline, nullptr);
  EXPECT_TRUE(outline->enabled());
  // The links are compared by address with the components on this same object, so a link left
  // pointing at another object fails.
  EXPECT_EQ(line->_lineRenderer.Get(), go->GetComponent<platform::LineRenderer>());
  EXPECT_EQ(line->_polygonCollider2D.Get(), go->GetComponent<platform::PolygonCollider>());
  EXPECT_EQ(line->rigidbody2D.Get(), go->GetComponent<platform::Rigidbody>());
  EXPECT_EQ(outline->optimizer.Get(), go->GetComponent<UI::ManualColliderOptimizer>());
  EXPECT_TRUE(line->rigidbody2D->isKinematic());
  EXPECT_EQ(line->_polygonCollider2D->pathCount(), 0) << "no shape until the line is finished";

  line->SetPath({{0, 0}, {1, 0.5f}, {2, 0}});
  outline->MakeCollisions();
  EXPECT_EQ(line->_polygonCollider2D->pathCount(), 1);
  // Two outline points for each of the three line points would make six; more than six means that
  // corners or ends add points as well.
  EXPECT_GT(line->_polygonCollider2D->GetPath(0).size(), 6u);
}

TEST(LineTemplate, SavedLineDataLoadsAndAnInconsistentPointCountIsMended) {
  platform::log::SetQuiet(true);
  RegisterGameTypes();
  using Points = std::vector<platform::Vector2>;
  using nlohmann::json;
  // The line's saved fields as a scene editor writes them, and the renderer's positions.
  const struct {
    const char* what;
    json line;
    // Empty values in the table are spelled json::array() or json::object(), because empty braces
    // would make a JSON null.
    json rendered;
    // The points expected after loading; their number is also the expected pointsCount. The saved
    // list wins over the saved count: two points with a count of 5 end up as 2.
    Points points;
    bool reported;
  } cases[] = {
      {"consistent, with the hidden point lists",
       {{"points", {{0, 0}, {1, 0}}},
        {"polygonPoints", {{-0.1, 0}, {0.1, 0}}},
        {"leftPolygonPoints", {{0.1, 0}}},
        {"rightPolygonPoints", {{-0.1, 0}}},
        {"pointsCount", 2}},
       {{0, 0, 0}, {1, 0, 0}},
       {{0, 0}, {1, 0}},
       false},
      {"a count beyond the points",
       {{"points", {{0, 0}, {1, 0}}}, {"pointsCount", 5}},
       json::array(),
       {{0, 0}, {1, 0}},
       true},
      {"a count without points", {{"pointsCount", 3}}, json::array(), {}, true},
      {"rendered positions without points", json::object(), {{4, 4, 0}}, {}, true},
  };
  for (const auto& c : cases) {
    platform::Runtime rt;
    ASSERT_TRUE(platform::io::InstallSceneFiles(rt, INKSHIELD_ASSETS_DIR));
    std::string error;
    const auto t = platform::Assets::Load<platform::Template>("templates/DrawingLine.json", error);
    ASSERT_TRUE(t) << error;
    const json overrides = {
        {"", {{"Line", c.line}, {"LineRenderer", {{"positions", c.rendered}}}}}};
    // Opened just before the template is instantiated, so that any line in it comes from loading
    // this case's data.
    platform::log::Capture log;
    platform::GameObject* go = platform::Instantiate(*t, nullptr, overrides);
    ASSERT_NE(go, nullptr) << c.what << ": " << ::testing::PrintToString(log.Texts());
    const auto* line = go->GetComponent<Line::Line>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(!log.Lines().empty(), c.reported) << c.what;
    EXPECT_EQ(line->points, c.points) << c.what;
    EXPECT_EQ(line->pointsCount, static_cast<int>(c.points.size())) << c.what;
    // The renderer has to follow the points in both directions: a case with two points and no
    // rendered positions ends with two, and the one with a rendered position but no points ends
    // with none.
    EXPECT_EQ(line->_lineRenderer->positionCount(), line->pointsCount) << c.what;
    // Reads stay within the points.
    EXPECT_EQ(line->GetPoint(3), c.points.empty() ? platform::Vector2{} : c.points[0]) << c.what;
    // GetLastPoint follows the rendered positions, so for the case saved with two points and no
    // positions this also shows that the renderer was refilled with the right ones.
    EXPECT_EQ(line->GetLastPoint(), c.points.empty() ? platform::Vector2{} : c.points.back())
        << c.what;
    // Only the consistent case saves the three hidden lists, and it is also the only one not
    // reported, so the flag picks it out.
    if (!c.reported) {
      EXPECT_EQ(line->polygonPoints, (Points{{-0.1f, 0}, {0.1f, 0}}));
      EXPECT_EQ(line->leftPolygonPoints, (Points{{0.1f, 0}}));
      EXPECT_EQ(line->rightPolygonPoints, (Points{{-0.1f, 0}}));
    }
  }
}

}  // namespace
