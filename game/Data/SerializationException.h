#pragma once

#include <stdexcept>
#include <string>

namespace Data {

// The one error the game raises itself: a stored map whose key and value lists cannot be paired.
class SerializationException : public std::runtime_error {
 public:
  explicit SerializationException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace Data
