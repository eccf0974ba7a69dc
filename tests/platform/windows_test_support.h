#pragma once

// What the Windows tests share: the folder of the test executables, a detection of Wine and child processes
// that are ended with the test (temporary folders come from support/files.h).
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/files.h"

namespace quaystead::windows_test {

// The folder of the running test executable; the helper executables are built beside it.
inline std::filesystem::path ExecutableFolder() {
  std::wstring path(32768, L'\0');
  const DWORD length = ::GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  path.resize(length);
  return std::filesystem::path(path).parent_path();
}

// Tests that write the program's own record and the game's keys in HKEY_LOCAL_MACHINE run only in Wine's
// throw-away prefix, never against the registry of a real installation.
inline bool RunningUnderWine() {
  const HMODULE ntdll = ::GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && ::GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

inline std::wstring UniqueSuffix() {
  return std::to_wstring(::GetCurrentProcessId()) + L"-" + std::to_wstring(std::random_device{}());
}

using test::TemporaryFolder;

// A process started from `executable` with `arguments`; ended (if still running) when the object goes. Its
// standard handles lead to NUL: a child left running must not hold the test runner's output open.
// With `awaitReady` the name of an event is appended to the arguments, and the constructor returns once the
// child has signalled it (up to 30 seconds), so the child runs fully before the test looks at it or ends it.
class ChildProcess {
 public:
  ChildProcess(const std::filesystem::path& executable, std::wstring arguments, bool awaitReady = false) {
    HANDLE ready = nullptr;
    if (awaitReady) {
      const std::wstring readyName = L"QuaysteadTestReady-" + UniqueSuffix();
      ready = ::CreateEventW(nullptr, TRUE, FALSE, readyName.c_str());
      arguments += L" " + readyName;
    }
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nul = ::CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inheritable, OPEN_EXISTING, 0, nullptr);
    std::wstring commandLine = L"\"" + executable.wstring() + L"\" " + arguments;
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nul;
    if (::CreateProcessW(executable.c_str(), commandLine.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                         nullptr, nullptr, &startup, &process_)) {
      ::CloseHandle(process_.hThread);
      if (ready != nullptr) {
        const HANDLE either[] = {ready, process_.hProcess};
        ::WaitForMultipleObjects(2, either, FALSE, 30000);
      }
    } else {
      process_ = {};
    }
    if (nul != INVALID_HANDLE_VALUE) ::CloseHandle(nul);
    if (ready != nullptr) ::CloseHandle(ready);
  }
  ~ChildProcess() { End(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return process_.hProcess != nullptr; }

  // The exit code once the process has ended within `milliseconds`; -1 when it still runs.
  long Wait(DWORD milliseconds = 30000) const {
    if (!Started() || ::WaitForSingleObject(process_.hProcess, milliseconds) != WAIT_OBJECT_0) return -1;
    DWORD code = 0;
    ::GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<long>(code);
  }

  void End() {
    if (!Started()) return;
    ::TerminateProcess(process_.hProcess, 9);
    ::WaitForSingleObject(process_.hProcess, 30000);
    ::CloseHandle(process_.hProcess);
    process_ = {};
  }

 private:
  PROCESS_INFORMATION process_{};
};

// A raw view of a key, independent of the code under test.
struct RawKey {
  HKEY hive;
  std::wstring path;

  bool Exists() const {
    HKEY key = nullptr;
    if (::RegOpenKeyExW(hive, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
      return false;
    ::RegCloseKey(key);
    return true;
  }
  void Write(const std::wstring& name, const std::wstring& text) const {
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyExW(hive, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | KEY_WOW64_64KEY, nullptr,
                                &key, nullptr),
              ERROR_SUCCESS);
    ::RegSetValueExW(key, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                     static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    ::RegCloseKey(key);
  }
  // Name, type and text of every value, in the registry's order.
  std::vector<std::pair<std::wstring, std::wstring>> Values(std::vector<DWORD>* types = nullptr) const {
    std::vector<std::pair<std::wstring, std::wstring>> values;
    HKEY key = nullptr;
    if (::RegOpenKeyExW(hive, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
      return values;
    for (DWORD index = 0;; ++index) {
      wchar_t name[256];
      DWORD nameLength = 256;
      wchar_t data[1024] = {};
      DWORD dataBytes = sizeof data - sizeof(wchar_t);
      DWORD type = 0;
      if (::RegEnumValueW(key, index, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(data),
                          &dataBytes) != ERROR_SUCCESS) {
        break;
      }
      values.emplace_back(std::wstring(name, nameLength), std::wstring(data));
      if (types != nullptr) types->push_back(type);
    }
    ::RegCloseKey(key);
    return values;
  }
  void Delete() const {
    ::RegDeleteTreeW(hive, path.c_str());
    ::RegDeleteKeyExW(hive, path.c_str(), KEY_WOW64_64KEY, 0);
  }
};

// Runs the helper executable (tests/platform/windows_probe.cpp) with `arguments` to its end: its exit code.
inline long RunProbe(const std::wstring& arguments) {
  ChildProcess probe(ExecutableFolder() / L"platform_windows_probe.exe", arguments);
  return probe.Wait();
}

}  // namespace quaystead::windows_test
