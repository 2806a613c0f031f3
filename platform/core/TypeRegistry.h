#pragma once

#include <any>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace platform {

class Component;
class LoadContext;

// One field of a component or record as the scene files name it.
struct FieldInfo {
  std::string name;
  std::vector<std::string> aliases;  // former names still accepted in data
  // Reads the field of `self` (a pointer to the declaring type) from JSON.
  std::function<void(void* self, const nlohmann::json& value, LoadContext& ctx)> read;
  // A component read from scene data without this field fails the load.
  bool required = false;
};

// A method that can be called by name: by delayed and repeated invocation, and by events bound in
// scene files. `arg` is empty for argument-less calls.
struct MethodInfo {
  std::string name;
  std::function<void(Component& self, const std::any& arg)> call;
  bool takesArgument = false;
};

// Everything the engine knows of a component or record type: its data name, how to make one,
// its fields and its callable methods.
class TypeInfo {
 public:
  std::string name;
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;  // null for plain records
  std::vector<FieldInfo> fields;
  std::vector<MethodInfo> methods;

  const FieldInfo* FindField(std::string_view fieldName) const;
  const MethodInfo* FindMethod(std::string_view methodName) const;
};

template <typename T>
class TypeBuilder;

// Component types are registered once, at start-up, by name. A type declares its fields and
// methods in a static `Reflect(TypeBuilder<T>&)`.
class TypeRegistry {
 public:
  template <typename T>
  static const TypeInfo& Register(std::string name);
  template <typename T>
  static const TypeInfo* Find() {
    return Find(std::type_index(typeid(T)));
  }
  static const TypeInfo* Find(std::type_index type);
  static const TypeInfo* Find(std::string_view name);
  static std::vector<const TypeInfo*> All();

 private:
  static TypeInfo& Add(std::unique_ptr<TypeInfo> info);
};

}  // namespace platform

#include "platform/core/TypeBuilder.h"  // IWYU pragma: export

template <typename T>
const platform::TypeInfo& platform::TypeRegistry::Register(std::string name) {
  if (const TypeInfo* existing = Find<T>()) return *existing;
  auto info = std::make_unique<TypeInfo>();
  info->name = std::move(name);
  info->type = typeid(T);
  if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>) {
    info->create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  }
  TypeBuilder<T> builder(*info);
  T::Reflect(builder);
  return Add(std::move(info));
}
