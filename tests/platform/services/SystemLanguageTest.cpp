/*
 * Checks how a language code is taken from a locale name and which source supplies that name: the
 * override first, then LC_ALL, LC_MESSAGES and LANG. Both the environment and the override belong
 * to the whole process, so the fixture clears them before a test and restores the variables after
 * it. The tables pair inputs with expected codes, where an empty code means that no language was
 * determined.
 */
#include "platform/services/SystemLanguage.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace platform {
namespace {

// Sets the three locale variables for one test and puts the old values back after it.
class LocaleEnvironment : public ::testing::Test {
 protected:
  // The order is that of precedence, and saved_ uses the same indices.
  static constexpr const char* kNames[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

  void SetUp() override {
    for (int i = 0; i < 3; ++i) {
      const char* v = std::getenv(kNames[i]);
      // An unset variable is kept as nullopt, apart from one set to an empty string, so that
      // TearDown can unset it again.
      saved_[i] = v ? std::optional<std::string>(v) : std::nullopt;
    }
    // The variables are cleared only after they were saved; otherwise the machine's own language
    // would leak into the tests.
    Set(nullptr, nullptr, nullptr);
    SystemLanguage::SetOverride("");
  }
  void TearDown() override {
    SystemLanguage::SetOverride("");
    for (int i = 0; i < 3; ++i) Put(kNames[i], saved_[i] ? saved_[i]->c_str() : nullptr);
  }
  static void Set(const char* all, const char* messages, const char* lang) {
    Put("LC_ALL", all);
    Put("LC_MESSAGES", messages);
    Put("LANG", lang);
  }

 private:
  // A null value removes the variable; the 1 passed to setenv replaces a value that is already
  // there.
  static void Put(const char* name, const char* value) {
    if (value) {
      setenv(name, value, 1);
    } else {
      unsetenv(name);
    }
  }
  std::optional<std::string> saved_[3];
};

TEST(SystemLanguageTest, CodeOfLocaleNames) {
  // The part before the first separator counts, in lower case: "DE_de" gives "de". Two and three
  // letters pass, while the seven of "english", the digit in "e1" and the non-ASCII letter give no
  // code.
  const struct {
    const char* locale;
    const char* code;
  } cases[] = {
      {"en_US.UTF-8", "en"},
      {"pt_BR.UTF-8@euro", "pt"},
      {"ro", "ro"},
      {"ja-JP", "ja"},
      {"DE_de", "de"},
      {"fil_PH", "fil"},
      {"C", ""},
      {"C.UTF-8", ""},
      {"POSIX", ""},
      {"", ""},
      {"e1_GB", ""},
      {"english", ""},
      {"_US", ""},
      {"é_FR", ""},
      {"../x", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SystemLanguage::CodeOf(c.locale), c.code) << c.locale;
  }
}

TEST_F(LocaleEnvironment, FirstSetVariableDecides) {
  const struct {
    const char* all;
    const char* messages;
    const char* lang;
    const char* code;
  } cases[] = {
      {nullptr, nullptr, nullptr, ""},
      {nullptr, nullptr, "fr_FR.UTF-8", "fr"},
      {nullptr, "de_DE.UTF-8", "fr_FR.UTF-8", "de"},
      {"ru_RU.UTF-8", "de_DE.UTF-8", "fr_FR.UTF-8", "ru"},
      // An empty variable counts as unset; a set "C" decides and names no language.
      {"", "", "it_IT", "it"},
      {"C", nullptr, "it_IT", ""},
  };
  for (const auto& c : cases) {
    Set(c.all, c.messages, c.lang);
    EXPECT_EQ(SystemLanguage::Code(), c.code)
        << (c.all ? c.all : "-") << " " << (c.messages ? c.messages : "-") << " "
        << (c.lang ? c.lang : "-");
  }
}

TEST_F(LocaleEnvironment, OverrideComesFirstUntilCleared) {
  Set("ru_RU.UTF-8", nullptr, nullptr);
  // The override is a locale name too and is cut down in the same way, from "pt_BR" to "pt".
  SystemLanguage::SetOverride("pt_BR");
  EXPECT_EQ(SystemLanguage::Code(), "pt");
  // An override that names no language is undetermined, not the environment's.
  SystemLanguage::SetOverride("??");
  EXPECT_EQ(SystemLanguage::Code(), "");
  SystemLanguage::SetOverride("");
  EXPECT_EQ(SystemLanguage::Code(), "ru");
}

TEST_F(LocaleEnvironment, ReadingTheLanguageKeepsTheCLocale) {
  Set("de_DE.UTF-8", nullptr, nullptr);
  EXPECT_EQ(SystemLanguage::Code(), "de");
  // A null locale only queries the setting. A program starts in the "C" locale, so another answer
  // would mean that reading the language had changed it.
  EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
  char text[16];
  // A German numeric locale would print "2,5" here, which would break number formatting elsewhere
  // in the process.
  std::snprintf(text, sizeof text, "%.1f", 2.5);
  EXPECT_STREQ(text, "2.5");
}

}  // namespace
}  // namespace platform
