#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Affine2.h"
#include "platform/physics/Bounds.h"
#include "platform/physics/ContactPoint.h"

class b2Body;
class b2Contact;
class b2Fixture;
class b2World;

namespace platform {

class Collider;
class Rigidbody;

// The Box2D world of the running game, as a runtime system (`runtime.AddSystem(world)`).
//
// Each physics step: bodies and shapes are brought in line with the components and transforms
// (Sync), Box2D steps (gravity (0, -9.81), 8 velocity and 3 position iterations), poses are
// written back, and the collider pairs whose contacts Box2D reported as begun or ended during the
// step are compared with their state after the step before. What began or ended is then told to
// every live component of both objects (and of the objects of their bodies): collision enter and
// exit with points and normals, trigger enter and exit. One enter and one exit per collider pair,
// however many pieces touch; a pair that changes between solid and trigger exits as the one and
// enters as the other. Nothing is called from inside Box2D's step.
//
// A collider that is disabled, deactivated or destroyed reports its exits at once.
class PhysicsWorld final : public RuntimeSystem {
 public:
  static constexpr int kVelocityIterations = 8;
  static constexpr int kPositionIterations = 3;
  static constexpr Vector2 kGravity{0, -9.81f};

  // Becomes the current world and takes in the live bodies and colliders of the current runtime.
  PhysicsWorld();
  ~PhysicsWorld() override;
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The most recently made world that still exists; null when there is none.
  static PhysicsWorld* Current();
  // Loads the collision matrix (see CollisionMatrix::Load).
  static bool LoadSettings(const std::string& path);

  void PhysicsStep(float dt) override;
  // Contacts of a scene that is going away end here, told only to colliders that outlive it.
  void SceneUnloading(Scene& scene) override;
  // Brings Box2D in line with the components and transforms now. Queries call it first, so that
  // what was added or moved since the last step is found.
  void Sync();
  // Sync, but only when bodies or colliders were added or removed since the last one.
  void SyncIfPending() {
    if (pending_) Sync();
  }

  // ---- for the physics components and queries
  b2World& box2d() { return *world_; }
  void AddBody(Rigidbody& body);
  void RemoveBody(Rigidbody& body);
  void AddCollider(Collider& collider);
  void RemoveCollider(Collider& collider);
  static void ApplyBodyType(Rigidbody& body);
  // The live, simulated Rigidbody on the collider's object or its nearest ancestor with one.
  static Rigidbody* HostOf(const Collider& collider);
  // The collider a fixture belongs to; null once it has died.
  static Collider* ColliderOf(const b2Fixture& fixture);
  static int LayerOf(const b2Fixture& fixture);
  const std::vector<b2Fixture*>* FixturesOf(const Collider& collider) const;
  bool ColliderContains(const Collider& collider, Vector2 worldPoint);
  Bounds ColliderBounds(const Collider& collider);
  bool AreTouching(const Collider& a, const Collider& b);

 private:
  struct BodyRecord;
  struct ColliderRecord;
  struct Filter;
  using PairKey = std::pair<uint64_t, uint64_t>;
  struct PairState {
    bool trigger = false;
    Ref<Collider> first;
    Ref<Collider> second;
    std::vector<ContactPoint> points;  // normals from `first` toward `second`
  };
  struct Event {
    bool enter = false;
    PairState pair;
    const Scene* silent = nullptr;  // colliders of this scene are not told
  };
  struct PairHash {
    std::size_t operator()(const PairKey& k) const {
      return static_cast<std::size_t>(k.first * 0x9e3779b97f4a7c15u ^ k.second);
    }
  };
  struct Listener;
  struct Entering {
    PairKey key;
    int rank = -1;  // place of its first touching contact in Box2D's contact list
    PairState pair;
  };

  BodyRecord* FindBody(const Rigidbody& body);
  ColliderRecord* FindCollider(const Collider& collider);
  ColliderRecord* FindColliderByKey(uint64_t key);
  void SyncBody(BodyRecord& rec);
  void SyncCollider(ColliderRecord& rec, Collider& collider);
  void Rebuild(ColliderRecord& rec, Collider& collider, Rigidbody* host, const Affine2& map);
  void DestroyFixtures(ColliderRecord& rec);
  void DestroyBody(BodyRecord& rec);
  void ApplyMass(BodyRecord& rec);
  void MarkMassDirty(b2Body* body);
  // Box2D's reports, kept until the step is over: a contact began (+1) or ended (-1) touching.
  void Touch(const b2Contact& contact, int change);
  void MarkPairsOf(ColliderRecord& rec);
  void CollectContacts();
  void OrderEntering();
  void DropPairsOf(uint64_t colliderKey);
  void Dispatch();
  void Deliver(const Event& e);

  std::unique_ptr<b2World> world_;
  std::unique_ptr<Filter> filter_;
  std::unique_ptr<Listener> listener_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::unordered_map<uint64_t, ColliderRecord*> colliderIndex_;
  // The pairs as last told: entered and not yet exited.
  std::map<PairKey, PairState> pairs_;
  // Box2D's touching contacts per collider pair, as its listener reports them.
  std::unordered_map<PairKey, int, PairHash> touching_;
  // Pairs whose touching contacts or trigger state changed since the last collection.
  std::vector<PairKey> dirty_;
  std::vector<Entering> entering_;
  std::deque<Event> events_;
  bool dispatching_ = false;
  bool pending_ = false;
  PhysicsWorld* previous_ = nullptr;
};

}  // namespace platform
