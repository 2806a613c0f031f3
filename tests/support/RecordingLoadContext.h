#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Assets.h"
#include "platform/core/LoadContext.h"

namespace testsupport {

// Reads field values the way a scene file does, outside any file: errors are collected, deferred
// steps run at once, references name no object, and assets load through the asset registry (a
// failure is collected as an error).
class RecordingLoadContext : public platform::LoadContext {
 public:
  void Error(std::string message) override { errors.push_back(std::move(message)); }
  void PushField(std::string_view) override {}
  void PopField() override {}
  void Defer(std::function<void()> step) override { step(); }
  platform::GameObject* ResolveObject(const nlohmann::json&) override { return nullptr; }
  std::shared_ptr<void> LoadAsset(const std::type_info& type, const std::string& path) override {
    std::string error;
    auto asset = platform::Assets::Load(type, path, error);
    if (!asset) Error(error);
    return asset;
  }

  std::vector<std::string> errors;
};

}  // namespace testsupport
