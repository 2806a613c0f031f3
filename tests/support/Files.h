#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace testsupport {

// The whole file as bytes; empty when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A scratch folder of this process's own under the test's scratch area: ctest runs the cases of
// one program side by side, each in a process of its own, so a folder shared by name would be
// removed under a neighbour's feet.
inline std::filesystem::path ScratchDir(const std::string& name) {
  const char* tmp = std::getenv("TEST_TMPDIR");
  return std::filesystem::path(tmp ? tmp : "/tmp") / (name + "-" + std::to_string(getpid()));
}

}  // namespace testsupport
