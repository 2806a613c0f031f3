#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeinfo>

namespace platform {

class GameObject;

// What field readers need from whoever loads a scene or template file. The scene-file loader
// implements it; readers use it to report bad data, to resolve references once every object of
// the file exists, and to load assets by path.
class LoadContext {
 public:
  virtual ~LoadContext() = default;

  // Reports bad data at the field being read. The load fails and says where.
  virtual void Error(std::string message) = 0;
  // Names the field (or list index) being read, for error messages; pair with PopField.
  virtual void PushField(std::string_view name) = 0;
  virtual void PopField() = 0;

  // Runs `step` after every object of the file has been made (references are resolved there).
  virtual void Defer(std::function<void()> step) = 0;
  // The object a reference names, or null (after an Error) when it names nothing.
  virtual GameObject* ResolveObject(const nlohmann::json& reference) = 0;
  // An asset of the given type by path, or null (after an Error) when it cannot be loaded.
  virtual std::shared_ptr<void> LoadAsset(const std::type_info& type, const std::string& path) = 0;
};

// Scopes a field name on a LoadContext.
class FieldScope {
 public:
  FieldScope(LoadContext& ctx, std::string_view name) : ctx_(ctx) { ctx_.PushField(name); }
  ~FieldScope() { ctx_.PopField(); }
  FieldScope(const FieldScope&) = delete;
  FieldScope& operator=(const FieldScope&) = delete;

 private:
  LoadContext& ctx_;
};

}  // namespace platform
