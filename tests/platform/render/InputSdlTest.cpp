/*
 * Pushes events into SDL's own queue and checks the touches, mouse state and quit request that
 * come out after a Runtime frame. The InputSystem here keeps its polling of SDL on, and it must be
 * added to the runtime before the frames that are to read the queue. The steps build on each
 * other: finger 3 stays down from the first frame to the last.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/input/Input.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Screen.h"

using platform::Input;
using platform::TouchPhase;
using platform::Vector2;

namespace {

// `which` tells a real mouse from the one SDL imitates for touches. SDL copies the event into its
// queue, so a local one will do.
void PushMouseButton(Uint32 type, Uint8 button, Uint32 which, int x, int y) {
  SDL_Event e{};
  e.type = type;
  e.button.button = button;
  e.button.which = which;
  e.button.x = x;
  e.button.y = y;
  SDL_PushEvent(&e);
}

// SDL gives finger positions as fractions from 0 to 1, with y growing downwards.
void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.fingerId = finger;
  e.tfinger.x = x;
  e.tfinger.y = y;
  SDL_PushEvent(&e);
}

// SDL's own queue, without a window: positions count on the screen, y turned to grow upwards.
TEST(InputSdl, TurnsTheEventQueueIntoTouchesAndAnswersQuit) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
  // With no window to take a size from, the screen size is set by hand; the positions below depend
  // on it.
  platform::Screen::SetSize(540, 960);
  {
    platform::Runtime rt;
    platform::InputSystem input;
    rt.AddSystem(input);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 0, 100, 100);
    // The right button makes no touch, so the count below is 2 and not 3.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 0, 7, 7);
    PushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.25f);
    rt.Frame(1.0 / 60);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    // 960 - 100 = 860. The finger below is at 0.25 * 960 = 240 from the top, which gives 720.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(100, 860));
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(270, 720));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));

    PushFinger(SDL_FINGERMOTION, 3, 0.5f, 0.5f);
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 0, 100, 100);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).position, Vector2(270, 480));
    EXPECT_FALSE(rt.quitRequested());

    // A touch screen echoes its first finger as the mouse: the mouse state follows the finger,
    // and no touch appears for the echo.
    rt.Frame(1.0 / 60);
    // The frame just before lets the ended mouse touch leave the list. This finger and its echo
    // are at the same place: 0.25 * 540 = 135 and 0.5 * 960 = 480.
    PushFinger(SDL_FINGERDOWN, 4, 0.25f, 0.5f);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 135, 480);
    rt.Frame(1.0 / 60);
    EXPECT_EQ(Input::touchCount(), 2) << "the held finger and the new one";
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_EQ(Input::mousePosition(), platform::Vector3(135, 480, 0));
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID, 135, 480);
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::touchCount(), 2) << "the echo ends no touch";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    rt.Frame(1.0 / 60);
    EXPECT_TRUE(rt.quitRequested());
    // Declared after rt, input is destroyed first, so it is taken out of the runtime before that.
    rt.RemoveSystem(input);
  }
  SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

}  // namespace
