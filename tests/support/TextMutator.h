#pragma once

#include <string>

#include "tests/support/Dice.h"

namespace testsupport {

// A text file from outside with a few bytes changed, dropped, cut off or replaced by what hostile
// or broken files hold: numbers beyond a double or an integer, nulls, NUL bytes, deep nesting,
// lone surrogates.
inline std::string MutateText(std::string text, Dice& dice) {
  static const char* const kTokens[] = {
      "1e309",
      "-1e309",
      "18446744073709551615",
      "-9223372036854775809",
      "null",
      "true",
      "\"\"",
      "[[[[[[[[",
      "}}}",
      "\"\\uD800\"",
      "1e-400",
      "-0",
      "NaN",
      "\"\\u0000\"",
      "0.5",
  };
  const std::size_t changes = 1 + dice.Below(4);
  for (std::size_t i = 0; i < changes && !text.empty(); ++i) {
    const std::size_t at = dice.Below(text.size());
    switch (dice.Below(6)) {
      case 0:
        text[at] = static_cast<char>(dice.Next() & 0xff);
        break;
      case 1:
        text.erase(at, 1 + dice.Below(8));
        break;
      case 2:
        text.insert(at, 1, "{}[]\":,0-e\\"[dice.Below(11)]);
        break;
      case 3:
        text.insert(at, kTokens[dice.Below(sizeof kTokens / sizeof kTokens[0])]);
        break;
      case 4:
        text.insert(at, 1, '\0');
        break;
      default:
        text.resize(at);
        break;
    }
  }
  return text;
}

}  // namespace testsupport
