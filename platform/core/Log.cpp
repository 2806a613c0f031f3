/*
 * Sends each line to stderr, unless quiet, and to every registered Capture. A capture registers
 * itself on construction and leaves on destruction, so it holds only lines written in between.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace platform::log {
namespace {
std::vector<Capture*>& Captures() {
  static std::vector<Capture*> captures;
  return captures;
}
bool g_quiet = false;
}  // namespace

void Write(Level level, std::string text) {
  if (!g_quiet) {
    std::fprintf(stderr, "[%s] %s\n", level == Level::Info ? "info" : "error", text.c_str());
  }
  for (Capture* c : Captures()) c->lines_.push_back({level, text});
}

void SetQuiet(bool quiet) {
  g_quiet = quiet;
}

Capture::Capture() {
  Captures().push_back(this);
}
Capture::~Capture() {
  // Removes by address, so captures may end in any order.
  std::erase(Captures(), this);
}

std::vector<std::string> Capture::Texts() const {
  std::vector<std::string> texts;
  for (const Line& l : lines_) texts.push_back(l.text);
  return texts;
}

bool Capture::Contains(std::string_view text) const {
  return Count(text) > 0;
}

int Capture::Count(std::string_view text) const {
  // Compares whole texts: "load" does not count a line "loaded".
  return static_cast<int>(
      std::count_if(lines_.begin(), lines_.end(), [&](const Line& l) { return l.text == text; }));
}

}  // namespace platform::log
