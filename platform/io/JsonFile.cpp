/*
 * Reads JSON files through JsonText and supplies the name its errors use.
 */
#include "platform/io/JsonFile.h"

#include "platform/core/Assets.h"
#include "platform/core/JsonText.h"

namespace platform {

bool JsonFile::ReadText(const std::filesystem::path& file, std::string& text, std::string& error) {
  return JsonText::ReadFile(file, DisplayName(file), text, error);
}

bool JsonFile::ParseText(const std::string& text, const std::string& name, nlohmann::json& out,
                         std::string& error) {
  return JsonText::Parse(text, name, out, error);
}

bool JsonFile::Read(const std::filesystem::path& file, nlohmann::json& out, std::string& error) {
  std::string text;
  // Parsing is skipped when reading fails, so `error` keeps the reader's message.
  return ReadText(file, text, error) && ParseText(text, DisplayName(file), out, error);
}

std::string JsonFile::DisplayName(const std::filesystem::path& file) {
  std::error_code ec;
  const std::filesystem::path root = std::filesystem::weakly_canonical(Assets::Root(), ec);
  const std::filesystem::path full = std::filesystem::weakly_canonical(file, ec);
  if (!ec) {
    const std::filesystem::path rel = full.lexically_relative(root);
    // A relative path that starts with ".." leads out of the assets folder. With the root
    // /game/assets, /game/assets/scenes/menu.json becomes scenes/menu.json, while /game/other.json
    // would be ../other.json and keeps its given form.
    if (!rel.empty() && *rel.begin() != "..") return rel.generic_string();
  }
  return file.generic_string();
}

}  // namespace platform
