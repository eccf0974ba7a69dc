/*
 * Tells whether a program is running by comparing the file name of each executable the platform
 * lists with the wanted name.
 */
#include "environment/process_monitor.h"

#include <string>

#include "core/text.h"
#include "platform/platform.h"

namespace quaystead::environment {

bool ExecutableNameMatches(std::string_view entry, std::string_view name) {
  // Cuts at the first NUL, so that bytes after it do not take part in the comparison; without one
  // the entry stays whole.
  entry = entry.substr(0, entry.find('\0'));
  const size_t lastSeparator = entry.find_last_of("\\/:");
  const std::string_view fileName =
      lastSeparator == std::string_view::npos ? entry : entry.substr(lastSeparator + 1);
  return EqualsIgnoringAsciiCase(fileName, name);
}

bool IsProcessRunning(std::string_view name) {
  bool running = false;
  for (const std::string& entry : platform::RunningExecutableNames()) {
    if (ExecutableNameMatches(entry, name)) running = true;
  }
  return running;
}

}  // namespace quaystead::environment
