#include "environment/process_monitor.h"

#include <string>

#include "platform/platform.h"

namespace quaystead::environment {

namespace {

bool EqualIgnoringCaseOfAToZ(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
  for (size_t i = 0; i < a.size(); ++i) {
    if (upper(a[i]) != upper(b[i])) return false;
  }
  return true;
}

}  // namespace

bool ExecutableNameMatches(std::string_view entry, std::string_view name) {
  entry = entry.substr(0, entry.find('\0'));
  const size_t lastSeparator = entry.find_last_of("\\/:");
  const std::string_view fileName =
      lastSeparator == std::string_view::npos ? entry : entry.substr(lastSeparator + 1);
  return EqualIgnoringCaseOfAToZ(fileName, name) || EqualIgnoringCaseOfAToZ(entry, name);
}

bool IsProcessRunning(std::string_view name) {
  bool running = false;
  for (const std::string& entry : platform::RunningExecutableNames()) {
    if (ExecutableNameMatches(entry, name)) running = true;
  }
  return running;
}

}  // namespace quaystead::environment
