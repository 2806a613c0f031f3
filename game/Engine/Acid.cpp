/*
 * Handles what falls into the pool, telling capybaras by the "Player" tag and bees by their layer.
 * Both get a splash made from the template that the level controller supplied at scene start. A
 * capybara then starts the loss sequence, with OnLost raised now and Lost called later through
 * ReloadLevel; a bee is only taken off the controller's list and removed. Without a level
 * controller, contacts do nothing.
 */
#include "game/Engine/Acid.h"

#include <algorithm>

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/Capybara.h"
#include "game/Engine/GameEngine.h"
#include "game/Others/TransformHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/Instantiate.h"
#include "platform/render/ParticleSystem.h"

namespace Engine {

namespace {

// How long a splash object lives, in game time.
constexpr float kSplashLifetime = 4;

}  // namespace

void Acid::OnSceneStart() {
  _gameEngine = GameEngine::Engine;
  if (GameEngine* engine = _gameEngine.Get()) death = engine->deathParticle;
  rotation = 0;
}

void Acid::OnTriggerEnter(platform::Collider& other) {
  GameEngine* engine = _gameEngine.Get();
  if (!engine) return;
  platform::GameObject& entering = other.gameObject();
  if (entering.CompareTag("Player")) {
    platform::log::Info("{0}", entering.name());
    Characters::Capybara* capybara =
        Others::TransformHelper::TryToFind<Characters::Capybara>(&entering.transform());
    // A capybara's colliders enter one after another; only the first of them takes it.
    if (!capybara || capybara->gameObject().isDestroyed()) return;
    // The splash comes first because it reads its position from the capybara's transform, before
    // destruction is requested.
    ShowParticle(capybara->transform(), false);
    // Set before OnLost is raised, so that its listeners already find the flag set.
    engine->lostInvoked = true;
    platform::Runtime::Current().Destroy(capybara->gameObject());
    engine->OnLost.Invoke();
    // The delayed call belongs to the pool, not to the capybara, which is being destroyed. The
    // string must match the name registered in Reflect.
    Invoke("ReloadLevel", engine->delayToLose);
    return;
  }
  if (entering.layer() != platform::Layers::NameToLayer("Bee")) return;
  Characters::Bee::Bee* bee =
      Others::TransformHelper::TryToFind<Characters::Bee::Bee>(&entering.transform());
  // A removed bee is out of play (inactive) until its pool hands it out again.
  if (!bee || !bee->gameObject().activeInHierarchy() || bee->gameObject().isDestroyed()) return;
  ShowParticle(bee->transform(), true);
  // Compares the referenced objects, and drops the bee from the controller's list before RemoveBee
  // puts it out of play.
  std::erase_if(engine->bees,
                [bee](const platform::Ref<Characters::Bee::Bee>& b) { return b.Get() == bee; });
  bee->RemoveBee();
}

void Acid::ShowParticle(platform::Transform& target, bool bee) {
  if (!death) return;
  platform::GameObject* splash = platform::Instantiate(*death, target.position(), rotation);
  if (!splash) return;
  // A bee's splash is set to scale 1 on each axis; a capybara's keeps the scale of its template.
  if (bee) splash->transform().SetLocalScale({1, 1, 1});
  for (platform::ParticleSystem* p : splash->GetComponentsInChildren<platform::ParticleSystem>()) {
    p->Play();
  }
  platform::Runtime::Current().Destroy(*splash, kSplashLifetime);
}

void Acid::ReloadLevel() {
  if (GameEngine* engine = _gameEngine.Get()) engine->Lost();
}

void Acid::Reflect(platform::TypeBuilder<Acid>& t) {
  t.Method("ReloadLevel", &Acid::ReloadLevel);
}

}  // namespace Engine
