/*
 * Checks how injected mouse and finger events turn into the touches and button state that Input
 * reports, frame by frame. Events are injected first and take effect together at the next
 * rig.Frame, after which the static Input functions are read. A last case reads Input with no
 * system added.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "tests/platform/render/InputTestRig.h"

using platform::Input;
using platform::Touch;
using platform::TouchPhase;
using platform::Vector2;
using platform::Vector3;

namespace {

class InputTouch : public ::testing::Test {
 protected:
  // Declared before the rig, which refers to it, and therefore destroyed after it.
  platform::Runtime rt;
  inputtest::InputRig rig{rt};
};

// What the game sees of the mouse in one frame.
struct MouseFrame {
  std::string events;  // d = down, m = move, u = up, in order, at `at`
  Vector2 at;
  int touches;
  TouchPhase phase;
  bool held;
  bool down;
  bool up;
};

TEST_F(InputTouch, MouseButtonZeroIsTouchZeroAcrossFrames) {
  const Vector2 a{100, 200};
  const Vector2 b{150, 260};
  // The rows form one continuous run: each starts from the state the previous one left, so their
  // order matters.
  const std::vector<MouseFrame> frames = {
      {"m", a, 0, TouchPhase::Began, false, false, false},  // hovering: no touch
      {"d", a, 1, TouchPhase::Began, true, true, false},
      {"", a, 1, TouchPhase::Stationary, true, false, false},
      {"m", b, 1, TouchPhase::Moved, true, false, false},
      {"m", b, 1, TouchPhase::Stationary, true, false, false},  // no actual change
      {"u", b, 1, TouchPhase::Ended, false, false, true},
      {"", b, 0, TouchPhase::Began, false, false, false},
      {"du", a, 1, TouchPhase::Began, true, true, false},  // a tap inside one frame ...
      {"", a, 1, TouchPhase::Ended, false, false, true},   // ... ends in the next
      {"", a, 0, TouchPhase::Began, false, false, false},
  };
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const MouseFrame& f = frames[i];
    SCOPED_TRACE("frame " + std::to_string(i));
    // All events of a row go in before the single frame. For "du" that frame reports only the
    // press, with the button still held, and the release shows in the next.
    for (char e : f.events) {
      if (e == 'd') rig.Down(f.at);
      if (e == 'm') rig.Move(f.at);
      if (e == 'u') rig.Up(f.at);
    }
    rig.Frame();
    ASSERT_EQ(Input::touchCount(), f.touches);
    if (f.touches > 0) {
      const Touch t = Input::GetTouch(0);
      EXPECT_EQ(t.fingerId, 0);
      EXPECT_EQ(t.phase, f.phase);
      EXPECT_EQ(t.position, f.at);
    }
    EXPECT_EQ(Input::GetMouseButton(0), f.held);
    EXPECT_EQ(Input::GetMouseButtonDown(0), f.down);
    EXPECT_EQ(Input::GetMouseButtonUp(0), f.up);
    EXPECT_FALSE(Input::GetMouseButton(1));
    // The mouse position follows the pointer even while it hovers without a touch.
    EXPECT_EQ(Input::mousePosition(), Vector3(f.at));
  }
}

TEST_F(InputTouch, FingersTakeTheLowestFreeIdAndKeepTheirOrder) {
  // 7 and 9 are the source numbers of the pointers; the game sees the ids 0 and 1 instead.
  rig.Down({10, 10}, 7);
  rig.Down({20, 20}, 9);
  rig.Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_FALSE(Input::GetMouseButton(0)) << "fingers are not the mouse";

  // A cancelled touch is still listed in this frame with its final phase. It is gone in the next,
  // which frees id 0.
  rig.Cancel({10, 10}, 7);
  rig.Move({25, 30}, 9);
  rig.Frame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
  // From (20, 20) to (25, 30).
  EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(5, 10));

  rig.Down({40, 40}, 11);
  rig.Frame();
  ASSERT_EQ(Input::touchCount(), 2);
  // The list goes by age and not by id: the older finger moves up to index 0 with its id 1, and
  // the new one follows it with id 0.
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0) << "the freed id is given again";
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
}

// Reading Input must work with no input system in the runtime and give neutral values.
TEST(InputWithoutSystem, ReadsNoTouchAndAnIdleMouse) {
  platform::Runtime rt;
  rt.Frame(1.0 / 60);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::mousePosition(), Vector3{});
}

}  // namespace
