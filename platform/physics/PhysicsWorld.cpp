/*
 * Mirrors live Rigidbody and Collider components into a Box2D world and carries the results back.
 * Adding and removing edit the record lists; Sync compares each record with its component and
 * adjusts the Box2D side. PhysicsStep syncs, steps Box2D, writes poses to the transforms and turns
 * the listener's notes into events. touching_ counts contacts per collider pair, dirty_ lists
 * pairs to judge again, pairs_ holds those already reported, and events_ queues what Dispatch
 * hands to components. Records refer to components by Ref and packed id, because a handler may
 * destroy them.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/CollisionMatrix.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeFactory.h"

namespace platform {

namespace {

PhysicsWorld* gCurrent = nullptr;

// Slot in the high half, generation in the low half: slot 3 with generation 5 gives
// 0x0000000300000005. The key travels in Box2D's user data, orders the two sides of a PairKey, and
// is turned back into an id by Unpack.
uint64_t Pack(ObjectId id) {
  return (static_cast<uint64_t>(id.slot) << 32) | id.generation;
}
// Box2D 2.4 gives fixture user data through a non-const accessor only.
uint64_t KeyOf(const b2Fixture& f) {
  return const_cast<b2Fixture&>(f).GetUserData().pointer;
}

ObjectId Unpack(uint64_t key) {
  return {static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key & 0xffffffffu)};
}

// Box2D asserts on non-finite poses and on negative or non-finite damping; bad values from data or
// game arithmetic are replaced instead, so that the game goes on.
bool Finite(Vector2 p, float degrees) {
  return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(degrees);
}
float Damping(float v) {
  return std::isfinite(v) && v > 0 ? v : 0.0f;
}
// Zero and negative scales pass through, unlike in Damping; a non-finite one becomes 1.
float GravityScale(float v) {
  return std::isfinite(v) ? v : 1.0f;
}

// A number outside the enum, which stored data could hold, falls through the switch and gives a
// dynamic body.
b2BodyType ToBox2D(BodyType t) {
  switch (t) {
    case BodyType::Static:
      return b2_staticBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

// The map from a collider's local space to its body's frame, built from local placements only, so
// that it does not drift while the body moves.
Affine2 MapFor(const Collider& collider, const Rigidbody* host) {
  // Without a host the collider's own transform is the stop: the loop does nothing and the map is
  // its lossy scale alone, while position and rotation go to its static body.
  const Transform* stop = host ? &host->transform() : &collider.transform();
  Affine2 map;
  // Each step up multiplies from the left, so the innermost placement applies first. For a child
  // at local (2, 0) under a host of scale 3, the point (0.5, 0) becomes (2.5, 0) here and (7.5, 0)
  // after the scale below.
  for (const Transform* t = &collider.transform(); t && t != stop; t = t->parent()) {
    map =
        Affine2::Placement(t->localPosition().xy(), t->localRotation(), t->localScale().xy()) * map;
  }
  // A Box2D body has a position and an angle but no scale, so the host's scale has to go into the
  // shape.
  const Vector3 s = stop->lossyScale();
  return Affine2::Scale(s.x, s.y) * map;
}

}  // namespace

// Layers decide which fixtures may touch; the layer is kept in the fixture's category bits.
struct PhysicsWorld::Filter final : b2ContactFilter {
  // categoryBits holds the layer number itself, not one bit per layer, so Box2D's default mask
  // test would misread it. This override replaces that test; mask bits and group index play no
  // part.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return CollisionMatrix::Collides(a->GetFilterData().categoryBits,
                                     b->GetFilterData().categoryBits);
  }
};

// Box2D calls these during its step, and while fixtures and bodies are destroyed; they only take
// note, so that nothing of the game runs inside Box2D.
struct PhysicsWorld::Listener final : b2ContactListener {
  explicit Listener(PhysicsWorld& w) : world(w) {}
  void BeginContact(b2Contact* contact) override { world.Touch(*contact, 1); }
  void EndContact(b2Contact* contact) override { world.Touch(*contact, -1); }
  PhysicsWorld& world;
};

// What the world remembers of one Rigidbody. lastPosition and lastRotation are the transform as
// last read or written, so a difference means that the scene moved the object. mass is the
// component's value at the last update, and massDirty asks for ApplyMass at the end of Sync.
struct PhysicsWorld::BodyRecord {
  Ref<Rigidbody> ref;
  b2Body* body = nullptr;
  Vector2 lastPosition;
  float lastRotation = 0;
  float mass = 0;
  bool massDirty = true;
  bool moving = false;  // a MovePosition is under way in this step
  b2Vec2 velocityBeforeMove{0, 0};
};

// Keeps the inputs from which the current fixtures were made, for SyncCollider to compare. body is
// either borrowed from the host or, with ownsBody set, a static one that this record must destroy.
// The fixture pointers are void once that body is gone. staticPosition and staticRotation have
// meaning while ownsBody is set.
struct PhysicsWorld::ColliderRecord {
  Ref<Collider> ref;
  uint64_t key = 0;
  b2Body* body = nullptr;
  bool ownsBody = false;
  bool built = false;
  Ref<Rigidbody> host;
  Affine2 map;
  std::vector<float> geometry;
  std::vector<b2Fixture*> fixtures;
  bool trigger = false;
  int layer = 0;
  float friction = 0;
  float bounciness = 0;
  Vector2 staticPosition;
  float staticRotation = 0;
};

PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2{kGravity.x, kGravity.y})),
      filter_(std::make_unique<Filter>()),
      listener_(std::make_unique<Listener>(*this)) {
  world_->SetContactFilter(filter_.get());
  world_->SetContactListener(listener_.get());
  // Worlds nest: the newest is current, and its destructor hands back to the one before.
  previous_ = gCurrent;
  gCurrent = this;
  // Components that are already live ran OnEnable before this world was current, so they are
  // entered here. Bodies and colliders may come in either order, since hosts are looked up at the
  // next Sync.
  if (!Runtime::HasCurrent()) return;
  Runtime& rt = Runtime::Current();
  for (Scene* scene : {&rt.persistentScene(), &rt.activeScene()}) {
    for (const auto& go : scene->objects()) {
      for (const auto& c : go->components()) {
        if (!c->isActiveAndEnabled()) continue;
        if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) AddBody(*rb);
        if (auto* col = dynamic_cast<Collider*>(c.get())) AddCollider(*col);
      }
    }
  }
}

PhysicsWorld::~PhysicsWorld() {
  // Detached first, so that no contact report reaches Touch during teardown.
  world_->SetContactListener(nullptr);
  if (Runtime::HasCurrent()) Runtime::Current().RemoveSystem(*this);
  for (auto& rec : bodies_) {
    // The Box2D bodies go with the world, so a component that outlives it must not keep its
    // pointer.
    if (Rigidbody* rb = rec->ref.Get()) rb->body_ = nullptr;
  }
  if (gCurrent == this) gCurrent = previous_;
}

PhysicsWorld* PhysicsWorld::Current() {
  return gCurrent;
}

bool PhysicsWorld::LoadSettings(const std::string& path) {
  return CollisionMatrix::Load(path);
}

// ---------------------------------------------------------------- bodies

PhysicsWorld::BodyRecord* PhysicsWorld::FindBody(const Rigidbody& body) {
  for (auto& rec : bodies_) {
    if (rec->ref.Get() == &body) return rec.get();
  }
  return nullptr;
}

// Creates the body without fixtures; colliders find it through rb.body_ at the next Sync. With a
// non-finite pose it starts at Box2D's default placement and is moved by SyncBody once the
// transform is finite. A second call for the same component does nothing.
void PhysicsWorld::AddBody(Rigidbody& rb) {
  if (FindBody(rb)) return;
  auto rec = std::make_unique<BodyRecord>();
  rec->ref = &rb;
  const Transform& t = rb.transform();
  rec->lastPosition = t.position().xy();
  rec->lastRotation = t.rotation();
  b2BodyDef def;
  def.type = ToBox2D(rb.bodyType_);
  if (Finite(rec->lastPosition, rec->lastRotation)) {
    def.position = {rec->lastPosition.x, rec->lastPosition.y};
    def.angle = rec->lastRotation * math::kDegToRad;
  }
  def.fixedRotation = rb.freezeRotation_;
  def.gravityScale = GravityScale(rb.gravityScale);
  def.linearDamping = Damping(rb.drag);
  def.angularDamping = Damping(rb.angularDrag);
  def.userData.pointer = static_cast<uintptr_t>(Pack(rb.Id()));
  // The velocity that RemoveBody saved comes back here, with degrees turned into radians. A static
  // body takes none.
  if (rb.bodyType_ != BodyType::Static) {
    def.linearVelocity = {rb.velocity_.x, rb.velocity_.y};
    def.angularVelocity = rb.angularVelocity_ * math::kDegToRad;
  }
  rec->body = world_->CreateBody(&def);
  rb.body_ = rec->body;
  rec->mass = rb.mass;
  bodies_.push_back(std::move(rec));
  pending_ = true;
  // Colliders already in the world move onto the new body at the next Sync.
  if (rb.pendingForce_.SqrMagnitude() > 0 || rb.pendingImpulse_.SqrMagnitude() > 0) {
    const Vector2 f = rb.pendingForce_;
    const Vector2 i = rb.pendingImpulse_;
    rb.pendingForce_ = {};
    rb.pendingImpulse_ = {};
    rb.AddForce(f, ForceMode::Force);
    rb.AddForce(i, ForceMode::Impulse);
  }
}

void PhysicsWorld::RemoveBody(Rigidbody& rb) {
  auto it = std::find_if(bodies_.begin(), bodies_.end(),
                         [&](const auto& r) { return r->ref.Get() == &rb; });
  if (it == bodies_.end()) return;
  // Keep what the body was doing, for when it comes back.
  const b2Vec2 v = (*it)->body->GetLinearVelocity();
  rb.velocity_ = {v.x, v.y};
  rb.angularVelocity_ = (*it)->body->GetAngularVelocity() * math::kRadToDeg;
  // The velocities are read above because this frees the Box2D body. With rb.body_ cleared next,
  // HostOf passes this component over, and its colliders settle on a body further up or on static
  // bodies of their own.
  DestroyBody(**it);
  rb.body_ = nullptr;
  bodies_.erase(it);
  pending_ = true;
}

void PhysicsWorld::DestroyBody(BodyRecord& rec) {
  // The fixtures of colliders hosted here die with the body; those colliders are rebuilt on
  // whatever hosts them next, without contact events, since their pairs are judged at the step.
  for (auto& c : colliders_) {
    // Matched by body pointer, so this has to run while rec.body is still set. Colliders with a
    // static body of their own do not match.
    if (c->body == rec.body) {
      c->fixtures.clear();
      c->body = nullptr;
      c->built = false;
    }
  }
  world_->DestroyBody(rec.body);
  rec.body = nullptr;
}

void PhysicsWorld::ApplyBodyType(Rigidbody& rb) {
  // Without a body there is nothing to change; AddBody reads the type when it creates one.
  if (!rb.body_) return;
  rb.body_->SetType(ToBox2D(rb.bodyType_));
  if (PhysicsWorld* w = Current()) {
    if (BodyRecord* rec = w->FindBody(rb)) rec->massDirty = true;
    // Box2D recomputes a density-based mass on a type change; ours comes back at once.
    if (BodyRecord* rec = w->FindBody(rb)) w->ApplyMass(*rec);
  }
}

void PhysicsWorld::MarkMassDirty(b2Body* body) {
  for (auto& rec : bodies_) {
    if (rec->body == body) rec->massDirty = true;
  }
}

// Sets densities so that the pieces add up to the component's mass. Mass 6 over solid areas of 1
// and 2 gives density 2, hence masses of 2 and 4. Static and kinematic bodies are passed over, and
// ApplyBodyType comes back here when the type changes.
void PhysicsWorld::ApplyMass(BodyRecord& rec) {
  rec.massDirty = false;
  Rigidbody* rb = rec.ref.Get();
  if (!rb || rec.body->GetType() != b2_dynamicBody) return;
  // Box2D asserts on a non-finite density; a body never weighs less than this.
  const float mass = std::isfinite(rb->mass) && rb->mass > 1e-4f ? rb->mass : 1e-4f;
  rec.mass = rb->mass;
  float area = 0;
  for (b2Fixture* f = rec.body->GetFixtureList(); f; f = f->GetNext()) {
    if (f->IsSensor()) continue;
    b2MassData md;
    // At density 1 the computed mass equals the area; an edge yields 0.
    f->GetShape()->ComputeMass(&md, 1.0f);
    area += md.mass;
  }
  // Triggers carry no mass; solid pieces share the body's mass by area.
  for (b2Fixture* f = rec.body->GetFixtureList(); f; f = f->GetNext()) {
    f->SetDensity(f->IsSensor() || area <= 0 ? 0.0f : mass / area);
  }
  rec.body->ResetMassData();
  // A body with no solid area, for example one with triggers or edges alone, would get no mass
  // from densities, so it is set directly. With zero inertia, torque does not turn it.
  if (area <= 0) {
    b2MassData md;
    md.mass = mass;
    md.center = {0, 0};
    md.I = 0;
    rec.body->SetMassData(&md);
  }
}

void PhysicsWorld::SyncBody(BodyRecord& rec) {
  Rigidbody& rb = *rec.ref.Get();
  b2Body* body = rec.body;
  const Transform& t = rb.transform();
  const Vector2 p = t.position().xy();
  const float r = t.rotation();
  // PhysicsStep stores the pose it wrote, so a difference here comes from the scene, and the body
  // is placed there and woken. A non-finite pose is passed over and the body stays where it was.
  if ((p != rec.lastPosition || r != rec.lastRotation) && Finite(p, r)) {
    body->SetTransform({p.x, p.y}, r * math::kDegToRad);
    body->SetAwake(true);
    rec.lastPosition = p;
    rec.lastRotation = r;
  }
  if (body->GetGravityScale() != GravityScale(rb.gravityScale)) {
    body->SetGravityScale(GravityScale(rb.gravityScale));
  }
  if (body->GetLinearDamping() != Damping(rb.drag)) body->SetLinearDamping(Damping(rb.drag));
  if (body->GetAngularDamping() != Damping(rb.angularDrag)) {
    body->SetAngularDamping(Damping(rb.angularDrag));
  }
  if (body->IsFixedRotation() != rb.freezeRotation_) body->SetFixedRotation(rb.freezeRotation_);
  if (rec.mass != rb.mass) rec.massDirty = true;
}

// ---------------------------------------------------------------- colliders

PhysicsWorld::ColliderRecord* PhysicsWorld::FindCollider(const Collider& collider) {
  return FindColliderByKey(Pack(collider.Id()));
}

PhysicsWorld::ColliderRecord* PhysicsWorld::FindColliderByKey(uint64_t key) {
  const auto it = colliderIndex_.find(key);
  return it == colliderIndex_.end() ? nullptr : it->second;
}

// Just makes a record; built starts false, so the next Sync creates the fixtures. The index holds
// a raw pointer to it, which stays valid while colliders_ grows because the vector stores
// unique_ptrs.
void PhysicsWorld::AddCollider(Collider& collider) {
  if (FindCollider(collider)) return;
  auto rec = std::make_unique<ColliderRecord>();
  rec->ref = &collider;
  rec->key = Pack(collider.Id());
  colliderIndex_[rec->key] = rec.get();
  colliders_.push_back(std::move(rec));
  pending_ = true;
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
  ColliderRecord* rec = FindCollider(collider);
  if (!rec) return;
  // Copied because the pairs are dropped after the record is gone.
  const uint64_t key = rec->key;
  DestroyFixtures(*rec);
  colliderIndex_.erase(key);
  std::erase_if(colliders_, [&](const auto& r) { return r.get() == rec; });
  DropPairsOf(key);
  // The exits go out now, while the collider still exists; by the next step its Ref could be empty
  // and Deliver would skip them. Inside a running Dispatch, the outer loop delivers them.
  if (!dispatching_) Dispatch();
}

// An owned static body takes its fixtures with it. On a host's body just this collider's fixtures
// are destroyed, and the host's mass has to be shared out again. In both cases built turns false,
// which makes SyncCollider rebuild, and Box2D reports the ended contacts to Touch.
void PhysicsWorld::DestroyFixtures(ColliderRecord& rec) {
  if (rec.ownsBody && rec.body) {
    world_->DestroyBody(rec.body);
  } else if (rec.body) {
    for (b2Fixture* f : rec.fixtures) rec.body->DestroyFixture(f);
    MarkMassDirty(rec.body);
  }
  rec.fixtures.clear();
  rec.body = nullptr;
  rec.ownsBody = false;
  rec.built = false;
}

// Climbs from the collider's own object to the root and takes the first Rigidbody that is live and
// has a Box2D body. If a child's Rigidbody is disabled and its parent's is live, the parent's
// hosts the collider.
Rigidbody* PhysicsWorld::HostOf(const Collider& collider) {
  for (const Transform* t = &collider.transform(); t; t = t->parent()) {
    if (Rigidbody* rb = t->gameObject().GetComponent<Rigidbody>()) {
      if (rb->body_ && rb->isActiveAndEnabled()) return rb;
    }
  }
  return nullptr;
}

// Replaces the fixtures and stores the inputs they were made from. The old contacts end in Touch
// and new ones begin during the next step; a pair that still touches when that step ends is judged
// unchanged, so handlers hear nothing of the rebuild.
void PhysicsWorld::Rebuild(ColliderRecord& rec, Collider& collider, Rigidbody* host,
                           const Affine2& map) {
  DestroyFixtures(rec);
  if (host) {
    rec.body = host->body_;
  } else {
    const Transform& t = collider.transform();
    rec.staticPosition = t.position().xy();
    rec.staticRotation = t.rotation();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {rec.staticPosition.x, rec.staticPosition.y};
    def.angle = rec.staticRotation * math::kDegToRad;
    rec.body = world_->CreateBody(&def);
    rec.ownsBody = true;
  }
  rec.host = host;
  rec.map = map;
  rec.geometry = collider.GeometryKey();
  rec.trigger = collider.isTrigger();
  rec.layer = collider.gameObject().layer();
  rec.friction = collider.friction;
  rec.bounciness = collider.bounciness;
  std::vector<ColliderShape> shapes;
  collider.BuildShapes(shapes);
  for (const ColliderShape& s : shapes) {
    ShapeFactory::Create(s, map, [&](const b2Shape& shape) {
      b2FixtureDef fd;
      fd.shape = &shape;
      // Densities are set once all pieces are in place (ApplyMass): Box2D recomputes the mass
      // on every fixture added with a density.
      fd.density = 0;
      fd.friction = rec.friction;
      fd.restitution = rec.bounciness;
      fd.isSensor = rec.trigger;
      fd.filter.categoryBits = static_cast<uint16>(rec.layer);
      fd.filter.maskBits = 0xffff;
      fd.userData.pointer = static_cast<uintptr_t>(rec.key);
      // CreateFixture copies the shape, so it need not outlive this callback.
      rec.fixtures.push_back(rec.body->CreateFixture(&fd));
    });
  }
  rec.built = true;
  if (host) MarkMassDirty(rec.body);
}

void PhysicsWorld::SyncCollider(ColliderRecord& rec, Collider& collider) {
  Rigidbody* host = HostOf(collider);
  if (!host) {
    // A static collider has no place while its object's pose is not a number.
    const Transform& t = collider.transform();
    if (!Finite(t.position().xy(), t.rotation())) {
      // This also resets built, so the collider is rebuilt as soon as its pose is finite again.
      if (rec.body) DestroyFixtures(rec);
      return;
    }
  }
  const Affine2 map = MapFor(collider, host);
  // New fixtures are needed when there are none, or when the host, the map or the geometry key has
  // changed. Moving a collider relative to its host changes the map; moving the host itself does
  // not.
  if (!rec.built || host != rec.host.Get() || !(map == rec.map) ||
      collider.GeometryKey() != rec.geometry) {
    Rebuild(rec, collider, host, map);
    return;
  }
  // The map of a static collider holds scale alone, so a plain move gets this far and just shifts
  // the body.
  if (rec.ownsBody) {
    const Transform& t = collider.transform();
    const Vector2 p = t.position().xy();
    const float r = t.rotation();
    if (p != rec.staticPosition || r != rec.staticRotation) {
      rec.body->SetTransform({p.x, p.y}, r * math::kDegToRad);
      rec.staticPosition = p;
      rec.staticRotation = r;
    }
  }
  if (collider.isTrigger() != rec.trigger) {
    rec.trigger = collider.isTrigger();
    for (b2Fixture* f : rec.fixtures) f->SetSensor(rec.trigger);
    // Box2D keeps resting bodies asleep across the switch; what touches the collider must wake to
    // fall through it or to be pushed out.
    for (b2ContactEdge* e = rec.body->GetContactList(); e; e = e->next) {
      const b2Fixture* a = e->contact->GetFixtureA();
      const b2Fixture* b = e->contact->GetFixtureB();
      // The contact list is that of the whole body and may include sibling colliders, so each
      // contact is matched by key.
      if (KeyOf(*a) == rec.key || KeyOf(*b) == rec.key) {
        e->other->SetAwake(true);
      }
    }
    rec.body->SetAwake(true);
    // Box2D tells nothing of a switch while the pieces stay touching; the pairs are judged again.
    MarkPairsOf(rec);
    // Triggers are left out of the mass shares, so a switch changes them.
    if (rec.host.Get()) MarkMassDirty(rec.body);
  }
  const int layer = collider.gameObject().layer();
  if (layer != rec.layer) {
    rec.layer = layer;
    for (b2Fixture* f : rec.fixtures) {
      b2Filter filter = f->GetFilterData();
      filter.categoryBits = static_cast<uint16>(layer);
      // Setting the filter makes Box2D check the fixture's contacts again, so a layer that no
      // longer collides lets go at the next step.
      f->SetFilterData(filter);
    }
  }
  if (collider.friction != rec.friction || collider.bounciness != rec.bounciness) {
    rec.friction = collider.friction;
    rec.bounciness = collider.bounciness;
    for (b2Fixture* f : rec.fixtures) {
      f->SetFriction(rec.friction);
      f->SetRestitution(rec.bounciness);
    }
  }
}

// The order matters. Dropping a dead body first clears the pointers its colliders held, colliders
// then attach to the bodies that remain, and masses come last because they depend on every piece
// being in place.
void PhysicsWorld::Sync() {
  pending_ = false;
  for (std::size_t i = 0; i < bodies_.size();) {
    if (!bodies_[i]->ref.Get()) {
      // Died without being disabled (its runtime went away): nothing to tell.
      DestroyBody(*bodies_[i]);
      bodies_.erase(bodies_.begin() + static_cast<std::ptrdiff_t>(i));
      // The index stays, since the next record has moved into this position.
      continue;
    }
    SyncBody(*bodies_[i]);
    ++i;
  }
  for (std::size_t i = 0; i < colliders_.size();) {
    ColliderRecord& rec = *colliders_[i];
    Collider* c = rec.ref.Get();
    if (!c) {
      const uint64_t key = rec.key;
      DestroyFixtures(rec);
      colliderIndex_.erase(key);
      colliders_.erase(colliders_.begin() + static_cast<std::ptrdiff_t>(i));
      DropPairsOf(key);
      continue;
    }
    SyncCollider(rec, *c);
    ++i;
  }
  for (auto& rec : bodies_) {
    if (rec->massDirty) ApplyMass(*rec);
  }
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::PhysicsStep(float dt) {
  Sync();
  for (auto& rec : bodies_) {
    // Dereferenced unchecked, because Sync has just removed the records whose component is gone.
    Rigidbody& rb = *rec->ref.Get();
    rec->moving = false;
    if (!rb.hasMoveTarget_) continue;
    rb.hasMoveTarget_ = false;
    if (rec->body->GetType() == b2_staticBody) {
      rec->body->SetTransform({rb.moveTarget_.x, rb.moveTarget_.y}, rec->body->GetAngle());
      continue;
    }
    rec->moving = true;
    rec->velocityBeforeMove = rec->body->GetLinearVelocity();
    // The velocity that would cover the way within this step: 1 unit at dt 0.02 gives 50 units per
    // second. The target serves one step, and the former velocity is put back afterwards, so the
    // move leaves no momentum behind. dt must be above zero.
    const b2Vec2 delta = b2Vec2{rb.moveTarget_.x, rb.moveTarget_.y} - rec->body->GetPosition();
    rec->body->SetLinearVelocity((1.0f / dt) * delta);
    rec->body->SetAwake(true);
  }
  world_->Step(dt, kVelocityIterations, kPositionIterations);
  for (auto& rec : bodies_) {
    if (rec->moving) rec->body->SetLinearVelocity(rec->velocityBeforeMove);
    if (rec->body->GetType() == b2_staticBody) continue;
    Rigidbody* rb = rec->ref.Get();
    if (!rb) continue;
    const b2Vec2 p = rec->body->GetPosition();
    const float deg = rec->body->GetAngle() * math::kRadToDeg;
    Transform& t = rb->transform();
    if (Vector2{p.x, p.y} != t.position().xy() || deg != t.rotation()) {
      t.SetPosition({p.x, p.y, t.position().z});
      t.SetRotation(deg);
    }
    // Read back from the transform, not taken from Box2D: under a parent, the conversion to local
    // values and back can round, and SyncBody would take the difference for a move by the scene.
    rec->lastPosition = t.position().xy();
    rec->lastRotation = t.rotation();
  }
  // Follows the pose loop, so handlers see the objects where the step left them. Box2D has
  // finished its step by now, and bodies and fixtures may be created or destroyed again.
  CollectContacts();
  Dispatch();
}

void PhysicsWorld::SceneUnloading(Scene& scene) {
  auto dying = [&](const Ref<Collider>& c) {
    const Collider* p = c.Get();
    return !p || &p->gameObject().scene() == &scene;
  };
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    const bool first = dying(it->second.first);
    const bool second = dying(it->second.second);
    if (!first && !second) {
      ++it;
      continue;
    }
    // With one side staying, the exit names the scene as silent, so the survivor alone is told.
    // With both sides going nobody is. An empty Ref counts as going.
    if (first != second) events_.push_back({false, it->second, &scene});
    // Should both still touch at the next step, they enter again, as a new pair would.
    dirty_.push_back(it->first);
    it = pairs_.erase(it);
  }
  Dispatch();
}

// Counts touching contacts per pair of colliders, because a collider can have several fixtures:
// two pieces resting on one floor make 2, and the pair parts when the count reaches 0. Contacts
// within one collider are ignored. The smaller key goes first, so both fixture orders share one
// entry.
void PhysicsWorld::Touch(const b2Contact& contact, int change) {
  const uint64_t ka = KeyOf(*contact.GetFixtureA());
  const uint64_t kb = KeyOf(*contact.GetFixtureB());
  if (ka == kb) return;
  const PairKey key = ka < kb ? PairKey{ka, kb} : PairKey{kb, ka};
  const auto it = touching_.try_emplace(key, 0).first;
  it->second += change;
  if (it->second <= 0) touching_.erase(it);
  dirty_.push_back(key);
}

// Lists the collider's touching pairs as dirty without altering their counts. CollectContacts then
// sees that the stored trigger flag differs and queues an exit of the old kind and an enter of the
// new.
void PhysicsWorld::MarkPairsOf(ColliderRecord& rec) {
  if (!rec.body) return;
  for (b2ContactEdge* e = rec.body->GetContactList(); e; e = e->next) {
    if (!e->contact->IsTouching()) continue;
    const uint64_t ka = KeyOf(*e->contact->GetFixtureA());
    const uint64_t kb = KeyOf(*e->contact->GetFixtureB());
    if (ka != rec.key && kb != rec.key) continue;
    if (ka != kb) dirty_.push_back(ka < kb ? PairKey{ka, kb} : PairKey{kb, ka});
  }
}

// Only the pairs Box2D reported on (or that a trigger switch touched) can have changed; each is
// judged by its state at the end of the step, so a contact that begins and ends within one step
// tells nothing, and one that ends and begins again stays. Exits come first, in pair order;
// enters follow in the order of Box2D's contact list, as a scan of every contact would meet them.
void PhysicsWorld::CollectContacts() {
  entering_.clear();
  if (dirty_.empty()) return;
  std::sort(dirty_.begin(), dirty_.end());
  dirty_.erase(std::unique(dirty_.begin(), dirty_.end()), dirty_.end());
  for (const PairKey& key : dirty_) {
    Collider* first = nullptr;
    Collider* second = nullptr;
    bool trigger = false;
    if (touching_.count(key)) {
      const ColliderRecord* ra = FindColliderByKey(key.first);
      const ColliderRecord* rb = FindColliderByKey(key.second);
      first = ra ? ra->ref.Get() : nullptr;
      second = rb ? rb->ref.Get() : nullptr;
      // Every piece of a collider is a sensor or none is.
      trigger = first && second && (ra->trigger || rb->trigger);
    }
    const bool now = first && second;
    // A reported pair that still touches with the same trigger flag is left alone. One that has
    // ended gets an exit, one whose flag changed gets an exit and an enter, and a new one gets an
    // enter.
    const auto it = pairs_.find(key);
    if (it != pairs_.end()) {
      if (now && it->second.trigger == trigger) continue;
      events_.push_back({false, it->second});
      pairs_.erase(it);
    }
    if (!now) continue;
    Entering& e = entering_.emplace_back();
    e.key = key;
    e.pair.trigger = trigger;
    e.pair.first = first;
    e.pair.second = second;
  }
  dirty_.clear();
  if (entering_.empty()) return;
  OrderEntering();
  for (Entering& e : entering_) {
    events_.push_back({true, e.pair});
    // The enter event has its own copy of the points; the stored pair drops them, so a later exit
    // carries none.
    e.pair.points.clear();
    pairs_.emplace(e.key, std::move(e.pair));
  }
  entering_.clear();
}

// Ranks the entering pairs and gathers their points in one walk of Box2D's contact list, which
// ends once every touching contact of theirs has been met: new contacts stand near its head.
void PhysicsWorld::OrderEntering() {
  // Sorted by key for the binary search below; the sort at the end puts the pairs in rank order.
  std::sort(entering_.begin(), entering_.end(),
            [](const Entering& a, const Entering& b) { return a.key < b.key; });
  int left = 0;
  // The sum of contacts still to be met: pairs with 2 and 1 touching contacts make 3, and the walk
  // stops after the third.
  for (const Entering& e : entering_) left += touching_.at(e.key);
  int rank = 0;
  for (b2Contact* ct = world_->GetContactList(); ct && left > 0; ct = ct->GetNext()) {
    if (!ct->IsTouching()) continue;
    const b2Fixture* fa = ct->GetFixtureA();
    const b2Fixture* fb = ct->GetFixtureB();
    const uint64_t ka = KeyOf(*fa);
    const uint64_t kb = KeyOf(*fb);
    const bool aFirst = ka < kb;
    const PairKey key = aFirst ? PairKey{ka, kb} : PairKey{kb, ka};
    const auto it = std::lower_bound(entering_.begin(), entering_.end(), key,
                                     [](const Entering& e, const PairKey& k) { return e.key < k; });
    if (it == entering_.end() || it->key != key) continue;
    --left;
    // A negative rank marks a pair not met yet. Its first contact fixes its place; later ones just
    // add points.
    if (it->rank < 0) it->rank = rank++;
    // Box2D computes no contact points for sensors, so trigger pairs have none.
    if (fa->IsSensor() || fb->IsSensor()) continue;
    b2WorldManifold wm;
    ct->GetWorldManifold(&wm);
    const int count = ct->GetManifold()->pointCount;
    // Box2D's normal runs from fixture A to fixture B.
    const Vector2 n =
        aFirst ? Vector2{wm.normal.x, wm.normal.y} : Vector2{-wm.normal.x, -wm.normal.y};
    // n runs from the pair's first collider to its second. If fixture B has the smaller key, a
    // Box2D normal of (0, 1) is stored as (0, -1).
    for (int i = 0; i < count; ++i) {
      it->pair.points.push_back({{wm.points[i].x, wm.points[i].y}, n});
    }
  }
  std::sort(entering_.begin(), entering_.end(),
            [](const Entering& a, const Entering& b) { return a.rank < b.rank; });
}

void PhysicsWorld::DropPairsOf(uint64_t colliderKey) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->first.first == colliderKey || it->first.second == colliderKey) {
      events_.push_back({false, it->second});
      it = pairs_.erase(it);
    } else {
      ++it;
    }
  }
}

// A handler may remove a collider, which queues more events and calls Dispatch again. That nested
// call returns at once and the outer loop goes on until the queue is empty, in queue order. An
// event is taken out before delivery because handlers can add to the queue.
void PhysicsWorld::Dispatch() {
  if (dispatching_) return;
  dispatching_ = true;
  while (!events_.empty()) {
    const Event e = std::move(events_.front());
    events_.pop_front();
    Deliver(e);
  }
  dispatching_ = false;
}

void PhysicsWorld::Deliver(const Event& e) {
  for (int side = 0; side < 2; ++side) {
    Collider* own = (side == 0 ? e.pair.first : e.pair.second).Get();
    Collider* other = (side == 0 ? e.pair.second : e.pair.first).Get();
    // Skips a side whose scene is being unloaded, and both sides when either collider is gone.
    if (!own || !other || &own->gameObject().scene() == e.silent) continue;
    // The collider's own object hears of it, and so does the object of the body it belongs to.
    std::vector<Ref<GameObject>> targets{&own->gameObject()};
    if (Rigidbody* rb = HostOf(*own); rb && &rb->gameObject() != &own->gameObject()) {
      targets.push_back(&rb->gameObject());
    }
    Collision collision;
    if (!e.pair.trigger) {
      collision.collider = other;
      collision.otherCollider = own;
      collision.rigidbody = HostOf(*other);
      for (const ContactPoint& p : e.pair.points) {
        // The report needs a normal from the other collider toward the receiver. The stored one
        // runs from first to second, so it suits side 1 and is reversed for side 0.
        collision.contacts.push_back({p.point, side == 0 ? -p.normal : p.normal});
      }
    }
    for (const Ref<GameObject>& target : targets) {
      GameObject* go = target.Get();
      if (!go) continue;
      std::vector<Ref<Component>> components;
      // Copied as Refs, because a handler may add or destroy components while the loop runs.
      for (const auto& c : go->components()) components.push_back(c.get());
      for (const Ref<Component>& ref : components) {
        Component* c = ref.Get();
        // Re-read both colliders: an earlier handler may have destroyed either.
        Collider* ownNow = (side == 0 ? e.pair.first : e.pair.second).Get();
        Collider* otherNow = (side == 0 ? e.pair.second : e.pair.first).Get();
        if (!c || !c->isActiveAndEnabled() || !ownNow || !otherNow) continue;
        if (e.pair.trigger) {
          if (e.enter) {
            c->OnTriggerEnter(*otherNow);
          } else {
            c->OnTriggerExit(*otherNow);
          }
        } else if (e.enter) {
          c->OnCollisionEnter(collision);
        } else {
          c->OnCollisionExit(collision);
        }
      }
    }
  }
}

// ---------------------------------------------------------------- lookups

Collider* PhysicsWorld::ColliderOf(const b2Fixture& fixture) {
  // Rebuild packs the key from a collider's id, which is what makes the cast valid.
  return static_cast<Collider*>(Object::Find(Unpack(KeyOf(fixture))));
}

int PhysicsWorld::LayerOf(const b2Fixture& fixture) {
  return fixture.GetFilterData().categoryBits;
}

// Null means that the world does not know the collider; an empty list means that it has no
// fixtures now.
const std::vector<b2Fixture*>* PhysicsWorld::FixturesOf(const Collider& collider) const {
  const auto it = colliderIndex_.find(Pack(collider.Id()));
  return it == colliderIndex_.end() ? nullptr : &it->second->fixtures;
}

bool PhysicsWorld::ColliderContains(const Collider& collider, Vector2 p) {
  if (!Finite(p, 0)) return false;
  // Fixtures are looked up after Sync, which may replace them and leave an earlier list out of
  // date.
  Sync();
  const auto* fixtures = FixturesOf(collider);
  if (!fixtures) return false;
  return std::any_of(fixtures->begin(), fixtures->end(), [&](const b2Fixture* f) {
    return f->TestPoint({p.x, p.y});
  });
}

Bounds PhysicsWorld::ColliderBounds(const Collider& collider) {
  Sync();
  const auto* fixtures = FixturesOf(collider);
  if (!fixtures || fixtures->empty()) return {};
  // From the outlines themselves: Box2D's boxes include its polygon skin.
  Vector2 lo{1e30f, 1e30f};
  // Starts inverted, so the first point replaces both corners. A circle of radius 0.5 at (2, 0)
  // gives x from 1.5 to 2.5. Without fixtures the inverted box would be returned, hence the early
  // exit above.
  Vector2 hi{-1e30f, -1e30f};
  auto add = [&](b2Vec2 p, float r) {
    lo = {std::min(lo.x, p.x - r), std::min(lo.y, p.y - r)};
    hi = {std::max(hi.x, p.x + r), std::max(hi.y, p.y + r)};
  };
  for (const b2Fixture* f : *fixtures) {
    const b2Transform& xf = f->GetBody()->GetTransform();
    const b2Shape* shape = f->GetShape();
    if (shape->GetType() == b2Shape::e_circle) {
      const auto* c = static_cast<const b2CircleShape*>(shape);
      add(b2Mul(xf, c->m_p), c->m_radius);
    } else if (shape->GetType() == b2Shape::e_polygon) {
      const auto* p = static_cast<const b2PolygonShape*>(shape);
      for (int i = 0; i < p->m_count; ++i) add(b2Mul(xf, p->m_vertices[i]), 0);
    } else if (shape->GetType() == b2Shape::e_edge) {
      const auto* e = static_cast<const b2EdgeShape*>(shape);
      add(b2Mul(xf, e->m_vertex1), 0);
      add(b2Mul(xf, e->m_vertex2), 0);
    }
  }
  return {lo, hi};
}

// Reads pairs_ without a Sync, so a collider moved since the last step does not change the answer.
// Both argument orders give the same key, and a collider does not touch itself, since Touch drops
// such contacts.
bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) {
  const uint64_t ka = Pack(a.Id());
  const uint64_t kb = Pack(b.Id());
  return pairs_.count(ka < kb ? PairKey{ka, kb} : PairKey{kb, ka}) > 0;
}

}  // namespace platform
