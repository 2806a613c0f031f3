#pragma once

#include "platform/core/Reflect.h"

namespace Characters {

// The state flags of one capybara; each capybara makes its own.
struct CapybaraStatus {
  bool crying = false;     // the losing sequence has begun its roll
  bool panicked = false;   // panicked or injured: the level's near-bee check skips it
  bool panicking = false;  // set by a panic, cleared by an injury
  bool animating = false;  // a head-turn cross-fade is under way
  bool hasTarget = false;  // the capybara has looked for the closest bee
  bool injured = false;
  int activeCollider = 0;

  static void Reflect(platform::TypeBuilder<CapybaraStatus>& t) {
    t.Field("crying", &CapybaraStatus::crying);
    t.Field("panicked", &CapybaraStatus::panicked);
    t.Field("panicking", &CapybaraStatus::panicking);
    t.Field("animating", &CapybaraStatus::animating);
    t.Field("hasTarget", &CapybaraStatus::hasTarget);
    t.Field("injured", &CapybaraStatus::injured);
    t.Field("activeCollider", &CapybaraStatus::activeCollider);
  }
};

}  // namespace Characters
