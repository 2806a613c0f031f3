#pragma once

namespace platform::ads {

// What the network reports when it has finished starting: whether it reached its ad sources.
// Start-up completes either way.
struct InitializationStatus {
  bool online = false;
};

}  // namespace platform::ads
