#pragma once

#include <string>
#include <vector>

#include "platform/core/Reflect.h"

namespace platform {
class Label;
}

// Puts the translation of its own list into the label on its own object, once, when its scene
// starts. Without the text service (a scene started on its own) the label keeps its text.
class LocalizerText : public platform::Component {
 public:
  // One text per language, English first (see LocalizationManager).
  std::vector<std::string> texts;
  // The font size for Japanese and Russian; 0 keeps the label's size.
  int size = 0;

  void OnSceneStart() override;

  static void Reflect(platform::TypeBuilder<LocalizerText>& t);

 private:
  platform::Ref<platform::Label> _textLabel;
};
