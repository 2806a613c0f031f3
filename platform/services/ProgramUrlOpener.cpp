/*
 * Starts one child process per link and keeps its pid in children_ until waitpid has collected it.
 */
#include "platform/services/ProgramUrlOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace platform {

ProgramUrlOpener::ProgramUrlOpener(std::string program) : program_(std::move(program)) {}

ProgramUrlOpener::~ProgramUrlOpener() {
  Reap(false);
}

bool ProgramUrlOpener::Open(const std::string& url) {
  Reap(false);
  std::vector<std::string> args = Arguments(url);
  std::vector<char*> argv;
  // The pointers lead into the strings of args, so args must stay unchanged until the spawn
  // returns.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // The error number is the return value, not errno.
  const int failed = posix_spawnp(&child, program_.c_str(), nullptr, nullptr, argv.data(), environ);
  if (failed != 0) {
    log::Error("Cannot start {0} to open a link: {1}", program_, std::strerror(failed));
    return false;
  }
  children_.push_back(child);
  return true;
}

void ProgramUrlOpener::WaitForAll() {
  Reap(true);
}

void ProgramUrlOpener::Reap(bool wait) {
  std::erase_if(children_, [wait](pid_t child) {
    int status = 0;
    pid_t done = 0;
    do {
      // With WNOHANG a child still running gives 0, which keeps its pid listed for a later pass.
      done = waitpid(child, &status, wait ? 0 : WNOHANG);
    } while (done < 0 && errno == EINTR);
    // Ended now, or not ours to wait for any more (reaped elsewhere).
    return done == child || done < 0;
  });
}

}  // namespace platform
