#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/core/Runtime.h"

namespace coretest {

// A component that writes every callback it receives, as "<object>.<callback>", into a shared
// journal, so tests can assert the order across objects.
class Recorder : public platform::Component {
 public:
  static std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
  }
  static void Reflect(platform::TypeBuilder<Recorder>& t) {
    t.Field("label", &Recorder::label);
    t.Method("Ping", &Recorder::Ping);
  }
  static void Register() { platform::TypeRegistry::Register<Recorder>("Recorder"); }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnSceneStart() override { Note("start"); }
  void OnPhysicsStep() override { Note("physics"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override {
    Note("disable");
    if (onDisable) onDisable();
  }
  void OnDestroy() override { Note("destroy"); }
  void Ping() {
    Note("ping@" + std::to_string(platform::Time::time()));
    ++pings;
  }

  std::string label;
  int pings = 0;
  std::function<void()> onDisable;
  // Frame and physics callbacks are noisy; tests that want them switch them on.
  bool recordSteps = false;

 private:
  void Note(const std::string& what) {
    if (!recordSteps && (what == "physics" || what == "frame")) return;
    Journal().push_back(gameObject().name() + "." + what);
  }
};

}  // namespace coretest
