/*
 * Checks the gate in front of the installed opener: which links pass, which reason is given for a
 * refusal and what is logged. A recording opener takes the place of a real one, so a link that
 * passes ends up in a list. The last test removes the opener to cover a device without one.
 */
#include "platform/services/UrlOpener.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "tests/support/RecordingUrlOpener.h"

using platform::UrlOpener;

namespace {

// The recorder installs itself when the fixture is built, and googletest builds a new fixture for
// each test, so a test that uninstalls it does not affect the next.
class Opening : public ::testing::Test {
 protected:
  void SetUp() override { platform::log::SetQuiet(true); }
  void TearDown() override { platform::log::SetQuiet(false); }
  testsupport::RecordingUrlOpener recorder;
};

TEST_F(Opening, HandsOnlyHttpsLinksToTheOpener) {
  struct Case {
    std::string url;
    std::string refusal;  // empty: opened
  };
  // The scheme is matched without regard to case, but it must stand at the very start, so a
  // leading space or option is refused. Spaces and shell characters pass; control characters do
  // not. The explicit length of 25 keeps the NUL byte and the "b" after it, which a plain literal
  // would lose.
  const Case cases[] = {
      {"https://store.inkshield-games.example/games/hive-guard", ""},
      {"HTTPS://Store.Example/a?b=c#d", ""},
      {"https://a.example/with space/'quote'/;/$(rm -rf x)", ""},
      {"", "the link is empty"},
      {"http://store.example/a", "only https links are opened"},
      {"file:///etc/passwd", "only https links are opened"},
      {"javascript:alert(1)", "only https links are opened"},
      {" https://store.example/a", "only https links are opened"},
      {"--help https://store.example/", "only https links are opened"},
      {"https://", "the link names no host"},
      {"https:///etc/passwd", "the link names no host"},
      {"https://store.example/a\nb", "the link holds control characters"},
      {std::string("https://store.example/a\0b", 25), "the link holds control characters"},
  };
  for (const Case& c : cases) {
    // The recorder outlives a single case, so links from the case before must go first.
    recorder.opened.clear();
    platform::log::Capture log;
    const bool opened = UrlOpener::OpenUrl(c.url);
    EXPECT_EQ(UrlOpener::Refusal(c.url), c.refusal) << c.url;
    if (c.refusal.empty()) {
      EXPECT_TRUE(opened) << c.url;
      EXPECT_EQ(recorder.opened, std::vector<std::string>{c.url});
      EXPECT_TRUE(log.Contains("Opening " + c.url));
    } else {
      EXPECT_FALSE(opened) << c.url;
      EXPECT_TRUE(recorder.opened.empty()) << c.url;
      EXPECT_TRUE(log.Contains("Not opening the link \"" + c.url + "\": " + c.refusal)) << c.url;
    }
  }
}

TEST_F(Opening, WithoutAnOpenerALinkIsLoggedAndDropped) {
  // This replaces the fixture's recorder, whose destructor then finds that it is no longer
  // installed and leaves the setting alone.
  UrlOpener::Install(nullptr);
  platform::log::Capture log;
  EXPECT_FALSE(UrlOpener::OpenUrl("https://store.example/a"));
  EXPECT_TRUE(log.Contains("No link opener on this device: https://store.example/a is not opened"));
}

}  // namespace
