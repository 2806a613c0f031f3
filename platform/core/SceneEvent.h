/*
 * Lets scene data and code listen to the same event. Reading checks the component type and method
 * of each binding at once but defers finding the target object, and the binding is added only when
 * that succeeds. Invoke looks up component and method by name on every call, runs the bindings in
 * order and then the listeners added by code.
 */
#pragma once

#include <any>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/core/Event.h"
#include "platform/core/FieldCodec.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace platform {

// An event whose listeners are bound in scene data (a button's click, a trigger forwarder's
// Enter): each binding names a target object, a component type on it and a method of that type.
// Code may add listeners too. Bindings whose target has died are skipped.
//
// Data form: [{"target": <object reference>, "component": "SensorManager",
//              "method": "SensorDetected"}, ...]
template <typename... Args>
class SceneEvent {
  static_assert(sizeof...(Args) <= 1, "scene events carry at most one argument");

 public:
  struct Binding {
    Ref<GameObject> target;
    std::string component;
    std::string method;
  };

  void AddListener(std::function<void(Args...)> listener) { listeners_.Add(std::move(listener)); }
  void AddListener(const Object& owner, std::function<void(Args...)> listener) {
    listeners_.Add(owner, std::move(listener));
  }
  void AddBinding(Binding b) { bindings_.push_back(std::move(b)); }
  const std::vector<Binding>& bindings() const { return bindings_; }

  void Invoke(Args... args) const {
    // Bound methods all take a std::any, which stays empty for an event without an argument.
    const std::any arg = MakeArg(args...);
    // A copy, because a called method may add bindings to this same event.
    for (const Binding& b : std::vector<Binding>(bindings_)) {
      GameObject* go = b.target.Get();
      if (!go) continue;
      for (const auto& c : go->components()) {
        const TypeInfo* t = c->typeInfo();
        if (!t || t->name != b.component) continue;
        if (const MethodInfo* m = t->FindMethod(b.method)) {
          m->call(*c, arg);
        } else {
          log::Error("No method {0} on {1}", b.method, b.component);
        }
        // Only the first component of the type is called. Leaving here also means the component
        // list is not walked further after a call that may have changed it.
        break;
      }
    }
    listeners_.Invoke(args...);
  }

 private:
  static std::any MakeArg() { return {}; }
  template <typename A>
  static std::any MakeArg(const A& a) {
    return std::any(a);
  }

  std::vector<Binding> bindings_;
  Event<Args...> listeners_;
};

template <typename... Args>
struct FieldCodec<SceneEvent<Args...>> {
  // A faulty entry is reported with its index and skipped; the others are still read.
  static void Read(SceneEvent<Args...>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_array()) return ctx.Error("expected a list of bindings");
    for (std::size_t i = 0; i < v.size(); ++i) {
      FieldScope scope(ctx, fmt::format("[{0}]", i));
      const nlohmann::json& b = v[i];
      if (!b.is_object() || !b.contains("target") || !b.contains("component") ||
          !b.contains("method") || !b["component"].is_string() || !b["method"].is_string()) {
        ctx.Error("a binding needs target, component and method");
        continue;
      }
      const std::string component = b["component"].get<std::string>();
      const std::string method = b["method"].get<std::string>();
      const TypeInfo* type = TypeRegistry::Find(component);
      if (!type) {
        ctx.Error("unknown component type " + component);
        continue;
      }
      if (!type->FindMethod(method)) {
        ctx.Error("no method " + method + " on " + component);
        continue;
      }
      const nlohmann::json target = b["target"];
      SceneEvent<Args...>* event = &out;
      // The target may not have been created yet while fields are being read. The JSON and names
      // are captured by value, but the event by pointer and `ctx` by reference, so both must stay
      // in place until the deferred step has run.
      ctx.Defer([event, target, component, method, &ctx] {
        if (GameObject* go = ctx.ResolveObject(target)) {
          event->AddBinding({go, component, method});
        }
      });
    }
  }
};

}  // namespace platform
