/*
 * Runs the scenes, clocks, delayed work and destruction of one engine instance, with Frame as the
 * driver. Starts, routines, invokes, scheduled calls, destroys and scene loads are queued when
 * requested and worked off at set points of the frame, so a callback may add work while a pass is
 * running. Queues refer to objects through Ref or ObjectId, so an entry whose target has died is
 * noticed and dropped. Routine, invoke and scheduled entries are marked when they end and erased
 * after the pass. Instances nest like a stack: the constructor makes one current and the
 * destructor restores the one before it.
 */
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/core/Assets.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

// Held by unique_ptr, so an entry stays at its address when routines_ grows during a step.
// Stopping only sets a flag, because a routine may stop its owner's routines while its own frame
// is running.
struct Runtime::RoutineEntry {
  Ref<Component> owner;
  Routine routine;
  bool stopped = false;
};

struct Runtime::InvokeEntry {
  Ref<Component> owner;
  std::string method;
  int64_t nextTick;
  int64_t periodTicks;  // < 0: once
  bool cancelled = false;
};

struct Runtime::ScheduledCall {
  ObjectId owner;
  // Tells a call made without an owner, which no death cancels, from one whose owner has to be
  // alive.
  bool owned;
  bool realtime;
  int64_t untilTick;
  std::function<void()> fn;
  bool done = false;
};

namespace {
Runtime* g_current = nullptr;
}

Runtime::Runtime()
    : active_(std::make_unique<Scene>("", -1)),
      persistent_(std::make_unique<Scene>("DontDestroyOnLoad", -1)),
      previous_(g_current) {
  g_current = this;
}

// This path calls no OnDisable or OnDestroy itself; DestroyAllObjects does that and has to run
// earlier when they are wanted.
Runtime::~Runtime() {
  // Scenes die first, while this runtime is still current, so that destructors may read it.
  active_.reset();
  persistent_.reset();
  routines_.clear();
  g_current = previous_;
}

Runtime& Runtime::Current() {
  assert(g_current && "no Runtime is running");
  return *g_current;
}

bool Runtime::HasCurrent() {
  return g_current != nullptr;
}

// The whole tree moves even when `go` sits deep inside it, since a scene finds its roots by
// looking for objects without a parent.
void Runtime::DontDestroyOnLoad(GameObject& go) {
  GameObject* root = &go.transform().root()->gameObject();
  if (&root->scene() == persistent_.get()) return;
  root->scene().MoveTo(*root, *persistent_);
}

int Runtime::BuildIndexOf(std::string_view path) const {
  for (std::size_t i = 0; i < sceneList_.size(); ++i) {
    if (sceneList_[i] == path) return static_cast<int>(i);
  }
  return -1;
}

void Runtime::NoteCreated(GameObject& go) {
  if (batch_ > 0) batchRoots_.push_back(&go);
}

// With two nested batches batch_ is 2: the first close leaves 1 and returns, the second reaches 0
// and refreshes everything recorded. The list is moved out first because the callbacks may open a
// batch of their own.
void Runtime::EndCreationBatch() {
  assert(batch_ > 0);
  if (--batch_ > 0) return;
  // Objects were made parents first, so creation order is tree order.
  std::vector<Ref<GameObject>> made = std::move(batchRoots_);
  batchRoots_.clear();
  for (const Ref<GameObject>& r : made) {
    if (GameObject* go = r.Get()) go->RefreshLiveness(false);
  }
}

// The new scene is built beside the old one, so a failed load leaves the old one running, and
// activeScene() still returns the old one while the loader works. On success the batch closes only
// after active_ is replaced, so creation callbacks already see the new scene.
bool Runtime::LoadSceneNow(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(sceneList_.size())) {
    log::Error("No scene with build index {0}", buildIndex);
    return false;
  }
  if (!loader_) {
    log::Error("No scene loader is set");
    return false;
  }
  auto scene = std::make_unique<Scene>(sceneList_[buildIndex], buildIndex);
  BeginCreationBatch();
  const bool ok = loader_(*scene);
  if (!ok) {
    // Nothing of the failed file may come to life; drop the objects it made.
    batchRoots_.clear();
    --batch_;
    return false;
  }
  UnloadActiveScene();
  active_ = std::move(scene);
  EndCreationBatch();
  return true;
}

void Runtime::UnloadActiveScene() {
  for (RuntimeSystem* s : systems_) s->SceneUnloading(*active_);
  for (GameObject* root : active_->rootObjects()) DestroyNow(*root);
}

void Runtime::DestroyAllObjects() {
  UnloadActiveScene();
  for (RuntimeSystem* s : systems_) s->SceneUnloading(*persistent_);
  for (GameObject* root : persistent_->rootObjects()) DestroyNow(*root);
}

// A delayed call comes back here without a delay once its time is up. RunScheduled comes before
// FlushDestroys in a frame, so the object still goes in that same frame. destroyPending_ keeps a
// repeated request from queueing the object twice.
void Runtime::Destroy(GameObject& go, float delay) {
  if (delay > 0) {
    Ref<GameObject> target = &go;
    Schedule(nullptr, delay, false, [this, target] {
      if (GameObject* g = target.Get()) Destroy(*g);
    });
    return;
  }
  if (go.destroyPending_) return;
  go.destroyPending_ = true;
  pendingDestroys_.push_back(&go);
}

void Runtime::Destroy(Component& c) {
  if (c.destroyed_) return;
  // Set at once, so ForEachLiveComponent skips the component from now on, although OnDisable and
  // OnDestroy wait for FlushDestroys.
  c.destroyed_ = true;
  pendingComponentDestroys_.push_back(&c);
}

void Runtime::AddSystem(RuntimeSystem& s) {
  if (std::find(systems_.begin(), systems_.end(), &s) == systems_.end()) systems_.push_back(&s);
}

void Runtime::RemoveSystem(RuntimeSystem& s) {
  std::erase(systems_, &s);
}

void Runtime::QueueStart(Component& c) {
  if (c.startQueued_ || c.started_) return;
  c.startQueued_ = true;
  pendingStarts_.push_back(&c);
}

void Runtime::RunPendingStarts() {
  // Scene starts may create objects whose starts join the queue; run until it is empty.
  while (!pendingStarts_.empty()) {
    std::vector<Ref<Component>> batch = std::move(pendingStarts_);
    pendingStarts_.clear();
    for (const Ref<Component>& r : batch) {
      Component* c = r.Get();
      if (!c) continue;
      // Cleared before the check below: a component that is inactive now leaves the queue
      // unstarted, and a later QueueStart can accept it again.
      c->startQueued_ = false;
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      c->OnSceneStart();
    }
  }
}

void Runtime::ForEachLiveComponent(const std::function<void(Component&)>& fn) {
  // A snapshot of this moment: objects made during the pass join in the next one.
  std::vector<Ref<Component>> live;
  for (Scene* scene : {persistent_.get(), active_.get()}) {
    for (const auto& go : scene->objects()) {
      if (!go->activeInHierarchy()) continue;
      for (const auto& c : go->components()) {
        // Requiring started_ keeps OnFrame and OnPhysicsStep from reaching a component before its
        // OnSceneStart.
        if (c->live_ && c->started_) live.push_back(c.get());
      }
    }
  }
  for (const Ref<Component>& r : live) {
    Component* c = r.Get();
    // Checked again because an earlier callback of this pass may have disabled or destroyed the
    // component.
    if (c && c->live_ && !c->destroyed_) fn(*c);
  }
}

void Runtime::Frame(double realSeconds) {
  const int64_t real = Time::SecondsToTicks(std::max(0.0, realSeconds));
  // Sampled once, before BeforeFrame, so a system that begins to hold the game during this frame
  // takes effect in the next one.
  held_ = std::any_of(systems_.begin(), systems_.end(),
                      [](const RuntimeSystem* s) { return s->HoldsGame(); });
  const int64_t scaled = held_ ? 0 : std::llround(static_cast<double>(real) * clock_.timeScale);
  ++clock_.frame;
  clock_.unscaledDeltaTicks = real;
  clock_.deltaTicks = scaled;
  clock_.realTicks += real;
  clock_.gameTicks += scaled;

  // The loops over systems run on a copy, so a system may add or remove systems from its callback.
  for (RuntimeSystem* s : std::vector<RuntimeSystem*>(systems_)) s->BeforeFrame();
  if (held_) {
    for (RuntimeSystem* s : std::vector<RuntimeSystem*>(systems_)) s->Render();
    held_ = false;
    return;
  }
  RunPendingStarts();

  // Time left over carries into the next frame. With 0.02 s steps and an empty accumulator, a 0.05
  // s frame runs two steps and keeps 0.01 s; another 0.05 s frame then has 0.06 s and runs three.
  fixedAccumulator_ += scaled;
  while (fixedAccumulator_ >= Time::kFixedStepTicks) {
    fixedAccumulator_ -= Time::kFixedStepTicks;
    clock_.inPhysicsStep = true;
    ForEachLiveComponent([](Component& c) { c.OnPhysicsStep(); });
    for (RuntimeSystem* s : std::vector<RuntimeSystem*>(systems_))
      s->PhysicsStep(Time::kFixedDeltaTime);
    clock_.inPhysicsStep = false;
    // Objects made in this step get their start before the next step, so they can take part in it.
    RunPendingStarts();
  }

  ForEachLiveComponent([](Component& c) { c.OnFrame(); });
  RunRoutines();
  RunInvokes();
  RunScheduled();
  for (RuntimeSystem* s : std::vector<RuntimeSystem*>(systems_)) s->LateFrame();
  FlushDestroys();

  if (pendingLoad_ >= 0) {
    const int index = pendingLoad_;
    // Cleared before loading, so that a load requested by the new scene's callbacks is kept for
    // the next frame.
    pendingLoad_ = -1;
    LoadSceneNow(index);
  }
  for (RuntimeSystem* s : std::vector<RuntimeSystem*>(systems_)) s->Render();
}

void Runtime::Pause(bool paused) {
  ForEachLiveComponent([paused](Component& c) { c.OnPause(paused); });
}

void Runtime::Quit() {
  if (quit_) return;
  quit_ = true;
  ForEachLiveComponent([](Component& c) { c.OnQuit(); });
}

void Runtime::StartRoutine(Component& owner, Routine routine) {
  if (!routine) return;
  if (!owner.gameObject().activeInHierarchy()) {
    log::Error("A routine cannot start on the inactive object {0}", owner.name());
    return;
  }
  // Stored before its first step, so that a StopRoutines call made from inside that step finds it.
  routines_.push_back(std::make_unique<RoutineEntry>(RoutineEntry{&owner, std::move(routine)}));
  RoutineEntry* e = routines_.back().get();
  // The first step runs now, inside the call that started it.
  if (!e->routine.Step(clock_.frame, clock_.gameTicks, clock_.realTicks)) e->stopped = true;
}

void Runtime::StopRoutines(Component& owner) {
  for (auto& e : routines_) {
    if (e->owner.Id() == owner.Id()) e->stopped = true;
  }
}

void Runtime::RunRoutines() {
  // Routines started during the pass lie beyond this count. They have already run their first step
  // in StartRoutine and continue in the next frame.
  const std::size_t count = routines_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineEntry* e = routines_[i].get();
    if (e->stopped) continue;
    Component* owner = e->owner.Get();
    // An inactive object ends its routines for good; they do not resume when it is activated
    // again. Merely disabling the component does not stop them.
    if (!owner || !owner->gameObject().activeInHierarchy()) {
      e->stopped = true;
      continue;
    }
    if (!e->routine.Step(clock_.frame, clock_.gameTicks, clock_.realTicks)) e->stopped = true;
  }
  // Frames are destroyed only here, never while a routine is running.
  std::erase_if(routines_, [](const auto& e) { return e->stopped; });
}

// A negative rate means a single call. A rate of 0 still repeats, because the period is raised to
// at least one tick.
void Runtime::AddInvoke(Component& owner, std::string method, float delay, float rate) {
  const TypeInfo* type = owner.typeInfo();
  if (!type || !type->FindMethod(method)) {
    log::Error("No method {0} to invoke on {1}", method, owner.name());
    return;
  }
  invokes_.push_back(std::make_unique<InvokeEntry>(
      InvokeEntry{&owner, std::move(method), clock_.gameTicks + Time::SecondsToTicks(delay),
                  rate >= 0 ? std::max<int64_t>(1, Time::SecondsToTicks(rate)) : -1}));
}

void Runtime::CancelInvokes(Component& owner, std::string_view method) {
  for (auto& e : invokes_) {
    if (e->owner.Id() == owner.Id() && (method.empty() || e->method == method)) e->cancelled = true;
  }
}

bool Runtime::IsInvoking(const Component& owner, std::string_view method) const {
  return std::any_of(invokes_.begin(), invokes_.end(), [&](const auto& e) {
    return !e->cancelled && e->owner.Id() == owner.Id() && (method.empty() || e->method == method);
  });
}

void Runtime::RunInvokes() {
  const std::size_t count = invokes_.size();
  for (std::size_t i = 0; i < count; ++i) {
    InvokeEntry* e = invokes_[i].get();
    if (e->cancelled) continue;
    Component* owner = e->owner.Get();
    if (!owner) {
      e->cancelled = true;
      continue;
    }
    if (clock_.gameTicks < e->nextTick) continue;
    if (e->periodTicks < 0) {
      e->cancelled = true;
    } else {
      // Advances from the planned tick, not the current one, so late frames cause no drift. With
      // nextTick 100 and a period of 10, a frame at tick 135 makes one call and sets 110, which is
      // due again in the next frame.
      e->nextTick += e->periodTicks;
    }
    // On an inactive object the call is skipped but still used up: a single call is lost, a
    // repeated one keeps its rhythm.
    if (owner->gameObject().activeInHierarchy()) owner->CallMethod(e->method);
  }
  std::erase_if(invokes_, [](const auto& e) { return e->cancelled; });
}

void Runtime::Schedule(const Object* owner, float delay, bool realtime, std::function<void()> fn) {
  // The deadline is fixed on the chosen clock. Real time runs on through held frames, but the call
  // itself waits for the first frame that is not held.
  const int64_t now = realtime ? clock_.realTicks : clock_.gameTicks;
  scheduled_.push_back(std::make_unique<ScheduledCall>(
      ScheduledCall{owner ? owner->Id() : ObjectId{}, owner != nullptr, realtime,
                    now + Time::SecondsToTicks(delay), std::move(fn)}));
}

void Runtime::RunScheduled() {
  // Calls scheduled by a running `fn` wait for the next frame, even with no delay.
  const std::size_t count = scheduled_.size();
  for (std::size_t i = 0; i < count; ++i) {
    ScheduledCall* s = scheduled_[i].get();
    if (s->done) continue;
    if (s->owned && !Object::IsAlive(s->owner)) {
      s->done = true;
      continue;
    }
    if ((s->realtime ? clock_.realTicks : clock_.gameTicks) < s->untilTick) continue;
    s->done = true;
    s->fn();
  }
  std::erase_if(scheduled_, [](const auto& s) { return s->done; });
}

void Runtime::FlushDestroys() {
  // Destroy callbacks may destroy more; loop until nothing is pending.
  while (!pendingDestroys_.empty() || !pendingComponentDestroys_.empty()) {
    std::vector<Ref<Component>> comps = std::move(pendingComponentDestroys_);
    pendingComponentDestroys_.clear();
    for (const Ref<Component>& r : comps) {
      Component* c = r.Get();
      if (!c) continue;
      StopRoutines(*c);
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      if (c->created_) c->OnDestroy();
      auto& list = c->owner_->components_;
      std::erase_if(list, [c](const auto& p) { return p.get() == c; });
    }
    std::vector<Ref<GameObject>> objects = std::move(pendingDestroys_);
    pendingDestroys_.clear();
    for (const Ref<GameObject>& r : objects) {
      if (GameObject* go = r.Get()) DestroyNow(*go);
    }
  }
}

// The list is built level by level: for A with children B and C, and D under B, callbacks run A,
// B, C, D and removal runs D, C, B, A. Refs are used because a callback may end the life of an
// object further on.
void Runtime::DestroyNow(GameObject& go) {
  // Callbacks for the whole subtree first (children after their parent), then removal.
  std::vector<GameObject*> subtree{&go};
  for (std::size_t i = 0; i < subtree.size(); ++i) {
    for (Transform* c : subtree[i]->transform().children()) subtree.push_back(&c->gameObject());
  }
  std::vector<Ref<GameObject>> refs(subtree.begin(), subtree.end());
  for (const Ref<GameObject>& r : refs) {
    GameObject* g = r.Get();
    if (!g) continue;
    g->destroyPending_ = true;
    // Indexed, and the size read anew each time, because a callback may add components and move
    // the list's storage.
    for (std::size_t i = 0; i < g->components_.size(); ++i) {
      Component* c = g->components_[i].get();
      StopRoutines(*c);
      if (c->live_) {
        c->live_ = false;
        c->OnDisable();
      }
      if (c->created_ && !c->destroyed_) {
        c->destroyed_ = true;
        c->OnDestroy();
      }
    }
  }
  for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
    if (GameObject* g = it->Get()) g->scene().Erase(*g);
  }
}

void Runtime::RequestMemoryCleanup() {
  for (const auto& hook : cleanupHooks_) hook();
  Assets::ReleaseUnused();
}

}  // namespace platform
