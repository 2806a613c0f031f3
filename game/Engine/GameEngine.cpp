/*
 * Runs one level from scene start to its end. Scene start hooks the drawer's finished event and, a
 * frame later, puts capybaras at the spawn points. The finished line then wakes the physics,
 * activates the nests and starts the repeating bee check, with planks and buzz following half a
 * second later. Win and Lost are the two exits and share the `end` flag, so whichever comes first
 * shuts out the other.
 */
#include "game/Engine/GameEngine.h"

#include <limits>
#include <queue>

#include "game/Characters/Bee/BeeNest.h"
#include "game/Engine/DataKeys.h"
#include "game/Engine/DataSaver.h"
#include "game/Engine/LevelPanels.h"
#include "game/Line/LineDrawer.h"
#include "game/Others/TransformHelper.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/io/Instantiate.h"
#include "platform/physics/Rigidbody.h"

namespace Engine {

platform::Ref<GameEngine> GameEngine::Engine;

namespace {

// The plank-and-buzz step after the line is finished, in real time.
constexpr float kPlankDelay = 0.5f;

// Whether `index` names an entry of a list of `size` entries.
bool Within(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

}  // namespace

int GameEngine::CapybaraType() {
  return DataSaver::Load(DataKeys::kCapybaraType, DataKeys::kCapybaraTypeDefault);
}

void GameEngine::SetCapybaraType(int value) {
  DataSaver::Save(DataKeys::kCapybaraType, value);
}

void GameEngine::OnCreate() {
  // Set here rather than in the scene start, because the scene start of LevelManager already reads
  // it.
  Engine = this;
  platform::Time::SetTargetFrameRate(60);
}

void GameEngine::OnSceneStart() {
  StartCoroutine(StartLevel());
}

platform::Routine GameEngine::StartLevel() {
  _soundManager = gameObject().GetComponent<SoundManager>();
  if (Line::LineDrawer* d = drawer.Get()) {
    d->OnEndedDrawing.Add(*this, [this] { OnEndedDrawing(); });
  } else {
    platform::log::Error("The level controller has no drawer");
  }
  // Every spawn point registers itself in its own scene start.
  co_await platform::NextFrame{};
  PlaceCapybaras();
}

void GameEngine::PlaceCapybaras() {
  if (skinManagers.empty()) return;
  int skin = CapybaraType();
  // One skin must fit capybaraSkins and every live spawn point, or the whole level falls back to
  // 0. With skin 2 and one point holding only two capybaras, no point gets skin 2, so skins are
  // not mixed within a level.
  bool known = Within(skin, capybaraSkins.size());
  for (const auto& point : skinManagers) {
    if (point && !Within(skin, point->capybaras.size())) known = false;
  }
  if (!known) {
    platform::log::Error("The stored capybaraType {0} has no skin; skin 0 is used", skin);
    // Only the choice for this level changes; the stored index stays as it was.
    skin = 0;
  }
  for (const auto& ref : skinManagers) {
    Characters::SkinManager* point = ref.Get();
    if (!point) continue;
    // The index is tested again because even skin 0 is missing from a point with an empty list.
    // Such a point is logged and passed over, and the others are still filled.
    const platform::Template* capybara =
        Within(skin, point->capybaras.size()) ? point->capybaras[skin].get() : nullptr;
    if (!capybara) {
      platform::log::Error("Spawn point {0} has no capybara for skin {1}", point->name(), skin);
      continue;
    }
    platform::GameObject* made = platform::Instantiate(*capybara, &point->transform());
    Characters::Capybara* placed = made ? made->GetComponent<Characters::Capybara>() : nullptr;
    point->activeCapybara = placed;
    if (placed) capybaras.emplace_back(placed);
  }
  // Stays null when capybaraSkins is empty; CheckNearBees then works with default values.
  CapybaraManager = Within(skin, capybaraSkins.size()) ? &capybaraSkins[skin] : nullptr;
}

void GameEngine::OnEndedDrawing() {
  std::queue<platform::Transform*> level;
  level.push(environment.Get());
  Others::TransformHelper::ApplyToAllChildren(
      level, [this](platform::Transform& node) { ActivatePhysics(node); });
  // The loop runs over a copy, so a nest that changes the list while it activates cannot break the
  // iteration.
  for (const auto& nest : std::vector(BeeNestManager.Nests)) {
    if (nest) nest->Activate();
  }
  platform::Runtime::Current().Schedule(this, kPlankDelay, true, [this] { ActivatePlanks(); });
  // The first check waits two intervals: with the default of 1 second it comes after 2 seconds,
  // then every second.
  InvokeRepeating("CheckNearBees", 2 * delayToCheck, delayToCheck);
}

void GameEngine::ActivatePhysics(platform::Transform& target) {
  platform::GameObject& go = target.gameObject();
  if (!go.CompareTag("Player")) return;
  // A tagged object without a body is left alone.
  if (platform::Rigidbody* body = go.GetComponent<platform::Rigidbody>()) body->SetKinematic(false);
}

void GameEngine::ActivatePlanks() {
  for (const auto& wood : std::vector(woods)) {
    if (!wood) continue;
    if (platform::Rigidbody* body = wood->_rigidbody2D.Get()) {
      body->SetBodyType(platform::BodyType::Dynamic);
    }
  }
  // The buzz is started once for the level, after the loop, and not once per plank.
  const SoundManager* sound = _soundManager.Get();
  if (sound && !sound->soundOff) SelectAudioSource();
}

void GameEngine::SelectAudioSource() {
  SoundManager* sound = _soundManager.Get();
  if (!sound) return;
  if (platform::AudioSource* source = sound->beesAudioSource.Get()) {
    source->clip = sound->beesAudioClip;
    source->Play();
  }
}

void GameEngine::CheckNearBees() {
  static const Characters::CapybaraManager kDefaults;
  const float threshold = (CapybaraManager ? *CapybaraManager : kDefaults).panicThreshold;
  for (const auto& ref : std::vector(BeeNestManager.bees)) {
    Characters::Bee::Bee* bee = ref.Get();
    // `end` is read anew for each bee, so once the level is over the rest of the pass, and later
    // passes, do nothing.
    if (!bee || end) continue;
    Characters::Capybara* target = bee->Target();
    // A capybara that already panics is skipped, so the first bee in list order found within the
    // threshold is the one handed to Panic.
    if (!target || target->capybaraStatus.panicked) continue;
    if (bee->Distance() <= threshold) target->Panic(bee);
  }
}

Characters::Capybara* GameEngine::GetClosest(platform::Vector3 position) const {
  Characters::Capybara* closest = nullptr;
  float best = std::numeric_limits<float>::infinity();
  for (const auto& ref : std::vector(capybaras)) {
    Characters::Capybara* capybara = ref.Get();
    if (!capybara || capybara->gameObject().isDestroyed()) continue;
    const platform::Vector3 d = capybara->transform().position() - position;
    // Squares sort the same way as distances and need no root: offsets (3, 4, 0) and (0, 6, 0)
    // give 25 and 36, so the first is nearer.
    const float squared = d.x * d.x + d.y * d.y + d.z * d.z;
    if (squared < best) {
      best = squared;
      closest = capybara;
    }
  }
  return closest;
}

void GameEngine::Win() {
  // Also refused after the end: a nest that finishes after a loss (or a second zero of the
  // countdown) must not show a win over the game-over panel or record stars.
  if (lost || end) return;
  // Raised before the event, so a handler that calls Win or Lost finds the level over and returns
  // at once.
  end = true;
  platform::log::Info("Level won");
  OnWin.Invoke();
  if (LevelPanels* panels = LevelPanels::Current()) panels->ShowTick();
  StartCoroutine(ToNextLevel());
}

platform::Routine GameEngine::ToNextLevel() {
  co_await platform::WaitSeconds{winDelay};
  // Looked up again after the wait, since the panels found in Win may be gone by now.
  if (LevelPanels* panels = LevelPanels::Current()) panels->OpenPanel();
}

void GameEngine::Lost() {
  // Only `end` is tested: `lost` may already be true here and must not keep the level from ending.
  if (end) return;
  end = true;
  platform::log::Info("Level lost");
  // The event may have been raised before this call; the panel below is shown either way.
  if (!lostInvoked) {
    OnLost.Invoke();
    lostInvoked = true;
  }
  if (LevelPanels* panels = LevelPanels::Current()) panels->ShowGameOverPanel();
}

void GameEngine::AddAttackingBee(Characters::Capybara* capybara) {
  for (auto& [who, count] : _beeAttacking) {
    if (who.Get() == capybara) {
      ++count;
      return;
    }
  }
  _beeAttacking.emplace_back(capybara, 1);
}

void GameEngine::Reflect(platform::TypeBuilder<GameEngine>& t) {
  t.Field("drawer", &GameEngine::drawer);
  t.Field("hint", &GameEngine::hint);
  t.Field("environment", &GameEngine::environment);
  t.Field("colliders", &GameEngine::colliders);
  t.Field("lineName", &GameEngine::lineName);
  t.Field("force", &GameEngine::force);
  t.Field("shouldScan", &GameEngine::shouldScan);
  t.Field("showRestartAdsCount", &GameEngine::showRestartAdsCount);
  t.Field("time", &GameEngine::time);
  t.Field("skinManagers", &GameEngine::skinManagers);
  t.Field("end", &GameEngine::end, {"_end"});
  t.Field("BeeNestManager", &GameEngine::BeeNestManager);
  t.Field("capybaraSkins", &GameEngine::capybaraSkins);
  t.Field("gameStarted", &GameEngine::gameStarted);
  t.Field("delayToLose", &GameEngine::delayToLose);
  t.Field("delayToCheck", &GameEngine::delayToCheck);
  t.Field("lost", &GameEngine::lost);
  t.Field("winDelay", &GameEngine::winDelay);
  t.Field("lostInvoked", &GameEngine::lostInvoked);
  t.Field("deathParticle", &GameEngine::deathParticle);
  // CheckNearBees is started by name, so this text must match the one given to InvokeRepeating.
  t.Method("CheckNearBees", &GameEngine::CheckNearBees);
}

}  // namespace Engine
