#pragma once

#include <string>
#include <string_view>

#include "game/Data/JsonDictionary.h"

namespace Data {

// The player's star progress, stored as compact JSON text:
// {"stars":{"keys":[1,2],"values":[{"stars":3,"level":1},{"stars":2,"level":2}]}}
struct LevelProgress {
  JsonDictionary stars;

  // The sum of the stars of every entry; 0 for an empty map.
  int GetStars() const;

  // Runs the map's before-write step, then writes the record (members in declared order).
  std::string ToJson();
  // Reads a record and runs its map's after-read step. Missing members read as empty lists or 0
  // and extra members are ignored. Text that is not JSON, members of the wrong kind and lists
  // that cannot be paired throw SerializationException; a key given twice throws
  // std::invalid_argument (the entries before it stay in the map).
  static LevelProgress FromJson(std::string_view text);
};

}  // namespace Data
