#pragma once

namespace UI {

// Registers the component types of this folder by their data names.
void RegisterUITypes();

}  // namespace UI
