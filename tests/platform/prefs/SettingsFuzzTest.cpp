#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/core/Log.h"
#include "platform/prefs/StoredSettings.h"
#include "tests/platform/prefs/TempFolder.h"
#include "tests/support/Dice.h"
#include "tests/support/Files.h"
#include "tests/support/TextMutator.h"

// Whatever settings.json holds, the game reads defaults or the stored values, writes, and saves a
// file that reads back; and an unreadable file is kept aside byte for byte.
namespace {

using platform::StoredSettings;

using testsupport::Dice;

using testsupport::ReadWholeFile;

bool IsUtf8(const std::string& s) {
  try {
    (void)nlohmann::json(s).dump();
    return true;
  } catch (const nlohmann::json::type_error&) {
    return false;
  }
}

const char* const kValid =
    R"({"level": 12, "gems": -3, "skin": "Santa", "stars": "{\"1\":3}", "empty": ""})";

// A valid file with a few bytes changed, dropped or cut off.
std::string Mutated(Dice& dice) {
  return testsupport::MutateText(kValid, dice);
}

class SettingsFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    StoredSettings::SetDirectory(folder.path());
  }
  void TearDown() override { platform::log::SetQuiet(false); }

  // Puts `text` in place as settings.json and plays a session over it with texts of any bytes.
  void Session(const std::string& text, Dice& dice) {
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    std::ofstream(file(), std::ios::binary) << text;
    StoredSettings::Reload();
    (void)StoredSettings::GetInt("skin", 5);
    (void)StoredSettings::GetString("level", "x");
    if (!std::filesystem::exists(file())) {
      // Moved aside: the player's copy is kept as it was.
      bool kept = false;
      for (const auto& e : std::filesystem::directory_iterator(folder.path())) {
        if (ReadWholeFile(e.path()) == text) kept = true;
      }
      EXPECT_TRUE(kept);
    }

    const std::string key = dice.Bytes(dice.Below(6));
    const std::string value = dice.Bytes(dice.Below(12));
    StoredSettings::SetString(key, value);
    StoredSettings::SetInt("level", static_cast<int>(dice.Next()));
    StoredSettings::DeleteKey("gems");
    ASSERT_TRUE(StoredSettings::Save());
    const int level = StoredSettings::GetInt("level");
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetInt("level"), level);
    if (IsUtf8(key) && IsUtf8(value)) {
      EXPECT_EQ(StoredSettings::GetString(key, "?"), value);
    }
    EXPECT_FALSE(nlohmann::json::parse(ReadWholeFile(file()), nullptr, false).is_discarded());
  }
  std::filesystem::path file() const { return folder.path() / "settings.json"; }

  prefstest::TempFolder folder;
};

// Regression: the first text of this seed is not UTF-8, and saving it threw out of Save.
TEST_F(SettingsFuzz, RandomBytesAndMutatedFilesNeverLoseDataOrFailASave) {
  Dice dice(99);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    Session(round % 2 ? Mutated(dice) : dice.Bytes(dice.Below(64)), dice);
  }
}

}  // namespace
