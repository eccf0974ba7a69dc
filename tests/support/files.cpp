/*
 * Gives tests whole-file reads and writes, and temporary changes to the system that are taken back
 * when the object making them is destroyed. TemporaryFolder, ScopedEnvironment and UndeletableFile
 * each act in a constructor or setter and undo it in the destructor, so a test that leaves early
 * on an exception or a failed assertion still cleans up. Environment changes and their restoring
 * share one helper, in which an absent value means unset.
 */
#include "support/files.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace quaystead::test {
namespace {

void SetVariable(const std::string& name, const std::optional<std::string>& value) {
#ifdef _WIN32
  // An empty value removes the variable on Windows, as unsetting does.
  ::_putenv_s(name.c_str(), value ? value->c_str() : "");
#else
  // An empty string still sets the variable here; only an absent value removes it.
  if (value) {
    ::setenv(name.c_str(), value->c_str(), 1);
  } else {
    ::unsetenv(name.c_str());
  }
#endif
}

}  // namespace

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) throw std::runtime_error("cannot read " + file.string());
  return std::string(std::istreambuf_iterator<char>(input), {});
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // A bare file name has an empty parent path, so there is no folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream output(file, std::ios::binary | std::ios::trunc);
  output << bytes;
  if (!output) throw std::runtime_error("cannot write " + file.string());
}

TemporaryFolder::TemporaryFolder(const std::filesystem::path& prefix) {
  // Shared by all folders of the process, so two made at once differ even if their random numbers
  // agree.
  static std::atomic<unsigned> serial{0};
  std::random_device random;
  for (;;) {
    std::filesystem::path name = prefix;
    // Appended piece by piece: GCC 12 at -O3 sees a false overlap in "-" + std::string (-Wrestrict).
    name += "-";
    name += std::to_string(random());
    name += "-";
    name += std::to_string(serial++);
    path_ = std::filesystem::temp_directory_path() / name;
    // The result is false when the folder already exists; the loop then tries another name instead
    // of sharing it.
    if (std::filesystem::create_directories(path_)) return;
  }
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The overload with an error code does not throw for a file that cannot be removed, as a
  // destructor must not.
  std::filesystem::remove_all(path_, ignored);
}

void ScopedEnvironment::Remember(const char* name) {
  const char* before = std::getenv(name);
  // Copies the text, because the pointer from getenv may not survive the change that follows.
  saved_.emplace_back(name, before ? std::optional<std::string>(before) : std::nullopt);
}

void ScopedEnvironment::Set(const char* name, const std::string& value) {
  Remember(name);
  SetVariable(name, value);
}

void ScopedEnvironment::Unset(const char* name) {
  Remember(name);
  SetVariable(name, std::nullopt);
}

ScopedEnvironment::~ScopedEnvironment() {
  // Newest first: a variable going from a to b to c has saved a, then b, and must end at a.
  for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) SetVariable(it->first, it->second);
}

#ifndef _WIN32
namespace {

bool SetImmutable(const std::filesystem::path& file, bool immutable) {
  const int descriptor = ::open(file.c_str(), O_RDONLY);
  if (descriptor < 0) return false;
  int flags = 0;
  bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    // Changes one bit and keeps the file's other flags, which the second call would otherwise
    // overwrite.
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(descriptor);
  return done;
}

}  // namespace
#endif

UndeletableFile::UndeletableFile(const std::filesystem::path& file) : file_(file) {
#ifdef _WIN32
  // Sharing for reading but not for deletion is what makes a delete fail while the handle is open.
  const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
  held_ = handle != INVALID_HANDLE_VALUE;
  if (held_) handle_ = handle;
#else
  held_ = SetImmutable(file_, true);
#endif
}

UndeletableFile::~UndeletableFile() {
  if (!held_) return;
#ifdef _WIN32
  ::CloseHandle(static_cast<HANDLE>(handle_));
#else
  SetImmutable(file_, false);
#endif
}

}  // namespace quaystead::test
