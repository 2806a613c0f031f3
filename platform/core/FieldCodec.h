#pragma once

#include <fmt/format.h>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <utility>

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/FieldCodecFwd.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/TypeBuilder.h"

namespace platform {

class GameObject;
class Transform;
class Component;
class TypeInfo;
template <typename T>
class TypeBuilder;

// FieldCodec<T>::Read(T&, json, ctx) reads one field value of type T from scene data.
// Specialise it for a new kind of value.
// The generic forms below cover numbers, texts, vectors, colours, enums (by number), lists,
// plain records with a static Reflect, handles to objects and components (resolved after the
// whole file is made), and assets held by shared_ptr (loaded by path).
namespace codec_detail {
template <typename T, typename = void>
struct HasReflect : std::false_type {};
template <typename T>
struct HasReflect<T, std::void_t<decltype(T::Reflect(std::declval<TypeBuilder<T>&>()))>>
    : std::true_type {};

void ReadRecord(const TypeInfo& info, void* self, const nlohmann::json& value, LoadContext& ctx);
GameObject* ResolveForRef(const nlohmann::json& value, LoadContext& ctx);
Transform* TransformOf(GameObject* go);
// The first live component of type T on the object; defined with GameObject.
template <typename T>
T* FindComponentOn(GameObject* go);
}  // namespace codec_detail

template <>
struct FieldCodec<bool> {
  static void Read(bool& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_boolean()) {
      out = v.get<bool>();
    } else if (v.is_number_integer()) {
      out = v.get<int>() != 0;
    } else {
      ctx.Error("expected a truth value");
    }
  }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
  static void Read(T& out, const nlohmann::json& v, LoadContext& ctx) {
    // Values that do not fit the field are bad data, not something to wrap or round to infinity.
    if constexpr (std::is_integral_v<T>) {
      if (!v.is_number_integer()) return ctx.Error("expected a whole number");
      const bool fits =
          v.is_number_unsigned()
              ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
              : std::in_range<T>(v.get<int64_t>());
      if (!fits) return ctx.Error("the whole number is out of range");
    } else {
      if (!v.is_number()) return ctx.Error("expected a number");
      const double d = v.get<double>();
      if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<T>::max()))) {
        return ctx.Error("the number is out of range");
      }
    }
    out = v.get<T>();
  }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
  static void Read(T& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_number_integer()) return ctx.Error("expected a whole number for an enumeration");
    out = static_cast<T>(v.get<int>());
  }
};

template <>
struct FieldCodec<std::string> {
  static void Read(std::string& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_string()) return ctx.Error("expected a text");
    out = v.get<std::string>();
  }
};

void ReadFloats(float* out, int count, const nlohmann::json& v, LoadContext& ctx);

template <>
struct FieldCodec<Vector2> {
  static void Read(Vector2& out, const nlohmann::json& v, LoadContext& ctx) {
    ReadFloats(&out.x, 2, v, ctx);
  }
};
template <>
struct FieldCodec<Vector3> {
  static void Read(Vector3& out, const nlohmann::json& v, LoadContext& ctx) {
    ReadFloats(&out.x, v.is_array() && v.size() == 2 ? 2 : 3, v, ctx);
  }
};
// A colour is [r, g, b] or [r, g, b, a] in 0..1, or a "#rrggbb" / "#rrggbbaa" text.
template <>
struct FieldCodec<Color> {
  static void Read(Color& out, const nlohmann::json& v, LoadContext& ctx);
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static void Read(std::vector<T>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (!v.is_array()) return ctx.Error("expected a list");
    // References into the list are resolved later, so its storage must not move after this.
    out.clear();
    out.resize(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
      FieldScope scope(ctx, fmt::format("[{0}]", i));
      FieldCodec<T>::Read(out[i], v[i], ctx);
    }
  }
};

// Plain records (not components) that declare a static Reflect: a JSON object by field name.
template <typename T>
struct FieldCodec<
    T, std::enable_if_t<codec_detail::HasReflect<T>::value && !std::is_base_of_v<Component, T>>> {
  static const TypeInfo& Info() {
    static const TypeInfo info = [] {
      TypeInfo i;
      i.name = typeid(T).name();
      i.type = typeid(T);
      TypeBuilder<T> builder(i);
      T::Reflect(builder);
      return i;
    }();
    return info;
  }
  static void Read(T& out, const nlohmann::json& v, LoadContext& ctx) {
    codec_detail::ReadRecord(Info(), &out, v, ctx);
  }
};

// A handle to a game object, its transform, or a component on it. The data names the object
// (see the scene-file format); the component is the first of type T on that object.
template <typename T>
struct FieldCodec<Ref<T>> {
  static void Read(Ref<T>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_null()) {
      out.Reset();
      return;
    }
    Ref<T>* target = &out;
    ctx.Defer([target, v, &ctx] {
      GameObject* go = codec_detail::ResolveForRef(v, ctx);
      if (!go) return;
      if constexpr (std::is_same_v<T, GameObject>) {
        *target = go;
      } else if constexpr (std::is_same_v<T, Transform>) {
        *target = codec_detail::TransformOf(go);
      } else {
        T* c = codec_detail::FindComponentOn<T>(go);
        if (!c) return ctx.Error("the referenced object has no component of the wanted type");
        *target = c;
      }
    });
  }
};

// Assets by path relative to the assets folder.
template <typename T>
struct FieldCodec<std::shared_ptr<T>> {
  static void Read(std::shared_ptr<T>& out, const nlohmann::json& v, LoadContext& ctx) {
    if (v.is_null()) {
      out.reset();
      return;
    }
    if (!v.is_string()) return ctx.Error("expected an asset path");
    out = std::static_pointer_cast<T>(
        ctx.LoadAsset(typeid(std::remove_const_t<T>), v.get<std::string>()));
  }
};

}  // namespace platform
