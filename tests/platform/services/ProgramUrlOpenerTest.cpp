/*
 * Runs real child processes to check how a link reaches the program that is to open it. The
 * fixture writes a small shell script into a scratch folder of this process, and the script
 * records its arguments in a file there. One test sends a link full of shell syntax through it and
 * compares the record byte for byte; the other names a program that does not exist and reads the
 * captured log.
 */
#include "platform/services/ProgramUrlOpener.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/Log.h"
#include "tests/support/Files.h"

using platform::ProgramUrlOpener;

namespace {

// A program that writes how many arguments it got and each of them, a line each, to a file.
class Opener : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::ScratchDir("program_url_opener");
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    program = dir / "record-link";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before it is made executable and run.
    std::ofstream(program) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '"
                           << (dir / "args").string() << "'\n";
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    platform::log::SetQuiet(true);
  }
  void TearDown() override { platform::log::SetQuiet(false); }

  std::filesystem::path dir;
  std::filesystem::path program;
};

TEST_F(Opener, HandsTheLinkOverAsOneArgumentWithoutAShell) {
  const std::string trap = (dir / "ran").string();
  // A shell would create the trap file through the semicolon, the $(), the backticks or the
  // redirection.
  const std::string link = "https://store.example/a b?q='x' \"y\";touch " + trap + ";$(touch " +
                           trap + ")`touch " + trap + "`&& |>" + trap + " *";
  ProgramUrlOpener opener(program.string());
  EXPECT_EQ(opener.Arguments(link), (std::vector<std::string>{program.string(), link}));
  ASSERT_TRUE(opener.Open(link));
  // The script writes its record in another process, so the file is read only after this wait.
  opener.WaitForAll();
  EXPECT_EQ(testsupport::ReadWholeFile(dir / "args"), "1\n" + link + "\n");
  EXPECT_FALSE(std::filesystem::exists(trap)) << "no part of the link ran as a command";
}

TEST_F(Opener, AProgramThatCannotStartIsAnError) {
  ProgramUrlOpener opener((dir / "no-such-program").string());
  platform::log::Capture log;
  EXPECT_FALSE(opener.Open("https://store.example/a"));
  ASSERT_EQ(log.Lines().size(), 1u);
  // rfind with start position 0 can match only at the beginning, so this checks the prefix and
  // leaves the rest of the message open.
  EXPECT_EQ(log.Lines()[0].text.rfind("Cannot start " + (dir / "no-such-program").string(), 0), 0u)
      << log.Lines()[0].text;
}

}  // namespace
