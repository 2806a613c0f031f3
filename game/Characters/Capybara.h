#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "game/Characters/CapybaraStatus.h"
#include "game/Characters/Eye.h"
#include "game/Characters/EyeInfo.h"
#include "platform/core/Reflect.h"
#include "platform/core/Routine.h"
#include "platform/physics/PolygonCollider.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tween.h"

namespace platform {
class GameObject;
class Sprite;
class Transform;
}  // namespace platform

namespace Engine {
class GameEngine;
class SoundManager;
}  // namespace Engine

namespace Characters {

namespace Bee {
class Bee;
}

class SensorManager;
struct CapybaraManager;

// The protected character. Its head is drawn in seven head angles (0 looks far left, 3 at the
// viewer, 6 far right), one child object per angle with its renderer and pupils (`renderers`).
// Once the line is finished it turns its head toward the closest bee one angle at a time, each
// step a short cross-fade on `_fader`, refusing angles whose head sensor is occupied, and its
// pupils follow the bee. It panics and shakes when a bee comes near, plays its losing sequence
// when touched, and grins on a win.
//
// Invariants: exactly one angle's head object is shown until the level ends; `info` is the entry
// of `renderers` for that angle and `_renderer` its renderer. Exactly one head sensor is solid,
// the one of `_solidIndex`; the others are triggers.
//
// Everything it schedules (delayed calls, the losing routine, tweens, event handlers) is bound to
// it and ends with it.
class Capybara : public platform::Component {
 public:
  using SpriteRef = std::shared_ptr<const platform::Sprite>;

  // A mirrored capybara (own horizontal scale below -0.1); set when it starts.
  bool lookingToRight = false;
  // Drawn over the head; rests transparent and carries every cross-fade.
  platform::Ref<platform::SpriteRenderer> _fader;
  // One per head angle, index = angle.
  std::vector<platform::Ref<EyeInfo>> renderers;
  int currentIndex = 0;
  // The bee the head turns toward.
  platform::Ref<platform::GameObject> noticedBee;
  // The sprite set in use, by angle: the worried faces, the panic faces after a panic.
  std::vector<SpriteRef> sprites;
  std::vector<platform::Ref<platform::PolygonCollider>> colliders;
  CapybaraStatus capybaraStatus;
  float shakeDuration = 0.2f;
  float shakeStrength = 0.004f;
  platform::Ref<platform::Transform> transformToShake;
  // The angle one step from currentIndex toward nextIndex.
  int indexToReach = 0;
  // The win grins: one per head angle, or two (left, right) when angles do not change.
  std::vector<platform::Ref<platform::GameObject>> grins;
  // Wake head sensors 1 to 6 when the watch begins.
  bool listenSensors = true;

  void OnSceneStart() override;
  void OnFrame() override;
  void OnDestroy() override;

  // Begins the watch: when the line is finished, and again whenever a nest has released its bees.
  void OnStart();
  void FindClosestBee();
  // The first object among `positions` strictly nearest to this capybara (squared distance in x,
  // y and z, below 99999); entries that are gone or inactive are skipped.
  platform::GameObject* GetClosestEnemy(
      const std::vector<platform::Ref<platform::Transform>>& positions) const;
  // Notices a bee: the head turns toward it.
  void TargetBee(Bee::Bee* bee);
  // The pupils of the current angle follow targetBee.
  void UpdateEyes();
  void ApplyToArray(const std::function<void(Eye&)>& action);
  // One step of the head toward the target angle; a forced step skips the sensor test.
  void GetDirection(bool forceUpdate);
  void GetDirectionIndex();
  // True when the step to indexToReach is refused.
  bool ChangeCollider();
  // Cross-fades `sprite` onto the current head renderer after `delay`, then runs `onEnd`.
  void Animate(SpriteRef sprite, float duration, std::function<void()> onEnd, float delay);
  // Cross-fades to the head of another angle and shows that angle's object.
  void AnimateAndHide(EyeInfo* next, float duration);
  // Completes the cross-fade under way (running its completion once) and forgets it.
  void StopAnimation();
  // Called by a bee that leaves play, on the capybara it was attacking.
  void ChangeTargetBee();
  void ChangeClosestBee();
  bool CanChangeAngle(bool forceUpdate) const;
  bool IsLookingRight() const;

  // Called by the level's near-bee check with a bee close to this capybara. Refused once the
  // capybara has panicked (or been injured) and once the level has ended.
  void Panic(Bee::Bee* bee);
  void Shake();
  // Called by an attacking bee that touches the capybara and by spikes. Refused once injured and
  // once the level has ended.
  void Injured();
  platform::Routine Lost();
  void ShowFrames();
  void DecreaseAnimation();
  void IncreaseAnimation();
  void ForceLose();
  void EndLosing();
  void Lose();
  // The losing sequence without the injured face, the hurt sound and the wait.
  void Lost2();
  SpriteRef GetDirectedSprite(SpriteRef left, SpriteRef right) const;
  const std::vector<SpriteRef>& GetDirectedSprites(const std::vector<SpriteRef>& left,
                                                   const std::vector<SpriteRef>& right) const;
  // Handler of the level's win: the grin replaces the head.
  void OnEnd();

  // The head angle for `x`, the horizontal share of the unit direction toward the bee (already
  // negated for a mirrored capybara).
  static int AngleFor(float x);

  // The angle whose head sensor is solid.
  int solidIndex() const { return _solidIndex; }
  const platform::Tween& shakeTween() const { return _shake; }

  static void Reflect(platform::TypeBuilder<Capybara>& t);

 private:
  const CapybaraManager& Manager() const;
  bool LevelEnded() const;
  void ShowPupils(bool shown);
  void MoveSolidCollider(int to);
  // One step of the losing roll: the injured face of `angle` after a pause, then `next`.
  void RollTo(int angle, void (Capybara::*next)());

  platform::Ref<platform::SpriteRenderer> _renderer;
  platform::Tween animation;
  std::vector<platform::Ref<Eye>> eyes;
  platform::Ref<Engine::GameEngine> _gameEngine;
  platform::Ref<EyeInfo> info;
  platform::Ref<Engine::SoundManager> _soundManager;
  float lastDirectionAnimate = 1.0f;
  int nextIndex = -1;
  platform::Ref<SensorManager> sensorManager;
  platform::Ref<platform::GameObject> targetBee;
  float timeToChangeFrame = 0.3f;
  bool stopShaking = false;
  // The angle whose head sensor is solid. Every step of the head moves it, forced ones too; the
  // losing roll changes currentIndex but moves no sensor, so the two are kept apart.
  int _solidIndex = 0;
  platform::Tween _shake;
  std::vector<platform::Tween> _grinMoves;
};

}  // namespace Characters
