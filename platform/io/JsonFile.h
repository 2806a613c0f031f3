#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// Reading the engine's JSON data files, with errors that name the file.
class JsonFile {
 public:
  static bool ReadText(const std::filesystem::path& file, std::string& text, std::string& error);
  // Lists and objects inside each other at most this deep: the readers of scene data recurse
  // once per level, so a deeper document would exhaust the stack instead of failing.
  static constexpr int kMaxDepth = 256;

  // Parses `text`; on malformed JSON, or JSON nested deeper than kMaxDepth, sets `error` to
  // "<name>: malformed JSON: <where and why>".
  static bool ParseText(const std::string& text, const std::string& name, nlohmann::json& out,
                        std::string& error);
  static bool Read(const std::filesystem::path& file, nlohmann::json& out, std::string& error);
  // A file as messages name it: relative to the assets folder when inside it ("scenes/menu.json").
  static std::string DisplayName(const std::filesystem::path& file);
};

}  // namespace platform
