#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/TypeBuilder.h"
#include "platform/render/Drawable.h"

namespace platform {

class Sprite;

// A simple burst: Play() throws burstCount particles out of the object's world position in
// random directions, at startSpeed times a random 0.5..1; they fall with gravity (9.81 times
// gravityModifier, world units per s^2), fade from startColor's alpha to nothing over
// startLifetime seconds of game time, and are then gone. Particles live in the world: moving the
// object later does not move them. Each is a square startSize wide times the object's scale
// (the sprite's aspect kept), a plain square without a sprite. Random numbers come from Random, so
// a seeded run repeats.
class ParticleSystem : public Component, public Drawable {
 public:
  struct Particle {
    Vector3 position;
    Vector2 velocity;
    float age = 0;
  };

  std::shared_ptr<const Sprite> sprite;
  Color startColor{};
  float startSize = 0.15f;
  float startSpeed = 3;
  float startLifetime = 1;
  float gravityModifier = 1;
  int burstCount = 20;
  bool playOnAwake = false;
  int sortingOrder = 0;

  static constexpr float kGravity = 9.81f;

  static void Reflect(TypeBuilder<ParticleSystem>& t);

  // Adds one burst (earlier particles keep flying).
  void Play();
  // Removes every particle at once.
  void Stop() { particles_.clear(); }
  bool isPlaying() const { return !particles_.empty(); }
  const std::vector<Particle>& particles() const { return particles_; }

  int drawOrder() const override { return sortingOrder; }
  void Draw(Renderer& renderer) override;

  void OnEnable() override { ShowDrawable(); }
  void OnDisable() override { HideDrawable(); }
  void OnSceneStart() override;
  void OnFrame() override;

 private:
  std::vector<Particle> particles_;
};

}  // namespace platform
