#include "editor/event_log.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#include "core/error.h"
#include "platform/platform.h"

namespace quaystead {

namespace {

std::string MomentText(std::chrono::system_clock::time_point moment) {
  const auto day = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(std::chrono::floor<std::chrono::seconds>(moment - day));
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return text;
}

// The text on one line: each line break (CR LF, CR or LF) becomes " | ".
std::string OnOneLine(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    if (text[at] == '\r' || text[at] == '\n') {
      if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
      line += " | ";
    } else {
      line += text[at];
    }
  }
  return line;
}

}  // namespace

EventLog::EventLog(std::filesystem::path file, std::uintmax_t cap) : file_(std::move(file)), cap_(cap) {}

void EventLog::Open(std::filesystem::path file, std::uintmax_t cap) {
  const std::lock_guard lock(mutex_);
  file_ = std::move(file);
  cap_ = cap;
}

std::filesystem::path EventLog::PreviousFile() const {
  std::filesystem::path previous = file_;
  previous += ".1";
  return previous;
}

void EventLog::Write(std::string_view event, std::string_view text) noexcept {
  try {
    const std::lock_guard lock(mutex_);
    if (file_.empty()) return;
    std::string line = MomentText(std::chrono::system_clock::now());
    line += ' ';
    line += event;
    line += ": ";
    line += OnOneLine(text);
    line += '\n';
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    if (!error && size + line.size() > cap_) {
      platform::RenameEntry(file_, PreviousFile());
    } else if (error && !platform::FolderExists(file_.parent_path())) {
      platform::CreateFolders(file_.parent_path());
    }
    try {
      platform::AppendToFile(file_, line);
    } catch (const Error&) {
      // What stands in the log's place and cannot be appended to (a link, a pipe, a folder, a file with
      // another name elsewhere, a read-only file) is moved aside as the earlier log, never written through,
      // and the log begins anew; on a full disk that costs one roll-over.
      if (!std::filesystem::exists(std::filesystem::symlink_status(file_, error))) throw;
      platform::RenameEntry(file_, PreviousFile());
      platform::AppendToFile(file_, line);
    }
  } catch (...) {
    // A log that cannot be written (a full disk, a folder without rights) loses the line; the program goes
    // on.
  }
}

EventLog& ProgramLog() {
  static EventLog log;
  return log;
}

std::filesystem::path ProgramLogFile() {
  const std::filesystem::path folder = platform::LogFolder();
  if (folder.empty()) return {};
  return folder / "quaystead.log";
}

}  // namespace quaystead
