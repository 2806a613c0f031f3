/*
 * Plays touches into a small level built in code and checks how the drawing component starts,
 * blocks, ends, keeps or throws away a stroke. Each touch helper injects one event and runs one
 * frame, so a test reads as a list of frames and can check state between them. The drawer's
 * effects are read from the objects it works with: ink steps, the sound source, the engine's line
 * and hint, and its own child objects. A Level is built anew for each case, because a kept line
 * ends drawing for good.
 */
#include "game/Line/LineDrawer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/Engine/GameEngine.h"
#include "game/Engine/InkBar.h"
#include "game/Engine/SoundManager.h"
#include "game/GameTypes.h"
#include "game/Line/Line.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/io/SceneFiles.h"
#include "platform/io/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/StoredSettings.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::GameObject;
using platform::PointerEvent;
using platform::Vector2;

// Half of this, 0.1, is the distance from the finger within which an obstacle blocks the stroke.
constexpr float kLineWidth = 0.2f;

// A level reduced to what drawing needs: camera, controller, sound, ink meter, the drawing
// component with the game's line template, and obstacles placed by each test.
struct Level {
  // One folder per test: ctest runs the tests of this program side by side.
  const std::filesystem::path settingsDir =
      std::filesystem::path(::testing::TempDir()) /
      (std::string("line_drawer_") +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  platform::Runtime rt;
  platform::PhysicsWorld physics;
  platform::InputSystem input;
  platform::TweenSystem tweens{rt};
  GameObject* drawerObject = nullptr;
  Line::LineDrawer* drawer = nullptr;
  Engine::InkBar* ink = nullptr;
  Engine::GameEngine* engine = nullptr;
  Engine::SoundManager* sound = nullptr;
  platform::Camera* camera = nullptr;
  int ended = 0;

  // The steps are the ink budget: each accepted point costs one, so a small number lets a test run
  // dry quickly.
  explicit Level(int steps = 200) {
    RegisterGameTypes();
    // The sound switch and the skin are read from stored settings: start from defaults.
    std::filesystem::remove_all(settingsDir);
    // Must come before the components are created, since they read the stored settings.
    platform::StoredSettings::SetDirectory(settingsDir);
    platform::log::SetQuiet(true);
    // The root has to be set before the clip and the line template are loaded further down.
    platform::Assets::SetRoot(INKSHIELD_ASSETS_DIR);
    platform::Layers::SetNames(
        {"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI", "Bee", "Nest"});
    platform::Screen::SetSize(540, 960);
    // Only injected events count, so a real mouse or keyboard cannot disturb a test.
    input.SetPollSdl(false);
    rt.AddSystem(input);
    rt.AddSystem(physics);
    rt.AddSystem(tweens);

    platform::Scene& scene = rt.activeScene();
    // The ink steps, the drawer's limits and the engine's link to the drawer are set after
    // AddComponent returns; the batch holds them together so that the wiring is complete before
    // the first frame.
    rt.BeginCreationBatch();
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag("MainCamera");
    cam.transform().SetPosition({0, 0, -10});
    camera = &cam.AddComponent<platform::Camera>();
    // Half the view height in world units: 20 units over 960 pixels gives 48 pixels per unit, and
    // a view about 11.25 units wide.
    camera->orthographicSize = 10;

    GameObject& soundObject = scene.CreateObject("Sound");
    sound = &soundObject.AddComponent<Engine::SoundManager>();

    GameObject& meter = scene.CreateObject("InkBar");
    ink = &meter.AddComponent<Engine::InkBar>();
    ink->steps = steps;
    ink->stars = {Engine::InkStars(0, 3), Engine::InkStars(0, 2), Engine::InkStars(0, 1)};

    drawerObject = &scene.CreateObject("Drawer");
    auto& scribble = drawerObject->AddComponent<platform::AudioSource>();
    std::string clipError;
    scribble.clip =
        platform::Assets::Load<platform::AudioClip>("sounds/scribble_loop.wav", clipError);
    // An EXPECT, since the ASSERT macros return from the function and cannot be used in a
    // constructor.
    EXPECT_TRUE(scribble.clip) << clipError;
    scribble.loop = true;
    drawer = &drawerObject->AddComponent<Line::LineDrawer>();
    std::string error;
    drawer->LinePrefabs =
        platform::Assets::Load<platform::Template>("templates/DrawingLine.json", error);
    EXPECT_TRUE(drawer->LinePrefabs) << error;
    drawer->lineWidth = kLineWidth;
    // The strokes in these tests move 0.1 units or more per frame, beyond this distance, so each
    // such move gives a point without waiting for the time rule.
    drawer->linePointsMinDistance = 0.05f;
    drawer->linePointsMinTime = 0.1f;
    drawer->linePointsMinTimeDistance = 0.02f;
    drawer->OnEndedDrawing.Add(*drawer, [this] { ++ended; });

    GameObject& level = scene.CreateObject("GameEngine");
    engine = &level.AddComponent<Engine::GameEngine>();
    engine->drawer = drawer;
    rt.EndCreationBatch();
    // Gives the components one frame of their own before a test sends its first touch.
    rt.Frame(1.0 / 60);
  }
  // The systems are declared after the runtime and are therefore destroyed before it; they must be
  // taken out first so that it does not keep hold of dead systems.
  ~Level() {
    rt.RemoveSystem(tweens);
    rt.RemoveSystem(physics);
    rt.RemoveSystem(input);
    std::filesystem::remove_all(settingsDir);
  }

  // A static box obstacle named `name`, centred at `at`.
  GameObject& Obstacle(const std::string& name, Vector2 at, Vector2 size) {
    // The name matters, not just the shape: the drawer lets a stroke pass boxes named like the
    // background ("BG_color ...") or like an earlier line ("DrawingLine..."), while other names
    // block it.
    GameObject& go = rt.activeScene().CreateObject(name);
    go.transform().SetPosition({at.x, at.y, 0});
    go.AddComponent<platform::BoxCollider>().size = size;
    return go;
  }

  // A button on the "UI" layer covering the screen pixels around `centre`.
  void Button(Vector2 centreWorld, Vector2 sizePx) {
    GameObject& canvas = rt.activeScene().CreateObject("Canvas");
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    GameObject& go = rt.activeScene().CreateObject("Pause", &canvas.transform());
    auto& rect = go.AddComponent<platform::RectTransform>();
    // With both anchors in the corner, anchoredPosition counts from the screen's origin, just as
    // the pixels from Screen() do.
    rect.anchorMin = rect.anchorMax = {0, 0};
    // The canvas scales the 1080 x 1920 reference onto the 540 x 960 screen.
    rect.anchoredPosition = Screen(centreWorld) * 2.f;
    rect.sizeDelta = sizePx * 2.f;
    go.AddComponent<platform::Button>();
    // The layer is looked up by name, so "UI" must stay in the list given to SetNames.
    go.SetLayer(platform::Layers::NameToLayer("UI"));
  }

  // World (0, 0) lands in the middle of the screen at pixel (270, 480), and one world unit is 48
  // pixels.
  Vector2 Screen(Vector2 world) const {
    return camera->WorldToScreenPoint({world.x, world.y, 0}).xy();
  }

  // One event and one frame per call: the drawer never sees two events in the same frame, and a
  // move of any length happens within a single frame.
  void Touch(PointerEvent::Kind kind, Vector2 world, int64_t source = PointerEvent::kMouse) {
    input.Inject({kind, source, Screen(world)});
    rt.Frame(1.0 / 60);
  }
  void Press(Vector2 w) { Touch(PointerEvent::Kind::Down, w); }
  void Move(Vector2 w) { Touch(PointerEvent::Kind::Move, w); }
  void Lift(Vector2 w) { Touch(PointerEvent::Kind::Up, w); }
  // A frame without an event stands for a finger that rests, and also lets pending destroys take
  // effect.
  void Hold() { rt.Frame(1.0 / 60); }

  // Presses at `from`, then moves to each of `n` further points `step` apart along x.
  void Stroke(Vector2 from, int n, float step) {
    // The press only opens the stroke and adds no point, so n moves give n points: from x = -2
    // with n = 2 and step 0.3 the finger passes -1.7 and ends at -1.4 with two points. Lift at
    // that end position to avoid another move.
    Press(from);
    for (int i = 1; i <= n; ++i) Move({from.x + step * i, from.y});
  }
  int Points() const {
    Line::Line* line = drawer->CurrentLine();
    return line ? line->pointsCount : 0;
  }
  // Counts the drawer's children that carry a Line, which includes the danger line while it is
  // shown. Boxes merely named "DrawingLine(old)" are not counted, as they are not children of the
  // drawer.
  int LinesInScene() const {
    int n = 0;
    for (platform::Transform* child : drawerObject->transform().children()) {
      if (child->gameObject().GetComponent<Line::Line>()) ++n;
    }
    return n;
  }
};

TEST(LineDrawerTest, WhereTheTouchBeginsDecidesTheStart) {
  struct Case {
    const char* where;
    bool started;  // the level is marked started
    bool soundOn;  // the drawing sound was started
    bool drawing;  // a stroke is under way
  };
  // The interface stops a touch before anything happens. An obstacle stops only the stroke: the
  // level is already marked started and the sound is on. In the last obstacle case the excepted
  // line does not hide the rock at the same spot.
  const Case cases[] = {
      {"interface", false, false, false},
      {"obstacle", true, true, false},
      {"background", true, true, true},
      {"own line", true, true, true},
      {"own line over an obstacle", true, true, false},
      {"nothing", true, true, true},
  };
  const Vector2 at{1, 1};
  for (const Case& c : cases) {
    Level level;
    const std::string where = c.where;
    if (where == "interface") level.Button(at, {60, 60});
    if (where == "obstacle") level.Obstacle("Rock", at, {1, 1});
    if (where == "background") level.Obstacle("BG_color sky", at, {4, 4});
    if (where == "own line") level.Obstacle("DrawingLine(old)", at, {1, 1});
    if (where == "own line over an obstacle") {
      level.Obstacle("DrawingLine(old)", at, {1, 1});
      level.Obstacle("Rock", at, {0.5f, 0.5f});
    }
    level.Press(at);
    SCOPED_TRACE(where);
    EXPECT_EQ(level.engine->gameStarted, c.started);
    EXPECT_EQ(level.drawer->isSoundOn, c.soundOn);
    EXPECT_EQ(level.drawer->IsDrawing(), c.drawing);
    // Where no stroke starts, no line object may be left behind either.
    EXPECT_EQ(level.LinesInScene(), c.drawing ? 1 : 0);
  }
}

TEST(LineDrawerTest, SlidingOffAnObstacleOrTheInterfaceStartsWhereTheFingerIsFree) {
  for (const bool interface : {false, true}) {
    Level level;
    if (interface) {
      // 60 pixels are 1.25 world units, so the button reaches 0.625 from its centre and the later
      // move to x = 3 is well clear of it.
      level.Button({0, 0}, {60, 60});
    } else {
      level.Obstacle("Rock", {0, 0}, {1, 1});
    }
    level.Press({0, 0});
    level.Hold();  // a resting touch does not retry
    EXPECT_FALSE(level.drawer->IsDrawing());
    // The touch is still the one that began on the blocked spot; a move is enough to try the start
    // again.
    level.Move({3, 0});
    EXPECT_TRUE(level.drawer->IsDrawing()) << "interface " << interface;
    EXPECT_EQ(level.drawer->lastPoint, (Vector2{3, 0}));
    EXPECT_EQ(level.Points(), 0) << "the first point comes with the next frame";
    level.Move({3.5f, 0});
    EXPECT_EQ(level.Points(), 1);
  }
}

TEST(LineDrawerTest, TheInterfaceTestLooksAtTheFingerNotTheMousePointer) {
  // A finger on a touch screen: the mouse pointer stays where it was, away from the button.
  constexpr int64_t kFinger = 3;
  Level level;
  level.Button({1, 1}, {60, 60});
  level.Touch(PointerEvent::Kind::Down, {1, 1}, kFinger);
  EXPECT_FALSE(level.engine->gameStarted);
  EXPECT_FALSE(level.drawer->IsDrawing());
  level.Touch(PointerEvent::Kind::Move, {3, 1}, kFinger);
  EXPECT_TRUE(level.drawer->IsDrawing()) << "off the button the stroke starts";
}

TEST(LineDrawerTest, LiftAfterTwoPointsThrowsTheStrokeAwayAndAfterThreeKeepsIt) {
  struct Case {
    int points;
    bool kept;
  };
  // Two and three points lie on either side of the limit; one and twelve show that the result
  // holds further away from it.
  for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{12, true}}) {
    Level level;
    level.Stroke({-2, 0}, c.points, 0.3f);
    ASSERT_EQ(level.Points(), c.points);
    ASSERT_EQ(level.ink->currentSteps(), 200 - c.points);
    ASSERT_TRUE(level.sound->_audioSource->isPlaying());
    // Lifted where the last move ended, so the lift itself covers no distance.
    level.Lift({-2 + 0.3f * c.points, 0});
    level.Hold();  // destroys are flushed at the end of the frame
    SCOPED_TRACE(testing::Message() << c.points << " points");
    EXPECT_EQ(level.ended, c.kept ? 1 : 0);
    EXPECT_EQ(level.drawer->HasEndedDrawing(), c.kept);
    EXPECT_FALSE(level.drawer->IsDrawing());
    EXPECT_FALSE(level.sound->_audioSource->isPlaying()) << "the drawing sound stops either way";
    EXPECT_EQ(level.LinesInScene(), c.kept ? 1 : 0);
    // A thrown stroke gives its ink back, while a kept one stays paid for: twelve points leave 188
    // of 200.
    EXPECT_EQ(level.ink->currentSteps(), c.kept ? 200 - c.points : 200);
    GameObject* kept = level.engine->lineObject.Get();
    EXPECT_EQ(kept != nullptr, c.kept);
    if (kept) {
      // Once kept, the line is handed over to physics and can fall.
      EXPECT_FALSE(kept->GetComponent<platform::Rigidbody>()->isKinematic());
      // Simplifying drops points from the line only; the ink spent still follows the points drawn.
      EXPECT_EQ(kept->GetComponent<Line::Line>()->pointsCount, 2)
          << "a straight stroke is simplified to its ends";
    }
  }
}

TEST(LineDrawerTest, EveryLiftFadesTheShownHintAndThenHidesIt) {
  struct Case {
    int points;
    bool hintShown;
  };
  // The two-point stroke is thrown away and still fades the hint, so the fade depends on the lift
  // and not on keeping the line.
  for (const Case c : {Case{2, true}, Case{5, true}, Case{5, false}}) {
    Level level;
    GameObject& hint = level.rt.activeScene().CreateObject("Hint");
    auto& sprite = hint.AddComponent<platform::SpriteRenderer>();
    sprite.color = {0.2f, 0.4f, 0.6f, 1.f};
    hint.SetActive(c.hintShown);
    level.engine->hint = &hint;
    level.Stroke({-2, 0}, c.points, 0.3f);
    // Starts after the stroke, so that only lines logged from the lift onwards are counted.
    platform::log::Capture log;
    level.Lift({-2 + 0.3f * c.points, 0});
    SCOPED_TRACE(testing::Message() << c.points << " points, hint shown " << c.hintShown);
    EXPECT_EQ(log.Count("active"), c.hintShown ? 1 : 0);
    if (!c.hintShown) continue;
    // 22 frames are about 0.37 s, just under half of 0.75 s, so alpha should be near 0.5. The 30
    // frames that follow bring the total to about 0.87 s, past the end of the fade.
    for (int frame = 0; frame < 22; ++frame) level.Hold();
    EXPECT_TRUE(hint.activeSelf()) << "still fading after about half of 0.75 s";
    EXPECT_NEAR(sprite.color.a, 0.5f, 0.05f) << "a linear fade";
    EXPECT_FLOAT_EQ(sprite.color.b, 0.6f) << "only the alpha changes";
    for (int frame = 0; frame < 30; ++frame) level.Hold();
    EXPECT_FLOAT_EQ(sprite.color.a, 0.f);
    EXPECT_FALSE(hint.activeSelf());
  }
}

TEST(LineDrawerTest, AThrownStrokeAllowsAnotherAndAKeptLineEndsDrawing) {
  Level level;
  level.Stroke({-2, 0}, 2, 0.3f);
  level.Lift({-1.4f, 0});
  level.Stroke({-2, 2}, 4, 0.3f);
  level.Lift({-0.8f, 2});
  ASSERT_EQ(level.ended, 1);
  // The thrown stroke was refunded and the kept one cost four steps, so 196 are left here, and the
  // third stroke must not touch them.
  const int steps = level.ink->currentSteps();
  level.Stroke({-2, -2}, 5, 0.3f);
  level.Lift({-0.5f, -2});
  EXPECT_EQ(level.ended, 1);
  EXPECT_EQ(level.ink->currentSteps(), steps);
  level.Hold();
  EXPECT_EQ(level.LinesInScene(), 1);
}

TEST(LineDrawerTest, ObstacleProbesBlockThePathAndShowTheDangerLine) {
  struct Wall {
    const char* name;
    Vector2 at;
    Vector2 size;
  };
  struct Case {
    const char* what;
    std::vector<Wall> walls;
    Vector2 to;  // where the finger moves in one frame from (-0.9, 0)
    bool blocked;
  };
  // In the two width cases the box is 1 high, so its lower edge is at 0.05 when centred at 0.55
  // and blocks, and at 0.15 when centred at 0.65 and does not; the limit is 0.1.
  const float h = kLineWidth * 0.5f;
  // Narrow enough to lie wholly between two finger positions, so testing only the end position
  // would miss it.
  const Vector2 thin{0.05f, 4};
  const Case cases[] = {
      // Both finger positions are free; the segment between them crosses the wall.
      {"fast swipe across a thin wall", {{"Wall", {0, 0}, thin}}, {1, 0}, true},
      {"finger on the obstacle", {{"Wall", {1, 0}, {0.5f, 0.5f}}}, {1, 0}, true},
      // The box's lower edge lies above the finger by less / more than half the line width.
      {"within half the width", {{"Wall", {1, 0.5f + h * 0.5f}, {1, 1}}}, {1, 0}, true},
      {"beyond half the width", {{"Wall", {1, 0.5f + h * 1.5f}, {1, 1}}}, {1, 0}, false},
      {"background wall", {{"BG_color wall", {0, 0}, thin}}, {1, 0}, false},
      {"own line", {{"DrawingLine(old)", {0, 0}, thin}}, {1, 0}, false},
      // The segment meets excepted colliders first: the obstacle behind them still blocks.
      {"obstacle behind the own line and the background",
       {{"DrawingLine(old)", {-0.5f, 0}, thin},
        {"BG_color wall", {-0.2f, 0}, thin},
        {"Wall", {0.5f, 0}, thin}},
       {1, 0},
       true},
  };
  for (const Case& c : cases) {
    Level level;
    for (const Wall& w : c.walls) level.Obstacle(w.name, w.at, w.size);
    level.Press({-1, 0});
    // Gives the stroke its first point and its last free position at x = -0.9, clear of the walls
    // in all cases.
    level.Move({-0.9f, 0});
    ASSERT_EQ(level.Points(), 1);
    level.Move(c.to);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(level.drawer->IsBlocked(), c.blocked);
    EXPECT_EQ(level.Points(), c.blocked ? 1 : 2);
    // A blocked frame adds no point and costs no ink: 199 steps remain after the first point,
    // against 198 when the second is accepted.
    EXPECT_EQ(level.ink->currentSteps(), c.blocked ? 199 : 198);
    EXPECT_EQ(level.drawer->DangerLine() != nullptr, c.blocked);
    if (c.blocked) {
      EXPECT_NEAR(level.drawer->lastPoint.x, -0.9f, 1e-5f) << "the last free position stays";
    }
  }
}

TEST(LineDrawerTest, DangerLineFollowsTheFingerAndGoesWhenItIsFree) {
  // Back to free ground: the movement rule resumes the paused sound when the finger is away from
  // the last free position; right at it, the end of the danger line resumes it and logs "Play".
  struct Case {
    Vector2 freeAt;
    int playLines;
  };
  // The last free position is x = -1.9. Returning to -1.5 is a move of 0.4 and resumes the sound
  // by movement; returning to -1.9 is no move at all, so the end of the danger line has to resume
  // it.
  for (const Case c : {Case{{-1.5f, 0}, 0}, Case{{-1.9f, 0}, 1}}) {
    Level level;
    level.Obstacle("Rock", {0, 0}, {1, 1});
    level.Press({-2, 0});
    level.Move({-1.9f, 0});
    // The rock spans x from -0.5 to 0.5, so this finger is on it and the next move to 0.1 stays on
    // it.
    level.Move({0, 0});  // first blocked frame
    Line::Line* danger = level.drawer->DangerLine();
    ASSERT_NE(danger, nullptr);
    EXPECT_EQ(danger->pointsCount, 2);
    EXPECT_TRUE(level.drawer->isSoundOn) << "the first blocked frame keeps the sound";
    level.Move({0.1f, 0});  // later blocked frames pause it
    EXPECT_TRUE(level.drawer->isSoundOff);
    EXPECT_FALSE(level.drawer->isSoundOn);

    // Begins only now, so "Play" lines from the earlier part of the stroke do not count.
    platform::log::Capture log;
    level.Move(c.freeAt);
    SCOPED_TRACE(testing::Message() << "free at x " << c.freeAt.x);
    EXPECT_FALSE(level.drawer->IsBlocked());
    EXPECT_EQ(level.drawer->DangerLine(), nullptr);
    EXPECT_EQ(log.Count("Play"), c.playLines);
    EXPECT_TRUE(level.drawer->isSoundOn);
    EXPECT_FALSE(level.drawer->isSoundOff);
    EXPECT_EQ(level.Points(), 2) << "the free frame offers its point";
    level.Hold();
    EXPECT_EQ(level.LinesInScene(), 1) << "the danger line's object is gone";
  }
}

TEST(LineDrawerTest, RunningOutOfInkEndsTheStrokeAtTheNextFrame) {
  // Four steps for four points: the last point uses up the ink, but the stroke is ended only when
  // the next frame finds the meter empty.
  Level level(4);
  level.Stroke({-2, 0}, 4, 0.3f);
  ASSERT_TRUE(level.ink->IsOff());
  EXPECT_EQ(level.ended, 0);
  level.Move({0, 0});  // the finger is still down
  EXPECT_EQ(level.ended, 1);
  EXPECT_TRUE(level.drawer->HasEndedDrawing());
  // The stroke is over before the finger leaves, so the lift must not report its end a second
  // time.
  level.Lift({0, 0});
  EXPECT_EQ(level.ended, 1);
}

TEST(LineDrawerTest, ARestingFingerPausesTheSoundAndMovingResumesIt) {
  Level level;
  level.Stroke({-2, 0}, 2, 0.3f);
  ASSERT_TRUE(level.drawer->isSoundOn);
  // The finger has not moved since the previous frame, which counts as resting even though a move
  // event arrives.
  level.Move({-1.4f, 0});  // the same position as the last free frame
  EXPECT_TRUE(level.drawer->isSoundOff);
  level.Move({-1.4f + 0.0005f, 0});  // too little to resume
  EXPECT_TRUE(level.drawer->isSoundOff);
  // A tenth of a unit is a real move, unlike the 0.0005 before it.
  level.Move({-1.3f, 0});
  EXPECT_TRUE(level.drawer->isSoundOn);
}

TEST(LineDrawerTest, LiftingATouchThatStartedNoStrokeStopsTheSound) {
  Level level;
  level.Obstacle("Rock", {1, 1}, {1, 1});
  level.Press({1, 1});
  ASSERT_TRUE(level.sound->_audioSource->isPlaying()) << "the touch starts the sound";
  // Still on the rock, which reaches from 0.5 to 1.5, so the touch ends without ever having
  // started a stroke.
  level.Move({1.1f, 1});
  level.Lift({1.1f, 1});
  EXPECT_FALSE(level.sound->_audioSource->isPlaying());
  EXPECT_FALSE(level.drawer->isSoundOn);
  // The next touch off the obstacle still draws with its sound.
  level.Stroke({-3, -2}, 3, 0.3f);
  EXPECT_TRUE(level.drawer->IsDrawing());
  EXPECT_TRUE(level.sound->_audioSource->isPlaying());
}

TEST(LineDrawerTest, WithTheSoundSettingOffTheDrawingSoundNeverStarts) {
  Level level;
  // Set directly on the component after the level's first frame and before any touch, so no stored
  // setting has to be written.
  level.sound->soundOff = true;
  level.Stroke({-2, 0}, 3, 0.3f);
  // The drawer's own flag must stay off as well, not just the source silent, because its pause and
  // resume rules keep track of the sound through it.
  EXPECT_FALSE(level.drawer->isSoundOn);
  EXPECT_FALSE(level.sound->_audioSource->isPlaying());
}

}  // namespace
