#pragma once

#include <memory>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace Engine {

// The survival countdown. Each OnStart of the level sets it counting; OnWin, OnLost and a hurt
// capybara stop it; at zero it wins the level. It shows the whole seconds left (rounded, halves to
// even) as a digit picture and the fraction left as a fill.
class TimeCounter : public platform::Component {
 public:
  // The fill that shows the fraction of time left.
  platform::Ref<platform::Image> img;
  // Digit pictures by whole seconds, entry 0 showing 0; one for every value up to the rounded
  // countdown length.
  std::vector<std::shared_ptr<const platform::Sprite>> numbers;

  void OnSceneStart() override;
  void OnFrame() override;

  static void Reflect(platform::TypeBuilder<TimeCounter>& t);

 private:
  void OnEndedDrawing() { _count = true; }
  void OnLost() { _count = false; }

  bool _count = false;
  float _step = 0;
  float _time = 0;
  platform::Ref<platform::Image> counter;
};

}  // namespace Engine
