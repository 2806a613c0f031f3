/*
 * Builds a scratch assets folder in which only settings/layers.json changes, and installs it 400
 * times, each round with a new runtime and a new mutation of the real file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/io/SceneFiles.h"
#include "tests/support/Dice.h"
#include "tests/support/Files.h"
#include "tests/support/TextMutator.h"

namespace {

namespace fs = std::filesystem;

// The layer names file, mutated: the scene files install, or refuse with one error line.
TEST(LayerNamesFuzz, MutatedLayerNamesInstallOrAreRefusedWithOneLine) {
  const fs::path root = fs::path(::testing::TempDir()) / "layers-fuzz";
  fs::remove_all(root);
  fs::create_directories(root / "settings");
  fs::create_directories(root / "scenes");
  // A valid index without scenes, so that a refusal can only come from the layer names.
  std::ofstream(root / "scenes" / "index.json") << R"({"scenes": []})";
  const std::string original =
      testsupport::ReadWholeFile(fs::path(INKSHIELD_ASSETS_DIR) / "settings" / "layers.json");
  ASSERT_FALSE(original.empty());
  // The seed is fixed, so that a failing round can be repeated.
  testsupport::Dice dice(11);
  for (int round = 0; round < 400; ++round) {
    const std::string text = testsupport::MutateText(original, dice);
    // Binary mode keeps the mutated bytes as they are, and truncation drops the tail of a longer
    // text from the round before.
    std::ofstream(root / "settings" / "layers.json", std::ios::binary | std::ios::trunc) << text;
    platform::Runtime rt;
    platform::log::Capture capture;
    if (!platform::io::InstallSceneFiles(rt, root)) {
      EXPECT_EQ(capture.Lines().size(), 1u) << text;
    }
  }
  fs::remove_all(root);
}

}  // namespace
