/*
 * Hands out the version text set by the build; compiling stops without it.
 */
#include "platform/core/AppVersion.h"

#ifndef INKSHIELD_VERSION
#error "the build defines INKSHIELD_VERSION from the project version"
#endif

namespace platform {

std::string_view AppVersion() {
  return INKSHIELD_VERSION;
}

}  // namespace platform
