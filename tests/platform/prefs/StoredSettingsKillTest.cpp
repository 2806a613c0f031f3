// A save must leave the old file or the new one whatever moment the process dies at, and two
// processes saving into one folder at once must leave one writer's whole state. A child
// process saves in a loop and is killed with SIGKILL at random moments, many times over; after
// every kill the file must parse and hold exactly one of the states the child wrote, never older
// than the state seen after the previous kill.
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/prefs/StoredSettings.h"
#include "tests/platform/prefs/TempFolder.h"
#include "tests/support/Files.h"

using platform::StoredSettings;

namespace {

constexpr int kRounds = 150;
constexpr int kPadKeys = 40;

// Every key of state n is derived from n, so that a mix of two states shows. The text's length
// changes with n, so that a truncated write shows too.
std::string TextOf(int n) {
  return std::string(static_cast<std::size_t>(n % 997 + 1), static_cast<char>('a' + n % 26)) +
         std::to_string(n);
}

void WriteState(int n) {
  StoredSettings::SetInt("counter", n);
  StoredSettings::SetString("text", TextOf(n));
  for (int k = 0; k < kPadKeys; ++k) StoredSettings::SetInt("pad" + std::to_string(k), n * k);
}

// The child: continue from the saved state, save forever, and say once that a save is done.
[[noreturn]] void SaveForever(int readyFd) {
  StoredSettings::Reload();
  int n = StoredSettings::GetInt("counter", -1);
  bool told = false;
  for (;;) {
    WriteState(++n);
    if (!StoredSettings::Save()) _exit(3);
    if (!told) {
      const char byte = 1;
      if (write(readyFd, &byte, 1) != 1) _exit(4);
      told = true;
    }
  }
}

// The counter of a consistent state in the file; fails the test otherwise.
int CheckedCounter(const std::filesystem::path& file) {
  const std::string text = testsupport::ReadWholeFile(file);
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  EXPECT_FALSE(doc.is_discarded()) << "the file must always parse: " << text.substr(0, 80);
  if (doc.is_discarded()) return -1;
  const int n = doc.value("counter", -1);
  EXPECT_EQ(doc.value("text", std::string()), TextOf(n));
  for (int k = 0; k < kPadKeys; ++k) {
    EXPECT_EQ(doc.value("pad" + std::to_string(k), -1), n * k) << "state " << n << ", key " << k;
  }
  return n;
}

TEST(StoredSettingsKill, KillAtAnyMomentLeavesOneWholeSavedState) {
  platform::log::SetQuiet(true);
  prefstest::TempFolder folder;
  const std::filesystem::path file = folder.path() / "settings.json";
  StoredSettings::SetDirectory(folder.path());
  WriteState(0);
  ASSERT_TRUE(StoredSettings::Save());

  std::mt19937 random(20270101);  // fixed seed: the same kill moments on every run
  std::uniform_int_distribution<long> delayNs(0, 2'000'000);
  int last = 0;
  for (int round = 0; round < kRounds; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      SaveForever(ready[1]);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child made no save";
    close(ready[0]);
    const timespec pause{0, delayNs(random)};
    nanosleep(&pause, nullptr);
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;

    const int n = CheckedCounter(file);
    ASSERT_GE(n, last + 1) << "a finished save was lost, round " << round;
    last = n;
  }
  StoredSettings::Reload();
  EXPECT_EQ(StoredSettings::GetInt("counter"), last);
  platform::log::SetQuiet(false);
}

// Two game processes saving into one settings folder at the same moment: after each round the
// file parses and holds one writer's whole state, never a mix or an empty file.
TEST(StoredSettingsKill, TwoWritersAtOnceLeaveOneWholeState) {
  platform::log::SetQuiet(true);
  prefstest::TempFolder folder;
  const std::filesystem::path file = folder.path() / "settings.json";
  StoredSettings::SetDirectory(folder.path());
  constexpr int kWriterRounds = 60;
  constexpr int kSavesEach = 20;
  for (int round = 0; round < kWriterRounds; ++round) {
    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
      writers[w] = fork();
      ASSERT_GE(writers[w], 0);
      if (writers[w] == 0) {
        StoredSettings::Reload();
        // Writer 0 saves even states, writer 1 odd ones: each is a whole state of its own.
        for (int i = 0; i < kSavesEach; ++i) {
          WriteState(2 * (round * kSavesEach + i) + w);
          if (!StoredSettings::Save()) _exit(3);
        }
        _exit(0);
      }
    }
    for (pid_t writer : writers) {
      int status = 0;
      ASSERT_EQ(waitpid(writer, &status, 0), writer);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
          << "a save failed, round " << round;
    }
    ASSERT_GE(CheckedCounter(file), 0) << "round " << round;
  }
  platform::log::SetQuiet(false);
}

}  // namespace
