#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// The player's stored settings: 32-bit integers and texts by key, kept in one JSON file
// (settings.json) in the settings folder, $XDG_DATA_HOME/inkshield/ or, without it,
// ~/.local/share/inkshield/. The file is read on first use; changes stay in memory until Save.
//
// A save is atomic and durable (see AtomicFile): a kill at any moment leaves the previous save or
// this one. A file that cannot be read is renamed aside (settings.json.corrupt-<time>) with an
// error line, and the settings start empty, so the player's only copy is never overwritten.
// A key holds one kind of value at a time; reading it as the other kind gives the default.
// Main thread only.
class StoredSettings {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static void SetInt(std::string_view key, int value);
  static std::string GetString(std::string_view key, std::string_view defaultValue = "");
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();

  // Writes every value to the file. Keys and texts are saved as UTF-8: a byte that is not valid
  // UTF-8 is saved as U+FFFD. False, with an error line, when it cannot; the values stay
  // in memory and a later Save may succeed.
  static bool Save();

  // Moves the settings to another folder (the app's --settings-dir, tests). Unsaved changes are
  // dropped; the values of the new folder are read on next use.
  static void SetDirectory(std::filesystem::path directory);
  static const std::filesystem::path& Directory();
  static std::filesystem::path FilePath();
  // $XDG_DATA_HOME/inkshield (when absolute), else $HOME/.local/share/inkshield, else
  // ./inkshield.
  static std::filesystem::path DefaultDirectory();

  // Forgets the values in memory and reads the file again, as a new run of the game would.
  static void Reload();
};

}  // namespace platform
