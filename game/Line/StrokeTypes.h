#pragma once

namespace Line {

// Registers the types of the drawn line, its outline collider, the collider thinning and the
// capybara's head sensors under their data names.
void RegisterStrokeTypes();

}  // namespace Line
