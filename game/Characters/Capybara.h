#pragma once

#include "game/Characters/CapybaraStatus.h"
#include "platform/core/Reflect.h"

namespace Characters {

namespace Bee {
class Bee;
}

// The protected character. This form carries the state flags and the panic that the level
// controller triggers; the head, gaze, injury and grin come with the full character.
class Capybara : public platform::Component {
 public:
  CapybaraStatus capybaraStatus;

  // Called by the level's near-bee check with a bee close to this capybara. Refused once the
  // capybara has panicked (or been injured) and once the level has ended.
  void Panic(Bee::Bee* bee);
  // Called by an attacking bee that touches the capybara and by spikes.
  void Injured();
  // Called by a bee that leaves play, on the capybara it was attacking.
  void ChangeTargetBee();

  static void Reflect(platform::TypeBuilder<Capybara>& t);
};

}  // namespace Characters
