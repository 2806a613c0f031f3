/*
 * Keeps integers and texts in one in-memory map that is filled from settings.json on first use and
 * written back only by Save. The getters, setters and Save reach the state through Loaded(), which
 * picks the folder, checks it and reads the file once; SetDirectory and Reload just clear the
 * loaded flag so that the next access does this again. A file that fails to read or parse is
 * renamed aside and the map starts empty. If the rename fails, saving is blocked until the next
 * load, which protects the file on disk.
 */
#include "platform/prefs/StoredSettings.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <variant>

#include "platform/core/JsonText.h"
#include "platform/core/Log.h"
#include "platform/prefs/AtomicFile.h"

namespace platform {
namespace {

constexpr const char* kFileName = "settings.json";

using Value = std::variant<int, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// The single state behind the static methods. The fields other than `directory` belong to the
// current load and are worked out again by Loaded().
struct Store {
  std::optional<std::filesystem::path> directory;  // unset: the default folder
  std::filesystem::path resolved;
  // False makes the next Loaded() call read the folder again.
  bool loaded = false;
  // Set when an unreadable file could not be moved aside: saving would destroy it.
  bool saveBlocked = false;
  // Set when the folder cannot hold the file; said once, saves then fail quietly.
  bool unwritable = false;
  // The comparator std::less<> lets find() take a string_view without building a std::string.
  Values values;
};

// Built on the first call, so it is ready even for code that runs during static initialisation.
Store& S() {
  static Store s;
  return s;
}

// Parses the file's text into values; false when it is not an object of 32-bit integers and texts.
bool Parse(const std::string& text, const std::string& name, Values& out, std::string& why) {
  nlohmann::json doc;
  if (!JsonText::Parse(text, name, doc, why)) return false;
  if (!doc.is_object()) {
    why = "not a JSON object";
    return false;
  }
  // One unsuitable value (a fraction, true, null, a list or an object) refuses the whole file.
  // `out` may then be partly filled, which is why Loaded() passes a local map and takes it over
  // only on success.
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const nlohmann::json& v = it.value();
    // An unsigned number is read as unsigned: 18446744073709551615 must not wrap to -1.
    const bool fits =
        v.is_number_unsigned()
            ? v.get<uint64_t>() <= static_cast<uint64_t>(INT_MAX)
            : v.is_number_integer() && v.get<int64_t>() >= INT_MIN && v.get<int64_t>() <= INT_MAX;
    if (v.is_string()) {
      out[it.key()] = v.get<std::string>();
    } else if (fits) {
      // The range is already checked, so the narrowing keeps the value: 2147483647 is stored,
      // while 2147483648 never reaches this line.
      out[it.key()] = static_cast<int>(v.get<int64_t>());
    } else {
      why = "the value of \"" + it.key() + "\" is neither a 32-bit integer nor a text";
      return false;
    }
  }
  return true;
}

// Builds a name beside the file from the UTC time, such as settings.json.corrupt-<time>.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
  std::filesystem::path aside = file;
  aside += std::string(".corrupt-") + stamp;
  std::error_code ec;
  // A second bad file within the same second gets "-1", then "-2" and so on. Without this the
  // rename would replace the copy kept earlier. An error from exists() counts as not found and
  // ends the search.
  for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
    aside = file;
    aside += std::string(".corrupt-") + stamp + "-" + std::to_string(n);
  }
  return aside;
}

void MoveAside(Store& s, const std::filesystem::path& file, const std::string& why) {
  const std::filesystem::path aside = AsideName(file);
  std::error_code ec;
  std::filesystem::rename(file, aside, ec);
  if (ec) {
    // The unreadable file is still at its own path, so Save must refuse until a later load clears
    // the flag.
    s.saveBlocked = true;
    log::Error(
        "Stored settings {0} cannot be read ({1}) nor moved aside ({2}); starting from "
        "defaults and not saving over it",
        file.string(), why, ec.message());
    return;
  }
  log::Error("Stored settings {0} cannot be read ({1}); kept as {2}, starting from defaults",
             file.string(), why, aside.string());
}

// Says once, when the settings are first used, that progress cannot be kept: the folder is a file,
// or cannot be made or written to. The game goes on with the values in memory.
void CheckFolder(Store& s) {
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(s.resolved, ec);
  std::string why;
  if (std::filesystem::exists(st) && !std::filesystem::is_directory(st)) {
    why = "it is not a folder";
  } else if (!std::filesystem::exists(st)) {
    // Also reached when the status itself could not be read; the error from this call then
    // supplies the reason.
    std::filesystem::create_directories(s.resolved, ec);
    if (ec) why = "it cannot be made: " + ec.message();
  }
  // An existing or newly made folder must also be writable. access() sets errno, which is read at
  // once, before another call can change it.
  if (why.empty() && ::access(s.resolved.c_str(), W_OK) != 0) why = std::strerror(errno);
  s.unwritable = !why.empty();
  if (s.unwritable) {
    log::Error("Stored settings folder {0} cannot be used ({1}); progress is not kept",
               s.resolved.string(), why);
  }
}

Store& Loaded() {
  Store& s = S();
  if (s.loaded) return s;
  // Set before the work, so a failed read is not tried, moved aside and logged again on each
  // access.
  s.loaded = true;
  s.saveBlocked = false;
  s.values.clear();
  // Worked out on each load, so a changed environment variable takes effect after Reload.
  s.resolved = s.directory ? *s.directory : StoredSettings::DefaultDirectory();
  const std::filesystem::path file = s.resolved / kFileName;
  // Runs before the test for the file, so that a folder problem is reported even when there is
  // nothing to read. Settings in a folder that is readable but not writable are still loaded.
  CheckFolder(s);
  std::error_code ec;
  // A first run has no file; that is no error, and the map stays empty.
  if (!std::filesystem::exists(file, ec)) return s;
  std::string text;
  Values values;
  std::string why;
  if (JsonText::ReadFile(file, file.string(), text, why) &&
      Parse(text, file.string(), values, why)) {
    s.values = std::move(values);
    return s;
  }
  MoveAside(s, file, why);
  return s;
}

}  // namespace

// The default covers both a missing key and a key that holds a text, since get_if gives null for
// the other kind.
int StoredSettings::GetInt(std::string_view key, int defaultValue) {
  const Values& v = Loaded().values;
  auto it = v.find(key);
  if (it == v.end()) return defaultValue;
  const int* i = std::get_if<int>(&it->second);
  return i ? *i : defaultValue;
}

// Replaces an earlier value of either kind: after SetInt, GetString on the same key gives its
// default.
void StoredSettings::SetInt(std::string_view key, int value) {
  Values& v = Loaded().values;
  v.insert_or_assign(std::string(key), value);
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) {
  const Values& v = Loaded().values;
  auto it = v.find(key);
  if (it == v.end()) return std::string(defaultValue);
  const std::string* s = std::get_if<std::string>(&it->second);
  return s ? *s : std::string(defaultValue);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
  Values& v = Loaded().values;
  v.insert_or_assign(std::string(key), std::string(value));
}

bool StoredSettings::HasKey(std::string_view key) {
  const Values& v = Loaded().values;
  return v.find(key) != v.end();
}

void StoredSettings::DeleteKey(std::string_view key) {
  Values& v = Loaded().values;
  if (auto it = v.find(key); it != v.end()) v.erase(it);
}

// Empties the map only; the file keeps its old contents until Save. The load still comes first, so
// that a later access does not bring the old values back.
void StoredSettings::DeleteAll() {
  Loaded().values.clear();
}

bool StoredSettings::Save() {
  Store& s = Loaded();
  const std::filesystem::path file = FilePath();
  if (s.saveBlocked) {
    log::Error("Stored settings are not saved: {0} could not be moved aside", file.string());
    return false;
  }
  // CheckFolder has already logged the reason, so repeated saves add no further lines.
  if (s.unwritable) return false;
  nlohmann::json doc = nlohmann::json::object();
  for (const auto& [key, value] : s.values) {
    std::visit([&doc, &k = key](const auto& v) { doc[k] = v; }, value);
  }
  std::error_code ec;
  // The folder may have been removed since it was checked at load. An existing folder is not an
  // error.
  std::filesystem::create_directories(s.resolved, ec);
  if (ec) {
    log::Error("Cannot save the stored settings: cannot create {0}: {1}", s.resolved.string(),
               ec.message());
    return false;
  }
  std::string error;
  // JSON holds only UTF-8: a key or text with other bytes is saved with each bad byte replaced by
  // U+FFFD rather than failing the save or throwing.
  const std::string text = doc.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
  if (!AtomicFile::Write(file, text, error)) {
    log::Error("Cannot save the stored settings: {0}", error);
    return false;
  }
  return true;
}

// Nothing is read here. Clearing the flag makes the next access resolve the new folder, and that
// load also resets the blocked and unwritable flags.
void StoredSettings::SetDirectory(std::filesystem::path directory) {
  Store& s = S();
  s.directory = std::move(directory);
  s.loaded = false;
  s.values.clear();
}

// May trigger the load, with its folder check and log lines. The reference points into the shared
// state, so its path changes when another folder is loaded; copy it to keep the old one.
const std::filesystem::path& StoredSettings::Directory() {
  return Loaded().resolved;
}

std::filesystem::path StoredSettings::FilePath() {
  return Directory() / kFileName;
}

std::filesystem::path StoredSettings::DefaultDirectory() {
  // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
  if (const char* xdg = std::getenv("XDG_DATA_HOME");
      xdg && std::filesystem::path(xdg).is_absolute()) {
    return std::filesystem::path(xdg) / "inkshield";
  }
  // An empty HOME is treated as unset. Otherwise the result would be a relative ".local/share"
  // path.
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "inkshield";
  }
  return std::filesystem::path("inkshield");
}

// The old values stay in the map until the next access, when Loaded() clears them before reading.
void StoredSettings::Reload() {
  S().loaded = false;
}

}  // namespace platform
