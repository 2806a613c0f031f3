#pragma once

#include <memory>

#include "platform/core/Reflect.h"
#include "platform/io/Template.h"
#include "platform/render/Camera.h"

namespace Line {

class Line2;

// Mouse drawing without ink, obstacles or physics: pressing button 0 starts a copy of the line
// template where the pointer is, and holding it adds the pointer's positions.
class DrawManager : public platform::Component {
 public:
  static constexpr float RESOLUTION = 0.1f;

  void OnSceneStart() override;
  void OnFrame() override;

  static void Reflect(platform::TypeBuilder<DrawManager>& t);

 private:
  // A template whose root carries a Line2.
  std::shared_ptr<const platform::Template> _linePrefab;
  platform::Ref<platform::Camera> _cam;
  platform::Ref<Line2> _currentLine;
};

}  // namespace Line
