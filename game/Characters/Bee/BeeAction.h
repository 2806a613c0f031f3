/*
 * The states that the bees' frame and collision code branches on.
 */
#pragma once

namespace Characters::Bee {

enum class BeeAction { Search = 0, Attack = 1, Flee = 2 };

}  // namespace Characters::Bee
