#pragma once

#include <memory>
#include <vector>

#include "game/ObjectPool.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"
#include "platform/io/Template.h"

namespace Engine {
class GameEngine;
}

namespace Characters::Bee {

class Bee;

// A bee nest. At its creation it decides for each bee it will release whether that bee is plain
// (0) or smart (1), and makes every bee up front as an inactive copy in one of two pools under an
// object "Bees" at the scene root. When its scene starts it registers with the level controller;
// Activate (called once the line is finished) starts the spawning routine, which releases one bee
// per entry at the spawn point every delayToSpawn seconds and then raises the controller's
// OnStart.
//
// Each pool holds at least one copy per entry of its kind, and copies are taken from the front of
// the free list while returned ones go to its back, so no copy is released twice in a level.
class BeeNest : public platform::Component {
 public:
  std::shared_ptr<const platform::Template> beePrefab;
  std::shared_ptr<const platform::Template> intelegentBeePrefab;
  // Where each released bee is placed; the nest itself when unset.
  platform::Ref<platform::Transform> spawnPoint;
  // The number of entries drawn at creation.
  int beeCount = 4;
  // Attack delay given to the nest's bees when overrideDelay is set.
  float delay = 0.2f;
  // Seconds between two releases.
  float delayToSpawn = 0.04f;
  // Cap on the number of smart entries drawn in the mixed mode.
  int maxIntelegentBees = 0;
  // Copied into each released bee's reflect.
  bool reflectOnCollision = true;
  // The object "Bees" made at creation: the parent of every copy of both pools.
  platform::Ref<platform::Transform> beeKeeper;
  // Give the nest's timing and target point to its bees.
  bool overrideDelay = false;
  // Copied into each released bee's toLeft.
  bool toLeft = true;
  // One entry per bee to release, in release order: 0 plain, 1 smart.
  std::vector<int> beeTypes;
  // Only-smart mode: every entry is smart and no plain pool is made.
  bool justIntelegentBees = false;
  // A smart bee is released last, after the drawn entries.
  bool lastIntelegentBee = false;
  // Empty pools until creation replaces them.
  std::shared_ptr<ObjectPool> dumbBeePooler = std::make_shared<ObjectPool>();
  std::shared_ptr<ObjectPool> smartBeePooler = std::make_shared<ObjectPool>();
  // Given to plain bees as toPoint when overrideDelay is set.
  bool beeToPoint = false;
  // Its world position is given to plain bees as their targetPoint when overrideDelay is set.
  platform::Ref<platform::Transform> targetPoint;

  void OnCreate() override;
  void OnSceneStart() override;
  // Starts the spawning routine; the level controller calls it once the line is finished.
  void Activate();

  static void Reflect(platform::TypeBuilder<BeeNest>& t);

 private:
  // What the nest gives its bees when overrideDelay is set, fixed when spawning begins.
  struct Override {
    float maxAdditionalDelay = 0;
    float minAdditionalDelay = 0;
    float delay = 0;
    bool toPoint = false;
    platform::Vector3 targetPoint;
  };

  void DrawEntries();
  platform::Routine SpawnBees();
  // Releases one bee from `pool` if its free list offers one.
  void Release(ObjectPool& pool, bool smart);

  platform::Ref<Engine::GameEngine> _gameEngine;
  int intgBeeCount = 0;
  Override plainOverride;
  Override smartOverride;
};

}  // namespace Characters::Bee
