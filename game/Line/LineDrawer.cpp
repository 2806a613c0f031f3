#include "game/Line/LineDrawer.h"

namespace Line {

void LineDrawer::Reflect(platform::TypeBuilder<LineDrawer>&) {}

}  // namespace Line
