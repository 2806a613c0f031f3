#pragma once

#include "game/Characters/Bee/BeeAction.h"
#include "game/Characters/Capybara.h"
#include "platform/core/Reflect.h"

namespace Characters::Bee {

// A bee: its state and the capybara it is after. This form holds what the level controller reads;
// flight, attack and removal come with the full bee.
class Bee : public platform::Component {
 public:
  BeeAction currentAction = BeeAction::Search;
  // This bee is the one its capybara has noticed; written by the capybara.
  bool targeted = false;

  // The target; null when there is none or its capybara no longer exists.
  Capybara* Target() const { return target.Get(); }
  void SetTarget(Capybara* capybara) { target = capybara; }

  // The distance to the target in x and y only; 5 when there is no target.
  float Distance() const;
  // Takes the bee out of play: it leaves the live-bee registry, its capybara picks a new target and
  // the bee is deactivated.
  void RemoveBee();

  static void Reflect(platform::TypeBuilder<Bee>& t);

 private:
  platform::Ref<Capybara> target;
};

}  // namespace Characters::Bee
