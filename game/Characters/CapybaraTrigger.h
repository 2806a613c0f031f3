#pragma once

namespace Characters {

// A marker type of the character folder; it carries no data and no behaviour.
class CapybaraTrigger {};

}  // namespace Characters
