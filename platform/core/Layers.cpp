/*
 * Keeps one shared table of 32 layer names and translates between names, numbers and bit masks.
 * SetNames replaces the whole table; lookups read whatever it holds at that moment.
 */
#include "platform/core/Layers.h"

#include <array>

namespace platform {
namespace {
std::array<std::string, Layers::kCount>& Names() {
  static std::array<std::string, Layers::kCount> names = [] {
    std::array<std::string, Layers::kCount> n;
    n[0] = "Default";
    return n;
  }();
  return names;
}
}  // namespace

void Layers::SetNames(const std::vector<std::string>& names) {
  auto& n = Names();
  // Rewrites all 32 slots: a shorter list clears the rest, and entries past the 32nd are ignored.
  for (int i = 0; i < kCount; ++i) n[i] = i < static_cast<int>(names.size()) ? names[i] : "";
  if (n[0].empty()) n[0] = "Default";
}

int Layers::NameToLayer(std::string_view name) {
  // Unused slots hold empty strings, so an empty name would otherwise match one.
  if (name.empty()) return -1;
  const auto& n = Names();
  for (int i = 0; i < kCount; ++i) {
    if (n[i] == name) return i;
  }
  return -1;
}

std::string Layers::LayerToName(int layer) {
  if (layer < 0 || layer >= kCount) return {};
  return Names()[static_cast<std::size_t>(layer)];
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (std::string_view name : names) {
    const int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1u << layer;
  }
  return mask;
}

}  // namespace platform
