/*
 * Drives the capybara from scene start to win or loss. Each frame OnFrame may ask GetDirection for
 * one head step: it picks a wanted angle, tests the sensor and hands the new head to
 * AnimateAndHide. Both cross-fade methods share the single `animation` slot and the one fader, so
 * each first completes what is under way through StopAnimation. A loss runs from Injured or Lost2
 * through ShowFrames and a chain of RollTo steps to ForceLose and EndLosing. OnSceneStart must
 * come first, because it subscribes the handlers and fills the head, eye and sprite references the
 * rest reads.
 */
#include "game/Characters/Capybara.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "game/Characters/Bee/Bee.h"
#include "game/Characters/CapybaraManager.h"
#include "game/Characters/GrinEyes.h"
#include "game/Characters/SensorManager.h"
#include "game/Engine/GameEngine.h"
#include "game/Engine/SoundManager.h"
#include "game/Line/LineDrawer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace Characters {

using platform::Ref;

namespace {

// A squared distance at or beyond this never makes a bee the closest.
constexpr float kFarthest = 99999.f;
constexpr float kFindDelay = 0.4f;
constexpr float kChangeTargetDelay = 0.2f;

// A bad index and an object that is gone both give null, so callers need a single test.
template <typename T>
T* At(const std::vector<Ref<T>>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return list[index].Get();
}

// An index past the end of a short or empty set gives a null sprite, which callers then assign as
// it is.
Capybara::SpriteRef SpriteAt(const std::vector<Capybara::SpriteRef>& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
  return list[index];
}

// Shown, active objects only: a pooled bee that went back to its pool is out of play.
bool InPlay(const platform::GameObject* go) {
  return go && !go->isDestroyed() && go->activeInHierarchy();
}

}  // namespace

// Falls back to one static set of default values when there is no engine or no skin, so callers
// can use the reference without a null test. The default sprite lists are empty.
const CapybaraManager& Capybara::Manager() const {
  static const CapybaraManager kDefaults;
  const Engine::GameEngine* engine = Engine::GameEngine::Engine;
  return engine && engine->CapybaraManager ? *engine->CapybaraManager : kDefaults;
}

// Without an engine the level counts as still running.
bool Capybara::LevelEnded() const {
  const Engine::GameEngine* engine = Engine::GameEngine::Engine;
  return engine && engine->end;
}

void Capybara::OnSceneStart() {
  Engine::GameEngine* engine = Engine::GameEngine::Engine;
  timeToChangeFrame = Manager().timeToChangeAnimationFrame;
  _gameEngine = engine;
  _soundManager = Engine::SoundManager::soundManager;
  if (engine) {
    engine->OnStart.Add(*this, [this] { OnStart(); });
    engine->OnWin.Add(*this, [this] { OnEnd(); });
    if (Line::LineDrawer* drawer = engine->drawer.Get()) {
      drawer->OnEndedDrawing.Add(*this, [this] { OnStart(); });
    }
  } else {
    platform::log::Error("Capybara {0} has no level controller", name());
  }
  info = At(renderers, 0);
  _renderer = info ? info->renderer.Get() : nullptr;
  eyes = info ? info->eyes : std::vector<Ref<Eye>>{};
  sprites = Manager().worryAngles;
  lookingToRight = transform().localScale().x < -0.1f;
  sensorManager = gameObject().GetComponent<SensorManager>();
  // Only records the angle; no collider is switched here. The first real turn disables this index
  // before it enables the next.
  _solidIndex = currentIndex;
}

void Capybara::OnFrame() {
  // While a cross-fade runs, `animating` holds back the next step, so a turn over several angles
  // plays one head after another. An injury stops the turning for good, leaving currentIndex to
  // the losing roll.
  if (capybaraStatus.hasTarget && !capybaraStatus.animating && !capybaraStatus.injured) {
    GetDirection(false);
  }
  // Counts in every frame, also while turning is blocked, so a cross-fade does not lengthen the
  // wait between two choices of angle.
  lastDirectionAnimate += platform::Time::deltaTime();
}

void Capybara::OnDestroy() {
  // The tweens may move objects outside the capybara; none may call back into it.
  animation.Kill();
  _shake.Kill();
  for (platform::Tween& move : _grinMoves) move.Kill();
}

void Capybara::OnStart() {
  if (capybaraStatus.injured) return;
  // The face of the angle shown: a nest that finishes after the head has turned must not put the
  // face of angle 0 on another angle's head, whose pupils would then sit off its eyes.
  Animate(SpriteAt(sprites, currentIndex), timeToChangeFrame, nullptr, 0);
  if (listenSensors && sensorManager) sensorManager->Activate(1);
  ShowPupils(true);
  const Engine::GameEngine* engine = Engine::GameEngine::Engine;
  // With no bees listed yet no search is scheduled; a later call of OnStart tries again.
  if (info && engine && !engine->BeeNestManager.beesTransforms.empty()) {
    Invoke("FindClosestBee", kFindDelay);
  }
}

void Capybara::FindClosestBee() {
  const Engine::GameEngine* engine = Engine::GameEngine::Engine;
  platform::GameObject* closest =
      engine ? GetClosestEnemy(std::vector(engine->BeeNestManager.beesTransforms)) : nullptr;
  targetBee = closest;
  // Set even when no bee was found; from here on OnFrame lets the head turn.
  capybaraStatus.hasTarget = true;
  if (!closest) return;
  TargetBee(closest->GetComponent<Bee::Bee>());
  UpdateEyes();
}

// The strict comparison keeps the earlier of two equally near bees. Distances stay squared, which
// spares the root and keeps the order: a bee at (3, 4) counts as 25 against 36 for one at (6, 0).
platform::GameObject* Capybara::GetClosestEnemy(
    const std::vector<Ref<platform::Transform>>& positions) const {
  const platform::Vector3 here = transform().position();
  platform::GameObject* closest = nullptr;
  float best = kFarthest;
  for (const auto& ref : positions) {
    platform::Transform* t = ref.Get();
    if (!t || !InPlay(&t->gameObject())) continue;
    const float squared = (t->position() - here).SqrMagnitude();
    if (squared < best) {
      best = squared;
      closest = &t->gameObject();
    }
  }
  return closest;
}

void Capybara::TargetBee(Bee::Bee* bee) {
  if (!bee) return;
  // The old flag is cleared before the new one is set. In the other order, noticing the same bee
  // twice would leave it unmarked.
  if (platform::GameObject* old = noticedBee.Get()) {
    if (auto* previous = old->GetComponent<Bee::Bee>()) previous->targeted = false;
  }
  noticedBee = &bee->gameObject();
  bee->targeted = true;
}

// The target has to be set before UpdatePosition, which does nothing without one. Setting `look`
// then makes each eye repeat the placement every frame in its own OnFrame. The eyes use targetBee
// while the head uses noticedBee, and Panic changes only the latter.
void Capybara::UpdateEyes() {
  ApplyToArray([this](Eye& eye) {
    eye.target = targetBee;
    eye.UpdatePosition();
    eye.look = true;
  });
}

void Capybara::ApplyToArray(const std::function<void(Eye&)>& action) {
  // Iterates over a copy, so an action that replaces `eyes` does not invalidate the loop.
  for (const auto& ref : std::vector(eyes)) {
    if (Eye* eye = ref.Get()) action(*eye);
  }
}

void Capybara::ShowPupils(bool shown) {
  ApplyToArray([shown](Eye& eye) {
    if (platform::GameObject* pupil = eye.pupil.Get()) pupil->SetActive(shown);
  });
}

int Capybara::AngleFor(float x) {
  // The bands meet at -0.2 without saying which one owns it; it goes to the outer band, as 0.2
  // does on the right, so that mirroring a capybara mirrors its angle there.
  if (x <= -0.6f) return 0;
  if (x < -0.4f) return 1;
  if (x <= -0.2f) return 2;
  if (x < 0.2f) return 3;
  if (x < 0.4f) return 4;
  if (x < 0.6f) return 5;
  return 6;
}

// Turns the bee's position into a wanted angle, at most once per AnimationDelay. The timer
// restarts only when a bee was there to look at. It begins at 1, equal to the default delay, so
// the first choice need not wait.
void Capybara::GetDirectionIndex() {
  if (lastDirectionAnimate < Manager().AnimationDelay) return;
  const platform::GameObject* bee = noticedBee.Get();
  if (!bee) return;
  const platform::Vector3 d = bee->transform().position() - transform().position();
  const float length = d.Magnitude();
  // Dividing by the full length makes height count too: a bee 3 to the right and 4 up gives 0.6
  // and angle 6, or -0.6 and angle 0 when mirrored. A bee on the same spot gives 0, the middle
  // angle 3, instead of a division by zero.
  float x = length > 0.00001f ? d.x / length : 0.f;
  if (lookingToRight) x = -x;
  lastDirectionAnimate = 0;
  nextIndex = AngleFor(x);
}

void Capybara::GetDirection(bool forceUpdate) {
  GetDirectionIndex();
  if (nextIndex == currentIndex && !forceUpdate) return;
  // One angle per call: from 2 with 5 wanted, successive steps reach 3, 4 and 5. A step refused by
  // ChangeCollider leaves currentIndex alone, so the next frame tries it again.
  indexToReach = currentIndex < nextIndex ? currentIndex + 1 : std::max(currentIndex - 1, 0);
  if (forceUpdate) {
    MoveSolidCollider(indexToReach);
  } else if (ChangeCollider()) {
    return;
  }
  currentIndex = indexToReach;
  EyeInfo* next = At(renderers, currentIndex);
  if (!next) {
    platform::log::Error("Capybara {0} has no head for angle {1}", name(), currentIndex);
    return;
  }
  // The sprite must be on the new head before AnimateAndHide, which copies it from there to the
  // fader.
  if (platform::SpriteRenderer* r = next->renderer.Get())
    r->sprite = SpriteAt(sprites, currentIndex);
  AnimateAndHide(next, Manager().angleAnimationDuration);
}

// Accepting a step also moves the solid sensor, so a false result means the move is already done.
// Without a sensor manager only shouldChangeAngle can refuse.
bool Capybara::ChangeCollider() {
  if (!Manager().shouldChangeAngle) return true;
  if (sensorManager && sensorManager->GetCount(indexToReach) > 0) return true;
  MoveSolidCollider(indexToReach);
  return false;
}

void Capybara::MoveSolidCollider(int to) {
  if (to == _solidIndex) return;
  if (SensorManager* sensors = sensorManager.Get()) {
    sensors->Disable(_solidIndex);
    sensors->Enable(to);
  }
  // Recorded even without a sensor manager, so the index keeps following the accepted steps.
  _solidIndex = to;
}

void Capybara::Animate(SpriteRef sprite, float duration, std::function<void()> onEnd, float delay) {
  platform::SpriteRenderer* fader = _fader.Get();
  if (!fader) {
    if (platform::SpriteRenderer* r = _renderer.Get()) r->sprite = sprite;
    // Without a fader there is nothing to wait for; the sequences built on completions go on.
    if (onEnd) onEnd();
    return;
  }
  // Has to precede the new sprite: the earlier completion puts its own face on the head and makes
  // the fader transparent, ready for this fade. It may also swap in a new head, which is why the
  // completion below reads _renderer only when it runs.
  StopAnimation();
  fader->sprite = sprite;
  const Ref<Capybara> self(this);
  animation = platform::tween::Fade(*fader, 1.f, duration);
  animation.SetDelay(delay).OnComplete([self, sprite, onEnd = std::move(onEnd)] {
    Capybara* me = self.Get();
    if (!me) return;
    if (platform::SpriteRenderer* f = me->_fader.Get()) f->color = platform::Color{1, 1, 1, 0};
    if (platform::SpriteRenderer* r = me->_renderer.Get()) r->sprite = sprite;
    if (onEnd) onEnd();
  });
}

void Capybara::AnimateAndHide(EyeInfo* next, float duration) {
  StopAnimation();
  const Ref<Capybara> self(this);
  const Ref<EyeInfo> target(next);
  // Shared by the faded and the immediate path. The old head is hidden before the new one is
  // shown, so a step that ends on the same angle, such as 0 to 0, still leaves its head visible.
  auto finish = [self, target] {
    Capybara* me = self.Get();
    if (!me) return;
    if (platform::SpriteRenderer* f = me->_fader.Get()) f->color = platform::Color{1, 1, 1, 0};
    if (EyeInfo* shown = me->info.Get()) shown->gameObject().SetActive(false);
    // After the end the new angle stays hidden and the head stays still.
    if (me->LevelEnded()) return;
    EyeInfo* n = target.Get();
    if (!n) return;
    me->info = n;
    me->_renderer = n->renderer;
    n->gameObject().SetActive(true);
    me->eyes = n->eyes;
    me->UpdateEyes();
    me->animation = platform::Tween();
    me->capybaraStatus.animating = false;
  };
  platform::SpriteRenderer* fader = _fader.Get();
  platform::SpriteRenderer* nextRenderer = next ? next->renderer.Get() : nullptr;
  // Must be set before finish can run, since without a fader finish runs at once and clears it
  // again.
  capybaraStatus.animating = true;
  if (!fader) {
    finish();
    return;
  }
  fader->sprite = nextRenderer ? nextRenderer->sprite : nullptr;
  animation = platform::tween::Fade(*fader, 1.f, duration);
  animation.OnComplete(std::move(finish));
}

void Capybara::StopAnimation() {
  // Inside its own completion a cross-fade no longer plays, so a new cross-fade started from a
  // completion does not run that completion again. A cross-fade started by the completion run
  // here stays the one under way.
  platform::Tween running = std::exchange(animation, platform::Tween());
  if (!running.IsPlaying()) return;
  running.Complete();
  running.Kill();
}

void Capybara::ChangeTargetBee() {
  Invoke("ChangeClosestBee", kChangeTargetDelay);
}

void Capybara::ChangeClosestBee() {
  // A noticed bee that is still in play is kept, even if another has come nearer during the delay.
  if (InPlay(noticedBee.Get())) return;
  const Engine::GameEngine* engine = Engine::GameEngine::Engine;
  noticedBee =
      engine ? GetClosestEnemy(std::vector(engine->BeeNestManager.beesTransforms)) : nullptr;
}

bool Capybara::CanChangeAngle(bool forceUpdate) const {
  return nextIndex != currentIndex || forceUpdate;
}

bool Capybara::IsLookingRight() const {
  return capybaraStatus.activeCollider != 0;
}

// ---- panic, injury, loss, grin

void Capybara::Panic(Bee::Bee* bee) {
  if (capybaraStatus.panicked || LevelEnded()) return;
  TargetBee(bee);
  // The panic set must be in place before the forced step, because GetDirection takes the new
  // head's face from `sprites`. Forcing it shows that face even when the wanted angle has not
  // changed.
  sprites = Manager().panicAngles;
  GetDirection(true);
  capybaraStatus.panicked = true;
  capybaraStatus.panicking = true;
  Shake();
}

// Repeats itself through its own completion. The stop conditions are read only between rounds, so
// an injury or a win lets the current round run out, 0.2 s by default.
void Capybara::Shake() {
  if (capybaraStatus.injured || stopShaking) return;
  platform::Transform* shaken = transformToShake.Get();
  if (!shaken) return;
  const Ref<Capybara> self(this);
  _shake =
      platform::tween::ShakePosition(*shaken, shakeDuration, shakeStrength, 10, 90, false, true);
  _shake.OnComplete([self] {
    if (Capybara* me = self.Get()) me->Shake();
  });
}

void Capybara::Injured() {
  // After the end (a win, or a loss already shown) an injury must not play the losing sequence
  // over the level's panel.
  if (capybaraStatus.crying || capybaraStatus.injured || LevelEnded()) return;
  // The flags are set before Animate, so a head turn completed inside it already finds the
  // capybara injured, and a second touch or a later panic is refused.
  capybaraStatus.panicked = true;
  capybaraStatus.panicking = false;
  capybaraStatus.injured = true;
  if (Engine::GameEngine* engine = Engine::GameEngine::Engine) engine->lost = true;
  const Ref<Capybara> self(this);
  Animate(
      SpriteAt(Manager().panic2Angles, currentIndex), Manager().animationDuration,
      [self] {
        if (Capybara* me = self.Get()) me->ShowPupils(false);
      },
      0);
  StartCoroutine(Lost());
}

platform::Routine Capybara::Lost() {
  platform::log::Info("Starting to lose 1...");
  const Engine::SoundManager* sound = _soundManager.Get();
  if (sound && !sound->soundOff) {
    if (platform::AudioSource* source = sound->capybaraAudioSource.Get()) {
      source->PlayOneShot(sound->hurtAudio);
    }
  }
  const Engine::GameEngine* engine = _gameEngine.Get();
  // Waits a quarter of the losing delay, 0.375 s when there is no engine.
  co_await platform::WaitSeconds{(engine ? engine->delayToLose : 1.5f) * 0.25f};
  // Completes the injured face if it is still fading, so its callback has run before the roll
  // begins.
  StopAnimation();
  capybaraStatus.crying = true;
  ShowFrames();
}

// Rolls the head to an outer angle before the crying face. Angles 1 to 4 go down to 0, so 4 passes
// 3, 2 and 1; angle 5 goes up to 6. A head already at 0 or 6 goes straight to ForceLose.
void Capybara::ShowFrames() {
  ShowPupils(false);
  platform::log::Info("index: {0}", currentIndex);
  if (currentIndex <= 0 || currentIndex >= 6) {
    platform::log::Info("starting losing...");
    ForceLose();
    return;
  }
  platform::log::Info("Trying to decrease");
  if (currentIndex <= 4) {
    DecreaseAnimation();
  } else {
    IncreaseAnimation();
  }
}

void Capybara::DecreaseAnimation() {
  if (currentIndex < 1) {
    platform::log::Info("ending losing...");
    ForceLose();
    return;
  }
  platform::log::Info("Decreasing");
  RollTo(currentIndex - 1, &Capybara::DecreaseAnimation);
}

void Capybara::IncreaseAnimation() {
  if (currentIndex > 5) {
    ForceLose();
    return;
  }
  platform::log::Info("Increasing");
  RollTo(currentIndex + 1, &Capybara::IncreaseAnimation);
}

void Capybara::RollTo(int angle, void (Capybara::*next)()) {
  // Set before Animate because `next` decides by it whether to go on, and without a fader `next`
  // runs inside that call.
  currentIndex = angle;
  const float step = Manager().angleAnimationDuration;
  const Ref<Capybara> self(this);
  Animate(
      SpriteAt(Manager().panic2Angles, currentIndex), step,
      [self, next] {
        if (Capybara* me = self.Get()) (me->*next)();
      },
      step);
}

void Capybara::ForceLose() {
  const Engine::SoundManager* sound = _soundManager.Get();
  if (sound && !sound->soundOff && !sound->gameFailAudios.empty()) {
    if (platform::AudioSource* source = sound->gameStateAudioSource.Get()) {
      const int pick = platform::Random::Range(0, static_cast<int>(sound->gameFailAudios.size()));
      source->clip = sound->gameFailAudios[pick];
      source->Play();
    }
  }
  // The roll has ended at 0 or 6 by now, which selects the left or the right crying face.
  const SpriteRef cry = GetDirectedSprite(Manager().cryLeft, Manager().cryRight);
  platform::log::Info("losing...");
  Animate(cry, timeToChangeFrame, nullptr, 0);
  const Engine::GameEngine* engine = Engine::GameEngine::Engine;
  // The other half of the delay is longer than the crying fade by default: 0.75 s without an
  // engine against 0.3 s.
  Invoke("EndLosing", (engine ? engine->delayToLose : 1.5f) * 0.5f);
}

void Capybara::EndLosing() {
  // Completes a crying face still fading before the engine is told of the loss.
  StopAnimation();
  if (Engine::GameEngine* engine = Engine::GameEngine::Engine) engine->Lost();
}

void Capybara::Lose() {
  Lost2();
}

void Capybara::Lost2() {
  platform::log::Info("Trying to lose 2...");
  const Engine::GameEngine* own = _gameEngine.Get();
  // Injured sets the same flag, so a loss already under way is not started twice.
  if (own && own->lost) return;
  platform::log::Info("Starting to lose 1...");
  capybaraStatus.panicking = false;
  capybaraStatus.crying = true;
  capybaraStatus.panicked = true;
  capybaraStatus.injured = true;
  if (Engine::GameEngine* engine = Engine::GameEngine::Engine) engine->lost = true;
  ShowFrames();
}

Capybara::SpriteRef Capybara::GetDirectedSprite(SpriteRef left, SpriteRef right) const {
  // The middle angle 3 counts as left.
  return currentIndex < 4 ? std::move(left) : std::move(right);
}

// Returns one of its arguments by reference, so both lists must outlive the use of the result.
const std::vector<Capybara::SpriteRef>& Capybara::GetDirectedSprites(
    const std::vector<SpriteRef>& left, const std::vector<SpriteRef>& right) const {
  return currentIndex < 4 ? left : right;
}

void Capybara::OnEnd() {
  stopShaking = true;
  // With fixed angles there are two grins: angles 0 to 3 take the first, 4 to 6 the second.
  // Otherwise angle 5 takes grins[5].
  const int which = Manager().shouldChangeAngle ? currentIndex : (currentIndex <= 3 ? 0 : 1);
  platform::GameObject* grin = At(grins, which);
  if (!grin) {
    platform::log::Error("Capybara {0} has no grin {1}", name(), which);
    return;
  }
  const GrinEyes* grinEyes = grin->GetComponent<GrinEyes>();
  const platform::SpriteRenderer* face = grin->GetComponent<platform::SpriteRenderer>();
  if (!grinEyes || !face) return;
  const Ref<Capybara> self(this);
  const Ref<platform::GameObject> grinRef(grin);
  // The grin is switched on only in a fade's completion, so it needs at least one eye entry. Each
  // further pass completes the fade of the one before: with two eyes the first callback runs at
  // once, the second after the full fade.
  for (const auto& eyeRef : std::vector(grinEyes->eyes)) {
    const Ref<GrinEye> eye(eyeRef);
    Animate(
        face->sprite, timeToChangeFrame,
        [self, grinRef, eye] {
          Capybara* me = self.Get();
          platform::GameObject* g = grinRef.Get();
          if (!me || !g) return;
          g->SetActive(true);
          if (platform::SpriteRenderer* head = me->_renderer.Get()) {
            head->gameObject().SetActive(false);
          }
          GrinEye* e = eye.Get();
          platform::GameObject* moved = e ? e->eye.Get() : nullptr;
          if (!moved) return;
          const float minX = e->minX;
          const float back = me->Manager().grinDuration;
          const float pause = me->Manager().grinDelay;
          const Ref<platform::Transform> movedRef(&moved->transform());
          platform::Tween there = platform::tween::LocalMoveX(moved->transform(), e->maxX, back);
          // One trip out to maxX, a pause, and one trip back to minX: 0.4 + 0.5 + 0.4 = 1.3 s by
          // default. Both moves are kept in _grinMoves so that OnDestroy can kill them.
          there.OnComplete([self, movedRef, minX, back, pause] {
            Capybara* c = self.Get();
            platform::Transform* t = movedRef.Get();
            if (!c || !t) return;
            platform::Tween home = platform::tween::LocalMoveX(*t, minX, back);
            home.SetDelay(pause);
            c->_grinMoves.push_back(home);
          });
          me->_grinMoves.push_back(there);
        },
        0);
  }
}

void Capybara::Reflect(platform::TypeBuilder<Capybara>& t) {
  t.Field("lookingToRight", &Capybara::lookingToRight);
  t.Field("_fader", &Capybara::_fader);
  t.Field("renderers", &Capybara::renderers);
  t.Field("currentIndex", &Capybara::currentIndex);
  t.Field("noticedBee", &Capybara::noticedBee);
  t.Field("sprites", &Capybara::sprites);
  t.Field("colliders", &Capybara::colliders);
  t.Field("capybaraStatus", &Capybara::capybaraStatus);
  t.Field("shakeDuration", &Capybara::shakeDuration);
  t.Field("shakeStrength", &Capybara::shakeStrength);
  t.Field("transformToShake", &Capybara::transformToShake);
  t.Field("indexToReach", &Capybara::indexToReach);
  t.Field("grins", &Capybara::grins);
  t.Field("listenSensors", &Capybara::listenSensors);
  // These three names are the ones passed to Invoke as strings, so a renamed method needs both
  // places changed.
  t.Method("FindClosestBee", &Capybara::FindClosestBee);
  t.Method("ChangeClosestBee", &Capybara::ChangeClosestBee);
  t.Method("EndLosing", &Capybara::EndLosing);
}

}  // namespace Characters
