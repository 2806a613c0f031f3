/*
 * Holds the list of tweens to drive and advances them once per frame. LateFrame and KillAll both
 * walk a copy of the list and leave removal to Sweep at the end, so callbacks may add or kill
 * tweens meanwhile.
 */
#include "platform/tween/TweenSystem.h"

#include <cassert>

namespace platform {

namespace {
TweenSystem* g_current = nullptr;
}

// previous_ is what the destructor makes current again, so systems that overlap must be destroyed
// in reverse order of creation.
TweenSystem::TweenSystem(Runtime& runtime) : runtime_(runtime), previous_(g_current) {
  runtime_.AddSystem(*this);
  g_current = this;
}

TweenSystem::~TweenSystem() {
  runtime_.RemoveSystem(*this);
  g_current = previous_;
}

TweenSystem& TweenSystem::Current() {
  assert(g_current && "no TweenSystem is running");
  return *g_current;
}

bool TweenSystem::HasCurrent() {
  return g_current != nullptr;
}

void TweenSystem::Add(std::shared_ptr<TweenState> tween) {
  if (tween) tweens_.push_back(std::move(tween));
}

void TweenSystem::KillAll(bool complete) {
  const std::vector<std::shared_ptr<TweenState>> all = tweens_;
  for (const auto& t : all) {
    if (t->nested) continue;
    if (complete) t->Complete();
    t->Kill();
  }
  Sweep();
}

void TweenSystem::LateFrame() {
  const Clock& clock = runtime_.clock();
  // A snapshot: completions may add tweens (they wait for the next frame) or kill any of these.
  const std::vector<std::shared_ptr<TweenState>> all = tweens_;
  for (const auto& t : all) {
    if (t->nested || t->paused) continue;
    t->Advance(t->ignoreTimeScale ? clock.unscaledDeltaTicks : clock.deltaTicks);
  }
  Sweep();
}

void TweenSystem::Sweep() {
  // A tween that a sequence has taken over leaves this list while still alive, since the sequence
  // now drives it.
  std::erase_if(tweens_, [](const auto& t) { return t->nested || !t->alive(); });
}

}  // namespace platform
