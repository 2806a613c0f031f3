#pragma once

namespace platform {

// Registers the interface component types under their scene-data names and the Font asset
// loader. Call once at start-up, before any scene is loaded.
void RegisterUiTypes();

}  // namespace platform
