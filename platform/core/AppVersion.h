#pragma once

#include <string_view>

namespace platform {

// The app's version text ("1.0.0"), defined once by the build (the project version).
std::string_view AppVersion();

}  // namespace platform
