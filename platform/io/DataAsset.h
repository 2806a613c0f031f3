#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "platform/core/Assets.h"
#include "platform/core/FieldCodec.h"

namespace platform {

// Records kept as data files in the assets folder and referenced from scenes by path, like
// sprites: a component field std::shared_ptr<const T> (or a list of them) holds one. The file is
// one JSON object of the record's fields by name, read through JsonText like every outside JSON,
// with the codecs of scene fields: an unknown field, a wrong kind of value or an asset that
// cannot be loaded fails the load with a message that names the file and the field. Records
// may refer to assets (a clip, a sprite) but not to scene objects.
class DataAsset {
 public:
  // Registers the loader of records of type T (a plain type with a static Reflect).
  template <typename T>
  static void Register() {
    Assets::RegisterLoader<T>(
        [](const std::filesystem::path& file, std::string& error) -> std::shared_ptr<T> {
          nlohmann::json doc;
          if (!ReadDocument(file, doc, error)) return nullptr;
          auto record = std::make_shared<T>();
          if (!ReadFields(FieldCodec<T>::Info(), record.get(), doc, file, error)) return nullptr;
          return record;
        });
  }

  // The record's file read and parsed; false with `error` set.
  static bool ReadDocument(const std::filesystem::path& file, nlohmann::json& doc,
                           std::string& error);
  // The fields of `doc` read into `record`; false with `error` set (the first error, its file
  // and field, and how many more there were).
  static bool ReadFields(const TypeInfo& info, void* record, const nlohmann::json& doc,
                         const std::filesystem::path& file, std::string& error);
};

}  // namespace platform
