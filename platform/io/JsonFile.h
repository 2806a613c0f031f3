#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/JsonText.h"

namespace platform {

// Reading the engine's JSON data files, with errors that name the file.
class JsonFile {
 public:
  // Reads a regular file whole (see JsonText::ReadFile), naming it by DisplayName.
  static bool ReadText(const std::filesystem::path& file, std::string& text, std::string& error);
  static constexpr int kMaxDepth = JsonText::kMaxDepth;

  // Parses `text` (see JsonText::Parse): errors read "<name>: malformed JSON: <where and why>".
  static bool ParseText(const std::string& text, const std::string& name, nlohmann::json& out,
                        std::string& error);
  static bool Read(const std::filesystem::path& file, nlohmann::json& out, std::string& error);
  // A file as messages name it: relative to the assets folder when inside it ("scenes/menu.json").
  static std::string DisplayName(const std::filesystem::path& file);
};

}  // namespace platform
