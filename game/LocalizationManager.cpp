/*
 * Chooses the text for the player's language out of a translation list and adapts the label to it.
 * OnCreate publishes the instance in a static reference and OnSceneStart detects the language;
 * Localize then forwards to that instance, or falls back to English when there is none. Translate
 * is the step that changes the label, through SwitchFont.
 */
#include "game/LocalizationManager.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/SystemLanguage.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

platform::Ref<LocalizationManager> LocalizationManager::localizationManager;

namespace {

struct LanguageCode {
  std::string_view code;
  Languages language;
};

// ISO 639-1 codes in the order they are tested. Belarusian and Romanian players get the Russian
// texts; every other language gets English.
constexpr LanguageCode kLanguageCodes[] = {
    {"en", Languages::English},  {"fr", Languages::French},     {"de", Languages::German},
    {"ja", Languages::Japanese}, {"pt", Languages::Portuguese}, {"ru", Languages::Russian},
    {"be", Languages::Russian},  {"ro", Languages::Russian},    {"es", Languages::Spanish},
    {"nl", Languages::Dutch},    {"it", Languages::Italian},    {"pl", Languages::Polish},
    {"tr", Languages::Turkish},
};

std::string EnglishOf(const std::vector<std::string>& translates) {
  return translates.empty() ? std::string() : translates.front();
}

}  // namespace

Languages LocalizationManager::DetectLanguages() {
  const std::string code = platform::SystemLanguage::Code();
  // The code must equal an entry exactly: "ro" stops at its row with Russian, while an unlisted
  // "sv" runs through to English.
  for (const LanguageCode& entry : kLanguageCodes) {
    if (entry.code == code) return entry.language;
  }
  return Languages::English;
}

void LocalizationManager::OnCreate() {
  localizationManager = this;
  platform::Runtime::Current().DontDestroyOnLoad(gameObject());
}

void LocalizationManager::OnSceneStart() {
  // Replaces whatever language the field held, including one that Translate detected earlier.
  languages = DetectLanguages();
}

void LocalizationManager::SwitchFont(platform::Label* textLabel,
                                     const std::shared_ptr<const platform::Font>& font,
                                     const char* fontField, int size) const {
  if (!textLabel) return;
  // A missing font is logged but does not stop the size below from being applied.
  if (font) {
    textLabel->font = font;
  } else {
    platform::log::Error("The text service has no {0}; {1} keeps its font", fontField,
                         textLabel->name());
  }
  if (size != 0) {
    textLabel->maxFontSize = static_cast<float>(size);
    textLabel->fontSize = static_cast<float>(size);
  }
}

std::string LocalizationManager::Translate(const std::vector<std::string>& translates,
                                           platform::Label* textLabel, int size) {
  // Covers a call that arrives before OnSceneStart has set the language.
  if (languages == Languages::None) languages = DetectLanguages();
  // Only Japanese and Russian touch the label; for the other languages `size` has no effect.
  if (languages == Languages::Japanese) {
    SwitchFont(textLabel, japanese, "japanese", size);
    if (textLabel && size != 0) platform::log::Info("{0}", size);
  } else if (languages == Languages::Russian) {
    SwitchFont(textLabel, russianFont, "russianFont", size);
  }
  // Japanese is language 4, so its index is 3: a list of three entries fails the test below, logs
  // the error and yields entry 0.
  const auto index = static_cast<std::size_t>(languages) - 1;
  if (index < translates.size()) return translates[index];
  platform::log::Error("A translation list of {0} entries has no text for language {1}; {2}",
                       translates.size(), static_cast<int>(languages),
                       translates.empty() ? "nothing is shown" : "the English text is shown");
  return EnglishOf(translates);
}

std::string LocalizationManager::Localize(const std::vector<std::string>& translates,
                                          platform::Label* textLabel, int size) {
  if (LocalizationManager* service = localizationManager.Get()) {
    return service->Translate(translates, textLabel, size);
  }
  return EnglishOf(translates);
}

void LocalizationManager::Reflect(platform::TypeBuilder<LocalizationManager>& t) {
  t.Field("languages", &LocalizationManager::languages);
  t.Field("russianFont", &LocalizationManager::russianFont);
  t.Field("japanese", &LocalizationManager::japanese);
}
