/*
 * Parses strokes written as JSON and plays them through the input system, checking the touch and
 * mouse state the game reads after each frame. An event names either a frame or a time, and events
 * are handed out in list order once they are due. Their world points become screen positions
 * through a function given to Play, or through the main camera when none is given. Bad events are
 * refused at parsing, while points that cannot be placed are dropped during play.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/input/Input.h"
#include "platform/input/ScriptedStroke.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "tests/platform/render/InputTestRig.h"

using platform::Input;
using platform::ScriptedStroke;
using platform::TouchPhase;
using platform::Vector2;

namespace {

// A camera 100 pixels per unit, centred on a 1080 x 1920 screen.
Vector2 ToScreen(Vector2 world) {
  // World (-2, 1) becomes (340, 1060), the first touch position expected in the playback test.
  return {540 + world.x * 100, 960 + world.y * 100};
}

// For strokes that should be valid. A refusal is recorded as a failure and an empty stroke
// returned, so the caller can go on without a missing value. The text must be well-formed JSON,
// since the JSON parser throws otherwise.
ScriptedStroke Parse(const char* text) {
  std::string error;
  std::optional<ScriptedStroke> s = ScriptedStroke::Parse(nlohmann::json::parse(text), error);
  EXPECT_TRUE(s.has_value()) << error;
  return s.value_or(ScriptedStroke{});
}

TEST(InputScriptedStroke, RejectsMalformedEventsSayingWhich) {
  // The texts are all well-formed JSON, so each refusal comes from the stroke's own checks. Only a
  // fragment of the message is compared, which leaves its wording free to change elsewhere.
  const std::vector<std::pair<const char*, const char*>> cases = {
      {R"([])", "list \"events\""},
      {R"({"events":[{"phase":"began","x":0,"y":0}]})", "event 0: give exactly one"},
      {R"({"events":[{"frame":1,"time":1,"phase":"began","x":0,"y":0}]})", "exactly one"},
      {R"({"events":[{"frame":-1,"phase":"began","x":0,"y":0}]})", "\"frame\""},
      {R"({"events":[{"frame":0,"phase":"began","x":0,"y":0},
                     {"frame":1,"phase":"lifted","x":0,"y":0}]})",
       "event 1: \"phase\""},
      {R"({"events":[{"time":0.5,"phase":"moved","x":"a","y":0}]})", "\"x\" and \"y\""},
  };
  for (const auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(ScriptedStroke::Parse(nlohmann::json::parse(text), error)) << text;
    EXPECT_NE(error.find(message), std::string::npos) << error;
  }
}

TEST(InputScriptedStroke, PlaysThroughTheMouseAtScreenPositionsOfTheWorldPoints) {
  platform::Runtime rt;
  inputtest::InputRig rig{rt};
  // Frames count from the first played frame; times are real seconds since it (3 frames of
  // 1/60 s make exactly 0.05 s).
  rig.input.Play(Parse(R"({"events":[
      {"frame": 1, "phase": "began", "x": -2, "y": 1},
      {"frame": 2, "phase": "moved", "x": -1.5, "y": 1.25},
      {"time": 0.05, "phase": "moved", "x": 0, "y": 0.5},
      {"frame": 4, "phase": "stationary", "x": 0, "y": 0.5},
      {"time": 0.0, "phase": "ended", "x": 1, "y": -1}]})"),
                 ToScreen);
  struct Expect {
    int touches;
    TouchPhase phase;
    Vector2 at;
    bool held;
  };
  // One row for each played frame, starting at 0. Nothing is due in row 0. In row 3 the timed
  // event arrives, and in row 4 both remaining events are handed over, so the touch shows the last
  // one: (1, -1) at (640, 860).
  const std::vector<Expect> frames = {
      {0, TouchPhase::Began, {}, false},
      {1, TouchPhase::Began, {340, 1060}, true},
      {1, TouchPhase::Moved, {390, 1085}, true},
      {1, TouchPhase::Moved, {540, 1010}, true},
      // The last event is long due but waits for the one ahead of it, then comes at once.
      {1, TouchPhase::Ended, {640, 860}, false},
      {0, TouchPhase::Began, {}, false},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i));
    rig.Frame();
    // Stops here on a wrong count, so that the reads below do not ask for a touch that is not
    // there.
    ASSERT_EQ(Input::touchCount(), frames[i].touches);
    EXPECT_EQ(Input::GetMouseButton(0), frames[i].held);
    // Phase and position in a row without touches are only fillers.
    if (frames[i].touches == 0) continue;
    EXPECT_EQ(Input::GetTouch(0).phase, frames[i].phase);
    EXPECT_EQ(Input::GetTouch(0).position, frames[i].at);
  }
  EXPECT_FALSE(rig.input.playing());
}

TEST(InputScriptedStroke, PlacesPointsThroughTheMainCameraByDefault) {
  // The camera below shows 10 units over these 1920 pixels, hence its 192 pixels per unit.
  platform::Screen::SetSize(1080, 1920);
  platform::Runtime rt;
  inputtest::InputRig rig{rt};
  const char* stroke = R"({"events":[{"frame":0,"phase":"began","x":1,"y":2},
                                     {"frame":1,"phase":"ended","x":-1,"y":0}]})";
  {
    // The capture lasts only for this block. Quiet mode is on while the message is expected, and
    // the capture still receives it.
    platform::log::Capture log;
    platform::log::SetQuiet(true);
    rig.input.Play(Parse(stroke));
    rig.Frame();
    platform::log::SetQuiet(false);
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_TRUE(log.Contains("The scripted stroke has no main camera to place its points"));
  }
  platform::GameObject& cam = rt.activeScene().CreateObject("Main Camera");
  cam.transform().SetPosition({0, 0, -10});
  cam.AddComponent<platform::Camera>().orthographicSize = 5;  // 192 pixels per unit
  // Playing again counts from 0 anew: the event at frame 0 is due in the next frame, although the
  // runtime has already run one.
  rig.input.Play(Parse(stroke));
  rig.Frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(540 + 192, 960 + 384));
  rig.Frame();
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(540 - 192, 960));
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
}

TEST(InputScriptedStroke, AnEventThatCannotBePlacedIsDropped) {
  ScriptedStroke s = Parse(R"({"events":[{"frame":0,"phase":"began","x":0,"y":0},
                                         {"frame":0,"phase":"ended","x":1,"y":0}]})");
  // Counts the attempts, to show that a dropped first event does not hold back the second.
  int calls = 0;
  const auto nowhere = [&calls](Vector2) -> std::optional<Vector2> {
    ++calls;
    return std::nullopt;
  };
  // Both events are due at frame 0, so one call uses up the stroke although it returns nothing.
  EXPECT_TRUE(s.Due(0, 0, nowhere).empty());
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(s.finished());
}

}  // namespace
