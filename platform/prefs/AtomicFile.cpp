#include "platform/prefs/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {
namespace {

std::string Reason(const char* step, const std::filesystem::path& path) {
  return std::string(step) + " " + path.string() + ": " + std::strerror(errno);
}

// Retries interrupted and short writes until everything is written.
bool WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

}  // namespace

std::filesystem::path AtomicFile::TemporaryPrefix(const std::filesystem::path& file) {
  std::filesystem::path tmp = file;
  tmp += ".tmp-";
  return tmp;
}

bool AtomicFile::Write(const std::filesystem::path& file, std::string_view content,
                       std::string& error) {
  // A name of its own for every write: two processes saving at once each rename a whole file of
  // their own over the target, so it always holds one writer's complete content.
  std::string name = TemporaryPrefix(file).string() + "XXXXXX";
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  const std::filesystem::path tmp = name;
  if (fd < 0) {
    error = Reason("cannot create", tmp);
    return false;
  }
  if (::fchmod(fd, 0644) != 0) {
    error = Reason("cannot set the permissions of", tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (!WriteAll(fd, content) || ::fsync(fd) != 0) {
    error = Reason("cannot write", tmp);
    ::close(fd);
    ::unlink(tmp.c_str());
    return false;
  }
  if (::close(fd) != 0) {
    error = Reason("cannot close", tmp);
    ::unlink(tmp.c_str());
    return false;
  }
  if (std::rename(tmp.c_str(), file.c_str()) != 0) {
    error = Reason("cannot rename over", file);
    ::unlink(tmp.c_str());
    return false;
  }
  // The new name lives in the folder's own data: flush it too, or a power cut could bring the old
  // file back (or, for a first save, no file at all).
  std::filesystem::path folder = file.parent_path();
  if (folder.empty()) folder = ".";
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) {
    error = Reason("cannot open", folder);
    return false;
  }
  const bool synced = ::fsync(dirFd) == 0;
  if (!synced) error = Reason("cannot flush", folder);
  ::close(dirFd);
  return synced;
}

}  // namespace platform
