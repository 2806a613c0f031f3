/*
 * Converts the star record to and from JSON text and adds up its stars. The map is stored as two
 * parallel lists, so writing first copies the entries into those lists, and reading fills the
 * lists and then lets the map rebuild its entries from them. The small helpers check types and
 * ranges while reading, so that bad input ends in an exception and not in a silently altered
 * number.
 */
#include "game/Data/LevelProgress.h"

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "game/Data/SerializationException.h"

namespace Data {

namespace {

using Json = nlohmann::ordered_json;

// Fractions are refused, even 3.0. The separate unsigned test is needed because a value above the
// 64-bit signed range turns negative when read as int64_t: 18446744073709551615 would look like -1
// and pass the first two range tests.
int ToInt(const Json& v, const char* what) {
  if (!v.is_number_integer() || v.get<int64_t>() < std::numeric_limits<int>::min() ||
      v.get<int64_t>() > std::numeric_limits<int>::max() ||
      (v.is_number_unsigned() && v.get<uint64_t>() > std::numeric_limits<int>::max())) {
    throw SerializationException(std::string(what) + " is not a 32-bit whole number");
  }
  return v.get<int>();
}

// The presence test must come first, because indexing a const JSON object with an absent key is
// undefined.
int IntMember(const Json& object, const char* name) {
  return object.contains(name) ? ToInt(object[name], name) : 0;
}

const Json* ListMember(const Json& object, const char* name) {
  if (!object.contains(name)) return nullptr;
  const Json& v = object[name];
  if (!v.is_array()) throw SerializationException(std::string("\"") + name + "\" is not a list");
  return &v;
}

}  // namespace

int LevelProgress::GetStars() const {
  // A 32-bit sum that wraps: a stored record is read as it stands, and absurd star counts in it
  // must give an absurd total rather than undefined behaviour.
  uint32_t sum = 0;
  for (const auto& [level, info] : stars) sum += static_cast<uint32_t>(info.stars);
  return static_cast<int>(sum);
}

std::string LevelProgress::ToJson() {
  // The lists may be stale, as Add changes only the entries; without this step new levels would be
  // missing from the text.
  stars.OnBeforeSerialize();
  Json values = Json::array();
  for (const LevelInfo& info : stars.values) {
    Json v = Json::object();
    v["stars"] = info.stars;
    v["level"] = info.level;
    values.push_back(std::move(v));
  }
  Json map = Json::object();
  map["keys"] = stars.keys;
  map["values"] = std::move(values);
  Json root = Json::object();
  root["stars"] = std::move(map);
  return root.dump();
}

LevelProgress LevelProgress::FromJson(std::string_view text) {
  // With exceptions switched off, a syntax error yields a discarded value, which the next line
  // turns into the game's own exception type.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded()) throw SerializationException("the text is not JSON");
  if (!root.is_object()) throw SerializationException("the text is not a JSON object");
  LevelProgress progress;
  if (root.contains("stars")) {
    const Json& map = root["stars"];
    if (!map.is_object()) throw SerializationException("\"stars\" is not an object");
    if (const Json* keys = ListMember(map, "keys")) {
      for (const Json& k : *keys) {
        progress.stars.keys.push_back(ToInt(k, "a key"));
      }
    }
    if (const Json* values = ListMember(map, "values")) {
      for (const Json& v : *values) {
        if (!v.is_object()) throw SerializationException("a value is not an object");
        progress.stars.values.push_back({IntMember(v, "stars"), IntMember(v, "level")});
      }
    }
  }
  progress.stars.OnAfterDeserialize();
  return progress;
}

}  // namespace Data
