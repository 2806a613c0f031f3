#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Runtime;
}

// The app's side of the data files: where they are, what the scene list holds, and which scene
// the game starts in. Format of every file: platform/io/README.md.
namespace platform::io {

// Points the engine at an assets folder: the asset root, the template loader, the layer names
// (settings/layers.json), the scene list (scenes/index.json) and the scene loader. False, after
// one error line, when a file is missing or malformed or the list names a scene without a file.
bool InstallSceneFiles(Runtime& runtime, const std::filesystem::path& assetsDir);

// The assets folder for a run without --assets: the nearest "assets" folder holding
// scenes/index.json beside the running binary or above it, else `builtIn`.
std::filesystem::path FindAssetsDir(const std::filesystem::path& builtIn);

// Loads the first scene: build index 0 for an empty `scene`, else the scene list's entry of that
// path ("Scenes/Level 3"), else a scene file given by its own file path ("bad.json"), which is
// added at the end of the list. False, after one error line, when it cannot be loaded.
bool StartScene(Runtime& runtime, std::string_view scene);

// Lets Assets load Template files (InstallSceneFiles does it too).
void RegisterTemplateLoader();

// Reads a scene list file: {"scenes": ["Scenes/start", "Scenes/menu", "Scenes/Level 1", ...]}.
bool ReadSceneList(const std::filesystem::path& file, std::vector<std::string>& paths,
                   std::string& error);
// The file of a scene path: "Scenes/Level 3" -> <assetsDir>/scenes/Level 3.json; a path that
// ends in ".json" is a file path already.
std::filesystem::path SceneFileOf(const std::filesystem::path& assetsDir, std::string_view path);

}  // namespace platform::io
