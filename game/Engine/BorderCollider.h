#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/physics/BoxCollider.h"

namespace Engine {

// Four invisible walls just outside the main camera's view, children of this object: solid
// "LeftEdge", "RightEdge" and "TopEdge", and a "BottomEdge" trigger that carries a WaterBottom, so
// that a capybara falling out of the picture loses the level. They are built from the screen size
// each time the object is enabled and when its scene starts; each build removes the walls of the
// build before (at the end of the frame) and nothing else. The object is expected to carry no
// rotation and a scale of 1, and the camera to look at the origin.
class BorderCollider : public platform::Component {
 public:
  // The name of the walls' layer; a name that names no layer is an error and gives "Default".
  std::string layerMask;

  void OnEnable() override;
  void OnSceneStart() override;

  static void Reflect(platform::TypeBuilder<BorderCollider>& t);

 private:
  void Build();
  void CleanOldColliders();
  platform::BoxCollider& AddCollider(std::string_view name, float x, float y, float width,
                                     float height);

  int layer = 0;
  // The walls of the last build.
  std::vector<platform::Ref<platform::GameObject>> walls_;
};

}  // namespace Engine
