#pragma once

// Files, folders and the environment for tests: standard library only, so that the Windows tests under Wine
// use them too.

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quaystead::test {

inline const std::filesystem::path kSourceDir = QUAYSTEAD_SOURCE_DIR;

// The whole file as bytes; throws std::runtime_error when it cannot be read.
std::string ReadBytes(const std::filesystem::path& file);

// Writes the bytes, creating the folders above the file; throws std::runtime_error when that fails.
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

// A fresh empty folder in the system's temporary folder, its name the prefix and a unique suffix; removed
// with everything in it at the end.
class TemporaryFolder {
 public:
  explicit TemporaryFolder(const std::filesystem::path& prefix = "quaystead-test");
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Keeps one file from being deleted while it lives, as a player's machine can: on Windows it is held open
// without leave to delete it (an editor, a virus scanner), on Linux it is made immutable. `held()` is false
// where the system or the user cannot.
class UndeletableFile {
 public:
  explicit UndeletableFile(const std::filesystem::path& file);
  ~UndeletableFile();
  UndeletableFile(const UndeletableFile&) = delete;
  UndeletableFile& operator=(const UndeletableFile&) = delete;
  bool held() const { return held_; }

 private:
  std::filesystem::path file_;
  void* handle_ = nullptr;  // Windows: the open file
  bool held_ = false;
};

// Sets environment variables for one test and restores them afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment() = default;
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
  ~ScopedEnvironment();
  void Set(const char* name, const std::string& value);
  void Unset(const char* name);

 private:
  void Remember(const char* name);
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

}  // namespace quaystead::test
