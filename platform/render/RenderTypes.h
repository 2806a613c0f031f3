#pragma once

namespace platform {

// Registers the drawing components (Camera, SpriteRenderer, LineRenderer, ParticleSystem) with
// the type registry under those names, and the Sprite loader with Assets. Call once at start-up;
// calling again changes nothing.
void RegisterRenderTypes();

}  // namespace platform
