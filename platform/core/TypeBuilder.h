#pragma once

#include <any>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/FieldCodecFwd.h"
#include "platform/core/TypeRegistry.h"

namespace platform {

class Component;

// Collects the fields and methods that a type's static Reflect declares:
//
//   static void Reflect(TypeBuilder<GameEngine>& t) {
//     t.Field("end", &GameEngine::end, {"_end"});
//     t.Method("CheckNearBees", &GameEngine::CheckNearBees);
//   }
template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(TypeInfo& info) : info_(info) {}

  template <typename C, typename M>
  TypeBuilder& Field(std::string name, M C::*member, std::vector<std::string> aliases = {}) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to the type or a base");
    info_.fields.push_back(
        FieldInfo{std::move(name), std::move(aliases),
                  [member](void* self, const nlohmann::json& value, LoadContext& ctx) {
                    T* obj = static_cast<T*>(self);
                    FieldCodec<M>::Read(static_cast<C*>(obj)->*member, value, ctx);
                  }});
    return *this;
  }

  // Marks the field declared last as one that scene data must give: a component read from a
  // scene or template without it is a load error. Components added from code are not affected.
  TypeBuilder& Required() {
    if (!info_.fields.empty()) info_.fields.back().required = true;
    return *this;
  }

  template <typename C>
  TypeBuilder& Method(std::string name, void (C::*method)()) {
    static_assert(std::is_base_of_v<C, T>);
    info_.methods.push_back(MethodInfo{
        std::move(name),
        [method](Component& self, const std::any&) { (static_cast<C&>(Cast(self)).*method)(); },
        false});
    return *this;
  }

  template <typename C, typename A>
  TypeBuilder& Method(std::string name, void (C::*method)(A)) {
    static_assert(std::is_base_of_v<C, T>);
    using Arg = std::remove_cvref_t<A>;
    info_.methods.push_back(MethodInfo{std::move(name),
                                       [method](Component& self, const std::any& arg) {
                                         const Arg* value = std::any_cast<Arg>(&arg);
                                         (static_cast<C&>(Cast(self)).*method)(value ? *value
                                                                                     : Arg{});
                                       },
                                       true});
    return *this;
  }

  // Takes over the fields and methods that a base class declares in its own Reflect.
  template <typename Base>
  TypeBuilder& Inherit() {
    static_assert(std::is_base_of_v<Base, T>);
    TypeInfo baseInfo;
    TypeBuilder<Base> baseBuilder(baseInfo);
    Base::Reflect(baseBuilder);
    for (FieldInfo& f : baseInfo.fields) {
      auto read = std::move(f.read);
      f.read = [read](void* self, const nlohmann::json& value, LoadContext& ctx) {
        read(static_cast<Base*>(static_cast<T*>(self)), value, ctx);
      };
      info_.fields.push_back(std::move(f));
    }
    for (MethodInfo& m : baseInfo.methods) info_.methods.push_back(std::move(m));
    return *this;
  }

 private:
  static T& Cast(Component& c) {
    if constexpr (std::is_base_of_v<Component, T>) {
      return static_cast<T&>(c);
    } else {
      static_assert(std::is_base_of_v<Component, T>, "methods belong to components only");
    }
  }

  TypeInfo& info_;
};

}  // namespace platform

// The value readers that Field uses, so that including this header is enough to declare fields.
#include "platform/core/FieldCodec.h"  // IWYU pragma: export
