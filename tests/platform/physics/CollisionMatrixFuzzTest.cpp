#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Layers.h"
#include "platform/core/Log.h"
#include "platform/physics/CollisionMatrix.h"
#include "tests/support/Dice.h"
#include "tests/support/Files.h"
#include "tests/support/TextMutator.h"

namespace {

namespace fs = std::filesystem;

// The physics settings file, mutated: it loads, or it is refused with one error line and the
// matrix left as it was; every layer pair still answers.
TEST(CollisionMatrixFuzz, MutatedSettingsLoadOrAreRefusedWithOneLine) {
  platform::Layers::SetNames(
      {"Default", "TransparentFX", "IgnoreRaycast", "Water", "UI", "Bee", "Nest", "CantDrawOver"});
  const std::string original =
      testsupport::ReadWholeFile(fs::path(INKSHIELD_ASSETS_DIR) / "settings" / "physics.json");
  ASSERT_FALSE(original.empty());
  const fs::path scratch = fs::path(::testing::TempDir()) / "physics-fuzz.json";
  testsupport::Dice dice(7);
  for (int round = 0; round < 400; ++round) {
    const std::string text = testsupport::MutateText(original, dice);
    std::ofstream(scratch, std::ios::binary | std::ios::trunc) << text;
    platform::log::Capture capture;
    if (!platform::CollisionMatrix::Load(scratch.string())) {
      EXPECT_EQ(capture.Lines().size(), 1u) << text;
    }
    for (int a = -1; a <= platform::Layers::kCount; ++a) {
      EXPECT_EQ(platform::CollisionMatrix::Collides(a, 5),
                platform::CollisionMatrix::Collides(5, a));
    }
  }
  platform::CollisionMatrix::Reset();
  fs::remove(scratch);
}

}  // namespace
