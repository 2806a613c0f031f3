/*
 * Connects the engine to an assets folder and starts a scene from it. InstallSceneFiles sets the
 * asset root and template loader, then reads the layer names and the scene list, checks that each
 * listed scene has a file, and only then gives the Runtime its list and loader callback.
 * StartScene turns a scene name into a build index in the Runtime's list. The readers report
 * through an error string and a false result, which their caller turns into a log line.
 */
#include "platform/io/SceneFiles.h"

#include <set>

#include "platform/core/Assets.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/io/JsonFile.h"
#include "platform/io/SceneBuilder.h"
#include "platform/io/Template.h"

namespace platform::io {
namespace {

constexpr std::string_view kScenePrefix = "Scenes/";

// Appends to `names` without clearing it, so the caller passes an empty vector. On failure the
// names before the bad entry stay in it.
bool ReadLayerNames(const std::filesystem::path& file, std::vector<std::string>& names,
                    std::string& error) {
  nlohmann::json doc;
  if (!JsonFile::Read(file, doc, error)) return false;
  const std::string name = JsonFile::DisplayName(file);
  if (!doc.is_array() || doc.size() > static_cast<std::size_t>(Layers::kCount)) {
    error = name + ": expected a list of at most 32 layer names";
    return false;
  }
  std::set<std::string> seen;
  for (const nlohmann::json& entry : doc) {
    if (!entry.is_string()) {
      error = name + ": layer names are texts (\"\" for an unused layer)";
      return false;
    }
    const std::string layer = entry.get<std::string>();
    // Empty names skip the duplicate check, since several layers may be unused, but they are still
    // pushed so that later names keep their position: ["A", "", "B"] puts B at index 2.
    if (!layer.empty() && !seen.insert(layer).second) {
      error = name + ": the layer \"" + layer + "\" is named twice";
      return false;
    }
    names.push_back(layer);
  }
  return true;
}

bool LoadSceneFile(const std::filesystem::path& assetsDir, Scene& scene) {
  const std::filesystem::path file = SceneFileOf(assetsDir, scene.path());
  nlohmann::json doc;
  std::string error;
  if (!JsonFile::Read(file, doc, error)) {
    log::Error("Cannot load scene {0}: {1}", scene.path(), error);
    return false;
  }
  // Finish has to follow BuildScene: it resolves the references left open until every object
  // exists, and its result covers the errors of both steps.
  SceneBuilder builder(scene, JsonFile::DisplayName(file));
  builder.BuildScene(doc);
  if (!builder.Finish()) {
    log::Error("Cannot load scene {0}: {1}", scene.path(), builder.Summary());
    return false;
  }
  return true;
}

}  // namespace

void RegisterTemplateLoader() {
  Assets::RegisterLoader<Template>(
      [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<Template> {
        return Template::Load(file, error);
      });
}

bool ReadSceneList(const std::filesystem::path& file, std::vector<std::string>& paths,
                   std::string& error) {
  nlohmann::json doc;
  if (!JsonFile::Read(file, doc, error)) return false;
  const std::string name = JsonFile::DisplayName(file);
  // A second key beside "scenes" is refused too. The contains test stands before doc["scenes"]
  // because operator[] on a non-const object would insert a null entry for a missing key.
  if (!doc.is_object() || doc.size() != 1 || !doc.contains("scenes") || !doc["scenes"].is_array()) {
    error = name + ": expected {\"scenes\": [\"Scenes/start\", ...]}";
    return false;
  }
  std::set<std::string> seen;
  // Cleared only once the outer shape is accepted: an earlier failure leaves `paths` untouched,
  // while a bad entry further on leaves those before it.
  paths.clear();
  for (const nlohmann::json& entry : doc["scenes"]) {
    if (!entry.is_string() || entry.get<std::string>().empty()) {
      error = name + ": every scene is a path text such as \"Scenes/menu\"";
      return false;
    }
    const std::string path = entry.get<std::string>();
    if (!seen.insert(path).second) {
      error = name + ": \"" + path + "\" is listed twice";
      return false;
    }
    paths.push_back(path);
  }
  return true;
}

std::filesystem::path SceneFileOf(const std::filesystem::path& assetsDir, std::string_view path) {
  // A .json path is returned as given, without assetsDir, so a relative one counts from the
  // working directory. For the rest the prefix is optional: "Scenes/menu" and "menu" both give
  // <assetsDir>/scenes/menu.json. The extension is added as text, so a dot in a name such as
  // "Level 1.5" survives.
  if (path.ends_with(".json")) return std::filesystem::path(path);
  if (path.starts_with(kScenePrefix)) path.remove_prefix(kScenePrefix.size());
  return assetsDir / "scenes" / (std::string(path) + ".json");
}

// Stops at the first failure and undoes nothing: a bad scene list leaves the asset root, template
// loader and layer names set, but the Runtime is not changed until every check has passed.
bool InstallSceneFiles(Runtime& runtime, const std::filesystem::path& assetsDir) {
  Assets::SetRoot(assetsDir);
  RegisterTemplateLoader();
  std::string error;
  std::vector<std::string> layers;
  if (!ReadLayerNames(assetsDir / "settings" / "layers.json", layers, error)) {
    log::Error("Cannot read the layer names: {0}", error);
    return false;
  }
  Layers::SetNames(layers);
  std::vector<std::string> scenes;
  if (!ReadSceneList(assetsDir / "scenes" / "index.json", scenes, error)) {
    log::Error("Cannot read the scene list: {0}", error);
    return false;
  }
  for (const std::string& scene : scenes) {
    const std::filesystem::path file = SceneFileOf(assetsDir, scene);
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
      log::Error("The scene list names {0}, but {1} does not exist", scene,
                 JsonFile::DisplayName(file));
      return false;
    }
  }
  runtime.SetSceneList(std::move(scenes));
  // The callback captures its own copy of assetsDir, because the parameter is a reference that may
  // be gone when a scene is loaded later.
  runtime.SetSceneLoader([assetsDir](Scene& scene) { return LoadSceneFile(assetsDir, scene); });
  return true;
}

std::filesystem::path FindAssetsDir(const std::filesystem::path& builtIn) {
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // For /opt/game/bin/app this tries assets in /opt/game/bin, /opt/game, /opt and /. The break
    // at the root is needed because the parent of the root is the root itself, so `dir` would
    // never become empty.
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      const std::filesystem::path candidate = dir / "assets";
      if (std::filesystem::is_regular_file(candidate / "scenes" / "index.json", ec)) {
        return candidate;
      }
      if (dir == dir.root_path()) break;
    }
  }
  return builtIn;
}

bool StartScene(Runtime& runtime, std::string_view scene) {
  int index = scene.empty() ? 0 : runtime.BuildIndexOf(scene);
  // An unlisted file path goes to the end so that the existing build indices do not shift: with
  // three scenes listed, it gets index 3.
  if (index < 0 && scene.ends_with(".json")) {
    std::vector<std::string> list = runtime.sceneList();
    list.emplace_back(scene);
    runtime.SetSceneList(std::move(list));
    index = static_cast<int>(runtime.sceneList().size()) - 1;
  }
  if (index < 0) {
    log::Error("No scene {0} in the scene list", scene);
    return false;
  }
  return runtime.LoadSceneNow(index);
}

}  // namespace platform::io
