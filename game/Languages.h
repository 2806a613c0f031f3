#pragma once

#include <cstdint>

// The text languages. A translation list holds the text of language L at index L - 1.
enum class Languages : int32_t {
  None = 0,
  English = 1,
  French = 2,
  German = 3,
  Japanese = 4,
  Portuguese = 5,
  Russian = 6,
  Spanish = 7,
  Dutch = 8,
  Italian = 9,
  Polish = 10,
  Turkish = 11,
};
