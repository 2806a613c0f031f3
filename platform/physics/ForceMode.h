#pragma once

namespace platform {

// Force: applied over the coming physics step (newtons). Impulse: an immediate change of momentum.
enum class ForceMode { Force = 0, Impulse = 1 };

}  // namespace platform
