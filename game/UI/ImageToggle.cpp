/*
 * Holds a switch in memory, mirrors it in an image and writes it to the stored settings only on
 * Reverse.
 */
#include "game/UI/ImageToggle.h"

#include "game/Engine/DataSaver.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

namespace UI {

void ImageToggle::Reflect(platform::TypeBuilder<ImageToggle>& t) {
  t.Field("onImage", &ImageToggle::onImage);
  t.Field("offImage", &ImageToggle::offImage);
  t.Field("key", &ImageToggle::key);
  t.Method("Reverse", &ImageToggle::Reverse);
  t.Method("Set", &ImageToggle::Set);
}

void ImageToggle::OnSceneStart() {
  image = gameObject().GetComponent<platform::Image>();
  // Replaces whatever an earlier Set left, so the stored value wins at scene start.
  on = Engine::DataSaver::Load(key, true);
  UpdateImage();
}

void ImageToggle::Reverse() {
  on = !on;
  UpdateImage();
  Save();
}

void ImageToggle::Set(bool turnOn) {
  on = turnOn;
  UpdateImage();
}

void ImageToggle::UpdateImage() {
  // Changes nothing before scene start, when the image has not been looked up yet.
  if (platform::Image* i = image.Get()) i->sprite = on ? onImage : offImage;
}

void ImageToggle::Save() {
  Engine::DataSaver::Save(key, on);
}

}  // namespace UI
