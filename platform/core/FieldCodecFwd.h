#pragma once

namespace platform {

// Reads one field value of type T from scene data; see FieldCodec.h.
template <typename T, typename Enable = void>
struct FieldCodec;

}  // namespace platform
