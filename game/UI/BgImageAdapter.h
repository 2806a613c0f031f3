#pragma once

#include "platform/core/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace UI {

// A background component that reads its image's sprite size and the size of `canvas` when its
// scene starts, and changes nothing: the fitting is BackgroundSizeAdapter's.
class BgImageAdapter : public platform::Component {
 public:
  platform::Ref<platform::RectTransform> canvas;

  void OnSceneStart() override;

  static void Reflect(platform::TypeBuilder<BgImageAdapter>& t);
};

}  // namespace UI
