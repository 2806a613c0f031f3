#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace platform {

// An object tree kept in its own file under assets/templates/, made into live objects by
// Instantiate (see platform/io/Instantiate.h and README.md for the file format). The file is
// read and checked for its outer shape once, when the asset loads; its objects, components and
// fields are checked each time it is instantiated.
class Template {
 public:
  Template(std::string file, nlohmann::json root)
      : file_(std::move(file)), root_(std::move(root)) {}

  // Reads a template file. Null with `error` set when the file is not JSON or does not hold
  // exactly one root object.
  static std::shared_ptr<Template> Load(const std::filesystem::path& file, std::string& error);
  // The same from text; `file` names it in messages.
  static std::shared_ptr<Template> Parse(const std::string& text, std::string file,
                                         std::string& error);

  // The file as messages name it: relative to the assets folder when it lies inside it.
  const std::string& file() const { return file_; }
  // The root object, as written.
  const nlohmann::json& root() const { return root_; }
  // The root's name as written in the file (references inside the file start with it).
  std::string rootName() const;

 private:
  std::string file_;
  nlohmann::json root_;
};

}  // namespace platform
