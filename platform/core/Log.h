#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform::log {

enum class Level { Info, Error };

struct Line {
  Level level;
  std::string text;
  bool operator==(const Line&) const = default;
};

// Writes one line to the log (stderr, and every active capture).
void Write(Level level, std::string text);

// Lines use fmt's positional formatting so that texts such as "Loading {0}, with {1} index" are
// written exactly as the game states them.
template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Silences stderr output (tests and benchmarks); captures still receive every line.
void SetQuiet(bool quiet);

// Records every line written while it lives. Captures nest; each sees all lines.
class Capture {
 public:
  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& Lines() const { return lines_; }
  std::vector<std::string> Texts() const;
  bool Contains(std::string_view text) const;
  // Number of lines whose text is exactly `text`.
  int Count(std::string_view text) const;
  void Clear() { lines_.clear(); }

 private:
  friend void Write(Level, std::string);
  std::vector<Line> lines_;
};

}  // namespace platform::log
