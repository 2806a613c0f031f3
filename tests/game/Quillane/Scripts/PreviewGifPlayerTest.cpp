/*
 * Checks a player that picks a random preview record, shows its name and clip on a card, and opens
 * its store link on a tap. Record writes the files into a scratch assets folder, Make builds a
 * card from a JSON template that lists them, and the tests then call the player and read the
 * label, the clip player and the recorded links. The fixture's pointers follow the card made last,
 * so checks on an earlier card must come before the next Make.
 */
#include "game/Quillane/Scripts/PreviewGifPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/io/Instantiate.h"
#include "platform/io/Template.h"
#include "platform/ui/RegisterUiTypes.h"
#include "tests/support/Files.h"
#include "tests/support/RecordingUrlOpener.h"
#include "tests/support/TinyGif.h"

using Quillane::Scripts::PreviewGifPlayer;

namespace {

// A card (the view button) holding the player with its clip player, a play button and the
// name label, over records written to an assets folder of its own: "previews/<n>.json" named
// "Game <n>" with the clip "clips/<n>.gif", or without a clip when the name says "noclip".
class Preview : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    platform::RegisterUiTypes();
    RegisterGameTypes();
    // The assets root is global; TearDown puts this one back so that later tests find the real
    // assets.
    previousRoot = platform::Assets::Root();
    root = testsupport::ScratchDir("preview_player");
    // Files from an earlier test could have the same names, so the folder is emptied before it is
    // filled.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "previews");
    std::filesystem::create_directories(root / "clips");
    platform::Assets::SetRoot(root);
  }
  void TearDown() override {
    platform::Assets::SetRoot(previousRoot);
    platform::log::SetQuiet(false);
  }

  std::string Record(const std::string& n, const std::string& link = "") {
    const bool clip = n.find("noclip") == std::string::npos;
    if (clip) {
      const std::array<testsupport::TinyGif::Rgb, 4> palette{
          {{{0, 0, 0}}, {{255, 0, 0}}, {{0, 0, 255}}, {{0, 255, 0}}}};
      // The stream is a temporary and closes at the end of the statement, so the file is complete
      // before anything reads it.
      std::ofstream(root / "clips" / (n + ".gif"), std::ios::binary)
          << testsupport::TinyGif(2, 2, palette).Fill(1, 5).Fill(2, 5).Bytes();
    }
    std::ofstream(root / "previews" / (n + ".json"))
        << R"({"gifName": "Game )" << n << R"(", "gameLinkOnPlayMarket": ")"
        << (link.empty() ? "https://store.example/games/" + n : link)
        << R"(", "gameLinkOnAppStore": "https://apps.example/games/)" << n << "\""
        << (clip ? R"(, "gif": "clips/)" + n + ".gif\"" : "") << "}";
    // The path is returned with its quotes, ready to be placed into the JSON list that Make
    // builds.
    return "\"previews/" + n + ".json\"";
  }

  // The player over the given records (JSON texts of paths), with an optional preset record.
  PreviewGifPlayer& Make(const std::vector<std::string>& records, const std::string& preset = "") {
    // Joins the records with commas, without one before the first; no records give an empty JSON
    // list.
    std::string list;
    for (const std::string& r : records) list += (list.empty() ? "" : ", ") + r;
    const std::string json = R"({"objects": [{"name": "Card", "components": [
        {"type": "RectTransform"}, {"type": "Image"}, {"type": "Button"}], "children": [
      {"name": "Clip", "components": [{"type": "RectTransform"}, {"type": "ClipPlayer"},
        {"type": "PreviewGifPlayer", "fields": {"gifListAndroid": [)" +
                             list + R"(], "gifName": "Card/Name", "view": "Card",
          "playButton": "Card/Play")" +
                             (preset.empty() ? "" : ", \"currentGif\": " + preset) +
                             R"(}}]},
      {"name": "Play", "components": [{"type": "RectTransform"}, {"type": "Image"},
        {"type": "Button"}]},
      {"name": "Name", "components": [{"type": "RectTransform"}, {"type": "Label"}]}]}]})";
    std::string error;
    auto t = platform::Template::Parse(json, "preview.json", error);
    EXPECT_TRUE(t) << error;
    // Makes a further card and leaves those from earlier calls in the scene.
    card = platform::Instantiate(*t);
    EXPECT_TRUE(card);
    clip = card->transform().Find("Clip")->gameObject().GetComponent<platform::ClipPlayer>();
    label = card->transform().Find("Name")->gameObject().GetComponent<platform::Label>();
    view = card->GetComponent<platform::Button>();
    play = card->transform().Find("Play")->gameObject().GetComponent<platform::Button>();
    return *clip->gameObject().GetComponent<PreviewGifPlayer>();
  }

  struct Calls {
    int complete = 0;
    int fail = 0;
  };
  void PlayCounting(PreviewGifPlayer& p, Calls& calls) {
    p.PlayRandomGif([&calls] { ++calls.complete; }, [&calls] { ++calls.fail; });
  }

  platform::Runtime rt;
  // Collects the links that would be opened, so that taps can be checked without starting a
  // browser.
  testsupport::RecordingUrlOpener links;
  std::filesystem::path previousRoot;
  std::filesystem::path root;
  platform::GameObject* card = nullptr;
  platform::ClipPlayer* clip = nullptr;
  platform::Label* label = nullptr;
  platform::Button* view = nullptr;
  platform::Button* play = nullptr;
};

TEST_F(Preview, NeverRepeatsARecordAndNeverStartsWithTheFirst) {
  PreviewGifPlayer& p = Make({Record("0"), Record("1"), Record("2")});
  EXPECT_EQ(PreviewGifPlayer::instance.Get(), &p);
  // The choice is random, so 20 fixed seeds are tried; each is set before the player is made, and
  // a failure names its seed.
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    platform::Random::Seed(seed);
    PreviewGifPlayer& fresh = Make({Record("0"), Record("1"), Record("2")});
    Calls calls;
    PlayCounting(fresh, calls);
    // The first pick acts as if record 0 had just been shown.
    EXPECT_NE(fresh.lastIndex(), 0) << "seed " << seed;
    int previous = fresh.lastIndex();
    for (int i = 0; i < 10; ++i) {
      PlayCounting(fresh, calls);
      EXPECT_NE(fresh.lastIndex(), previous);
      previous = fresh.lastIndex();
    }
    // One first play and ten more, each reporting success once.
    EXPECT_EQ(calls.complete, 11);
    EXPECT_EQ(calls.fail, 0);
    EXPECT_EQ(label->text, "Game " + std::to_string(previous));
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(clip->clip(), fresh.current()->gif);
  }
}

TEST_F(Preview, ARecordWithoutAClipShowsItsNameAndFails) {
  // With two records and the first one barred from the opening pick, the choice is certain to be
  // record 1, so no seed is needed.
  PreviewGifPlayer& p = Make({Record("0"), Record("1 noclip")});
  Calls calls;
  PlayCounting(p, calls);  // never record 0 first: the one without a clip
  EXPECT_EQ(label->text, "Game 1 noclip");
  EXPECT_FALSE(clip->clip());
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(calls.fail, 1);
  EXPECT_EQ(calls.complete, 0);
}

TEST_F(Preview, OneRecordPlaysAgainAndNoRecordsChangeNothing) {
  PreviewGifPlayer& one = Make({Record("0")});
  Calls calls;
  PlayCounting(one, calls);
  // With a single record the rule against repeats gives way, as there is nothing else to play.
  PlayCounting(one, calls);
  EXPECT_EQ(calls.complete, 2) << "the single record plays, each time";
  EXPECT_EQ(label->text, "Game 0");
  EXPECT_TRUE(clip->isPlaying());

  // From here on label, clip and view belong to this second card, whose list is empty but which
  // has a current record from the template.
  PreviewGifPlayer& none = Make({}, Record("7"));
  label->text = "before";
  platform::log::Capture log;
  Calls noneCalls;
  PlayCounting(none, noneCalls);
  none.Initialize();
  EXPECT_EQ(noneCalls.fail, 1);
  EXPECT_EQ(noneCalls.complete, 0);
  EXPECT_EQ(label->text, "before");
  EXPECT_FALSE(clip->clip());
  EXPECT_EQ(none.current()->gifName, "Game 7") << "the preset record stays";
  // The play and the Initialize call log the message once each.
  EXPECT_EQ(log.Count("The preview player Clip has no clips to play"), 2);
  view->onClick.Invoke();
  EXPECT_EQ(links.opened, std::vector<std::string>{"https://store.example/games/7"})
      << "a record preset in the scene is the one a tap opens";
}

TEST_F(Preview, ATapOpensTheShownRecordsStorePageOnceHoweverOftenItWasInitialized) {
  PreviewGifPlayer& p = Make({Record("0"), Record("1")});
  view->onClick.Invoke();
  // Nothing has been picked and the template sets no record, so a tap has no link to open.
  EXPECT_TRUE(links.opened.empty()) << "nothing picked, nothing preset";
  p.Initialize();
  p.Initialize();  // record 0 now: the two alternate
  EXPECT_EQ(p.lastIndex(), 0);
  view->onClick.Invoke();
  play->onClick.Invoke();
  // Two taps on different buttons give two links. If the second Initialize had attached the
  // handlers again, there would be four.
  EXPECT_EQ(links.opened, (std::vector<std::string>{"https://store.example/games/0",
                                                    "https://store.example/games/0"}));

  // Stopping ends the playback but keeps the record and its name, so the card still shows what a
  // tap would open.
  p.StopPlayer();
  EXPECT_FALSE(clip->isPlaying());
  EXPECT_EQ(p.current()->gifName, "Game 0");
  EXPECT_EQ(label->text, "Game 0");
}

TEST_F(Preview, ALinkThatIsNotHttpsIsLoggedAndNotOpened) {
  PreviewGifPlayer& p = Make({Record("0"), Record("1", "http://store.example/plain")});
  // The first pick cannot be record 0, so it is record 1, the one with the plain http link.
  p.Initialize();
  platform::log::Capture log;
  view->onClick.Invoke();
  EXPECT_TRUE(links.opened.empty());
  EXPECT_TRUE(log.Contains(
      "Not opening the link \"http://store.example/plain\": only https links are opened"));
}

}  // namespace
