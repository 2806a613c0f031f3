#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

namespace platform {

// Data files by path relative to the assets folder ("sprites/bee/wing_0.svg"). Each asset type
// has one loader, registered by the module that owns the type; loaded assets are cached until
// ReleaseUnused, which drops every asset that nothing else holds.
class Assets {
 public:
  using Loader =
      std::function<std::shared_ptr<void>(const std::filesystem::path& file, std::string& error)>;

  static void SetRoot(std::filesystem::path root);
  static const std::filesystem::path& Root();
  static std::filesystem::path PathOf(const std::string& relative) { return Root() / relative; }

  template <typename T>
  static void RegisterLoader(
      std::function<std::shared_ptr<T>(const std::filesystem::path&, std::string&)> loader) {
    RegisterLoader(typeid(T), [loader](const std::filesystem::path& f, std::string& e) {
      return std::static_pointer_cast<void>(loader(f, e));
    });
  }
  static void RegisterLoader(std::type_index type, Loader loader);

  // The asset, or null with `error` set. Paths may not leave the assets folder.
  template <typename T>
  static std::shared_ptr<T> Load(const std::string& relative, std::string& error) {
    return std::static_pointer_cast<T>(Load(typeid(T), relative, error));
  }
  static std::shared_ptr<void> Load(std::type_index type, const std::string& relative,
                                    std::string& error);
  // Drops cached assets that only the cache holds.
  static void ReleaseUnused();
};

}  // namespace platform
