#pragma once

#include "platform/core/Reflect.h"

namespace UI {

// The menu's play button: plays the level after the highest one passed, at most level 100.
class PlayButton : public platform::Component {
 public:
  // The highest level count the play button offers.
  static constexpr int kMaxLevel = 100;

  static void Reflect(platform::TypeBuilder<PlayButton>& t);

  void Play();
  // Called by the menu when the app pauses or quits; there is nothing to keep.
  void SaveData() {}

  // min(passed + 1, kMaxLevel), without overflowing for any stored value.
  static int NextLevel(int passed);
};

}  // namespace UI
