/*
 * Drives a MouseEventsHelper with injected pointer events and compares its answers after single
 * frames. The Screen rig owns the runtime, the input system and a canvas; Button places hit
 * targets on it, and Step injects one event and runs one frame, so the queries describe just that
 * event. The helper reads the mouse until Init is called and touches afterwards, and the two sets
 * differ in what they report in the frame of the press.
 */
#include "game/MouseEventsHelper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace {

using platform::GameObject;
using platform::PointerEvent;
using platform::Vector2;
using platform::Vector3;
using Tarnwick::Scripts::HelperScripts::MouseEventsHelper;

// Must match the position of "UI" in the names given to Layers::SetNames, which count from 0.
constexpr int kUiLayer = 5;
constexpr int kOtherLayer = 2;

// A 1080 x 1920 screen with one canvas; buttons are placed by their centre and size in pixels.
struct Screen {
  // The runtime comes first because the canvas reference is initialised from its scene.
  platform::Runtime rt;
  platform::InputSystem input;
  GameObject& canvas = rt.activeScene().CreateObject("Canvas");

  Screen() {
    platform::Layers::SetNames({"Default", "", "Water", "", "", "UI"});
    platform::Screen::SetSize(1080, 1920);
    canvas.AddComponent<platform::RectTransform>();
    canvas.AddComponent<platform::Canvas>();
    // Without polling, the injected events are the input, and a real mouse cannot disturb the
    // steps.
    input.SetPollSdl(false);
    rt.AddSystem(input);
  }
  // Members are destroyed in reverse order, so the input system goes before the runtime and has to
  // be taken off it first.
  ~Screen() { rt.RemoveSystem(input); }

  GameObject& Button(const std::string& name, Vector2 centre, Vector2 size, int layer) {
    GameObject& go = rt.activeScene().CreateObject(name, &canvas.transform());
    auto& r = go.AddComponent<platform::RectTransform>();
    // Anchoring both corners at {0, 0} makes the anchored position count from a corner of the
    // canvas, so it can be given as screen pixels.
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = centre;
    r.sizeDelta = size;
    go.AddComponent<platform::Button>();
    go.SetLayer(layer);
    return go;
  }

  void Step(PointerEvent::Kind kind, Vector2 at, int64_t source = PointerEvent::kMouse) {
    input.Inject({kind, source, at});
    rt.Frame(1.0 / 60);
  }
};

TEST(MouseEventsHelper, PointIsOverTheInterfaceWhenAnyHitIsOnTheUiLayer) {
  Screen s;
  s.Button("play", {200, 200}, {200, 200}, kUiLayer);
  s.Button("backdrop", {540, 960}, {1080, 600}, kOtherLayer);
  // Over the backdrop, below a card on the interface layer that is not the topmost hit.
  s.Button("card", {540, 960}, {300, 300}, kUiLayer);
  s.Button("badge", {540, 960}, {50, 50}, kOtherLayer);
  // The backdrop covers y 660 to 1260 over the full width, so {100, 960} hits it alone. At {540,
  // 960} the badge, the card and the backdrop overlap, and the card in the middle decides the
  // answer.
  const struct {
    const char* what;
    Vector2 at;
    bool over;
  } cases[] = {
      {"nothing there", {900, 1800}, false},
      {"a button on the interface layer", {200, 200}, true},
      {"other layers only", {100, 960}, false},
      {"interface hit under another layer's hit", {540, 960}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(MouseEventsHelper::IsPointerOverUIObject(c.at), c.over) << c.what;
  }
}

TEST(MouseEventsHelper, MouseSetFollowsButtonZero) {
  Screen s;
  MouseEventsHelper helper;
  struct Expect {
    bool pressed, moving, released;
  };
  // The press frame counts as moving too, because the mouse set reports a held button; the release
  // frame no longer does.
  const struct {
    PointerEvent::Kind kind;
    Vector2 at;
    Expect e;
  } steps[] = {
      {PointerEvent::Kind::Move, {10, 20}, {false, false, false}},
      {PointerEvent::Kind::Down, {30, 40}, {true, true, false}},
      {PointerEvent::Kind::Move, {50, 60}, {false, true, false}},
      {PointerEvent::Kind::Up, {70, 80}, {false, false, true}},
  };
  for (const auto& st : steps) {
    s.Step(st.kind, st.at);
    // The x values 10, 30, 50 and 70 differ, so the printed x tells which step failed.
    EXPECT_EQ(helper.IsMousePressed(), st.e.pressed) << st.at.x;
    EXPECT_EQ(helper.IsMouseMoving(), st.e.moving) << st.at.x;
    EXPECT_EQ(helper.IsMouseReleased(), st.e.released) << st.at.x;
    EXPECT_EQ(helper.GetMousePosition(), Vector3(st.at.x, st.at.y, 0)) << st.at.x;
  }
}

TEST(MouseEventsHelper, TouchSetReadsTheFirstTouch) {
  Screen s;
  MouseEventsHelper helper;
  // From here on the helper answers from touches, so the mouse move below gives no press, movement
  // or release.
  helper.Init();
  s.Step(PointerEvent::Kind::Move, {10, 20});
  EXPECT_FALSE(helper.IsMousePressed());
  EXPECT_FALSE(helper.IsMouseMoving());
  EXPECT_FALSE(helper.IsMouseReleased());
  EXPECT_EQ(helper.GetMousePosition(), Vector3(10, 20, 0)) << "no touch: the mouse pointer";

  constexpr int64_t kFinger = 7;
  struct Expect {
    bool pressed, moving, released;
  };
  // Unlike the mouse set, a touch is not moving in the frame it begins. A finger that stays where
  // it is still counts as moving.
  const struct {
    const char* what;
    PointerEvent::Kind kind;
    Vector2 at;
    Expect e;
  } steps[] = {
      {"began", PointerEvent::Kind::Down, {300, 400}, {true, false, false}},
      {"moved", PointerEvent::Kind::Move, {310, 420}, {false, true, false}},
      {"stationary", PointerEvent::Kind::Move, {310, 420}, {false, true, false}},
      {"ended", PointerEvent::Kind::Up, {310, 420}, {false, false, true}},
  };
  for (const auto& st : steps) {
    s.Step(st.kind, st.at, kFinger);
    EXPECT_EQ(helper.IsMousePressed(), st.e.pressed) << st.what;
    EXPECT_EQ(helper.IsMouseMoving(), st.e.moving) << st.what;
    EXPECT_EQ(helper.IsMouseReleased(), st.e.released) << st.what;
    EXPECT_EQ(helper.GetMousePosition(), Vector3(st.at.x, st.at.y, 0)) << st.what;
  }

  // The finger went up in the last step, so the same id starts a new touch here.
  s.Step(PointerEvent::Kind::Down, {500, 500}, kFinger);
  s.Step(PointerEvent::Kind::Cancel, {500, 500}, kFinger);
  EXPECT_FALSE(helper.IsMouseReleased()) << "a cancelled touch is no release";
  EXPECT_FALSE(helper.IsMouseMoving());
}

}  // namespace
