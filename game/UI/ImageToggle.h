#pragma once

#include <memory>
#include <string>

#include "platform/core/Reflect.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

namespace UI {

// An on/off switch button whose state lives in the stored settings under `key` (1 on, 0 off,
// on when absent); its image shows `onImage` or `offImage`.
class ImageToggle : public platform::Component {
 public:
  std::shared_ptr<const platform::Sprite> onImage;
  std::shared_ptr<const platform::Sprite> offImage;
  // The stored-settings key of the switch.
  std::string key;

  static void Reflect(platform::TypeBuilder<ImageToggle>& t);

  void OnSceneStart() override;

  // Flips the switch and stores it.
  void Reverse();
  // Sets the switch without storing it.
  void Set(bool turnOn);

  bool isOn() const { return on; }

 private:
  void UpdateImage();
  void Save();

  bool on = true;
  platform::Ref<platform::Image> image;
};

}  // namespace UI
