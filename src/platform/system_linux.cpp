// The system itself on Linux: its description for the log, its display; the console reads UTF-8 already.

#include "platform/platform.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <exception>
#include <sstream>
#include <string>

namespace quaystead::platform {

std::string SystemDescription() {
  std::string description = "Linux";
  struct utsname names {};
  if (::uname(&names) == 0) {
    description += ' ';
    description += names.release;
  }
  // The distribution's own name for itself, where it gives one.
  std::string release;
  try {
    release = ReadFileBytes("/etc/os-release", 64 * 1024);
  } catch (const std::exception&) {
  }
  std::istringstream lines(release);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
    std::string name = line.substr(12);
    if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = name.substr(1, name.size() - 2);
    description += " (" + name + ")";
    break;
  }
  return description;
}

void UseUtf8Console() {}

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

std::string ExecutableFileVersion() {
  return {};
}

}  // namespace quaystead::platform
