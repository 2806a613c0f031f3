#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

// Replaces a file so that a crash or a kill at any moment leaves either the old content or the
// new one, never a mix, a truncated file or nothing.
class AtomicFile {
 public:
  // Writes `content` to a temporary file beside `file`, flushes it to the device, renames it over
  // `file` and flushes the folder so that the rename itself survives a power cut. Returns false
  // with `error` set when any step fails; the old file is then untouched.
  static bool Write(const std::filesystem::path& file, std::string_view content,
                    std::string& error);

  // What the names of Write's temporary files for `file` begin with (a unique suffix follows). A
  // kill during a write may leave one behind; it is never read.
  static std::filesystem::path TemporaryPrefix(const std::filesystem::path& file);
};

}  // namespace platform
