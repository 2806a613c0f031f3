#include "platform/physics/CollisionMatrix.h"

#include <array>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

std::array<uint32_t, Layers::kCount>& Rows() {
  static std::array<uint32_t, Layers::kCount> rows = [] {
    std::array<uint32_t, Layers::kCount> r{};
    r.fill(Layers::kAll);
    return r;
  }();
  return rows;
}

bool InRange(int layer) {
  return layer >= 0 && layer < Layers::kCount;
}

int ResolveLayer(const nlohmann::json& v) {
  if (v.is_number_integer()) return v.get<int>();
  if (v.is_string()) return Layers::NameToLayer(v.get<std::string>());
  return -1;
}

}  // namespace

bool CollisionMatrix::Collides(int layerA, int layerB) {
  if (!InRange(layerA) || !InRange(layerB)) return true;
  return (Rows()[layerA] >> layerB) & 1u;
}

void CollisionMatrix::SetCollides(int layerA, int layerB, bool collide) {
  if (!InRange(layerA) || !InRange(layerB)) return;
  auto& rows = Rows();
  if (collide) {
    rows[layerA] |= 1u << layerB;
    rows[layerB] |= 1u << layerA;
  } else {
    rows[layerA] &= ~(1u << layerB);
    rows[layerB] &= ~(1u << layerA);
  }
}

void CollisionMatrix::Reset() {
  Rows().fill(Layers::kAll);
}

uint32_t CollisionMatrix::MaskOf(int layer) {
  return InRange(layer) ? Rows()[layer] : Layers::kAll;
}

bool CollisionMatrix::Load(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    log::Error("Physics settings {0}: cannot be read", path);
    return false;
  }
  const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    log::Error("Physics settings {0}: not a JSON object", path);
    return false;
  }
  std::vector<std::pair<int, int>> ignored;
  if (const auto it = doc.find("ignoredLayerPairs"); it != doc.end()) {
    if (!it->is_array()) {
      log::Error("Physics settings {0}: ignoredLayerPairs must be a list", path);
      return false;
    }
    for (const nlohmann::json& pair : *it) {
      if (!pair.is_array() || pair.size() != 2) {
        log::Error("Physics settings {0}: each ignored pair names two layers", path);
        return false;
      }
      const int a = ResolveLayer(pair[0]);
      const int b = ResolveLayer(pair[1]);
      if (!InRange(a) || !InRange(b)) {
        log::Error("Physics settings {0}: unknown layer in {1}", path, pair.dump());
        return false;
      }
      ignored.emplace_back(a, b);
    }
  }
  Reset();
  for (auto [a, b] : ignored) SetCollides(a, b, false);
  return true;
}

}  // namespace platform
