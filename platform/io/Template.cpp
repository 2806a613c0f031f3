/*
 * Turns template text into a Template after checking only its outer shape. Load reads the file and
 * hands the text to Parse, which keeps the root object's JSON as it is for later instantiation.
 */
#include "platform/io/Template.h"

#include "platform/core/Assets.h"
#include "platform/io/JsonFile.h"

namespace platform {

std::shared_ptr<Template> Template::Load(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!JsonFile::ReadText(file, text, error)) return nullptr;
  return Parse(text, JsonFile::DisplayName(file), error);
}

std::shared_ptr<Template> Template::Parse(const std::string& text, std::string file,
                                          std::string& error) {
  nlohmann::json doc;
  if (!JsonFile::ParseText(text, file, doc, error)) return nullptr;
  // The tests run from left to right, so "objects" is indexed only once it is known to be a list
  // of one.
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array() ||
      doc["objects"].size() != 1 || !doc["objects"][0].is_object() || doc.size() != 1) {
    error = file + ": a template holds {\"objects\": [one root object]}";
    return nullptr;
  }
  return std::make_shared<Template>(std::move(file), std::move(doc["objects"][0]));
}

std::string Template::rootName() const {
  auto it = root_.find("name");
  // A missing or non-text name is no error here; it falls back to "GameObject".
  return it != root_.end() && it->is_string() ? it->get<std::string>() : "GameObject";
}

}  // namespace platform
