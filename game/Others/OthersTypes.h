#pragma once

namespace Others {

// Registers the component types of this folder by their data names.
void RegisterOthersTypes();

}  // namespace Others
