/*
 * Finds assets through one process-wide state: a root folder, a loader for each type and a cache
 * of what was loaded. Load answers from the cache first, then checks the path, and only then runs
 * the loader on the file under the root. A loader must therefore be registered before the first
 * Load of its type.
 */
#include "platform/core/Assets.h"

namespace platform {
namespace {
struct State {
  std::filesystem::path root = "assets";
  std::map<std::type_index, Assets::Loader> loaders;
  // Keyed by type as well as path, so one file loaded as two types gives two separate entries.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>> cache;
};
State& S() {
  static State s;
  return s;
}
}  // namespace

void Assets::SetRoot(std::filesystem::path root) {
  S().root = std::move(root);
  // Keys are relative paths, so entries from the old root would otherwise answer for files in the
  // new one.
  S().cache.clear();
}

const std::filesystem::path& Assets::Root() {
  return S().root;
}

void Assets::RegisterLoader(std::type_index type, Loader loader) {
  S().loaders[type] = std::move(loader);
}

std::shared_ptr<void> Assets::Load(std::type_index type, const std::string& relative,
                                   std::string& error) {
  State& s = S();
  const auto key = std::make_pair(type, relative);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  auto loader = s.loaders.find(type);
  if (loader == s.loaders.end()) {
    error = "no loader for this kind of asset";
    return nullptr;
  }
  if (relative.find('\0') != std::string::npos) {
    // The file system would see only the part before it.
    error = "an asset path holds a NUL byte";
    return nullptr;
  }
  const std::filesystem::path rel(relative);
  // This is a test on the text, so a name like "a..b.svg" is refused as well.
  if (rel.is_absolute() || relative.find("..") != std::string::npos) {
    error = "asset paths stay inside the assets folder: " + relative;
    return nullptr;
  }
  const std::filesystem::path file = s.root / rel;
  std::error_code ec;  // a name too long for the file system is "no such asset", not a throw
  if (!std::filesystem::exists(file, ec)) {
    error = "no such asset: " + relative;
    return nullptr;
  }
  std::shared_ptr<void> asset = loader->second(file, error);
  // Failures are not cached, so a later Load tries the file again.
  if (asset) s.cache[key] = asset;
  return asset;
}

void Assets::ReleaseUnused() {
  std::erase_if(S().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace platform
