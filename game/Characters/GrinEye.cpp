/*
 * Registers a grin eye's two horizontal limits and its moved object.
 */
#include "game/Characters/GrinEye.h"

namespace Characters {

void GrinEye::Reflect(platform::TypeBuilder<GrinEye>& t) {
  t.Field("minX", &GrinEye::minX);
  t.Field("maxX", &GrinEye::maxX);
  t.Field("eye", &GrinEye::eye);
}

}  // namespace Characters
