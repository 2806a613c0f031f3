#pragma once

#include <string>
#include <string_view>

namespace platform {

// What opens a link on this device. OpenUrl is the one way in: it checks the link and hands
// only https links to the installed opener; the desktop's opener is a ProgramUrlOpener, and
// tests (and headless runs) install one that records the link instead of launching a browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  // Hands a checked link over; false (logged) when it could not be.
  virtual bool Open(const std::string& url) = 0;

  // Opens an https link with the installed opener. An empty link, one of another scheme, one
  // without a host or one holding control characters is logged and not opened; without an
  // opener the link is logged and dropped. True when the link was handed over.
  static bool OpenUrl(const std::string& url);
  // The opener OpenUrl uses; not owned, null for none. Uninstall (null) before it dies.
  static void Install(UrlOpener* opener);
  static UrlOpener* Installed();

  // Empty when `url` may be opened, otherwise why not.
  static std::string Refusal(std::string_view url);
};

}  // namespace platform
