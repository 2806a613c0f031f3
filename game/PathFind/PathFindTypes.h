#pragma once

namespace PathFind {

// Registers the PathFind folder's components for scene files.
void RegisterPathFindTypes();

}  // namespace PathFind
