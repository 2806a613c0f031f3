/*
 * Checks how a translated label gets its text and whether the translation lists in the assets are
 * complete and drawable. The fixture builds a scene with or without the localization service and
 * steps it by single frames, since the text changes in a frame and not when the component is
 * added. The asset test walks the JSON files: FindLists collects lists together with the path they
 * came from, CodePoints splits their entries into characters, and these are looked up in the
 * fonts. What FindLists misses goes unchecked there, so it has a test of its own on a small
 * document.
 */
#include "game/LocalizerText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/LocalizationManager.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/SystemLanguage.h"
#include "platform/ui/Font.h"
#include "platform/ui/Label.h"
#include "tests/support/Files.h"

namespace {

using platform::Label;
using platform::SystemLanguage;

// The position of a word decides its language: counting from 0, the Japanese word is entry 3 and
// the Russian one entry 5.
const std::vector<std::string> kPlay = {"Play",  "Jouer",  "Spielen", "プレイ", "Jogar", "Играть",
                                        "Jugar", "Spelen", "Gioca",   "Graj",   "Oyna"};

class LocalizerTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    RegisterGameTypes();
    // With "be" as the system language the label is expected to show entry 5 of kPlay, the Russian
    // word, whatever language the machine running the test uses.
    SystemLanguage::SetOverride("be");
  }
  void TearDown() override { SystemLanguage::SetOverride(""); }
  // A label "Play" with a translation, started in the next frame.
  Label& MakeLabel() {
    platform::GameObject& go = rt.activeScene().CreateObject("Play");
    Label& label = go.AddComponent<Label>();
    label.text = "Play";
    LocalizerText& text = go.AddComponent<LocalizerText>();
    // Filling the fields after AddComponent is early enough, because the component uses them in
    // the next frame and not at its creation.
    text.texts = kPlay;
    text.size = 60;
    return label;
  }
  void StartService() {
    auto& service =
        rt.activeScene().CreateObject("Localization").AddComponent<LocalizationManager>();
    std::string error;
    service.russianFont = platform::Font::System("DejaVu Sans", error);
  }

  platform::Runtime rt;
};

TEST_F(LocalizerTextTest, FillsItsLabelOnceWhenItsSceneStarts) {
  StartService();
  Label& label = MakeLabel();
  EXPECT_EQ(label.text, "Play");
  rt.Frame(1.0 / 60);
  EXPECT_EQ(label.text, "Играть");
  EXPECT_EQ(label.fontSize, 60);
  EXPECT_EQ(label.font, LocalizationManager::localizationManager->russianFont);
  label.text = "Score 3";  // later texts are the label's own
  rt.Frame(1.0 / 60);
  EXPECT_EQ(label.text, "Score 3");
}

TEST_F(LocalizerTextTest, WithoutTheServiceTheLabelKeepsItsText) {
  Label& label = MakeLabel();
  platform::log::Capture log;
  rt.Frame(1.0 / 60);
  EXPECT_EQ(label.text, "Play");
  // The component asks for size 60, but without the service neither its size nor its text reaches
  // the label, which stays at 36.
  EXPECT_EQ(label.fontSize, 36);
  EXPECT_THAT(log.Texts(), ::testing::IsEmpty());
}

TEST_F(LocalizerTextTest, WithoutALabelItSaysSo) {
  StartService();
  rt.activeScene().CreateObject("Bare").AddComponent<LocalizerText>().texts = kPlay;
  platform::log::Capture log;
  rt.Frame(1.0 / 60);
  EXPECT_TRUE(log.Contains("Bare has a translation but no label to show it"));
}

// Every translation list the game's scenes and templates carry: the LocalizerText lists, the
// level caption's words and the levels counter's words, in components and in template overrides.
struct FoundList {
  std::string where;
  std::vector<std::string> texts;
};

// The path is passed by value, so a name appended for one object shows up in the paths of its
// descendants but not in those of its siblings.
void FindLists(const nlohmann::json& v, std::string where, std::vector<FoundList>& out) {
  static const std::pair<const char*, const char*> kListFields[] = {
      {"LocalizerText", "texts"}, {"UIManager", "levels"}, {"LevelsPanel", "level"}};
  if (v.is_array()) {
    for (const auto& child : v) FindLists(child, where, out);
    return;
  }
  if (!v.is_object()) return;
  if (v.contains("name") && v["name"].is_string()) where += "/" + v["name"].get<std::string>();
  // A component names its type under "type" and keeps the list under "fields", while an override
  // uses the type itself as the key. If one object has both forms, the override is the one read.
  for (const auto& [type, field] : kListFields) {
    const nlohmann::json* fields = nullptr;
    if (v.value("type", "") == type && v.contains("fields")) fields = &v["fields"];
    if (v.contains(type) && v[type].is_object()) fields = &v[type];  // an override
    if (!fields || !fields->contains(field)) continue;
    FoundList found{where + " " + type + "." + field, {}};
    for (const auto& e : (*fields)[field]) {
      // An entry that is not a string is kept as an empty one, so the list keeps its length and
      // the asset test reports the entry at its own index.
      found.texts.push_back(e.is_string() ? e.get<std::string>() : "");
    }
    out.push_back(std::move(found));
  }
  for (const auto& [key, child] : v.items()) FindLists(child, where, out);
}

TEST(GameTexts, ListsAreFoundInComponentsAndOverrides) {
  const nlohmann::json doc = nlohmann::json::parse(R"({"objects": [{
    "name": "Canvas",
    "components": [{"type": "UIManager", "fields": {"levels": ["Level", "Niveau"]}}],
    "children": [
      {"template": "templates/Panel.json", "name": "Win",
       "overrides": {"Next": {"LocalizerText": {"texts": ["Next"]}}}}
    ]}]})");
  std::vector<FoundList> lists;
  FindLists(doc, "x.json", lists);
  std::map<std::string, std::vector<std::string>> found;
  for (const FoundList& list : lists) found[list.where] = list.texts;
  // The overridden child "Next" does not appear in the second path: it is a key there, and only
  // the values of "name" extend a path.
  EXPECT_EQ(found, (std::map<std::string, std::vector<std::string>>{
                       {"x.json/Canvas UIManager.levels", {"Level", "Niveau"}},
                       {"x.json/Canvas/Win LocalizerText.texts", {"Next"}}}));
}

// The code points of UTF-8 text; a byte that starts no valid sequence gives U+FFFD.
std::vector<char32_t> CodePoints(const std::string& text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The high bits of the first byte give the length of the sequence: 0xE3 shifted right by 4 is
    // 14, so three bytes. A continuation byte such as 0x83 matches no row and gives 0.
    const int n = lead < 0x80         ? 1
                  : (lead >> 5) == 6  ? 2
                  : (lead >> 4) == 14 ? 3
                  : (lead >> 3) == 30 ? 4
                                      : 0;
    // A sequence that would run past the end is treated like a bad first byte. Moving on by a
    // single byte keeps the loop advancing and lets decoding resume at the next byte.
    if (n == 0 || i + n > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The mask strips the length bits from the first byte, and each further byte adds six bits.
    // For D0 98, 0xD0 & 0x1F is 0x10, and 0x10 << 6 | 0x18 is U+0418.
    char32_t cp = n == 1 ? lead : lead & (0x7F >> n);
    for (int k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

TEST(GameTexts, EveryTranslationListHasAllElevenLanguages) {
  std::vector<FoundList> lists;
  for (const char* folder : {"scenes", "templates"}) {
    const std::filesystem::path dir = std::filesystem::path(INKSHIELD_ASSETS_DIR) / folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      if (entry.path().extension() != ".json") continue;
      const nlohmann::json doc =
          nlohmann::json::parse(testsupport::ReadWholeFile(entry.path()), nullptr, false);
      FindLists(doc, entry.path().lexically_relative(INKSHIELD_ASSETS_DIR).string(), lists);
    }
  }
  // SDL2_ttf draws a text with one font and no fallback: the Japanese entry needs every glyph in
  // VL Gothic, every other entry in DejaVu Sans, plain (the Russian font) and bold.
  std::string error;
  const auto japanese = platform::Font::System("VL Gothic", error);
  const auto plain = platform::Font::System("DejaVu Sans", error);
  const auto bold = platform::Font::System("DejaVu Sans Bold", error);
  // The fonts are dereferenced in the loops below, so a missing one has to end the test here.
  ASSERT_TRUE(japanese && plain && bold) << error;
  // List entries count from 0 and lie one below the language's enum value.
  constexpr std::size_t kJapanese = static_cast<std::size_t>(Languages::Japanese) - 1;
  for (const FoundList& list : lists) {
    EXPECT_EQ(list.texts.size(), 11u) << list.where;
    for (std::size_t i = 0; i < list.texts.size(); ++i) {
      EXPECT_FALSE(list.texts[i].empty()) << list.where << " [" << i << "]";
      std::vector<const platform::Font*> fonts{plain.get(), bold.get()};
      if (i == kJapanese) fonts = {japanese.get()};
      for (const char32_t cp : CodePoints(list.texts[i])) {
        for (const platform::Font* font : fonts) {
          EXPECT_TRUE(TTF_GlyphIsProvided32(font->At(32), cp))
              << list.where << " [" << i << "] \"" << list.texts[i] << "\": U+" << std::hex
              << static_cast<uint32_t>(cp) << " is not in " << font->file();
        }
      }
    }
  }
}

}  // namespace
