#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>

namespace quaystead {

// Where the log's file grows to before it is rolled over (about a thousand starts with their actions).
inline constexpr std::uintmax_t kLogCap = 256 * 1024;

// The log a player can attach to a report: one line for each event, "2026-12-20 21:04:05 save: ...", in UTC.
// Each line is appended in one write, so that a crash leaves every earlier line whole; a line that would take
// the file past its cap first moves the file to FILE.1 (replacing the one before), and a new file begins. It
// holds what happened and why (versions, paths, messages), nothing personal beyond paths. What stands in the
// file's place and cannot be appended to (a link, a pipe, a folder, a hard link) is moved to FILE.1 as well,
// never written through. A log that cannot be written loses its lines, never more: no event stops the
// program.
class EventLog {
 public:
  // A log that writes nowhere.
  EventLog() = default;
  explicit EventLog(std::filesystem::path file, std::uintmax_t cap = kLogCap);

  // Where the lines go from now on (empty: nowhere).
  void Open(std::filesystem::path file, std::uintmax_t cap = kLogCap);
  const std::filesystem::path& file() const { return file_; }
  // The file the last roll-over moved the log to.
  std::filesystem::path PreviousFile() const;

  // One line: the event's name and what there is to say about it; line breaks in the text become " | ".
  void Write(std::string_view event, std::string_view text) noexcept;

 private:
  std::filesystem::path file_;
  std::uintmax_t cap_ = kLogCap;
  std::mutex mutex_;
};

// The program's log: the window, the command line and the editor write to it. Nowhere until it is opened.
EventLog& ProgramLog();

// The program's log file, quaystead.log in the platform's log folder (platform::LogFolder); empty when the
// system has no such folder.
std::filesystem::path ProgramLogFile();

}  // namespace quaystead
