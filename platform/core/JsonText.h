#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// Reading JSON data from outside (scenes, templates, settings, recorded strokes) so that bad input
// is an error with a reason, never an abort, a stall or a silent partial read.
class JsonText {
 public:
  // Lists and objects inside each other at most this deep: readers of the data recurse once per
  // level, so a deeper document would exhaust the stack instead of failing.
  static constexpr int kMaxDepth = 256;
  // Larger files are refused before they are read whole.
  static constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

  // Reads a regular file whole. A directory, a FIFO or a device is refused with a message that
  // says what it is (so a misnamed path can neither block the game nor read forever); `error` is
  // "<name>: <why>".
  static bool ReadFile(const std::filesystem::path& file, const std::string& name,
                       std::string& text, std::string& error);
  // Parses one JSON document in linear time. Malformed text (with its line and column), a NUL
  // byte anywhere, nesting deeper than kMaxDepth and numbers beyond the range of a double are
  // errors: "<name>: malformed JSON: <where and why>".
  static bool Parse(const std::string& text, const std::string& name, nlohmann::json& out,
                    std::string& error);
  // The deepest nesting of lists and objects in `text`, strings skipped; a linear scan.
  static int Depth(const std::string& text);
};

}  // namespace platform
