// A Windows helper for tools/windows-program-test.sh, run under Wine beside the real quaystead.exe: it finds
// the program's windows and the system's dialogs, tells what they show, and answers them as a player would.
// xdotool drives the main window; the system dialogs' texts and the folder tree are only reachable from
// inside Windows, hence this helper. Built by the test itself (x86_64-w64-mingw32-g++ -static).
//
//   wine_driver window TITLE        the visible top-level window TITLE once it stands still: "CLIENT_X
//                                   CLIENT_Y CLIENT_WIDTH CLIENT_HEIGHT WIDTH HEIGHT" (screen pixels; the
//                                   last two with the frame)
//   wine_driver frame TITLE         the same window's frame and the work area of its screen: "X Y WIDTH
//   HEIGHT
//                                   WORK_X WORK_Y WORK_WIDTH WORK_HEIGHT" (screen pixels)
//   wine_driver box TITLE           the message box TITLE: its texts, one per line, then "buttons: N"; OK
//   pressed wine_driver pick FOLDER         the shell's folder picker: its title and texts, FOLDER selected
//   in its tree
//                                   ("selected: NAME"), OK pressed
//   wine_driver colour X Y W H R G B   how many screen pixels in the rectangle are close to the colour
//   wine_driver sleep MILLISECONDS  does nothing that long (copied as Anno1800.exe it plays the game)
// Each waits up to 30 seconds for its window; exit status 1 when it does not come.

#include <windows.h>
// After windows.h, which they build on.
#include <commctrl.h>
#include <shlobj.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr DWORD kTimeoutMs = 30000;

std::string Utf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int size = ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                         nullptr, nullptr);
  std::string result(static_cast<size_t>(size), '\0');
  ::WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), result.data(), size, nullptr,
                        nullptr);
  return result;
}

std::wstring TextOf(HWND window) {
  wchar_t text[1024] = {};
  ::SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 5000,
                        nullptr);
  return text;
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = {};
  ::GetClassNameW(window, name, 256);
  return name;
}

std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  ::EnumChildWindows(
      parent,
      [](HWND child, LPARAM list) {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

std::vector<HWND> VisibleTopLevelWindows() {
  std::vector<HWND> windows;
  ::EnumWindows(
      [](HWND window, LPARAM list) {
        if (::IsWindowVisible(window)) reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&windows));
  return windows;
}

template <typename Match>
HWND WaitForWindow(Match match) {
  const DWORD start = ::GetTickCount();
  while (::GetTickCount() - start < kTimeoutMs) {
    for (HWND window : VisibleTopLevelWindows()) {
      if (match(window)) return window;
    }
    ::Sleep(50);
  }
  return nullptr;
}

// Wine maps a window first and centres it afterwards: a position is only good once it holds.
void WaitUntilStill(HWND window) {
  RECT before{};
  ::GetWindowRect(window, &before);
  for (int stillFor = 0, round = 0; stillFor < 4 && round < 100; ++round) {
    ::Sleep(100);
    RECT now{};
    ::GetWindowRect(window, &now);
    stillFor = ::EqualRect(&now, &before) ? stillFor + 1 : 0;
    before = now;
  }
}

// A buffer in another process's memory, for messages whose parameters are pointers.
class RemoteBuffer {
 public:
  RemoteBuffer(HWND window, size_t size) : size_(size) {
    DWORD processId = 0;
    ::GetWindowThreadProcessId(window, &processId);
    process_ = ::OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process_ != nullptr) {
      address_ = ::VirtualAllocEx(process_, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
  }
  ~RemoteBuffer() {
    if (address_ != nullptr) ::VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
    if (process_ != nullptr) ::CloseHandle(process_);
  }
  RemoteBuffer(const RemoteBuffer&) = delete;
  RemoteBuffer& operator=(const RemoteBuffer&) = delete;

  bool ok() const { return address_ != nullptr; }
  void* address() const { return address_; }
  bool Write(const void* bytes, size_t size, size_t offset = 0) {
    return ::WriteProcessMemory(process_, static_cast<char*>(address_) + offset, bytes, size, nullptr) != 0;
  }
  bool Read(void* bytes, size_t size, size_t offset = 0) {
    return ::ReadProcessMemory(process_, static_cast<char*>(address_) + offset, bytes, size, nullptr) != 0;
  }

 private:
  size_t size_;
  HANDLE process_ = nullptr;
  void* address_ = nullptr;
};

// The text of the item that the tree view in another process has selected.
std::wstring SelectedTreeItem(HWND tree) {
  const HTREEITEM item = reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CARET, 0));
  if (item == nullptr) return {};
  RemoteBuffer remote(tree, sizeof(TVITEMW) + MAX_PATH * sizeof(wchar_t));
  if (!remote.ok()) return {};
  TVITEMW request{};
  request.mask = TVIF_TEXT;
  request.hItem = item;
  request.pszText = reinterpret_cast<wchar_t*>(static_cast<char*>(remote.address()) + sizeof(TVITEMW));
  request.cchTextMax = MAX_PATH;
  remote.Write(&request, sizeof(request));
  if (!::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(remote.address()))) return {};
  wchar_t text[MAX_PATH] = {};
  remote.Read(text, sizeof(text) - sizeof(wchar_t), sizeof(TVITEMW));
  return text;
}

int Window(const std::wstring& title) {
  const HWND window = WaitForWindow([&](HWND candidate) { return TextOf(candidate) == title; });
  if (window == nullptr) return 1;
  WaitUntilStill(window);
  RECT client{};
  ::GetClientRect(window, &client);
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  RECT outer{};
  ::GetWindowRect(window, &outer);
  std::printf("%ld %ld %ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom,
              outer.right - outer.left, outer.bottom - outer.top);
  return 0;
}

int Frame(const std::wstring& title) {
  const HWND window = WaitForWindow([&](HWND candidate) { return TextOf(candidate) == title; });
  if (window == nullptr) return 1;
  WaitUntilStill(window);
  RECT outer{};
  ::GetWindowRect(window, &outer);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  if (!::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) return 1;
  const RECT& work = monitor.rcWork;
  std::printf("%ld %ld %ld %ld %ld %ld %ld %ld\n", outer.left, outer.top, outer.right - outer.left,
              outer.bottom - outer.top, work.left, work.top, work.right - work.left, work.bottom - work.top);
  return 0;
}

int Box(const std::wstring& title) {
  const HWND box = WaitForWindow([&](HWND candidate) { return TextOf(candidate) == title; });
  if (box == nullptr) return 1;
  int buttons = 0;
  for (HWND child : Children(box)) {
    if (ClassOf(child) == L"Button") {
      if (::IsWindowVisible(child)) ++buttons;
    } else if (const std::wstring text = TextOf(child); !text.empty()) {
      std::printf("%s\n", Utf8(text).c_str());
    }
  }
  std::printf("buttons: %d\n", buttons);
  std::fflush(stdout);
  ::PostMessageW(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return 0;
}

int Pick(const std::wstring& folder) {
  HWND tree = nullptr;
  const HWND dialog = WaitForWindow([&](HWND candidate) {
    for (HWND child : Children(candidate)) {
      if (ClassOf(child) == WC_TREEVIEWW) {
        tree = child;
        return true;
      }
    }
    return false;
  });
  if (dialog == nullptr) return 1;
  WaitUntilStill(dialog);
  std::printf("title: %s\n", Utf8(TextOf(dialog)).c_str());
  for (HWND child : Children(dialog)) {
    if (ClassOf(child) == L"Static" && ::IsWindowVisible(child)) {
      if (const std::wstring text = TextOf(child); !text.empty()) std::printf("%s\n", Utf8(text).c_str());
    }
  }
  const size_t bytes = (folder.size() + 1) * sizeof(wchar_t);
  RemoteBuffer path(dialog, bytes);
  if (!path.ok() || !path.Write(folder.c_str(), bytes)) return 1;
  const std::wstring name = folder.substr(folder.find_last_of(L'\\') + 1);
  std::wstring selected;
  // Wine's picker compares the items of its walk with the folders' current attributes, access times
  // included: a folder read in between leaves the walk short. Each folder on the way is read here, and the
  // walk is tried again until it reaches the folder.
  for (int attempt = 0; attempt < 20 && selected != name; ++attempt) {
    for (size_t end = folder.find(L'\\'); end != std::wstring::npos; end = folder.find(L'\\', end + 1)) {
      WIN32_FIND_DATAW entry;
      const HANDLE search = ::FindFirstFileW((folder.substr(0, end) + L"\\*").c_str(), &entry);
      if (search != INVALID_HANDLE_VALUE) {
        while (::FindNextFileW(search, &entry)) {
        }
        ::FindClose(search);
      }
    }
    ::Sleep(attempt == 0 ? 0 : 300);
    ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(path.address()));
    selected = SelectedTreeItem(tree);
  }
  std::printf("selected: %s\n", Utf8(selected).c_str());
  std::fflush(stdout);
  ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
  return 0;
}

int Colour(int x, int y, int width, int height, int red, int green, int blue) {
  const HDC screen = ::GetDC(nullptr);
  const HDC memory = ::CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  const HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, width, height, screen, x, y, SRCCOPY);
  ::GdiFlush();
  int close = 0;
  const auto* pixels = static_cast<const unsigned char*>(bits);
  for (int at = 0; at < width * height; ++at) {
    const int b = pixels[at * 4], g = pixels[at * 4 + 1], r = pixels[at * 4 + 2];
    if (std::abs(r - red) + std::abs(g - green) + std::abs(b - blue) <= 60) ++close;
  }
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  std::printf("%d\n", close);
  return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  const std::wstring command = argc > 1 ? argv[1] : L"";
  if (command == L"window" && argc == 3) return Window(argv[2]);
  if (command == L"frame" && argc == 3) return Frame(argv[2]);
  if (command == L"box" && argc == 3) return Box(argv[2]);
  if (command == L"pick" && argc == 3) return Pick(argv[2]);
  if (command == L"colour" && argc == 9) {
    int values[7];
    for (int i = 0; i < 7; ++i) values[i] = static_cast<int>(std::wcstol(argv[2 + i], nullptr, 10));
    return Colour(values[0], values[1], values[2], values[3], values[4], values[5], values[6]);
  }
  if (command == L"sleep" && argc == 3) {
    ::Sleep(static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)));
    return 0;
  }
  std::fprintf(stderr, "wine_driver: unknown command\n");
  return 2;
}
