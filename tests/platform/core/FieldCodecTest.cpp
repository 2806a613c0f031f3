/*
 * Reads JSON values into typed fields and checks which ones the codec accepts, what it stores and
 * that it reports the rest as load errors. ReadInto does the work for each test: it parses a
 * literal, reads it into the caller's variable and returns the errors, so an empty list means the
 * value was accepted.
 */
#include "platform/core/FieldCodec.h"
#include "tests/support/RecordingLoadContext.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using RecordingContext = testsupport::RecordingLoadContext;

// Uses a new context per call, so errors never carry over; the caller's variable does, which lets
// tests see what a refused read left behind.
template <typename T>
std::vector<std::string> ReadInto(T& out, const char* json) {
  RecordingContext ctx;
  platform::FieldCodec<T>::Read(out, nlohmann::json::parse(json), ctx);
  return ctx.errors;
}

TEST(FieldCodec, NumbersThatDoNotFitTheirFieldAreLoadErrors) {
  const struct {
    const char* json;
    bool intOk;
    bool floatOk;
  } cases[] = {
      {"7", true, true},
      {"-2147483648", true, true},
      {"2147483648", false, true},
      {"5000000000", false, true},
      {"-5000000000", false, true},
      {"18446744073709551615", false, true},
      {"2.5", false, true},
      {"3.5e38", false, false},
      {"-1e39", false, false},
      {"\"7\"", false, false},
  };
  for (const auto& c : cases) {
    // Starts at a value found in none of the cases, so an unwanted write would show.
    int i = 11;
    EXPECT_EQ(ReadInto(i, c.json).empty(), c.intOk) << c.json;
    if (!c.intOk) {
      EXPECT_EQ(i, 11) << "a refused value leaves the field alone: " << c.json;
    }
    float f = 1.5f;
    EXPECT_EQ(ReadInto(f, c.json).empty(), c.floatOk) << c.json;
    if (!c.floatOk) {
      EXPECT_EQ(f, 1.5f) << c.json;
    }
  }
  unsigned char small = 0;
  // 256 is one more than the type holds and would wrap to 0 if it were merely cast.
  EXPECT_FALSE(ReadInto(small, "256").empty());
  EXPECT_TRUE(ReadInto(small, "255").empty());
  EXPECT_EQ(small, 255);
}

TEST(FieldCodec, ColoursReadFromListsAndHexTexts) {
  platform::Color c;
  EXPECT_TRUE(ReadInto(c, "\"#ff800040\"").empty());
  EXPECT_FLOAT_EQ(c.r, 1.f);
  EXPECT_NEAR(c.g, 128 / 255.f, 1e-6);
  EXPECT_FLOAT_EQ(c.b, 0.f);
  EXPECT_NEAR(c.a, 64 / 255.f, 1e-6);
  // The colour still has alpha 64/255 from the read above, so this shows that a three-number list
  // sets alpha to 1.
  EXPECT_TRUE(ReadInto(c, "[0.1, 0.2, 0.3]").empty());
  EXPECT_FLOAT_EQ(c.a, 1.f);
  EXPECT_FALSE(ReadInto(c, "\"#12345\"").empty());
  EXPECT_FALSE(ReadInto(c, "\"#gg0000\"").empty());
  EXPECT_FALSE(ReadInto(c, "[1, 2]").empty());
}

}  // namespace
