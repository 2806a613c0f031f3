#include "platform/core/JsonText.h"

#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace platform {
namespace {

// Line and column (from 1) of a byte offset, for messages about text nlohmann does not locate.
std::string Where(const std::string& text, std::size_t offset) {
  std::size_t line = 1;
  std::size_t column = 1;
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

bool JsonText::ReadFile(const std::filesystem::path& file, const std::string& name,
                        std::string& text, std::string& error) {
  // stat, not the throwing filesystem queries: a path segment longer than the system allows is
  // an error like any other.
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) {
    error = name + ": cannot be opened";
    return false;
  }
  if (S_ISDIR(st.st_mode)) {
    error = name + ": is a directory, not a file";
    return false;
  }
  if (!S_ISREG(st.st_mode)) {
    error = name + ": is not a regular file (a device, a FIFO or a socket)";
    return false;
  }
  if (static_cast<std::uintmax_t>(st.st_size) > kMaxFileBytes) {
    error = name + ": is larger than " + std::to_string(kMaxFileBytes >> 20) + " MB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = name + ": cannot be opened";
    return false;
  }
  std::stringstream s;
  s << in.rdbuf();
  if (in.bad()) {
    error = name + ": cannot be read";
    return false;
  }
  text = s.str();
  return true;
}

int JsonText::Depth(const std::string& text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
      continue;
    }
    if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

bool JsonText::Parse(const std::string& text, const std::string& name, nlohmann::json& out,
                     std::string& error) {
  out = nullptr;
  // The parser stops at a NUL as at the end of input: whatever follows would pass unseen.
  if (const std::size_t nul = text.find('\0'); nul != std::string::npos) {
    error = name + ": malformed JSON: a NUL byte at " + Where(text, nul);
    return false;
  }
  if (Depth(text) > kMaxDepth) {
    error = name + ": malformed JSON: nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return false;
  }
  try {
    out = nlohmann::json::parse(text);
    return true;
  } catch (const nlohmann::json::exception& e) {
    // Syntax errors name their line and column; a number too large for a double is out of range.
    out = nullptr;
    error = name + ": malformed JSON: " + e.what();
    return false;
  }
}

}  // namespace platform
