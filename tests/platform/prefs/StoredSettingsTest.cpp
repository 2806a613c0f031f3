/*
 * Exercises the settings store through its static calls: typed reads with defaults, saving and
 * reloading, switching folders, and recovery from files or folders that cannot be used. The store
 * is shared by the whole process, so the fixture points it at its own temporary folder before each
 * test. Reload stands in for a restart, since it drops unsaved values and goes back to the file.
 * The last test changes environment variables instead and checks the default folder derived from
 * them.
 */
#include "platform/prefs/StoredSettings.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/prefs/AtomicFile.h"
#include "tests/platform/prefs/TempFolder.h"
#include "tests/support/Files.h"

using platform::StoredSettings;
using ::testing::HasSubstr;

namespace {

using testsupport::ReadWholeFile;

void WriteFile(const std::filesystem::path& file, const std::string& text) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // text is on file before the store reads it. Binary mode keeps the bytes unchanged.
  std::ofstream(file, std::ios::binary) << text;
}

// Collects the copies set aside from unreadable files. Directory iteration has no fixed order, so
// callers must not assume that the first one is the oldest.
std::vector<std::filesystem::path> AsideFiles(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(folder)) {
    if (e.path().filename().string().starts_with("settings.json.corrupt-")) out.push_back(e.path());
  }
  return out;
}

class StoredSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::log::SetQuiet(true);
    StoredSettings::SetDirectory(folder.path());
  }
  // The quiet flag outlives the test, so it is put back for whatever runs next in the process.
  void TearDown() override { platform::log::SetQuiet(false); }

  prefstest::TempFolder folder;
  std::filesystem::path file() const { return folder.path() / "settings.json"; }
};

TEST_F(StoredSettingsTest, ReadsGiveTheDefaultForAbsentKeysAndForTheOtherKind) {
  EXPECT_EQ(StoredSettings::GetInt("level", 1), 1);
  EXPECT_EQ(StoredSettings::GetString("stars", "none"), "none");
  EXPECT_FALSE(StoredSettings::HasKey("level"));

  StoredSettings::SetInt("gems", 7);
  StoredSettings::SetString("stars", "{}");
  EXPECT_EQ(StoredSettings::GetString("gems", "dflt"), "dflt") << "an integer is not a text";
  EXPECT_EQ(StoredSettings::GetInt("stars", -3), -3) << "a text is not an integer";

  // A key holds one value of one kind: after this write the integer 7 is gone and GetInt falls
  // back to its default.
  StoredSettings::SetString("gems", "many");
  EXPECT_EQ(StoredSettings::GetInt("gems", 0), 0) << "writing a text replaces the integer";
  EXPECT_EQ(StoredSettings::GetString("gems"), "many");
  EXPECT_TRUE(StoredSettings::HasKey("Gems") == false) << "keys are case-sensitive";
}

TEST_F(StoredSettingsTest, SavedValuesSurviveARestartAndUnsavedOnesDoNot) {
  StoredSettings::SetInt("level", 12);
  // The two ends of the int range show that no value is narrowed or loses its sign on the way
  // through the file.
  StoredSettings::SetInt("min", INT_MIN);
  StoredSettings::SetInt("max", INT_MAX);
  StoredSettings::SetString("skinCardBuy: 3", "Капибара ✓ \"quoted\"\n");
  StoredSettings::SetString("empty", "");
  StoredSettings::SetInt("gone", 5);
  StoredSettings::DeleteKey("gone");
  ASSERT_TRUE(StoredSettings::Save());
  StoredSettings::SetInt("level", 13);  // never saved

  StoredSettings::Reload();
  EXPECT_EQ(StoredSettings::GetInt("level"), 12);
  EXPECT_EQ(StoredSettings::GetInt("min"), INT_MIN);
  EXPECT_EQ(StoredSettings::GetInt("max"), INT_MAX);
  EXPECT_EQ(StoredSettings::GetString("skinCardBuy: 3"), "Капибара ✓ \"quoted\"\n");
  EXPECT_TRUE(StoredSettings::HasKey("empty"));
  EXPECT_FALSE(StoredSettings::HasKey("gone"));
  for (const auto& entry : std::filesystem::directory_iterator(file().parent_path())) {
    // rfind with position 0 can match only at the start of the path, so npos means that the entry
    // does not begin with the temporary prefix.
    EXPECT_EQ(
        entry.path().string().rfind(platform::AtomicFile::TemporaryPrefix(file()).string(), 0),
        std::string::npos)
        << "left behind: " << entry.path();
  }

  StoredSettings::DeleteAll();
  // The deletion has to be saved too; otherwise Reload would bring back the level 12 still in the
  // file.
  ASSERT_TRUE(StoredSettings::Save());
  StoredSettings::Reload();
  EXPECT_FALSE(StoredSettings::HasKey("level"));
}

TEST_F(StoredSettingsTest, EachFolderHoldsItsOwnSettings) {
  StoredSettings::SetInt("level", 4);
  ASSERT_TRUE(StoredSettings::Save());
  const std::filesystem::path other = folder.path() / "other" / "nested";
  StoredSettings::SetDirectory(other);
  EXPECT_FALSE(StoredSettings::HasKey("level"));
  StoredSettings::SetInt("level", 9);
  ASSERT_TRUE(StoredSettings::Save()) << "missing folders are made";
  EXPECT_TRUE(std::filesystem::exists(other / "settings.json"));
  // Coming back must read this folder's file again and give 4, not the 9 stored for the other
  // folder.
  StoredSettings::SetDirectory(folder.path());
  EXPECT_EQ(StoredSettings::GetInt("level"), 4);
}

TEST_F(StoredSettingsTest, UnreadableFileIsKeptAsideAndTheGameStartsFromDefaults) {
  // One unacceptable value condemns the whole file. The numbers are chosen to turn into plausible
  // ones if cut down: 4294967296 is 0 in 32 bits, and 18446744073709551615 is -1 as a signed
  // 64-bit number. The NUL case needs its explicit length, since a plain C string would end after
  // the complete object and look valid.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"not JSON", "{\"level\": 3,"},
      {"empty file", ""},
      {"not an object", "[1, 2]"},
      {"fraction", "{\"level\": 1.5}"},
      {"truth value", "{\"sound\": true}"},
      {"beyond 32 bits", "{\"gems\": 4294967296}"},
      {"beyond 64 bits signed", "{\"capybaraType\": 18446744073709551615}"},
      {"beyond a double", "{\"gems\": 1e309}"},
      {"garbage after a NUL", std::string("{\"gems\": 3}\0{\"gems\"", 18)},
      {"nested object", "{\"stars\": {\"keys\": []}}"},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    // Clears the copy set aside by the previous case, so that exactly one is expected below.
    std::filesystem::remove_all(folder.path());
    std::filesystem::create_directories(folder.path());
    WriteFile(file(), text);
    StoredSettings::SetDirectory(folder.path());

    platform::log::Capture capture;
    // The file is loaded by this first read, not by SetDirectory, which is why the capture can
    // start after the folder is set and still see the error.
    EXPECT_EQ(StoredSettings::GetInt("level", 1), 1);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, platform::log::Level::Error);
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr("cannot be read"));

    const auto aside = AsideFiles(folder.path());
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ReadWholeFile(aside[0]), text) << "the player's data is kept byte for byte";
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr(aside[0].filename().string()));

    StoredSettings::SetInt("level", 2);
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_EQ(ReadWholeFile(aside[0]), text) << "a later save leaves the kept copy alone";
    StoredSettings::Reload();
    EXPECT_EQ(StoredSettings::GetInt("level"), 2);
  }
}

TEST_F(StoredSettingsTest, SecondUnreadableFileGetsItsOwnAsideName) {
  // The first broken file has been moved away by the time the second is written. Differing
  // contents prove below that the second move did not overwrite the first copy.
  for (int i = 0; i < 2; ++i) {
    WriteFile(file(), "broken " + std::to_string(i));
    StoredSettings::Reload();
    EXPECT_FALSE(StoredSettings::HasKey("x"));
  }
  const auto aside = AsideFiles(folder.path());
  ASSERT_EQ(aside.size(), 2u);
  EXPECT_NE(ReadWholeFile(aside[0]), ReadWholeFile(aside[1]));
}

TEST_F(StoredSettingsTest, AFolderThatCannotHoldTheFileIsSaidOnceAndTheGameGoesOn) {
  const std::filesystem::path blocker = folder.path() / "blocker";
  WriteFile(blocker, "a file where the folder should be");
  // A regular file cannot serve as a folder, neither as the settings folder itself nor as its
  // parent, so saving is impossible in both cases.
  for (const std::filesystem::path& dir : {blocker, blocker / "inkshield"}) {
    SCOPED_TRACE(dir.string());
    StoredSettings::SetDirectory(dir);
    platform::log::Capture capture;
    // The first use of the folder finds the problem and logs it; the two failing saves below must
    // add no further line.
    StoredSettings::SetInt("gems", 30);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_THAT(capture.Lines()[0].text, HasSubstr("progress is not kept"));
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_FALSE(StoredSettings::Save());
    EXPECT_EQ(capture.Lines().size(), 1u) << "said once, not at every save";
    EXPECT_EQ(StoredSettings::GetInt("gems"), 30);
  }
  EXPECT_EQ(ReadWholeFile(blocker), "a file where the folder should be");
}

TEST_F(StoredSettingsTest, LeftoverTemporaryFileFromAKilledSaveIsHarmless) {
  StoredSettings::SetInt("level", 5);
  ASSERT_TRUE(StoredSettings::Save());
  // Imitates a save that died halfway: a file with the temporary prefix, an arbitrary ending and
  // cut-off text. Its level 99 would show up if it were ever read.
  WriteFile(platform::AtomicFile::TemporaryPrefix(file()).string() + "Ab12Cd",
            "{\"level\": 99, half a wri");
  StoredSettings::Reload();
  EXPECT_EQ(StoredSettings::GetInt("level"), 5);
  StoredSettings::SetInt("level", 6);
  ASSERT_TRUE(StoredSettings::Save());
  EXPECT_EQ(nlohmann::json::parse(ReadWholeFile(file())).at("level"), 6);
}

// Restores an environment variable at the end of the scope.
class EnvVar {
 public:
  EnvVar(const char* name, const char* value) : name_(name) {
    // The old value is copied, because the pointer from getenv may become invalid once the
    // variable is changed. The name is kept as a bare pointer, so it must outlive this object, as
    // a string literal does.
    if (const char* old = std::getenv(name)) old_ = old;
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  ~EnvVar() {
    if (old_) {
      setenv(name_, old_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  // A copy would restore the variable a second time, possibly while the original is still in
  // scope.
  EnvVar(const EnvVar&) = delete;
  EnvVar& operator=(const EnvVar&) = delete;

 private:
  const char* name_;
  // Empty when the variable was not set at all, which differs from being set to an empty text; the
  // destructor unsets it in the first case only.
  std::optional<std::string> old_;
};

TEST(StoredSettingsDefaultDirectory, FollowsTheDataHomeRules) {
  struct Case {
    const char* xdg;
    const char* home;
    const char* expected;
  };
  // XDG_DATA_HOME counts only as an absolute path: unset, empty and relative values all fall back
  // to .local/share under HOME. With neither variable set, the result is a relative folder.
  const Case cases[] = {
      {"/data/xdg", "/home/p", "/data/xdg/inkshield"},
      {nullptr, "/home/p", "/home/p/.local/share/inkshield"},
      {"", "/home/p", "/home/p/.local/share/inkshield"},
      {"relative/xdg", "/home/p", "/home/p/.local/share/inkshield"},
      {nullptr, nullptr, "inkshield"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    // Both guards end with each pass of the loop, so every case starts from the real environment;
    // a null value unsets the variable.
    EnvVar xdg("XDG_DATA_HOME", c.xdg);
    EnvVar home("HOME", c.home);
    EXPECT_EQ(StoredSettings::DefaultDirectory(), std::filesystem::path(c.expected));
  }
}

}  // namespace
