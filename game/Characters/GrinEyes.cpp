/*
 * Registers the list of a grin's moving eyes by name.
 */
#include "game/Characters/GrinEyes.h"

namespace Characters {

void GrinEyes::Reflect(platform::TypeBuilder<GrinEyes>& t) {
  t.Field("eyes", &GrinEyes::eyes);
}

}  // namespace Characters
