#pragma once

#include <string>

#include "game/Data/LevelProgress.h"

namespace Engine {

// The game's one way into the stored settings. Every Save writes the value and then saves the
// whole store before it returns. Truth values are stored as 1 and 0 and read as true only when
// the stored integer is exactly 1.
class DataSaver {
 public:
  DataSaver() = delete;

  static void Save(const std::string& key, bool value);
  static void Save(const std::string& key, int value);
  static void Save(const std::string& key, const std::string& value);
  // Without this a text literal would pick the truth-value overload.
  static void Save(const std::string& key, const char* value) { Save(key, std::string(value)); }
  static void Save(const std::string& key, Data::LevelProgress& progress);

  static bool Load(const std::string& key, bool defaultValue);
  static int Load(const std::string& key, int defaultValue);
  static std::string Load(const std::string& key, const std::string& defaultValue);
  static std::string Load(const std::string& key, const char* defaultValue) {
    return Load(key, std::string(defaultValue));
  }
  // The record stored as JSON text under `key`; absent or empty text gives an empty record and
  // writes nothing. Text that cannot be read gives an empty record too, with an error line, and
  // is copied to DataKeys::Unreadable(key) first, so a later write of the record does not
  // destroy the only copy of it.
  static Data::LevelProgress Load(const std::string& key);
};

}  // namespace Engine
