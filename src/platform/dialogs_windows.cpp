// The system's dialogs and windows on Windows: the folder picker, the error box, a window's frame.

#include "platform/platform.h"

#include <windows.h>
// After windows.h:
#include <shlobj.h>

#include <cwchar>
#include <optional>
#include <string>

#include "platform/windows_support.h"

namespace quaystead::platform {

// Measures how far the window reaches beyond its client area on each side. GetClientRect starts at
// 0,0, so ClientToScreen supplies the screen position: a window from 100 to 500 with client origin
// 108 and width 384 has 8 on the left and 500 - 492 = 8 on the right.
std::optional<FrameExtents> WindowFrameExtents(std::uintptr_t window) {
  const HWND handle = reinterpret_cast<HWND>(window);
  RECT outer{};
  RECT client{};
  POINT origin{0, 0};
  if (!::IsWindow(handle) || !::GetWindowRect(handle, &outer) || !::GetClientRect(handle, &client) ||
      !::ClientToScreen(handle, &origin)) {
    return std::nullopt;
  }
  return FrameExtents{static_cast<int>(origin.x - outer.left), static_cast<int>(origin.y - outer.top),
                      static_cast<int>(outer.right - (origin.x + client.right)),
                      static_cast<int>(outer.bottom - (origin.y + client.bottom))};
}

std::optional<std::string> PickFolder(const std::string& instruction) {
  // The new-style dialog needs COM in a single-threaded apartment; a window toolkit usually has set it up.
  const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
  // Kept in a variable because `browse` holds only a pointer to the text while the dialog is open.
  const std::wstring title = Wide(instruction);
  BROWSEINFOW browse{};
  browse.hwndOwner = ::GetActiveWindow();
  browse.lpszTitle = title.c_str();
  browse.ulFlags = BIF_NEWDIALOGSTYLE | BIF_NONEWFOLDERBUTTON | BIF_RETURNONLYFSDIRS;
  std::optional<std::string> chosen;
  // Null when the user cancels, which leaves `chosen` empty.
  if (PIDLIST_ABSOLUTE item = ::SHBrowseForFolderW(&browse)) {
    // Room for paths far longer than MAX_PATH.
    std::wstring path(32768, L'\0');
    if (::SHGetPathFromIDListEx(item, path.data(), static_cast<DWORD>(path.size()), GPFIDL_DEFAULT)) {
      path.resize(std::wcslen(path.c_str()));
      chosen = Utf8(path);
    }
    ::CoTaskMemFree(item);
  }
  // S_FALSE, meaning COM was already set up, counts as success and needs its CoUninitialize too; a
  // failed call must not be balanced.
  if (SUCCEEDED(com)) ::CoUninitialize();
  return chosen;
}

void ShowErrorBox(const std::string& text, const std::string& caption) {
  ::MessageBoxW(::GetActiveWindow(), Wide(text).c_str(), Wide(caption).c_str(),
                MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
}

}  // namespace quaystead::platform
