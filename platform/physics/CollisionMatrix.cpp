/*
 * Keeps one 32-bit row per layer, in which bit b of row a says whether a and b collide, and fills
 * the rows from a settings file. Writes go to both rows of a pair, so a reader needs just one.
 */
#include "platform/physics/CollisionMatrix.h"

#include <array>
#include <nlohmann/json.hpp>

#include "platform/core/JsonText.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"

namespace platform {

namespace {

// Built on first use, so that it is ready even for a caller that runs during static
// initialization.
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

// A layer given by number (0 to 31) or by name; -1 for anything else.
int ResolveLayer(const nlohmann::json& v) {
  // The JSON library counts unsigned numbers as integers too, so the signed case is split off.
  // Reading a huge unsigned value as signed could wrap it; a fraction such as 3.0 is neither and
  // gives -1.
  if (v.is_number_integer() && !v.is_number_unsigned()) {
    const int64_t n = v.get<int64_t>();
    return n >= 0 && n < Layers::kCount ? static_cast<int>(n) : -1;
  }
  if (v.is_number_unsigned()) {
    const uint64_t n = v.get<uint64_t>();
    return n < static_cast<uint64_t>(Layers::kCount) ? static_cast<int>(n) : -1;
  }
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
    // With layers 2 and 5 this sets bit 5 of row 2 and bit 2 of row 5. The shifted 1 is unsigned
    // because layer 31 uses the top bit.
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
  std::string text;
  std::string error;
  nlohmann::json doc;
  if (!JsonText::ReadFile(path, path, text, error) || !JsonText::Parse(text, path, doc, error)) {
    log::Error("Physics settings {0}", error);
    return false;
  }
  if (!doc.is_object()) {
    log::Error("Physics settings {0}: not a JSON object", path);
    return false;
  }
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    if (it.key() != "ignoredLayerPairs") {
      log::Error("Physics settings {0}: unknown key \"{1}\"", path, it.key());
      return false;
    }
  }
  // Pairs are gathered first and applied after the whole file has passed, so an error halfway
  // leaves the matrix alone.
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
        log::Error("Physics settings {0}: unknown layer in {1} (a name of layers.json or 0 to 31)",
                   path, pair.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        return false;
      }
      ignored.emplace_back(a, b);
    }
  }
  // Drops earlier SetCollides calls as well; a file without the key makes every pair collide.
  Reset();
  for (auto [a, b] : ignored) SetCollides(a, b, false);
  return true;
}

}  // namespace platform
