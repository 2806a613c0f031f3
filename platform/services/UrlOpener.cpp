/*
 * Checks a link and passes it to the one opener held in a process-wide pointer. Refusal does the
 * checking and returns its reason as text, which OpenUrl logs; an empty text lets the link
 * through.
 */
#include "platform/services/UrlOpener.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {

UrlOpener*& Current() {
  static UrlOpener* opener = nullptr;
  return opener;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // The prefix must be lower case. Its ':' and '/' already have bit 0x20 set, so folding leaves
    // them alone; 0x0f folds to '/' too, but Refusal turns down control characters afterwards.
    if ((text[i] | 0x20) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

void UrlOpener::Install(UrlOpener* opener) {
  Current() = opener;
}

UrlOpener* UrlOpener::Installed() {
  return Current();
}

std::string UrlOpener::Refusal(std::string_view url) {
  if (url.empty()) return "the link is empty";
  // Only secure web links: no local files, no other programs' schemes.
  constexpr std::string_view kScheme = "https://";
  if (!StartsWithNoCase(url, kScheme)) return "only https links are opened";
  const std::string_view rest = url.substr(kScheme.size());
  if (rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#') {
    return "the link names no host";
  }
  const bool control = std::any_of(url.begin(), url.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control characters
    // without the cast.
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
  });
  if (control) return "the link holds control characters";
  return "";
}

bool UrlOpener::OpenUrl(const std::string& url) {
  const std::string refusal = Refusal(url);
  if (!refusal.empty()) {
    log::Error("Not opening the link \"{0}\": {1}", url, refusal);
    return false;
  }
  UrlOpener* opener = Current();
  if (!opener) {
    log::Info("No link opener on this device: {0} is not opened", url);
    return false;
  }
  log::Info("Opening {0}", url);
  return opener->Open(url);
}

}  // namespace platform
