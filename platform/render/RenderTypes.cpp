/*
 * Connects the render classes to the core lookups: four component types enter the type registry
 * under fixed names, and two asset types each hand Assets their static LoadFile, the function that
 * makes such an object from a file.
 */
#include "platform/render/RenderTypes.h"

#include "platform/core/Assets.h"
#include "platform/core/TypeRegistry.h"
#include "platform/render/AnimatedImage.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace platform {

void RegisterRenderTypes() {
  TypeRegistry::Register<Camera>("Camera");
  TypeRegistry::Register<SpriteRenderer>("SpriteRenderer");
  TypeRegistry::Register<LineRenderer>("LineRenderer");
  TypeRegistry::Register<ParticleSystem>("ParticleSystem");
  Assets::RegisterLoader<Sprite>(&Sprite::LoadFile);
  Assets::RegisterLoader<AnimatedImage>(&AnimatedImage::LoadFile);
}

}  // namespace platform
