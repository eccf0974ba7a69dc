// The single instance on Linux: a file lock the kernel drops when the process ends.

#include "platform/platform.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>

#include "core/error.h"
#include "core/text.h"
#include "platform/linux_support.h"

namespace quaystead::platform {

namespace {

// A folder fit to hold the lock: a real folder of this user that no other user may write to.
bool OwnFolder(const std::filesystem::path& folder) {
  struct stat status {};
  return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::getuid() &&
         (status.st_mode & S_IWOTH) == 0;
}

}  // namespace

bool TakeSingleInstanceLock(const std::string& name) {
  std::filesystem::path folder;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/' && OwnFolder(runtime)) {
    folder = runtime;
  } else {
    folder = RegistryFilePath().parent_path();
    CreateFolders(folder);
    if (!OwnFolder(folder)) {
      throw Error(TranslatableText("platform",
                                   "Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: "
                                   "Der Ordner „%1“ gehört nicht allein dem Benutzer."),
                  {PathToUtf8(folder)});
    }
  }
  const std::filesystem::path file = folder / (name + ".lock");
  const auto fail = [&file](int error) {
    throw Error(TranslatableText(
                    "platform",
                    "Die Sperrdatei „%1“ gegen einen zweiten Programmstart kann nicht angelegt werden: %2"),
                {PathToUtf8(file), SystemErrorText(error)});
  };
  // O_NOFOLLOW: a link planted under this name must not redirect the file.
  FileSystemStep("open lock", file);
  const int descriptor = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (descriptor < 0) fail(errno);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || status.st_uid != ::getuid() || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    fail(EPERM);
  }
  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK) return false;
    fail(error);
  }
  // The descriptor stays open, and the lock held, until the process ends.
  return true;
}

}  // namespace quaystead::platform
