// The single instance on Windows: a named mutex in the user's session.

#include "platform/platform.h"

#include <windows.h>

#include <string>

#include "core/error.h"
#include "platform/windows_support.h"

namespace quaystead::platform {

bool TakeSingleInstanceLock(const std::string& name) {
  // "Local\": the namespace of the user's logon session, not the whole machine.
  const std::wstring mutexName = L"Local\\" + Wide(name);
  HANDLE mutex = ::CreateMutexW(nullptr, TRUE, mutexName.c_str());
  // The window runs elevated: its mutex exists, and an unelevated program (the console program) may not open
  // it. That, too, is another instance holding the lock.
  if (mutex == nullptr && ::GetLastError() == ERROR_ACCESS_DENIED) return false;
  if (mutex == nullptr) {
    throw Error(
        TranslatableText("platform",
                         "Die Sperre gegen einen zweiten Programmstart kann nicht angelegt werden: %1"),
        {SystemErrorText(::GetLastError())});
  }
  if (::GetLastError() == ERROR_ALREADY_EXISTS) {
    ::CloseHandle(mutex);
    return false;
  }
  // The handle stays open until the process ends, which removes the mutex.
  return true;
}

}  // namespace quaystead::platform
