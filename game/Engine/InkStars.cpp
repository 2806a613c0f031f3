/*
 * Lists the fields of one star entry that scene data can fill.
 */
#include "game/Engine/InkStars.h"

#include "platform/core/Reflect.h"

namespace Engine {

void InkStars::Reflect(platform::TypeBuilder<InkStars>& t) {
  t.Field("steps", &InkStars::steps);
  t.Field("star", &InkStars::star);
  t.Field("image", &InkStars::image);
}

}  // namespace Engine
