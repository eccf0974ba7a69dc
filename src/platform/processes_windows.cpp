// The running processes on Windows, from the system's process snapshot.

#include "platform/platform.h"

#include <windows.h>
// After windows.h:
#include <tlhelp32.h>

#include <cwchar>
#include <string>
#include <vector>

#include "platform/windows_support.h"

namespace quaystead::platform {

// Walks a single snapshot of the system's processes and returns their executable names as UTF-8,
// in snapshot order and with duplicates kept; without a snapshot the list is empty.
std::vector<std::string> RunningExecutableNames() {
  std::vector<std::string> names;
  const UniqueHandle snapshot = Owned(::CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0));
  if (!snapshot) return names;
  PROCESSENTRY32W entry{};
  // Process32FirstW fails unless dwSize already holds the size of the structure.
  entry.dwSize = sizeof entry;
  for (BOOL more = ::Process32FirstW(snapshot.get(), &entry); more;
       more = ::Process32NextW(snapshot.get(), &entry)) {
    const size_t length = ::wcsnlen(entry.szExeFile, MAX_PATH);
    names.push_back(Utf8(std::wstring_view(entry.szExeFile, length)));
  }
  return names;
}

}  // namespace quaystead::platform
