// The shell's folder picker and the error box, driven from a second thread while the test's thread shows
// them. Under Wine they need a display (tools/wine-tests.sh starts a virtual one).
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <shlobj.h>

#include <commctrl.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/platform.h"
#include "windows_test_support.h"

namespace quaystead::platform {
namespace {

// The dialog-box class of the system.
constexpr wchar_t kDialogClass[] = L"#32770";
// The picker's button for a new folder, in the system's own dialog template.
constexpr int kNewFolderButton = 0x3746;

bool CanShowWindows() {
  if (!windows_test::RunningUnderWine()) return true;
  wchar_t display[256] = {};
  return ::GetEnvironmentVariableW(L"DISPLAY", display, 256) > 0;
}

std::wstring TextOf(HWND window) {
  wchar_t text[1024] = {};
  ::GetWindowTextW(window, text, 1024);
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
      [](HWND child, LPARAM list) -> BOOL {
        reinterpret_cast<std::vector<HWND>*>(list)->push_back(child);
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&children));
  return children;
}

// While `show` runs on this thread, waits for the dialog it opens, hands it to `inspect` on a second thread
// and then closes it with the command `close`. False when no dialog appeared.
bool WhileShown(const std::function<void()>& show, const std::function<void(HWND)>& inspect, WPARAM close) {
  const DWORD thread = ::GetCurrentThreadId();
  std::atomic<bool> found{false};
  std::atomic<bool> done{false};
  std::thread watcher([&] {
    for (int attempt = 0; attempt < 300 && !done; ++attempt) {
      HWND dialog = nullptr;
      ::EnumThreadWindows(
          thread,
          [](HWND window, LPARAM result) -> BOOL {
            if (ClassOf(window) != kDialogClass || !::IsWindowVisible(window)) return TRUE;
            *reinterpret_cast<HWND*>(result) = window;
            return FALSE;
          },
          reinterpret_cast<LPARAM>(&dialog));
      if (dialog != nullptr) {
        ::Sleep(200);  // let the dialog finish filling itself
        inspect(dialog);
        found = true;
        ::PostMessageW(dialog, WM_COMMAND, close, 0);
        return;
      }
      ::Sleep(50);
    }
  });
  show();
  done = true;
  watcher.join();
  return found;
}

class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!CanShowWindows()) GTEST_SKIP() << "no display for Wine's windows";
  }
};

TEST_F(DialogsTest, FolderPickerShowsTheInstructionWithoutNewFolderButtonAndCancelGivesNothing) {
  const std::string instruction =
      "Das Spiel Anno 1800 kann nicht gefunden werden\rWählen Sie aus der Liste das "
      "Hauptverzeichnis des Spiels Anno 1800 aus.\r";
  const std::wstring wideInstruction =
      L"Das Spiel Anno 1800 kann nicht gefunden werden\rW\u00E4hlen Sie aus der Liste das "
      L"Hauptverzeichnis des Spiels Anno 1800 aus.\r";
  std::optional<std::string> chosen = "not asked";
  bool instructionShown = false;
  bool newFolderButtonShown = true;
  const bool shown = WhileShown([&] { chosen = PickFolder(instruction); },
                                [&](HWND dialog) {
                                  for (HWND child : Children(dialog)) {
                                    if (TextOf(child) == wideInstruction) instructionShown = true;
                                  }
                                  HWND button = ::GetDlgItem(dialog, kNewFolderButton);
                                  newFolderButtonShown = button != nullptr && ::IsWindowVisible(button);
                                },
                                IDCANCEL);
  ASSERT_TRUE(shown);
  EXPECT_TRUE(instructionShown);
  EXPECT_FALSE(newFolderButtonShown);
  EXPECT_EQ(chosen, std::nullopt);
}

// The text of the folder the picker's tree has selected.
std::wstring SelectedFolderName(HWND dialog) {
  for (HWND child : Children(dialog)) {
    if (ClassOf(child) != WC_TREEVIEWW) continue;
    wchar_t text[MAX_PATH] = {};
    TVITEMW item{};
    item.mask = TVIF_TEXT;
    item.hItem = reinterpret_cast<HTREEITEM>(::SendMessageW(child, TVM_GETNEXTITEM, TVGN_CARET, 0));
    item.pszText = text;
    item.cchTextMax = MAX_PATH;
    if (item.hItem != nullptr && ::SendMessageW(child, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item))) {
      return text;
    }
  }
  return {};
}

// Wine's picker finds a path in its tree by comparing the path's items with the items it lists byte for
// byte, the folders' access times included (to two seconds), so a folder whose access time moves between the
// two leaves the walk short of the target (seen with the Wine prefix on tmpfs). Reading each folder once
// beforehand settles the times: a file system that updates an access time on the first read after a change
// leaves it alone after that.
void SettleAccessTimes(std::filesystem::path folder) {
  for (; folder.has_relative_path(); folder = folder.parent_path()) {
    std::error_code ignored;
    for (auto entry = std::filesystem::directory_iterator(folder, ignored);
         entry != std::filesystem::directory_iterator(); entry.increment(ignored)) {
    }
  }
}

TEST_F(DialogsTest, FolderPickerGivesTheChosenFoldersFullPath) {
  const windows_test::TemporaryFolder game(L"quaystead-picked");
  SettleAccessTimes(game.path());
  std::optional<std::string> chosen;
  bool selected = false;
  const bool shown = WhileShown([&] { chosen = PickFolder("Ordner"); },
                                [&](HWND dialog) {
                                  ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE,
                                                 reinterpret_cast<LPARAM>(game.path().c_str()));
                                  selected = SelectedFolderName(dialog) == game.path().filename().wstring();
                                },
                                IDOK);
  ASSERT_TRUE(shown);
  ASSERT_TRUE(selected) << "the picker's tree did not reach the folder";
  const std::u8string expected = game.path().u8string();
  EXPECT_EQ(chosen, std::string(expected.begin(), expected.end()));
}

TEST_F(DialogsTest, ErrorBoxHasCaptionTextErrorIconAndOneButton) {
  std::wstring caption;
  std::vector<std::wstring> texts;
  bool errorIcon = false;
  int buttons = 0;
  const bool shown =
      WhileShown([&] { ShowErrorBox("Das Programm <Quaystead> läuft bereits!", "Programmstartfehler"); },
                 [&](HWND box) {
                   caption = TextOf(box);
                   const HICON error = ::LoadIconW(nullptr, MAKEINTRESOURCEW(32513));  // IDI_ERROR
                   for (HWND child : Children(box)) {
                     texts.push_back(TextOf(child));
                     if (ClassOf(child) == L"Button" && ::IsWindowVisible(child)) ++buttons;
                     if (ClassOf(child) == L"Static" &&
                         reinterpret_cast<HICON>(::SendMessageW(child, STM_GETICON, 0, 0)) == error) {
                       errorIcon = true;
                     }
                   }
                 },
                 IDOK);
  ASSERT_TRUE(shown);
  EXPECT_EQ(caption, L"Programmstartfehler");
  EXPECT_THAT(texts, ::testing::Contains(std::wstring(L"Das Programm <Quaystead> l\u00E4uft bereits!")));
  EXPECT_TRUE(errorIcon);
  EXPECT_EQ(buttons, 1);
}

}  // namespace
}  // namespace quaystead::platform
