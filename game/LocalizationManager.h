#pragma once

#include <string>
#include <vector>

#include "game/Languages.h"
#include "platform/core/Reflect.h"

namespace platform {
class Label;
}

// The text service: lives for the whole run and picks the entry of the current language from a
// translation list, switching the label's font for Japanese and Russian.
class LocalizationManager : public platform::Component {
 public:
  // The service instance; null until the start scene has created it.
  static platform::Ref<LocalizationManager> localizationManager;

  Languages languages = Languages::None;

  // The text of the current language; `textLabel` may be null. The caller writes the text into
  // the label itself.
  std::string Translate(const std::vector<std::string>& translates, platform::Label* textLabel,
                        int size);

  static void Reflect(platform::TypeBuilder<LocalizationManager>& t);
};
