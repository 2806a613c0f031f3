#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/Capybara.h"
#include "game/Characters/CapybaraManager.h"
#include "game/Characters/SkinManager.h"
#include "game/Engine/BeeNestManager.h"
#include "game/Engine/SoundManager.h"
#include "game/Engine/Wood.h"
#include "platform/core/Event.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"
#include "platform/io/Template.h"
#include "platform/physics/Collider.h"

namespace Line {
class LineDrawer;
}

namespace Engine {

class LevelManager;

// The level controller, one per level scene, reached through `Engine`. It places the stored skin's
// capybara at every spawn point, switches the level to physics and releases the bees when the line
// is finished, checks for bees near their capybara, and ends the level once, as won or lost,
// through its level events. Everything it schedules is bound to it and ends with it.
class GameEngine : public platform::Component {
 public:
  // The controller of the current level scene; the last one created wins, null once it died.
  static platform::Ref<GameEngine> Engine;

  platform::Ref<Line::LineDrawer> drawer;
  platform::Ref<platform::GameObject> hint;
  // The level root: everything under it is walked when the line is finished.
  platform::Ref<platform::Transform> environment;
  std::vector<platform::Ref<platform::Collider>> colliders;
  // Nothing fills it; the drawn line's collision test reads it.
  std::vector<platform::Ref<platform::Collider>> Colliders;
  std::vector<platform::Ref<Characters::Bee::Bee>> bees;
  std::vector<platform::Ref<Wood>> woods;
  platform::Ref<platform::GameObject> lineObject;
  std::string lineName = "DrawingLine";
  float force = 0;
  bool shouldScan = false;
  int showRestartAdsCount = 0;
  // The countdown length in seconds.
  float time = 0;
  std::vector<platform::Ref<Characters::SkinManager>> skinManagers;
  // The level has ended, won or lost; never cleared.
  bool end = false;
  ::Engine::BeeNestManager BeeNestManager;
  std::vector<Characters::CapybaraManager> capybaraSkins;
  // The entry of capybaraSkins for the stored skin; null until capybaras are placed, and in a level
  // without spawn points. Points into capybaraSkins, which is not resized after loading.
  const Characters::CapybaraManager* CapybaraManager = nullptr;
  std::vector<platform::Ref<Characters::Capybara>> capybaras;
  bool gameStarted = false;
  float delayToLose = 1.5f;
  float delayToCheck = 1.0f;
  // A capybara has been hurt: Win does nothing and the countdown stops.
  bool lost = false;
  // Set by the level progression when its scene starts.
  platform::Ref<::Engine::LevelManager> LevelManager;
  platform::Action OnWin;
  platform::Action OnLost;
  // Raised by each nest once it has released all its bees.
  platform::Action OnStart;
  float winDelay = 1.0f;
  bool lostInvoked = false;
  std::shared_ptr<const platform::Template> deathParticle;

  // The stored skin index, read afresh on every use; the setter stores and saves it.
  static int CapybaraType();
  static void SetCapybaraType(int value);

  // The capybara nearest to `position` (squared distance in x, y and z); ties keep the one placed
  // first; capybaras that are gone or being destroyed are skipped; null when none is left.
  Characters::Capybara* GetClosest(platform::Vector3 position) const;
  // Ends the level as won; nothing once a capybara is hurt or the level has ended.
  void Win();
  // Ends the level as lost; nothing once the level has ended. OnLost is raised at most once between
  // this and the acid.
  void Lost();
  // Puts the bee buzz on the bee source and plays it.
  void SelectAudioSource();
  void AddAttackingBee(Characters::Capybara* capybara);

  void OnCreate() override;
  void OnSceneStart() override;

  static void Reflect(platform::TypeBuilder<GameEngine>& t);

 private:
  platform::Routine StartLevel();
  void PlaceCapybaras();
  void OnEndedDrawing();
  void ActivatePhysics(platform::Transform& target);
  void ActivatePlanks();
  void CheckNearBees();
  platform::Routine ToNextLevel();

  platform::Ref<SoundManager> _soundManager;
  std::vector<std::pair<platform::Ref<Characters::Capybara>, int>> _beeAttacking;
};

}  // namespace Engine
