#pragma once

namespace Engine {

// Registers the component types of this folder by their data names.
void RegisterEngineTypes();

}  // namespace Engine
