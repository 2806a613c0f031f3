/*
 * Checks where an eye puts its pupil for a given target: opposite the target, at most eyeRadius
 * from the eye's centre. UpdatePosition is called directly to check the placement, while the last
 * test runs whole frames to check when the eye calls on it by itself.
 */
#include "game/Characters/Eye.h"

#include <gtest/gtest.h>

#include "game/GameTypes.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace {

using platform::GameObject;
using platform::Vector3;

struct PupilCase {
  const char* name;
  Vector3 target;
  Vector3 pupil;  // where the pupil ends, with the eye centre at (1, 2) and a radius of 0.1
};

class EyeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterGameTypes();
    centre.transform().SetPosition({1, 2, 0});
    eye.eye = &centre;
    eye.pupil = &pupilObject;
    eye.eyeRadius = 0.1f;
  }

  platform::Runtime rt;
  // Members are built in this order: the runtime has to exist before its scene is asked for
  // objects, and the centre before its pupil and its eye.
  GameObject& centre = rt.activeScene().CreateObject("eye0");
  GameObject& pupilObject = rt.activeScene().CreateObject("pupil", &centre.transform());
  GameObject& target = rt.activeScene().CreateObject("Bee");
  Characters::Eye& eye = centre.AddComponent<Characters::Eye>();
};

class EyeTarget : public EyeTest, public ::testing::WithParamInterface<PupilCase> {};

// The pupil sits on the side of the eye away from the target, never farther than the radius.
TEST_P(EyeTarget, SitsAwayFromTheTargetWithinTheRadius) {
  target.transform().SetPosition(GetParam().target);
  eye.target = &target;
  eye.UpdatePosition();
  const Vector3 p = pupilObject.transform().position();
  EXPECT_NEAR(p.x, GetParam().pupil.x, 1e-5f);
  EXPECT_NEAR(p.y, GetParam().pupil.y, 1e-5f);
}

// For FarAboveLeft the target is (-3, 4) from the centre, a distance of 5, so the direction is
// (-0.6, 0.8). Turned round and scaled by 0.1 it is (0.06, -0.08), giving (1.06, 1.92).
// OnTheCentre has no direction at all, and the pupil must stay on the centre.
INSTANTIATE_TEST_SUITE_P(
    Targets, EyeTarget,
    ::testing::Values(PupilCase{"FarRight", {11, 2, 0}, {0.9f, 2, 0}},
                      PupilCase{"FarAboveLeft", {-2, 6, 0}, {1.06f, 1.92f, 0}},
                      // Nearer than the radius: the pupil is on the target's mirror point.
                      PupilCase{"Near", {1.05f, 2, 0}, {0.95f, 2, 0}},
                      PupilCase{"OnTheCentre", {1, 2, 0}, {1, 2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EyeTest, WithoutTargetStaysAndFollowsEveryFrameOnlyWhenLooking) {
  pupilObject.transform().SetPosition({1.02f, 2.03f, 0});
  eye.UpdatePosition();
  EXPECT_EQ(pupilObject.transform().position(), Vector3(1.02f, 2.03f, 0));

  target.transform().SetPosition({11, 2, 0});
  eye.target = &target;
  rt.Frame(1.0 / 60);
  EXPECT_EQ(pupilObject.transform().position(), Vector3(1.02f, 2.03f, 0)) << "not looking yet";
  // From here a frame alone moves the pupil, with no call from the test; the target's jump to the
  // other side shows that it is followed anew.
  eye.look = true;
  rt.Frame(1.0 / 60);
  EXPECT_NEAR(pupilObject.transform().position().x, 0.9f, 1e-5f);
  target.transform().SetPosition({-9, 2, 0});
  rt.Frame(1.0 / 60);
  EXPECT_NEAR(pupilObject.transform().position().x, 1.1f, 1e-5f);
}

}  // namespace
