#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace platform {

class Component;
class GameObject;

// The clocks of one Runtime, in ticks (see Time).
struct Clock {
  int64_t gameTicks = 0;
  int64_t realTicks = 0;
  int64_t deltaTicks = 0;
  int64_t unscaledDeltaTicks = 0;
  float timeScale = 1;
  int64_t frame = 0;
  int targetFrameRate = -1;
  bool inPhysicsStep = false;

  float deltaTime() const {
    return inPhysicsStep ? Time::kFixedDeltaTime
                         : static_cast<float>(Time::TicksToSeconds(deltaTicks));
  }
  float unscaledDeltaTime() const {
    return inPhysicsStep ? Time::kFixedDeltaTime
                         : static_cast<float>(Time::TicksToSeconds(unscaledDeltaTicks));
  }
};

// An engine service that takes part in the frame (physics, input, tweens, drawing). Systems are
// owned by whoever adds them and must be removed before they die.
class RuntimeSystem {
 public:
  virtual ~RuntimeSystem() = default;
  virtual void BeforeFrame() {}                     // input: before any component runs
  virtual void PhysicsStep(float /*dt*/) {}         // after the components' OnPhysicsStep
  virtual void LateFrame() {}                       // after OnFrame and routines (tweens)
  virtual void Render() {}                          // after destroys and scene loads
  virtual void SceneUnloading(Scene& /*scene*/) {}  // before a scene's objects are destroyed
  // True while the system stands in front of the whole game (a full-window ad): the frames that
  // begin while any system holds the game run only BeforeFrame and Render.
  virtual bool HoldsGame() const { return false; }
};

// The engine: scenes, the frame loop, routines, delayed calls and destruction. One Runtime is
// current at a time (the app's, or a test's); static helpers such as Time read it.
//
// One frame: input -> pending scene starts -> fixed steps of 0.02 s (components, then physics and
// its contact callbacks) -> OnFrame -> routines, delayed and repeated calls -> late systems
// (tweens) -> deferred destroys -> a requested scene load -> render.
//
// While a system holds the game (RuntimeSystem::HoldsGame), a frame is input -> render only:
// no component, routine, delayed call, physics step or tween runs, game time stands still and
// real time goes on.
class Runtime {
 public:
  Runtime();
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static bool HasCurrent();

  Clock& clock() { return clock_; }

  // ---- scenes
  Scene& activeScene() { return *active_; }
  // Objects kept across scene loads live here.
  Scene& persistentScene() { return *persistent_; }
  void DontDestroyOnLoad(GameObject& root);

  // The scene list: build index -> path ("Scenes/menu"); -1 for an unknown path.
  void SetSceneList(std::vector<std::string> paths) { sceneList_ = std::move(paths); }
  const std::vector<std::string>& sceneList() const { return sceneList_; }
  int BuildIndexOf(std::string_view path) const;
  // Builds the scene of a build index into the (new, empty) active scene; returns false after
  // logging why when it cannot. Set by the scene-file loader.
  using SceneLoader = std::function<bool(Scene& scene)>;
  void SetSceneLoader(SceneLoader loader) { loader_ = std::move(loader); }
  // Unloads the active scene and loads the given one now (not from inside a frame).
  bool LoadSceneNow(int buildIndex);
  // Requests a load at the end of the current frame; the last request of a frame wins.
  void RequestLoadScene(int buildIndex) { pendingLoad_ = buildIndex; }

  // While a creation batch is open, new components get no callbacks; closing the outermost batch
  // runs the creation and enable callbacks of everything made in it, in tree order.
  void BeginCreationBatch() { ++batch_; }
  void EndCreationBatch();
  bool inCreationBatch() const { return batch_ > 0; }

  // ---- destruction (deferred to the end of the frame, or later with a delay in game time)
  void Destroy(GameObject& go, float delay = 0);
  void Destroy(Component& c);

  // ---- systems
  void AddSystem(RuntimeSystem& s);
  void RemoveSystem(RuntimeSystem& s);

  // ---- frame
  // Runs one frame that lasted `realSeconds` of real time.
  void Frame(double realSeconds);
  // True inside a frame that a system holds (see RuntimeSystem::HoldsGame).
  bool frameHeld() const { return held_; }
  void Pause(bool paused);
  void Quit();
  // Destroys every object of every scene now, with their callbacks (at the end of a run, so that
  // components leave the systems while those still exist).
  void DestroyAllObjects();
  bool quitRequested() const { return quit_; }

  // ---- scheduling, used by Component and other engine services
  void StartRoutine(Component& owner, Routine routine);
  void StopRoutines(Component& owner);
  void AddInvoke(Component& owner, std::string method, float delay, float rate);
  void CancelInvokes(Component& owner, std::string_view method);  // empty: all
  bool IsInvoking(const Component& owner, std::string_view method) const;
  // Calls `fn` after `delay` seconds (game time, or real time with `realtime`). With an owner the
  // call is dropped once the owner has died.
  void Schedule(const Object* owner, float delay, bool realtime, std::function<void()> fn);
  std::size_t pendingRoutineCount() const { return routines_.size(); }

  // ---- memory
  // Caches (textures, sounds) register a release step; RequestMemoryCleanup runs them all.
  void AddCleanupHook(std::function<void()> hook) { cleanupHooks_.push_back(std::move(hook)); }
  void RequestMemoryCleanup();

  // Internal: a component has become live and awaits its scene start.
  void QueueStart(Component& c);

 private:
  struct RoutineEntry;
  struct InvokeEntry;
  struct ScheduledCall;

  void RunPendingStarts();
  void ForEachLiveComponent(const std::function<void(Component&)>& fn);
  void RunRoutines();
  void RunInvokes();
  void RunScheduled();
  void FlushDestroys();
  void DestroyNow(GameObject& go);
  void UnloadActiveScene();

  Clock clock_;
  std::unique_ptr<Scene> active_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::string> sceneList_;
  SceneLoader loader_;
  int pendingLoad_ = -1;
  int batch_ = 0;
  std::vector<Ref<GameObject>> batchRoots_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<GameObject>> pendingDestroys_;
  std::vector<Ref<Component>> pendingComponentDestroys_;
  std::vector<RuntimeSystem*> systems_;
  std::vector<std::unique_ptr<RoutineEntry>> routines_;
  std::vector<std::unique_ptr<InvokeEntry>> invokes_;
  std::vector<std::unique_ptr<ScheduledCall>> scheduled_;
  std::vector<std::function<void()>> cleanupHooks_;
  int64_t fixedAccumulator_ = 0;
  bool quit_ = false;
  bool held_ = false;
  Runtime* previous_ = nullptr;

  friend class GameObject;
  void NoteCreated(GameObject& go);
};

}  // namespace platform
