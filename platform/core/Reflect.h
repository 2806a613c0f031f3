#pragma once

// Everything a component or record needs to declare its fields and methods for scene data.
#include "platform/core/FieldCodec.h"    // IWYU pragma: export
#include "platform/core/GameObject.h"    // IWYU pragma: export
#include "platform/core/SceneEvent.h"    // IWYU pragma: export
#include "platform/core/TypeBuilder.h"   // IWYU pragma: export
#include "platform/core/TypeRegistry.h"  // IWYU pragma: export
