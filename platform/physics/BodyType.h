#pragma once

namespace platform {

// How a rigid body moves. Scene data stores the number.
enum class BodyType {
  Dynamic = 0,    // moved by gravity, forces and contacts
  Kinematic = 1,  // moved only by its velocity and MovePosition; ignores forces and impulses
  Static = 2,     // never moves under physics
};

}  // namespace platform
