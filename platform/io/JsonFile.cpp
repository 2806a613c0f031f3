#include "platform/io/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "platform/core/Assets.h"

namespace platform {

bool JsonFile::ReadText(const std::filesystem::path& file, std::string& text, std::string& error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = DisplayName(file) + ": cannot be opened";
    return false;
  }
  std::stringstream s;
  s << in.rdbuf();
  if (in.bad()) {
    error = DisplayName(file) + ": cannot be read";
    return false;
  }
  text = s.str();
  return true;
}

bool JsonFile::ParseText(const std::string& text, const std::string& name, nlohmann::json& out,
                         std::string& error) {
  int deepest = 0;
  const nlohmann::json::parser_callback_t depthOf =
      [&deepest](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        deepest = std::max(deepest, depth);
        return true;
      };
  try {
    out = nlohmann::json::parse(text, depthOf);
    if (deepest > kMaxDepth) {
      out = nullptr;
      error =
          name + ": malformed JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels";
      return false;
    }
    return true;
  } catch (const nlohmann::json::parse_error& e) {
    error = name + ": malformed JSON: " + e.what();
    return false;
  }
}

bool JsonFile::Read(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
  std::string text;
  return ReadText(file, text, error) && ParseText(text, DisplayName(file), out, error);
}

std::string JsonFile::DisplayName(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::weakly_canonical(Assets::Root(), ec);
  const std::filesystem::path full = std::filesystem::weakly_canonical(file, ec);
  if (!ec) {
    const std::filesystem::path rel = full.lexically_relative(root);
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
  }
  return file.generic_string();
}

}  // namespace platform
