// The parts of the files and folders service that do not depend on the system.

#include "platform/platform.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

#include "core/error.h"
#include "core/text.h"
#include "platform/shared.h"

namespace quaystead::platform {

// The reason goes in twice: as %2 of the sentence and, by itself, as the error's third argument.
void ThrowReadError(const std::filesystem::path& file, const Message& reason) {
  throw Error(TranslatableText("platform", "Die Datei „%1“ kann nicht gelesen werden: %2"),
              {PathToUtf8(file), reason}, reason);
}

Message TooLargeText(std::size_t limit) {
  return Message(TranslatableText("platform", "Sie ist größer als %1 Bytes."), {std::to_string(limit)});
}

Message NotRegularText() {
  return Message(TranslatableText("platform", "Sie ist keine gewöhnliche Datei."));
}

// `size` is the end of the range asked for, not the file's length. In the Linux
// FileReader::ReadAt, 50 bytes wanted at offset 100 give 150, and still 120 + 30 = 150 after a
// partial read of 20.
Message EndsBeforeText(std::uint64_t size) {
  return Message(TranslatableText("platform", "Sie endet vor Byte %1."), {std::to_string(size)});
}

Message CommonFailureText(CommonFailure failure) {
  switch (failure) {
    case CommonFailure::kNotFound:
      return Message(TranslatableText("platform", "Datei oder Ordner nicht gefunden."));
    case CommonFailure::kNoPermission:
      return Message(TranslatableText("platform", "Keine Berechtigung."));
    case CommonFailure::kNoSpace:
      return Message(TranslatableText("platform", "Auf dem Datenträger ist kein Platz mehr frei."));
    case CommonFailure::kReadOnlyDrive:
      return Message(TranslatableText("platform", "Der Datenträger ist schreibgeschützt."));
    case CommonFailure::kIsAFolder:
      return Message(TranslatableText("platform", "Dort steht ein Ordner."));
    case CommonFailure::kNotAFolder:
      return Message(TranslatableText("platform", "Ein Teil des Pfads ist kein Ordner."));
    case CommonFailure::kExists:
      return Message(TranslatableText("platform", "Dort steht schon eine Datei oder ein Ordner."));
    case CommonFailure::kLinkLoop:
      return Message(
          TranslatableText("platform", "Der Pfad führt durch zu viele Verknüpfungen (eine Schleife?)."));
    case CommonFailure::kNameTooLong:
      return Message(TranslatableText("platform", "Der Name oder der Pfad ist zu lang."));
  }
  // Reached only by a value that none of the cases name.
  return Message();
}

// Relies on the std::errc enumerators having the values of the errno constants, so it takes errno
// values and not GetLastError codes. An empty result leaves the wording to the caller.
std::optional<CommonFailure> CommonFailureOfErrno(int error) {
  switch (static_cast<std::errc>(error)) {
    case std::errc::no_such_file_or_directory:
      return CommonFailure::kNotFound;
    case std::errc::permission_denied:
    case std::errc::operation_not_permitted:
      return CommonFailure::kNoPermission;
    case std::errc::no_space_on_device:
      return CommonFailure::kNoSpace;
    case std::errc::read_only_file_system:
      return CommonFailure::kReadOnlyDrive;
    case std::errc::is_a_directory:
      return CommonFailure::kIsAFolder;
    case std::errc::not_a_directory:
      return CommonFailure::kNotAFolder;
    case std::errc::file_exists:
      return CommonFailure::kExists;
    case std::errc::too_many_symbolic_link_levels:
      return CommonFailure::kLinkLoop;
    case std::errc::filename_too_long:
      return CommonFailure::kNameTooLong;
    default:
      return std::nullopt;
  }
}

void ThrowWriteError(const std::filesystem::path& file, const Message& reason) {
  throw Error(TranslatableText("platform", "Die Datei „%1“ konnte nicht geschrieben werden: %2"),
              {PathToUtf8(file), reason}, reason);
}

// The reason is fixed here and appears only within the sentence, not as a separate third argument
// as in ThrowWriteError.
void ThrowNoRegularFileToWrite(const std::filesystem::path& file) {
  throw Error(TranslatableText("platform", "Die Datei „%1“ konnte nicht geschrieben werden: %2"),
              {PathToUtf8(file), NotRegularText()});
}

void ThrowFolderNotMade(const std::filesystem::path& folder, const Message& reason) {
  throw Error(TranslatableText("platform", "Der Ordner „%1“ konnte nicht angelegt werden: %2"),
              {PathToUtf8(folder), reason}, reason);
}

// Stands for a finding, not a failed system call, so there is no reason to pass along.
void ThrowLinkInPlace(const std::filesystem::path& folder) {
  throw Error(TranslatableText("platform",
                               "An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr "
                               "nicht; bitte entfernen Sie sie."),
              {PathToUtf8(folder)});
}

void ThrowNoFolderInPlace(const std::filesystem::path& folder) {
  throw Error(TranslatableText("platform",
                               "An der Stelle des Ordners „%1“ steht kein Ordner. Quaystead ersetzt dort "
                               "nichts; bitte entfernen Sie es."),
              {PathToUtf8(folder)});
}

void ThrowFileInPlace(const std::filesystem::path& folder) {
  throw Error(
      TranslatableText("platform",
                       "Der Ordner „%1“ konnte nicht angelegt werden: An seiner Stelle steht eine Datei."),
      {PathToUtf8(folder)});
}

void ThrowNotRenamed(const std::filesystem::path& from, const std::filesystem::path& to,
                     const Message& reason) {
  throw Error(TranslatableText("platform", "„%1“ konnte nicht in „%2“ umbenannt werden: %3"),
              {PathToUtf8(from), PathToUtf8(to), reason}, reason);
}

// Exchanges two folders by three renames where the system has no single step for it. With "new"
// and "data": data becomes new-old, new becomes data, new-old becomes new. If the first rename
// fails, nothing has changed.
void SwapByMovingAside(const std::filesystem::path& replacement, const std::filesystem::path& target) {
  std::filesystem::path aside = replacement;
  // += lengthens the last name, so the old folder waits beside `replacement`; /= would name an
  // entry inside it.
  aside += "-old";
  RenameEntry(target, aside);
  try {
    RenameEntry(replacement, target);
  } catch (const Error&) {
    // PutBack is noexcept, so the error of the failed rename is the one that reaches the caller.
    PutBack(aside, target);
    throw;
  }
  // If this one fails, the new content is already in place and the old stays under its "-old"
  // name, though an error is thrown.
  RenameEntry(aside, replacement);
}

// Numbers the file system changes for tests, which can log them or end the process at a chosen
// one. The Linux functions call it just before each change, so a kill at step 3 leaves steps 1 and
// 2 done and the third not begun.
void FileSystemStep(std::string_view what, const std::filesystem::path& path) noexcept {
  // Both variables are read once, at the first call; later changes to the environment have no
  // effect. Text without a leading number gives 0, which turns the kill off.
  static const long killAt = [] {
    const char* text = std::getenv("QUAYSTEAD_TEST_KILL_AT_STEP");
    return text != nullptr ? std::strtol(text, nullptr, 10) : 0L;
  }();
  static const bool log = [] {
    const char* text = std::getenv("QUAYSTEAD_TEST_LOG_STEPS");
    return text != nullptr && std::string_view(text) == "1";
  }();
  if (killAt <= 0 && !log) return;
  // Atomic, so that steps taken by several threads get different numbers.
  static std::atomic<long> steps{0};
  const long step = ++steps;
  if (log) {
    // The precision is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "step %ld: %.*s %s\n", step, static_cast<int>(what.size()), what.data(),
                 PathToUtf8(path).c_str());
    // Flushed before the kill below, which gives the process no chance to do it.
    std::fflush(stderr);
  }
  if (step == killAt) KillThisProcess();
}

// Rounds the start up and the end down, so that no page shared with neighbouring data is included.
// With pages of 4096, start 5000 and size 10000 give 8192 to 12288, one page; size 100 gives 8192
// to 4096. Callers must therefore check that end is greater than first, and `page` must not be 0.
PageSpan WholePagesWithin(const void* data, std::size_t size, std::uintptr_t page) {
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  return {(start + page - 1) / page * page, (start + size) / page * page};
}

}  // namespace quaystead::platform
