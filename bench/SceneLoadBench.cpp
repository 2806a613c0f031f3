// Loading a scene from its file to the end of its first frame: reading and parsing the JSON,
// making the objects and components, setting fields, resolving references, and the creation,
// enable and scene-start callbacks.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Runtime.h"
#include "platform/io/SceneFiles.h"

namespace {

struct Mover : platform::Component {
  float speed = 0;
  platform::Vector3 direction;
  static void Reflect(platform::TypeBuilder<Mover>& t) {
    t.Field("speed", &Mover::speed).Field("direction", &Mover::direction);
  }
};

// Scene start counts on top of the loaded value: an object written with steps 12 holds 13
// afterwards.
struct Counter : platform::Component {
  int steps = 0;
  std::string label;
  void OnSceneStart() override { ++steps; }
  static void Reflect(platform::TypeBuilder<Counter>& t) {
    t.Field("steps", &Counter::steps).Field("label", &Counter::label);
  }
};

// WriteAssets gives both references the same root path, so one path text has to resolve once to an
// object and once to the Counter component on it.
struct Linker : platform::Component {
  platform::Ref<platform::GameObject> neighbour;
  platform::Ref<Counter> counter;
  platform::Vector3 span;
  static void Reflect(platform::TypeBuilder<Linker>& t) {
    t.Field("neighbour", &Linker::neighbour)
        .Field("counter", &Linker::counter)
        .Field("span", &Linker::span);
  }
};

// 50 roots of 10 objects each (a root and 9 children), 3 components per object.
std::filesystem::path WriteAssets() {
  // The process id in the name keeps two benches that run at the same time from writing into, or
  // deleting, each other's files.
  const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                     ("inkshield-scene-load-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "scenes");
  std::filesystem::create_directories(root / "settings");
  // The streams here are temporaries that close at the end of their statement, so the files are
  // fully written before InstallSceneFiles reads them.
  std::ofstream(root / "settings" / "layers.json") << R"(["Default", "UI", "Bee"])";
  std::ofstream(root / "scenes" / "index.json") << R"({"scenes": ["Scenes/Big"]})";
  nlohmann::json objects = nlohmann::json::array();
  auto object = [](const std::string& name, const std::string& path, int i) {
    // The JSON library turns a braced list into an object only when every element is a pair that
    // starts with a string, and into an array otherwise, so the brace depth decides the shape of
    // the file. For i = 13 the layer is Bee, the position [6.5, -3.25, 0] and the span [13, 14,
    // 15].
    return nlohmann::json{
        {"name", name},
        {"layer", i % 2 ? "Bee" : "Default"},
        {"position", {i * 0.5, -i * 0.25, 0}},
        {"rotation", i % 360},
        {"components",
         {{{"type", "Mover"}, {"fields", {{"speed", i * 0.1}, {"direction", {1, 0}}}}},
          {{"type", "Counter"}, {"fields", {{"steps", i}, {"label", "object " + name}}}},
          {{"type", "Linker"},
           {"fields", {{"neighbour", path}, {"counter", path}, {"span", {i, i + 1, i + 2}}}}}}}};
  };
  for (int r = 0; r < 50; ++r) {
    const std::string rootName = "Root " + std::to_string(r);
    nlohmann::json node = object(rootName, rootName, r);
    node["children"] = nlohmann::json::array();
    for (int c = 0; c < 9; ++c) {
      // Child names repeat under every root, so the references use the root's path, which is
      // unique. The number r * 10 + c runs from 0 to 498.
      node["children"].push_back(object("Child " + std::to_string(c), rootName, r * 10 + c));
    }
    objects.push_back(std::move(node));
  }
  std::ofstream(root / "scenes" / "Big.json") << nlohmann::json{{"objects", objects}}.dump(1);
  return root;
}

// Registration, asset writing and installation stay outside the loop, so only the load and its one
// frame are timed.
void BM_LoadSceneToFirstFrame(benchmark::State& state) {
  platform::log::SetQuiet(true);
  platform::TypeRegistry::Register<Mover>("Mover");
  platform::TypeRegistry::Register<Counter>("Counter");
  platform::TypeRegistry::Register<Linker>("Linker");
  const std::filesystem::path assets = WriteAssets();
  platform::Runtime rt;
  if (!platform::io::InstallSceneFiles(rt, assets)) {
    state.SkipWithError("the bench assets do not install");
    return;
  }
  for (auto _ : state) {
    if (!rt.LoadSceneNow(0)) {
      state.SkipWithError("the bench scene does not load");
      break;
    }
    rt.Frame(1.0 / 60);
  }
  // One iteration loads 50 * 10 = 500 objects, so the reported rate is in objects per second.
  state.SetItemsProcessed(state.iterations() * 500);
  std::filesystem::remove_all(assets);
}
BENCHMARK(BM_LoadSceneToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
