/*
 * Cuts the language part out of a locale name, taken from a stored override or else from
 * environment variables.
 */
#include "platform/services/SystemLanguage.h"

#include <cstdlib>
#include <optional>

namespace platform {
namespace {

std::optional<std::string>& Override() {
  static std::optional<std::string> code;
  return code;
}

bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

}  // namespace

std::string SystemLanguage::CodeOf(std::string_view locale) {
  // language[_territory][.codeset][@modifier], or a tag with '-' between its parts.
  const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
  // The length alone rules out "C" and "POSIX".
  if (language.size() < 2 || language.size() > 3) return "";
  std::string code;
  for (char c : language) {
    if (!IsAsciiLetter(c)) return "";
    code += static_cast<char>(c | 0x20);
  }
  return code;
}

void SystemLanguage::SetOverride(std::string_view code) {
  if (code.empty()) {
    Override().reset();
  } else {
    // An unusable code is stored as "", which still counts as set and hides the environment.
    Override() = CodeOf(code);
  }
}

std::string SystemLanguage::Code() {
  if (Override()) return *Override();
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // LC_ALL=C therefore gives "" even when LANG is de_DE.
    if (value && *value) return CodeOf(value);
  }
  return "";
}

}  // namespace platform
