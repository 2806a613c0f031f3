#include "game/Characters/Bee/BeeNest.h"

#include <algorithm>

#include "game/Characters/Bee/Bee.h"
#include "game/Engine/GameEngine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"

namespace Characters::Bee {

namespace {

// The spread of a plain bee's first attack delay when the nest gives its timing.
constexpr float kOverrideMaxAdditionalDelay = 0.1f;
constexpr float kOverrideMinAdditionalDelay = 0.04f;
// A released bee is tilted by a whole number of degrees from [-10, 10).
constexpr int kMinTilt = -10;
constexpr int kMaxTilt = 10;
// More bees than this from one nest is bad scene data: no level needs them, and making them all up
// front would stall the level's load.
constexpr int kMaxBeeCount = 256;

int CountOf(const std::vector<int>& entries, int kind) {
  return static_cast<int>(std::count(entries.begin(), entries.end(), kind));
}

}  // namespace

void BeeNest::OnCreate() {
  platform::GameObject& keeper = gameObject().scene().CreateObject("Bees");
  beeKeeper = &keeper.transform();
  if (beeCount > kMaxBeeCount) {
    platform::log::Error("Nest {0}: beeCount {1} is more than {2}; {2} are made", name(), beeCount,
                         kMaxBeeCount);
    beeCount = kMaxBeeCount;
  }
  if (lastIntelegentBee) --maxIntelegentBees;
  DrawEntries();
  if (lastIntelegentBee) beeTypes.push_back(1);

  if (CountOf(beeTypes, 0) > 0 && !beePrefab) {
    platform::log::Error("Nest {0} has no plain bee template", name());
  }
  if (CountOf(beeTypes, 1) > 0 && !intelegentBeePrefab) {
    platform::log::Error("Nest {0} has no smart bee template", name());
  }
  // Each pool is sized by the entries of its kind, the appended last smart entry included, so
  // that every entry finds a copy that has not been out yet.
  if (justIntelegentBees) {
    smartBeePooler =
        ObjectPool::CreateInstance(intelegentBeePrefab, CountOf(beeTypes, 1), keeper.transform());
    return;
  }
  platform::log::Info("dumbBeeCount: {0} ?intgBeeCount: {1}", beeCount - intgBeeCount,
                      intgBeeCount);
  dumbBeePooler = ObjectPool::CreateInstance(beePrefab, CountOf(beeTypes, 0), keeper.transform());
  smartBeePooler =
      ObjectPool::CreateInstance(intelegentBeePrefab, CountOf(beeTypes, 1), keeper.transform());
}

void BeeNest::DrawEntries() {
  for (int i = 0; i < beeCount; ++i) {
    // In the only-smart mode there is no plain pool, so every entry is smart.
    if (justIntelegentBees ||
        (intgBeeCount < maxIntelegentBees && platform::Random::Range(0.f, 1.f) >= 0.5f)) {
      ++intgBeeCount;
      beeTypes.push_back(1);
    } else {
      beeTypes.push_back(0);
    }
  }
}

void BeeNest::OnSceneStart() {
  _gameEngine = Engine::GameEngine::Engine;
  Engine::GameEngine* engine = _gameEngine.Get();
  if (!engine) {
    platform::log::Error("Nest {0} has no level controller to register with", name());
    return;
  }
  engine->BeeNestManager.Nests.emplace_back(this);
  if (justIntelegentBees || lastIntelegentBee) engine->shouldScan = true;
}

void BeeNest::Activate() {
  StartCoroutine(SpawnBees());
}

platform::Routine BeeNest::SpawnBees() {
  if (overrideDelay) {
    plainOverride = {kOverrideMaxAdditionalDelay, kOverrideMinAdditionalDelay, delay, beeToPoint,
                     targetPoint ? targetPoint->position() : platform::Vector3{}};
    smartOverride.delay = delay;
  }
  // The appended last smart entry is released after the loop, once.
  const std::size_t drawn = beeTypes.size() - (lastIntelegentBee && !beeTypes.empty() ? 1 : 0);
  for (std::size_t i = 0; i < drawn && i < beeTypes.size(); ++i) {
    if (beeTypes[i] == 0 && !dumbBeePooler->_availableObjectsPool.empty()) {
      Release(*dumbBeePooler, false);
    } else if (beeTypes[i] == 1 && !smartBeePooler->_availableObjectsPool.empty()) {
      Release(*smartBeePooler, true);
    }
    co_await platform::WaitSeconds{delayToSpawn};
  }
  if (lastIntelegentBee && !smartBeePooler->_availableObjectsPool.empty()) {
    ++intgBeeCount;
    Release(*smartBeePooler, true);
    co_await platform::WaitSeconds{delayToSpawn};
  }
  if (Engine::GameEngine* engine = Engine::GameEngine::Engine) engine->OnStart.Invoke();
}

void BeeNest::Release(ObjectPool& pool, bool smart) {
  PoolableObject* copy = pool.GetObject();
  Bee* bee = copy ? copy->gameObject().GetComponent<Bee>() : nullptr;
  if (!bee) return;
  platform::Transform& t = bee->transform();
  t.SetRotation(static_cast<float>(platform::Random::Range(kMinTilt, kMaxTilt)));
  t.SetPosition((spawnPoint ? spawnPoint.Get() : &transform())->position());
  bee->reflect = reflectOnCollision;
  bee->beeNest = this;
  bee->toLeft = toLeft;
  if (overrideDelay) {
    if (smart) {
      bee->delay = smartOverride.delay;
    } else {
      bee->maxAdditionalDelay = plainOverride.maxAdditionalDelay;
      bee->minAdditionalDelay = plainOverride.minAdditionalDelay;
      bee->delay = plainOverride.delay;
      bee->toPoint = plainOverride.toPoint;
      bee->targetPoint = plainOverride.targetPoint;
    }
  }
  if (Engine::GameEngine* engine = _gameEngine.Get()) engine->bees.emplace_back(bee);
}

void BeeNest::Reflect(platform::TypeBuilder<BeeNest>& t) {
  t.Field("beePrefab", &BeeNest::beePrefab);
  t.Field("intelegentBeePrefab", &BeeNest::intelegentBeePrefab);
  t.Field("spawnPoint", &BeeNest::spawnPoint);
  t.Field("beeCount", &BeeNest::beeCount);
  t.Field("delay", &BeeNest::delay);
  t.Field("delayToSpawn", &BeeNest::delayToSpawn);
  t.Field("maxIntelegentBees", &BeeNest::maxIntelegentBees);
  t.Field("reflectOnCollision", &BeeNest::reflectOnCollision);
  t.Field("overrideDelay", &BeeNest::overrideDelay);
  t.Field("toLeft", &BeeNest::toLeft);
  t.Field("justIntelegentBees", &BeeNest::justIntelegentBees);
  t.Field("lastIntelegentBee", &BeeNest::lastIntelegentBee);
  t.Field("beeToPoint", &BeeNest::beeToPoint);
  t.Field("targetPoint", &BeeNest::targetPoint);
}

}  // namespace Characters::Bee
