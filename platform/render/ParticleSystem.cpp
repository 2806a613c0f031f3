/*
 * Runs bursts of particles from launch to disappearance. Play appends to one shared list, OnFrame
 * ages, moves and removes its entries, and Draw turns those left into one batch of quads with a
 * common texture. Launch speed is fixed in each particle, but colour, size, lifetime and gravity
 * are read afresh, so changing them also affects particles already flying.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace platform {

void ParticleSystem::Reflect(TypeBuilder<ParticleSystem>& t) {
  t.Field("sprite", &ParticleSystem::sprite);
  t.Field("startColor", &ParticleSystem::startColor);
  t.Field("startSize", &ParticleSystem::startSize);
  t.Field("startSpeed", &ParticleSystem::startSpeed);
  t.Field("startLifetime", &ParticleSystem::startLifetime);
  t.Field("gravityModifier", &ParticleSystem::gravityModifier);
  t.Field("burstCount", &ParticleSystem::burstCount);
  t.Field("playOnAwake", &ParticleSystem::playOnAwake);
  t.Field("sortingOrder", &ParticleSystem::sortingOrder);
  t.Method("Play", &ParticleSystem::Play);
  t.Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::OnSceneStart() {
  if (playOnAwake) Play();
}

void ParticleSystem::Play() {
  const Vector3 origin = transform().position();
  for (int i = 0; i < burstCount; ++i) {
    const float angle = Random::Range(0.f, 360.f);
    const float speed = startSpeed * Random::Range(0.5f, 1.f);
    particles_.push_back({origin, math::Rotate({speed, 0}, angle), 0});
  }
}

void ParticleSystem::OnFrame() {
  const float dt = Time::deltaTime();
  const float fall = kGravity * gravityModifier * dt;
  for (Particle& p : particles_) {
    p.age += dt;
    // Velocity changes before position, so the step already uses the new speed: from rest with dt
    // 0.1 and modifier 1, fall is 0.981 and the particle drops 0.0981.
    p.velocity.y -= fall;
    p.position += Vector3(p.velocity * dt);
  }
  std::erase_if(particles_, [this](const Particle& p) { return p.age >= startLifetime; });
}

void ParticleSystem::Draw(Renderer& renderer) {
  if (particles_.empty()) return;
  const float size = startSize * std::fabs(transform().lossyScale().x);
  Vector2 half{size * 0.5f, size * 0.5f};
  // The width test avoids a division by zero. A 64 by 32 sprite at size 0.15 gets half extents
  // 0.075 and 0.0375.
  if (sprite && sprite->pixelSize().x > 0) {
    half.y *= sprite->pixelSize().y / sprite->pixelSize().x;
  }
  SDL_Texture* texture = nullptr;
  if (sprite) {
    // Subtracting two mapped points cancels the view's offset and leaves the sprite's size on
    // screen.
    const Vector2 a = renderer.WorldToScreen({0, 0, 0});
    const Vector2 b = renderer.WorldToScreen({half.x * 2, half.y * 2, 0});
    texture = renderer.SpriteTexture(*sprite, math::CeilToInt(std::fabs(b.x - a.x)),
                                     math::CeilToInt(std::fabs(b.y - a.y)), true);
    if (!texture) return;
  }
  std::vector<ScreenVertex> vertices;
  std::vector<int> indices;
  vertices.reserve(particles_.size() * 4);
  indices.reserve(particles_.size() * 6);
  for (const Particle& p : particles_) {
    Color c = startColor;
    // With lifetime 2 and age 0.5, three quarters of the alpha remain. The clamp matters when
    // startLifetime is shortened before the next OnFrame.
    c.a *= std::max(0.f, 1.f - p.age / startLifetime);
    const int base = static_cast<int>(vertices.size());
    const Vector3 at = p.position;
    vertices.push_back({renderer.WorldToScreen({at.x - half.x, at.y - half.y, at.z}), c, {0, 1}});
    vertices.push_back({renderer.WorldToScreen({at.x + half.x, at.y - half.y, at.z}), c, {1, 1}});
    vertices.push_back({renderer.WorldToScreen({at.x + half.x, at.y + half.y, at.z}), c, {1, 0}});
    vertices.push_back({renderer.WorldToScreen({at.x - half.x, at.y + half.y, at.z}), c, {0, 0}});
    // Two triangles share the diagonal from base to base + 2; the second particle uses 4 5 6 and 4
    // 6 7.
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  renderer.DrawGeometry(texture, vertices, indices);
}

}  // namespace platform
