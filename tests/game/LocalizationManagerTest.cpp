/*
 * Tests how the service picks a text from a list by the device's language and adapts the label
 * that shows it. Translate detects the language if none is set, switches the label's font and size
 * for some languages, then reads the entry, falling back to English when the list is too short.
 * Localize is the static way in and also works when no service exists. The fixture overrides the
 * system language, so results do not depend on the machine's own.
 */
#include "game/LocalizationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/SystemLanguage.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"

namespace {

using platform::Font;
using platform::Label;
using platform::SystemLanguage;

// The position of an entry decides its language: English, French, German, Japanese, Portuguese,
// Russian, Spanish, Dutch, Italian, Polish, Turkish.
const std::vector<std::string> kNext = {"Next",    "Suivant", "Weiter",    "次へ",
                                        "Próximo", "Далее",   "Siguiente", "Volgende",
                                        "Avanti",  "Dalej",   "İleri"};

// The tests compare fonts by pointer, so asking twice for one name must give the same object. A
// missing font is reported with EXPECT because gtest's ASSERT cannot be used in a function that
// returns a value.
std::shared_ptr<const Font> SystemFont(const char* name) {
  std::string error;
  auto font = Font::System(name, error);
  EXPECT_TRUE(font) << error;
  return font;
}

// The service with both fonts, and a label in DejaVu Sans Bold at size 36 with auto sizes up to 72.
class LocalizationManagerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    SystemLanguage::SetOverride("en");
    platform::GameObject& go = rt.activeScene().CreateObject("Localization");
    service = &go.AddComponent<LocalizationManager>();
    service->russianFont = SystemFont("DejaVu Sans");
    service->japanese = SystemFont("VL Gothic");
    label = &rt.activeScene().CreateObject("Caption").AddComponent<Label>();
    label->font = bold;
    label->fontSize = 36;
    label->maxFontSize = 72;
  }
  void TearDown() override { SystemLanguage::SetOverride(""); }
  // The service as a new run on a device of that language would find it.
  void Speak(const char* code) {
    SystemLanguage::SetOverride(code);
    // None makes the next translation detect again; a language kept from before would win over the
    // new override.
    service->languages = Languages::None;
  }

  platform::Runtime rt;
  LocalizationManager* service = nullptr;
  Label* label = nullptr;
  const std::shared_ptr<const Font> bold = SystemFont("DejaVu Sans Bold");
};

// The region does not change the result in these cases. Belarusian and Romanian get the Russian
// texts; languages without texts of their own, and the C locale, get English.
TEST_F(LocalizationManagerTest, DeviceLanguagesMapToTextLanguages) {
  const struct {
    const char* code;
    Languages language;
  } cases[] = {
      {"en_GB", Languages::English},    {"fr_CA", Languages::French},
      {"de", Languages::German},        {"ja_JP", Languages::Japanese},
      {"pt_BR", Languages::Portuguese}, {"ru", Languages::Russian},
      {"be_BY", Languages::Russian},    {"ro_RO", Languages::Russian},
      {"es_MX", Languages::Spanish},    {"nl_BE", Languages::Dutch},
      {"it", Languages::Italian},       {"pl", Languages::Polish},
      {"tr_TR", Languages::Turkish},    {"uk_UA", Languages::English},
      {"zh_CN", Languages::English},    {"ko", Languages::English},
      {"ar_EG", Languages::English},    {"C", Languages::English},
  };
  for (const auto& c : cases) {
    SystemLanguage::SetOverride(c.code);
    EXPECT_EQ(LocalizationManager::DetectLanguages(), c.language) << c.code;
  }
}

struct TranslateCase {
  // Becomes part of the test's name, so gtest needs it unique and made of letters, digits or
  // underscores.
  const char* name;
  const char* code;
  // Becomes both font size and maximum in the Russian and Japanese cases, while 0 keeps 36 and 72.
  // The German and Ukrainian cases keep those values although a size is given.
  int size;
  std::string text;
  const char* font;  // the label's font afterwards
  float fontSize;
  float maxFontSize;
  // Compared whole, so a stray message fails too; only Japanese with a size expects one, the size
  // itself.
  std::vector<std::string> log;
};

class Translate : public LocalizationManagerTest,
                  public ::testing::WithParamInterface<TranslateCase> {};

TEST_P(Translate, PicksTheEntryAndSwitchesFontAndSize) {
  const TranslateCase& c = GetParam();
  Speak(c.code);
  platform::log::Capture log;
  EXPECT_EQ(service->Translate(kNext, label, c.size), c.text);
  EXPECT_EQ(label->font, SystemFont(c.font));
  EXPECT_EQ(label->fontSize, c.fontSize);
  EXPECT_EQ(label->maxFontSize, c.maxFontSize);
  EXPECT_EQ(log.Texts(), c.log);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Translate,
    ::testing::Values(
        TranslateCase{"Romanian", "ro", 0, "Далее", "DejaVu Sans", 36, 72, {}},
        TranslateCase{"RussianWithSize", "ru", 40, "Далее", "DejaVu Sans", 40, 40, {}},
        TranslateCase{"Ukrainian", "uk", 50, "Next", "DejaVu Sans Bold", 36, 72, {}},
        TranslateCase{"Chinese", "zh", 0, "Next", "DejaVu Sans Bold", 36, 72, {}},
        TranslateCase{"GermanWithSize", "de", 45, "Weiter", "DejaVu Sans Bold", 36, 72, {}},
        TranslateCase{"Turkish", "tr", 0, "İleri", "DejaVu Sans Bold", 36, 72, {}},
        TranslateCase{"JapaneseSizeZero", "ja", 0, "次へ", "VL Gothic", 36, 72, {}},
        TranslateCase{"JapaneseSize50", "ja", 50, "次へ", "VL Gothic", 50, 50, {"50"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LocalizationManagerTest, TheFirstTranslationKeepsTheDetectedLanguage) {
  Speak("pl");
  EXPECT_EQ(service->Translate(kNext, nullptr, 0), "Dalej");
  EXPECT_EQ(service->languages, Languages::Polish);
  SystemLanguage::SetOverride("it");  // detected once per run: later calls do not look again
  EXPECT_EQ(service->Translate(kNext, label, 0), "Dalej");
}

TEST_F(LocalizationManagerTest, AShortListGivesTheEnglishTextAndAnError) {
  Speak("ja");
  const struct {
    std::vector<std::string> list;
    std::string text;
  } cases[] = {{{"Next", "Suivant", "Weiter"}, "Next"}, {{}, ""}};
  // Japanese is the fourth entry, so a list of three ends before it. An empty list has no English
  // text to fall back on either and gives an empty string.
  for (const auto& c : cases) {
    platform::log::Capture log;
    EXPECT_EQ(service->Translate(c.list, label, 0), c.text);
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::log::Level::Error);
  }
  // The font is switched before the list is read, as for a full list.
  EXPECT_EQ(label->font, service->japanese);
  // A language value from bad scene data indexes nothing either.
  service->languages = static_cast<Languages>(-3);
  // The override still says Japanese, so getting the English text shows that the bad value does
  // not lead to another detection.
  EXPECT_EQ(service->Translate(kNext, label, 0), "Next");
}

TEST_F(LocalizationManagerTest, AMissingFontKeepsTheLabelsFontAndLogs) {
  for (const char* code : {"ja", "ru"}) {
    Speak(code);
    service->japanese = nullptr;
    service->russianFont = nullptr;
    platform::log::Capture log;
    // Only the font switch fails; the text is still the one for the language.
    EXPECT_EQ(service->Translate(kNext, label, 0), code[0] == 'j' ? "次へ" : "Далее");
    EXPECT_EQ(label->font, bold) << code;
    ASSERT_EQ(log.Lines().size(), 1u) << code;
    EXPECT_EQ(log.Lines()[0].level, platform::log::Level::Error);
  }
}

TEST_F(LocalizationManagerTest, LivesAcrossScenesAndDetectsWhenItsSceneStarts) {
  Speak("fr");
  service->languages = Languages::German;  // a scene value is replaced by the device's language
  rt.SetSceneList({"Scenes/start", "Scenes/menu"});
  rt.SetSceneLoader([](platform::Scene&) { return true; });
  // The service detects the language in this frame although one is set already, unlike Translate,
  // which keeps a language it finds.
  rt.Frame(1.0 / 60);
  EXPECT_EQ(service->languages, Languages::French);
  ASSERT_TRUE(rt.LoadSceneNow(1));  // the label's scene is gone
  ASSERT_EQ(LocalizationManager::localizationManager.Get(), service);
  EXPECT_EQ(LocalizationManager::Localize(kNext, nullptr, 0), "Suivant");
}

TEST_F(LocalizationManagerTest, WithoutTheServiceTextsAreEnglishAndLabelsUntouched) {
  Speak("ja");
  rt.Destroy(service->gameObject());
  rt.Frame(1.0 / 60);
  ASSERT_EQ(LocalizationManager::localizationManager.Get(), nullptr);
  // The device says Japanese, yet without the service the text stays English and the size of 50 is
  // not applied.
  EXPECT_EQ(LocalizationManager::Localize(kNext, label, 50), "Next");
  EXPECT_EQ(LocalizationManager::Localize({}, label, 50), "");
  EXPECT_EQ(label->font, bold);
  EXPECT_EQ(label->fontSize, 36);
}

}  // namespace
