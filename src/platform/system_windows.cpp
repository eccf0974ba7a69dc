// The system itself on Windows: its version for the log, its display, the console's code page, the
// executable's version record.

#include "platform/platform.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/error.h"
#include "platform/windows_support.h"

namespace quaystead::platform {

// The result has the form "Windows MAJOR.MINOR.BUILD", for example "Windows 10.0.19045".
std::string SystemDescription() {
  // The version the system itself reports: GetVersionEx answers as the manifest lets it.
  using RtlGetVersionFunction = LONG(WINAPI*)(OSVERSIONINFOW*);
  OSVERSIONINFOW version{};
  // The size field tells the call which layout of the structure it is given, so it has to be set
  // before the call.
  version.dwOSVersionInfoSize = sizeof version;
  // Both lookups happen at run time in the ntdll.dll already loaded into the process. When either
  // gives null, the zeroed structure stays as it is and the text reads "Windows 0.0.0"; nothing is
  // thrown.
  if (HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll")) {
    if (auto* function = reinterpret_cast<RtlGetVersionFunction>(
            reinterpret_cast<void*>(::GetProcAddress(ntdll, "RtlGetVersion")))) {
      function(&version);
    }
  }
  return "Windows " + std::to_string(version.dwMajorVersion) + "." + std::to_string(version.dwMinorVersion) +
         "." + std::to_string(version.dwBuildNumber);
}

bool HasDisplay() {
  return true;
}

void UseUtf8Console() {
  ::SetConsoleOutputCP(CP_UTF8);
}

namespace {

std::wstring RunningExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length == 0) return {};
    // A path that does not fit is cut off and the call returns the full buffer size, so only a
    // smaller length proves the path complete. The buffer then grows from 260 to 520 to 1040
    // characters until it fits.
    if (length < path.size()) {
      path.resize(length);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

}  // namespace

std::string ExecutableFileVersion() {
  const auto fail = [](DWORD error) {
    throw Error(
        TranslatableText("platform", "Die Versionsangaben des Programms können nicht gelesen werden: %1"),
        {SystemErrorText(error)});
  };
  const std::wstring executable = RunningExecutablePath();
  if (executable.empty()) fail(::GetLastError());
  DWORD ignored = 0;
  const DWORD size = ::GetFileVersionInfoSizeW(executable.c_str(), &ignored);
  if (size == 0) fail(::GetLastError());
  std::vector<BYTE> record(size);
  if (!::GetFileVersionInfoW(executable.c_str(), 0, size, record.data())) fail(::GetLastError());
  // VerQueryValueW points this into `record` and copies nothing, so `record` must live until the
  // text is built.
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  if (!::VerQueryValueW(record.data(), L"\\", reinterpret_cast<void**>(&fixed), &length) ||
      fixed == nullptr || length < sizeof(VS_FIXEDFILEINFO)) {
    fail(ERROR_RESOURCE_DATA_NOT_FOUND);
  }
  char text[64];
  std::snprintf(text, sizeof text, "%d.%d.%d.%d", HIWORD(fixed->dwFileVersionMS),
                LOWORD(fixed->dwFileVersionMS), HIWORD(fixed->dwFileVersionLS),
                LOWORD(fixed->dwFileVersionLS));
  return text;
}

}  // namespace quaystead::platform
