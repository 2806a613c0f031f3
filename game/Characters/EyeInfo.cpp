/*
 * Registers one head angle's renderer and pupils by name.
 */
#include "game/Characters/EyeInfo.h"

namespace Characters {

void EyeInfo::Reflect(platform::TypeBuilder<EyeInfo>& t) {
  t.Field("renderer", &EyeInfo::renderer);
  t.Field("eyes", &EyeInfo::eyes);
}

}  // namespace Characters
