#pragma once

namespace platform {

// Registers the path-finding components for scene files.
void RegisterPathfindTypes();

}  // namespace platform
