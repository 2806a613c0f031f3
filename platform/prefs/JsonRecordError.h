#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// Thrown by JsonRecord when a text is not JSON or does not fit the record. The message names the
// member ("stars.values[1].level: expected a whole number").
class JsonRecordError : public std::runtime_error {
 public:
  explicit JsonRecordError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
