#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/input/ScriptedStroke.h"
#include "tests/support/Dice.h"
#include "tests/support/Files.h"
#include "tests/support/TextMutator.h"

namespace {

namespace fs = std::filesystem;

// Recorded strokes from outside, mutated: each one loads and plays to its end, or is refused
// with a reason; never a crash, a hang or undefined behaviour.
TEST(ScriptedStrokeFuzz, MutatedStrokesLoadAndPlayOrAreRefused) {
  const fs::path strokes =
      fs::path(INKSHIELD_ASSETS_DIR) / ".." / "tests" / "game" / "Line" / "strokes";
  const fs::path scratch = fs::path(::testing::TempDir()) / "stroke-fuzz.json";
  testsupport::Dice dice(20270101);
  int loaded = 0;
  for (const auto& entry : fs::directory_iterator(strokes)) {
    const std::string original = testsupport::ReadWholeFile(entry.path());
    ASSERT_FALSE(original.empty()) << entry.path();
    for (int round = 0; round < 150; ++round) {
      const std::string text = testsupport::MutateText(original, dice);
      std::ofstream(scratch, std::ios::binary | std::ios::trunc) << text;
      std::string error;
      std::optional<platform::ScriptedStroke> stroke =
          platform::ScriptedStroke::Load(scratch, error);
      if (!stroke) {
        EXPECT_FALSE(error.empty()) << text;
        continue;
      }
      ++loaded;
      const auto toScreen = [](platform::Vector2 w) -> std::optional<platform::Vector2> {
        return w;
      };
      // Far past any frame or time the stroke can name: everything is due.
      for (int64_t frame = 0; frame < 4; ++frame) {
        stroke->Due(frame * 1000000, frame * (int64_t{1} << 60), toScreen);
      }
    }
  }
  EXPECT_GT(loaded, 0) << "some mutations leave a stroke that still loads";
  fs::remove(scratch);
}

}  // namespace
