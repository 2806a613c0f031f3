#pragma once

#include <string>
#include <vector>

#include "platform/services/UrlOpener.h"

namespace testsupport {

// Records the links handed to it instead of opening them; installed while it lives.
class RecordingUrlOpener : public platform::UrlOpener {
 public:
  RecordingUrlOpener() { Install(this); }
  ~RecordingUrlOpener() override {
    if (Installed() == this) Install(nullptr);
  }
  RecordingUrlOpener(const RecordingUrlOpener&) = delete;
  RecordingUrlOpener& operator=(const RecordingUrlOpener&) = delete;

  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }

  std::vector<std::string> opened;
};

}  // namespace testsupport
