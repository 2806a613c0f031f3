#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace platform {

// Opens links with a program, the desktop's URL opener (xdg-open) by default: the program is
// started directly (posix_spawnp, found on PATH), never through a shell, with the link as its one
// argument, so no character of the link can change what runs. The program is not waited for;
// finished ones are reaped on the next Open and when the opener dies.
class ProgramUrlOpener : public UrlOpener {
 public:
  explicit ProgramUrlOpener(std::string program = "xdg-open");
  ~ProgramUrlOpener() override;
  ProgramUrlOpener(const ProgramUrlOpener&) = delete;
  ProgramUrlOpener& operator=(const ProgramUrlOpener&) = delete;

  bool Open(const std::string& url) override;

  // The argument vector a link is handed over with: the program, then the link.
  std::vector<std::string> Arguments(const std::string& url) const { return {program_, url}; }
  // Waits until every program started so far has ended (for tests and for a clean shutdown).
  void WaitForAll();

 private:
  void Reap(bool wait);

  std::string program_;
  std::vector<pid_t> children_;
};

}  // namespace platform
