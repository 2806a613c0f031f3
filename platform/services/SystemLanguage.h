#pragma once

#include <string>
#include <string_view>

namespace platform {

// The device's language, as a lower-case ISO 639-1 code ("en", "pt", "ja").
//
// It is read from the environment (LC_ALL, then LC_MESSAGES, then LANG: the first one that is set
// and not empty decides) and never through setlocale, so the process stays in the C locale and
// numbers are written the same way on every device (stored settings, log lines). An override,
// the app's --language option, comes before the environment.
class SystemLanguage {
 public:
  SystemLanguage() = delete;

  // The device's language code; "" when it is undetermined (no variable set, "C", "POSIX", or a
  // value that names no language).
  static std::string Code();
  // Replaces the environment as the source of Code(); "" goes back to the environment. Takes a
  // code or a locale name, like the environment.
  static void SetOverride(std::string_view code);
  // The language code of a locale name: "pt_BR.UTF-8@euro" -> "pt", "ja-JP" -> "ja", "DE" -> "de";
  // "" for "C", "POSIX", "" and anything whose language part is not two or three ASCII letters.
  static std::string CodeOf(std::string_view locale);
};

}  // namespace platform
