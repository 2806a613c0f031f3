#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Named layers 0..31. Layer 0 is "Default". The names come from assets/settings/ at start-up.
class Layers {
 public:
  static constexpr int kCount = 32;
  static void SetNames(const std::vector<std::string>& names);
  // The layer of a name, or -1 when no layer has it.
  static int NameToLayer(std::string_view name);
  // The name of a layer; empty for an unused layer or a number outside 0..31.
  static std::string LayerToName(int layer);
  // A bit mask of the named layers (unknown names add nothing).
  static uint32_t GetMask(std::initializer_list<std::string_view> names);
  static constexpr uint32_t kAll = 0xffffffffu;
};

}  // namespace platform
