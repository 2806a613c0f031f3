/*
 * Typed reading and writing of the player's settings on top of StoredSettings. Each save writes
 * its value and flushes at once. Flags are kept as the integers 1 and 0, and star progress as JSON
 * text, whose loader sets unreadable text aside and carries on with an empty record.
 */
#include "game/Engine/DataSaver.h"

#include <exception>

#include "game/Engine/DataKeys.h"
#include "platform/core/Log.h"
#include "platform/prefs/StoredSettings.h"

using platform::StoredSettings;

namespace Engine {

void DataSaver::Save(const std::string& key, bool value) {
  StoredSettings::SetInt(key, value ? 1 : 0);
  StoredSettings::Save();
}

void DataSaver::Save(const std::string& key, int value) {
  StoredSettings::SetInt(key, value);
  StoredSettings::Save();
}

void DataSaver::Save(const std::string& key, const std::string& value) {
  StoredSettings::SetString(key, value);
  StoredSettings::Save();
}

void DataSaver::Save(const std::string& key, Data::LevelProgress& progress) {
  StoredSettings::SetString(key, progress.ToJson());
  StoredSettings::Save();
}

// Only a stored 1 reads as true; a 2, for instance, reads as false.
bool DataSaver::Load(const std::string& key, bool defaultValue) {
  return StoredSettings::GetInt(key, defaultValue ? 1 : 0) == 1;
}

int DataSaver::Load(const std::string& key, int defaultValue) {
  return StoredSettings::GetInt(key, defaultValue);
}

std::string DataSaver::Load(const std::string& key, const std::string& defaultValue) {
  return StoredSettings::GetString(key, defaultValue);
}

Data::LevelProgress DataSaver::Load(const std::string& key) {
  const std::string text = StoredSettings::GetString(key, "");
  if (text.empty()) return {};
  // Catches the base exception type because reading can fail in two ways: SerializationException
  // for malformed text and std::invalid_argument for a repeated key.
  try {
    return Data::LevelProgress::FromJson(text);
  } catch (const std::exception& e) {
    // Every unreadable text is kept: a later one goes under the next free numbered key.
    std::string aside = DataKeys::Unreadable(key);
    // Stops at the first free key or at one already holding this text, so loading the same bad
    // record repeatedly adds no further copies. If "stars.unreadable" holds a different text,
    // "stars.unreadable.2" is tried next.
    for (int n = 2; StoredSettings::HasKey(aside); ++n) {
      if (StoredSettings::GetString(aside, "") == text) break;  // the same text is kept already
      aside = DataKeys::Unreadable(key) + "." + std::to_string(n);
    }
    platform::log::Error("The stored \"{0}\" cannot be read ({1}); it is kept under \"{2}\"", key,
                         e.what(), aside);
    StoredSettings::SetString(aside, text);
    StoredSettings::Save();
    return {};
  }
}

}  // namespace Engine
