#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Languages.h"
#include "platform/core/Reflect.h"

namespace platform {
class Font;
class Label;
}  // namespace platform

// The text service: lives for the whole run (kept across scene loads) and picks the entry of the
// current language from a translation list, switching the label's font for Japanese and Russian.
// A translation list holds the text of language L at index L - 1: English first, then French,
// German, Japanese, Portuguese, Russian, Spanish, Dutch, Italian, Polish, Turkish.
class LocalizationManager : public platform::Component {
 public:
  // The service instance; null until the start scene has created it.
  static platform::Ref<LocalizationManager> localizationManager;

  // The current text language; None until the first detection.
  Languages languages = Languages::None;
  // The fonts that Russian and Japanese texts need; null keeps the label's font (logged).
  std::shared_ptr<const platform::Font> russianFont;
  std::shared_ptr<const platform::Font> japanese;

  // The language of the device's system language (the --language option, else the locale);
  // never None: a language without texts of its own gets English.
  static Languages DetectLanguages();

  // The text of the current language, detecting the language first if it is still None. For
  // Japanese and Russian the label gets that language's font and, when `size` is not 0, `size`
  // as its font size and largest auto size. `textLabel` may be null. A list without an entry for
  // the language gives the English entry (or "" for an empty list) and logs an error. The caller
  // writes the text into the label itself.
  std::string Translate(const std::vector<std::string>& translates, platform::Label* textLabel,
                        int size);

  // Translate of the service when there is one. Without it (a scene started on its own, without
  // the start scene) the English entry, or "" for an empty list, and the label is left alone.
  static std::string Localize(const std::vector<std::string>& translates,
                              platform::Label* textLabel, int size);

  void OnCreate() override;
  void OnSceneStart() override;

  static void Reflect(platform::TypeBuilder<LocalizationManager>& t);

 private:
  void SwitchFont(platform::Label* textLabel, const std::shared_ptr<const platform::Font>& font,
                  const char* fontField, int size) const;
};
