#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/prefs/JsonFields.h"
#include "platform/prefs/JsonRecordError.h"
#include "platform/prefs/JsonValue.h"

namespace platform {

// Plain records to and from compact JSON text ({"a":1,"b":[2,3]}: no spaces, members in the
// order the record declares them; see JsonFields for the declaration and JsonValue for the
// value kinds and the before-write / after-read steps). Errors throw JsonRecordError; an
// exception thrown by an after-read step reaches the caller unchanged.
class JsonRecord {
 public:
  // Runs the before-write steps on `record` itself, then writes it.
  template <JsonDescribed T>
  static std::string ToJson(T& record) {
    return JsonValue<T>::Write(record).dump();
  }
  // Writes a copy, for records that may not change.
  template <JsonDescribed T>
  static std::string ToJson(const T& record) {
    T copy(record);
    return ToJson(copy);
  }

  template <JsonDescribed T>
  static T FromJson(std::string_view text) {
    T out{};
    FromJson(text, out);
    return out;
  }
  // Reads into an existing record: members absent from the text keep their values.
  template <JsonDescribed T>
  static void FromJson(std::string_view text, T& out) {
    const nlohmann::ordered_json doc = nlohmann::ordered_json::parse(text, nullptr, false);
    if (doc.is_discarded()) throw JsonRecordError("not JSON: " + Excerpt(text));
    JsonValue<T>::Read(out, doc, "");
  }

 private:
  static std::string Excerpt(std::string_view text) {
    constexpr std::size_t kMax = 40;
    std::string excerpt = "\"";
    excerpt += text.substr(0, kMax);
    excerpt += text.size() > kMax ? "...\"" : "\"";
    return excerpt;
  }
};

}  // namespace platform
