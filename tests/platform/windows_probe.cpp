// A second process for the Windows tests. It carries no version record.
//   windows_probe take-lock NAME         exit 0 when it got the single-instance lock NAME, 1 when not
//   windows_probe hold-lock NAME EVENT   takes the lock, signals the event EVENT, then waits to be ended
//   windows_probe sleep EVENT            signals the event EVENT, then waits to be ended (started under the
//                                        game's name)
//   windows_probe version                exit 0 with the file version printed, 2 when there is none
#include <windows.h>

#include <cstdio>
#include <string>

#include "core/error.h"
#include "platform/platform.h"

namespace {

// Long enough for any test, short enough that a probe left behind by a crashed test goes by itself.
constexpr DWORD kLongestWait = 60000;

}  // namespace

int main(int argc, char** argv) {
  namespace platform = quaystead::platform;
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode == "take-lock" && argc == 3) return platform::TakeSingleInstanceLock(argv[2]) ? 0 : 1;
  if (mode == "hold-lock" && argc == 4) {
    if (!platform::TakeSingleInstanceLock(argv[2])) return 1;
    HANDLE ready = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[3]);
    if (ready == nullptr || !::SetEvent(ready)) return 3;
    ::Sleep(kLongestWait);
    return 0;
  }
  if (mode == "sleep" && argc == 3) {
    HANDLE ready = ::OpenEventA(EVENT_MODIFY_STATE, FALSE, argv[2]);
    if (ready == nullptr || !::SetEvent(ready)) return 3;
    ::Sleep(kLongestWait);
    return 0;
  }
  if (mode == "version") {
    try {
      std::printf("%s\n", platform::ExecutableFileVersion().c_str());
      return 0;
    } catch (const quaystead::Error& error) {
      std::printf("%s\n", error.what());
      return error.what()[0] != '\0' ? 2 : 3;
    }
  }
  return 4;
}
