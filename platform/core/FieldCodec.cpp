/*
 * Holds the parts of scene-data reading that need no template. Problems are reported to the
 * LoadContext and reading returns or moves on to the next field, so one load can report several
 * errors.
 */
#include "platform/core/FieldCodec.h"

#include <cstdlib>

#include "platform/core/GameObject.h"

namespace platform {
namespace codec_detail {

// `self` must point to an object of the type that `info` describes, since the field readers get it
// untyped. Fields absent from the data keep the value they had.
void ReadRecord(const TypeInfo& info, void* self, const nlohmann::json& value, LoadContext& ctx) {
  if (!value.is_object()) return ctx.Error("expected an object");
  for (auto it = value.begin(); it != value.end(); ++it) {
    const FieldInfo* field = info.FindField(it.key());
    // Opened before the lookup so that an unknown field is reported under its own key.
    FieldScope scope(ctx, it.key());
    if (!field) {
      ctx.Error("unknown field");
      continue;
    }
    field->read(self, it.value(), ctx);
  }
}

GameObject* ResolveForRef(const nlohmann::json& value, LoadContext& ctx) {
  return ctx.ResolveObject(value);
}

// Lets the templates in the header work with GameObject and Transform as mere forward
// declarations.
Transform* TransformOf(GameObject* go) {
  return go ? &go->transform() : nullptr;
}

}  // namespace codec_detail

// Writes `count` adjacent floats from `out`; the vector codecs pass the address of x and rely on
// the other members following it.
void ReadFloats(float* out, int count, const nlohmann::json& v, LoadContext& ctx) {
  if (!v.is_array() || static_cast<int>(v.size()) != count) {
    return ctx.Error("expected a list of " + std::to_string(count) + " numbers");
  }
  for (int i = 0; i < count; ++i) {
    if (!v[i].is_number()) return ctx.Error("expected a number");
    out[i] = v[i].get<float>();
  }
}

void FieldCodec<Color>::Read(Color& out, const nlohmann::json& v, LoadContext& ctx) {
  if (v.is_string()) {
    const std::string s = v.get<std::string>();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') {
      return ctx.Error("expected a colour as #rrggbb or #rrggbbaa");
    }
    char* end = nullptr;
    const unsigned long bits = std::strtoul(s.c_str() + 1, &end, 16);
    if (*end != '\0') return ctx.Error("expected a colour as #rrggbb or #rrggbbaa");
    const bool alpha = s.size() == 9;
    // Picks one byte and scales it to 0..1: "#ff8000" gives 255, 128 and 0, so about 1, 0.502 and
    // 0, with alpha 1.
    auto channel = [&](int shift) { return static_cast<float>((bits >> shift) & 0xff) / 255.f; };
    out = alpha ? Color{channel(24), channel(16), channel(8), channel(0)}
                : Color{channel(16), channel(8), channel(0), 1.f};
    return;
  }
  if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
    // Starts at 1 so that a list of three numbers gives an opaque colour.
    float c[4] = {1, 1, 1, 1};
    ReadFloats(c, static_cast<int>(v.size()), v, ctx);
    out = {c[0], c[1], c[2], c[3]};
    return;
  }
  ctx.Error("expected a colour");
}

}  // namespace platform
