#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/io/Template.h"

namespace iotest {

// Every line the probes write, in order.
std::vector<std::string>& Journal();

struct Limits {
  int low = 0;
  int high = 0;
  static void Reflect(platform::TypeBuilder<Limits>& t) {
    t.Field("low", &Limits::low).Field("high", &Limits::high);
  }
};

// A component with a field of every kind the scene files carry. Its creation callback writes
// what it sees, so tests can tell that every field and reference was set before it ran.
class Probe : public platform::Component {
 public:
  int count = 0;
  float speed = 0;
  bool flag = false;
  std::string label;
  platform::Vector3 offset;
  platform::Color tint;
  std::vector<int> numbers;
  Limits limits;
  platform::Ref<platform::GameObject> target;
  platform::Ref<platform::Transform> anchor;
  platform::Ref<Probe> peer;
  std::shared_ptr<const platform::Template> blueprint;
  platform::SceneEvent<> onHit;
  int hits = 0;

  static void Reflect(platform::TypeBuilder<Probe>& t);
  static void Register();

  void Hit() { ++hits; }
  void OnCreate() override;
  void OnSceneStart() override;
};

// Instantiates its template under itself when its scene starts.
class Spawner : public platform::Component {
 public:
  std::shared_ptr<const platform::Template> blueprint;
  platform::Ref<platform::GameObject> spawned;
  static void Reflect(platform::TypeBuilder<Spawner>& t) {
    t.Field("blueprint", &Spawner::blueprint);
  }
  void OnSceneStart() override;
};

// A component whose `size` scene data must give.
class Sized : public platform::Component {
 public:
  int size = 0;
  static void Reflect(platform::TypeBuilder<Sized>& t) {
    t.Field("size", &Sized::size, {"_size"}).Required();
  }
};

}  // namespace iotest
