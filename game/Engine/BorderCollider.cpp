/*
 * Builds the walls around the camera's view, both on enabling and at scene start, with the later
 * build replacing the earlier one. Build resolves the layer, discards the previous walls, converts
 * the screen corners to world positions and creates the four boxes through AddCollider, which
 * records each one for the next cleanup.
 */
#include "game/Engine/BorderCollider.h"

#include "game/Engine/WaterBottom.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

namespace Engine {

void BorderCollider::OnEnable() {
  Build();
}

void BorderCollider::OnSceneStart() {
  Build();
}

void BorderCollider::Build() {
  layer = platform::Layers::NameToLayer(layerMask);
  if (layer < 0) {
    platform::log::Error("Borders {0}: \"{1}\" names no layer; the walls go on \"Default\"", name(),
                         layerMask);
    layer = 0;
  }
  // Runs before the camera check, so a build that finds no camera leaves no walls from the
  // previous build.
  CleanOldColliders();
  const platform::Camera* camera = platform::Camera::main();
  if (!camera) {
    platform::log::Error("Borders {0}: there is no camera to build the walls around", name());
    return;
  }
  const platform::Vector3 tr =
      camera->ScreenToWorldPoint({static_cast<float>(platform::Screen::width()),
                                  static_cast<float>(platform::Screen::height()), 0});
  const platform::Vector3 bl = camera->ScreenToWorldPoint({0, 0, 0});
  // Generous lengths, centred on the world axes: the camera looks at the origin.
  const float h = tr.y * (camera->orthographicSize + 1);
  // For example, with a top right corner at (8, 5) and an orthographic size of 5, the factor is 6:
  // the side walls are 30 high and the top and bottom walls 48 wide, for a view of 16 by 10.
  const float w = tr.x * (camera->orthographicSize + 1);
  // Each wall is 2 thick and centred 1 unit beyond its edge, so its inner face lies on the edge:
  // for a left edge at -8 the wall spans -10 to -8.
  AddCollider("LeftEdge", bl.x - 1, 0, 2, h);
  AddCollider("RightEdge", tr.x + 1, 0, 2, h);
  AddCollider("TopEdge", 0, tr.y + 1, w, 2);
  platform::BoxCollider& bottom = AddCollider("BottomEdge", 0, bl.y - 1, w, 2);
  bottom.SetTrigger(true);
  bottom.gameObject().AddComponent<WaterBottom>();
}

void BorderCollider::CleanOldColliders() {
  platform::Runtime& runtime = platform::Runtime::Current();
  // A wall that was already destroyed elsewhere gives a null reference and is skipped.
  for (const auto& wall : walls_) {
    if (platform::GameObject* go = wall.Get()) runtime.Destroy(*go);
  }
  walls_.clear();
}

platform::BoxCollider& BorderCollider::AddCollider(std::string_view name, float x, float y,
                                                   float width, float height) {
  platform::GameObject& wall = gameObject().scene().CreateObject(std::string(name), &transform());
  wall.SetLayer(layer);
  wall.transform().SetPosition({x, y, 0});
  platform::BoxCollider& box = wall.AddComponent<platform::BoxCollider>();
  box.size = {width, height};
  wall.AddComponent<platform::Rigidbody>().SetBodyType(platform::BodyType::Kinematic);
  walls_.emplace_back(&wall);
  return box;
}

void BorderCollider::Reflect(platform::TypeBuilder<BorderCollider>& t) {
  t.Field("layerMask", &BorderCollider::layerMask);
}

}  // namespace Engine
