/*
 * Converts C++ values to and from ordered_json, one JsonValue specialisation per kind of value,
 * chosen at compile time. A record's converter walks the members listed by JsonFields, whose
 * callbacks lead back to the JsonValue of the member's type, so nested records and lists recurse
 * until a plain value is reached. Read carries a path that grows on the way down, so that a
 * mismatch can name the place where it was found. Reading assigns as it goes: if it throws part
 * way, members already read keep their new values.
 */
#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/prefs/JsonFields.h"
#include "platform/prefs/JsonRecordError.h"

namespace platform {
namespace json_detail {

// An empty path means the outermost value, so the message reads "the record: expected an object".
[[noreturn]] inline void Fail(const std::string& path, const std::string& what) {
  throw JsonRecordError((path.empty() ? std::string("the record") : path) + ": " + what);
}

// The outermost record has an empty path and adds no leading dot: "" and "stars" give "stars",
// then "stars" and "keys" give "stars.keys".
inline std::string Member(const std::string& path, const std::string& name) {
  return path.empty() ? name : path + "." + name;
}

}  // namespace json_detail

template <>
struct JsonValue<bool> {
  static nlohmann::ordered_json Write(const bool& v) { return v; }
  static void Read(bool& out, const nlohmann::ordered_json& in, const std::string& path) {
    if (!in.is_boolean()) json_detail::Fail(path, "expected true or false");
    out = in.get<bool>();
  }
};

template <typename T>
requires(std::integral<T> && !std::same_as<T, bool>) struct JsonValue<T> {
  static nlohmann::ordered_json Write(const T& v) { return v; }
  static void Read(T& out, const nlohmann::ordered_json& in, const std::string& path) {
    // A number written with a fraction, even 5.0, is held as floating point and refused here.
    if (!in.is_number_integer()) json_detail::Fail(path, "expected a whole number");
    // Values beyond int64 arrive as unsigned; both forms are checked against T's range.
    const bool fits =
        in.is_number_unsigned()
            ? in.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<T>::max())
            : std::in_range<T>(in.get<std::int64_t>());
    // For an int8_t, 127 passes and 128 fails; for an unsigned T, -1 arrives signed and fails in
    // in_range.
    if (!fits) json_detail::Fail(path, "the number is out of range");
    out = in.get<T>();
  }
};

template <std::floating_point T>
struct JsonValue<T> {
  static nlohmann::ordered_json Write(const T& v) { return v; }
  static void Read(T& out, const nlohmann::ordered_json& in, const std::string& path) {
    // Whole numbers are accepted too, so 3 reads as 3.0.
    if (!in.is_number()) json_detail::Fail(path, "expected a number");
    out = in.get<T>();
  }
};

// Enumerations are written as their number.
template <typename T>
requires std::is_enum_v<T>
struct JsonValue<T> {
  using Number = std::underlying_type_t<T>;
  static nlohmann::ordered_json Write(const T& v) { return static_cast<Number>(v); }
  static void Read(T& out, const nlohmann::ordered_json& in, const std::string& path) {
    Number n{};
    // Goes through the underlying integer type for its kind and range checks; the number need not
    // match a named enumerator.
    JsonValue<Number>::Read(n, in, path);
    out = static_cast<T>(n);
  }
};

template <>
struct JsonValue<std::string> {
  static nlohmann::ordered_json Write(const std::string& v) { return v; }
  static void Read(std::string& out, const nlohmann::ordered_json& in, const std::string& path) {
    if (!in.is_string()) json_detail::Fail(path, "expected a text");
    out = in.get<std::string>();
  }
};

template <typename T>
struct JsonValue<std::vector<T>> {
  // Takes a non-const list because writing a record may run its OnBeforeSerialize, which can
  // change the element.
  static nlohmann::ordered_json Write(std::vector<T>& v) {
    nlohmann::ordered_json out = nlohmann::ordered_json::array();
    for (T& item : v) out.push_back(JsonValue<T>::Write(item));
    return out;
  }
  static void Read(std::vector<T>& out, const nlohmann::ordered_json& in, const std::string& path) {
    if (!in.is_array()) json_detail::Fail(path, "expected a list");
    // The list in the text replaces the old one instead of merging with it; each element starts
    // from T{}.
    out.clear();
    out.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
      T item{};
      JsonValue<T>::Read(item, in[i], path + "[" + std::to_string(i) + "]");
      out.push_back(std::move(item));
    }
  }
};

// A plain record: an object with its described members in declared order. The record's
// OnBeforeSerialize() runs before its members are written and OnAfterDeserialize() after they
// are read. Members missing from the text keep the record's own defaults; members the record
// does not describe are ignored.
template <JsonDescribed T>
struct JsonValue<T> {
  static nlohmann::ordered_json Write(T& v) {
    if constexpr (requires { v.OnBeforeSerialize(); }) v.OnBeforeSerialize();
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& m : JsonFields<T>::Of().members()) m.write(v, out[m.name]);
    return out;
  }
  static void Read(T& out, const nlohmann::ordered_json& in, const std::string& path) {
    if (!in.is_object()) json_detail::Fail(path, "expected an object");
    for (const auto& m : JsonFields<T>::Of().members()) {
      auto it = in.find(m.name);
      // Only an absent member keeps its value. One present as null goes to the member's reader.
      if (it != in.end()) m.read(out, *it, json_detail::Member(path, m.name));
    }
    // Nested records have finished their own after-read steps by now, and a failed member read
    // never gets here.
    if constexpr (requires { out.OnAfterDeserialize(); }) out.OnAfterDeserialize();
  }
};

}  // namespace platform
