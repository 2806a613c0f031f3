/*
 * Implements test components that write what they see into one journal for the whole process,
 * which tests read and clear. Register has to run before a scene file that names these types is
 * loaded.
 */
#include "tests/platform/io/Probe.h"

#include "platform/io/Instantiate.h"

namespace iotest {

// The list is built at first use and then shared by all tests in the process, so entries stay
// until a test clears them.
std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void Probe::Reflect(platform::TypeBuilder<Probe>& t) {
  t.Field("count", &Probe::count)
      .Field("speed", &Probe::speed)
      .Field("flag", &Probe::flag)
      .Field("label", &Probe::label)
      .Field("offset", &Probe::offset)
      .Field("tint", &Probe::tint)
      .Field("numbers", &Probe::numbers, {"sprites"})
      .Field("limits", &Probe::limits)
      .Field("target", &Probe::target)
      .Field("anchor", &Probe::anchor)
      .Field("peer", &Probe::peer)
      .Field("blueprint", &Probe::blueprint)
      .Field("onHit", &Probe::onHit);
  // Listed by name, so that scene data can bind onHit to it.
  t.Method("Hit", &Probe::Hit);
}

void Probe::Register() {
  platform::TypeRegistry::Register<Probe>("Probe");
  platform::TypeRegistry::Register<Spawner>("Spawner");
  platform::TypeRegistry::Register<Limits>("Limits");
  platform::TypeRegistry::Register<Sized>("Sized");
}

void Probe::OnCreate() {
  // References are written only when set, as in "Bee.create count=2 target=Wing peer=Wing:1"; a
  // missing part means an empty reference.
  std::string line = name() + ".create count=" + std::to_string(count);
  if (target) line += " target=" + target->name();
  if (peer) line += " peer=" + peer->name() + ":" + std::to_string(peer->count);
  Journal().push_back(line);
}

void Probe::OnSceneStart() {
  Journal().push_back(name() + ".start");
}

void Spawner::OnSceneStart() {
  if (blueprint) spawned = platform::Instantiate(*blueprint, &transform());
}

}  // namespace iotest
