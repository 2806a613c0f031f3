#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "game/Engine/GameEngine.h"
#include "game/Engine/InkBar.h"
#include "game/GameTypes.h"
#include "game/Line/Line.h"
#include "game/Line/LineDrawer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputSystem.h"
#include "platform/input/ScriptedStroke.h"
#include "platform/io/SceneFiles.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "tests/game/LevelSceneRig.h"

namespace {

const std::filesystem::path kStrokes =
    std::filesystem::path(INKSHIELD_TEST_DATA_DIR) / ".." / "Line" / "strokes";

// The first level as the game loads it, played with a recorded stroke.
class LevelOneStrokeTest : public leveltest::LevelSceneRig {
 protected:
  void Play(const char* stroke, int frames) {
    std::string error;
    Play(platform::ScriptedStroke::Load(kStrokes / stroke, error), frames, error);
  }
  void Play(std::optional<platform::ScriptedStroke> script, int frames, const std::string& error) {
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(platform::io::StartScene(rt, "Scenes/Level 1"));
    input.Play(std::move(*script));
    for (int i = 0; i < frames; ++i) rt.Frame(1.0 / 60);
  }

  platform::log::Capture log;
};

TEST_F(LevelOneStrokeTest, ALongStrokeFallsAndRestsOnTheGround) {
  Play("arc_long.json", 300);
  Engine::GameEngine* engine = Engine::GameEngine::Engine;
  ASSERT_NE(engine, nullptr);
  platform::GameObject* line = engine->lineObject;
  ASSERT_NE(line, nullptr) << "the stroke was kept";
  EXPECT_TRUE(engine->drawer->HasEndedDrawing());
  EXPECT_EQ(engine->capybaras.size(), 1u) << "the default skin stands at the spawn point";

  bool outlineLogged = false;
  for (const std::string& text : log.Texts()) outlineLogged |= text.rfind("before 2: ", 0) == 0;
  EXPECT_TRUE(outlineLogged);

  auto* body = line->GetComponent<platform::Rigidbody>();
  EXPECT_FALSE(body->isKinematic());
  EXPECT_LT(body->velocity().Magnitude(), 0.05f) << "the line has come to rest";
  // The ground's top is at y = -6; the line was drawn around y = -1.4.
  const auto bounds = line->GetComponent<platform::PolygonCollider>()->bounds();
  EXPECT_NEAR(bounds.min.y, -6.f, 0.05f);
  EXPECT_LT(bounds.max.y, -5.f);

  // 60 of 200 steps spent: the rating keeps its three stars.
  Engine::InkBar* ink = engine->drawer->inkBar;
  ASSERT_NE(ink, nullptr);
  EXPECT_EQ(ink->currentSteps(), 200 - 60);
  EXPECT_EQ(ink->currentStar, 3);
}

TEST_F(LevelOneStrokeTest, ATwoPointStrokeIsThrownAwayAndTheInkRefilled) {
  Play("two_points.json", 60);
  Engine::GameEngine* engine = Engine::GameEngine::Engine;
  ASSERT_NE(engine, nullptr);
  EXPECT_EQ(engine->lineObject.Get(), nullptr);
  EXPECT_FALSE(engine->drawer->HasEndedDrawing());
  EXPECT_EQ(engine->drawer->gameObject().transform().childCount(), 0u) << "no line is left";
  EXPECT_EQ(engine->drawer->inkBar->currentSteps(), 200);
  for (const std::string& text : log.Texts())
    EXPECT_EQ(text.rfind("before 2: ", 0), std::string::npos);
}

// The interface at the top of the screen takes the touches that land on it: a stroke that
// begins on the ink bar or on the countdown starts only once the finger has slid off it.
TEST_F(LevelOneStrokeTest, AStrokeBegunOnTheInterfaceStartsBelowIt) {
  struct Case {
    const char* where;
    platform::Vector2 from;
    float below;  // world y of the element's lower edge on a 540 x 960 screen
  };
  const Case cases[] = {
      {"ink bar", {0, 8.75f}, 8.385f},
      {"countdown", {4.4f, 7.8f}, 7.031f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    nlohmann::json events = nlohmann::json::array();
    events.push_back({{"frame", 10}, {"phase", "began"}, {"x", c.from.x}, {"y", c.from.y}});
    for (int i = 1; i <= 60; ++i) {
      events.push_back(
          {{"frame", 10 + i}, {"phase", "moved"}, {"x", c.from.x}, {"y", c.from.y - 0.07f * i}});
    }
    events.push_back(
        {{"frame", 71}, {"phase", "ended"}, {"x", c.from.x}, {"y", c.from.y - 0.07f * 60}});
    std::string error;
    Play(platform::ScriptedStroke::Parse({{"events", events}}, error), 80, error);
    Engine::GameEngine* engine = Engine::GameEngine::Engine;
    ASSERT_NE(engine, nullptr);
    platform::GameObject* line = engine->lineObject;
    ASSERT_NE(line, nullptr);
    // The line's own points stay where they were drawn while its object falls.
    const float start = line->GetComponent<Line::Line>()->points.front().y;
    EXPECT_LT(start, c.below);
    EXPECT_GT(start, c.below - 0.2f) << "the stroke starts at the first frame off the element";
  }
}

// The ground's pictures are laid in rows that overlap, so that no row of pixels between them
// shows the sky through the soil whatever the screen size.
TEST_F(LevelOneStrokeTest, TheGroundsPicturesLeaveNoGapDownToTheScreensBottom) {
  ASSERT_TRUE(platform::io::StartScene(rt, "Scenes/Level 1"));
  rt.Frame(1.0 / 60);
  platform::GameObject* ground = rt.activeScene().Find("Level/Environment/Ground");
  ASSERT_NE(ground, nullptr);
  std::vector<std::pair<float, float>> rows;  // top and bottom of each picture, world y
  for (platform::Transform* child : ground->transform().children()) {
    auto* sprite = child->gameObject().GetComponent<platform::SpriteRenderer>();
    if (!sprite || !sprite->sprite) continue;
    const float half = sprite->sprite->size().y * 0.5f * child->lossyScale().y;
    const float y = child->position().y;
    rows.emplace_back(y + half, y - half);
  }
  ASSERT_FALSE(rows.empty());
  std::sort(rows.begin(), rows.end(), [](auto a, auto b) { return a.first > b.first; });
  float reached = rows.front().second;
  for (const auto& [top, bottom] : rows) {
    EXPECT_GT(top, reached + 0.01f) << "a gap or a seam above the row at " << top;
    reached = std::min(reached, bottom);
  }
  platform::Camera* camera = platform::Camera::main();
  ASSERT_NE(camera, nullptr);
  EXPECT_LT(reached, camera->transform().position().y - camera->orthographicSize);
}

}  // namespace
