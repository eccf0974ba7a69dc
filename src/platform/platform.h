#pragma once

// The operating-system services the program uses. Only the standard library and the core's messages here:
// this layer is also built and tested without Qt. Texts and paths cross this interface as UTF-8. Each service
// has its Linux and its Windows file; what does not depend on the system is written once, in a common file
// (shared.h declares it):
//   files and folders            files_linux.cpp, files_windows.cpp, files_common.cpp
//   the program's folders        folders_linux.cpp, folders_windows.cpp
//   user and clock               clock_linux.cpp, clock_windows.cpp
//   registry                     registry_linux.cpp, registry_windows.cpp, registry_common.cpp
//   single instance              single_instance_linux.cpp, single_instance_windows.cpp
//   processes                    processes_linux.cpp, processes_windows.cpp
//   the system and its console   system_linux.cpp, system_windows.cpp (display, version record)
//   file pages                   file_pages_linux.cpp, file_pages_windows.cpp
//   dialogs and window frames    dialogs_windows.cpp, dialogs_linux.cpp (frames only)
// Helpers of one system's files: linux_support.h, windows_support.h.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "core/message.h"

namespace quaystead::platform {

// ---- Files and folders ----

// Failures that the player has to know about are thrown as quaystead::Error (core/error.h) with a German
// message that names the file or folder.

bool FolderExists(const std::filesystem::path& folder);

// Creates the folder together with every missing folder above it; an Error when that fails.
void CreateFolders(const std::filesystem::path& folder);

// Deletes the folder with everything in it, bottom-up, the folder itself last. A link is removed itself and
// never followed, so a link that points elsewhere cannot empty the folder it points to. Read-only entries are
// made writable first where the system needs that to delete them (on Linux: folders without write or search
// permission). Whatever cannot be deleted stays where it is, without a report. A path that is a link is
// removed as a link; a missing path is nothing to do.
void DeleteFolderTree(const std::filesystem::path& folder) noexcept;

// The whole content of a file; every file the program reads whole is read here. The file may be anything a
// player or another program put there: it is opened without waiting (a pipe would wait for a writer) and
// read only when it is a regular file (Windows: a disk file), through a link as well. An Error naming the
// file when it cannot be read, when it is no regular file, or when it holds more than `limit` bytes (the
// limit is named in the message).
std::string ReadFileBytes(const std::filesystem::path& file, std::size_t limit);

// A large file opened for reading pieces of it at any place (the game's archives), opened and checked as
// ReadFileBytes does; an Error naming the file when it cannot be opened or is no regular file.
class FileReader {
 public:
  explicit FileReader(const std::filesystem::path& file);
  ~FileReader();
  FileReader(const FileReader&) = delete;
  FileReader& operator=(const FileReader&) = delete;

  // The file's size when it was opened.
  std::uint64_t Size() const { return size_; }
  // Exactly `count` bytes from `offset` on; an Error naming the file when the file ends before or the system
  // fails.
  void ReadAt(std::uint64_t offset, char* into, std::size_t count) const;

 private:
  std::filesystem::path file_;
  std::uint64_t size_ = 0;
  std::intptr_t handle_ = -1;
};

// Replaces the file with exactly these bytes; every file the program writes is written here. The bytes go
// into a new file beside it, created afresh (never through a link planted under that name), that is then
// renamed over the old one: a write that fails leaves an earlier file as it was, and a link in the file's
// place is replaced, never written through. Durable: the new file is on the disk before the rename, and the
// rename after it (Linux flushes both; Windows writes through), so a power cut leaves the old file or the new
// one. An Error when that fails.
void WriteFileBytes(const std::filesystem::path& file, std::string_view bytes);

// Removes the partial files that WriteFileBytes left in the folder when its process was killed before the
// rename (".NAME.quaystead-PID-N"), except those of a process still running; files and links only, never a
// folder. Whatever cannot be removed stays, without a report.
void RemovePartialFiles(const std::filesystem::path& folder) noexcept;

// Deletes one file (a link itself); false when it cannot, true when it is gone or was never there.
bool RemoveFile(const std::filesystem::path& file) noexcept;

// True when the path itself is a link: a symbolic link (on Windows also a junction or another reparse point).
bool IsLink(const std::filesystem::path& path);

// Makes sure that base/relative is a real folder, making every missing folder below `base` from the top down.
// Below `base` nothing is followed: a link on the way (or in the place of the folder) is an Error naming it,
// and so is anything there that is no folder. `base` itself is taken as it is.
void CreateRealFolders(const std::filesystem::path& base, const std::filesystem::path& relative);

// Renames the file or folder `from` to `to` on the same drive, replacing a file (or a link) `to`; the rename
// is on the disk when it returns. An Error when that fails.
void RenameEntry(const std::filesystem::path& from, const std::filesystem::path& to);

// Puts the folder `replacement` in the place of the real folder `target`; what was at `target` is at
// `replacement` afterwards, for the caller to delete. Where the system can (Linux), in one step, so that
// `target` is never missing; elsewhere by two renames. Without a `target` it is a plain rename. An Error when
// it fails; both are then as they were.
void SwapInFolder(const std::filesystem::path& replacement, const std::filesystem::path& target);

// The reason a failure the standard library's file system functions report gives, for the code that walks a
// folder with them: our own words for the common failures, as every failure of this layer has, where the
// code's own text is the system's English on Linux whatever language the window speaks.
Message FileSystemFailureText(const std::error_code& error);

// Test seam for kill tests: with QUAYSTEAD_TEST_KILL_AT_STEP=N in the environment the process kills itself
// (SIGKILL on Linux, TerminateProcess elsewhere) right before the Nth change it makes to the file system
// through this layer (making a folder, creating, writing, renaming or deleting a file or folder), so N=1
// dies before the first one. With QUAYSTEAD_TEST_LOG_STEPS=1 every such change is written as one line
// "step N: WHAT PATH" to the standard error output before it is made.
void FileSystemStep(std::string_view what, const std::filesystem::path& path) noexcept;

// The folder the program keeps its files in (the template folder XMLG), given the folder of its own
// executable (with a trailing separator). That folder itself where the program may write in it: a build
// tree, an unpacked copy (on Windows nearly always: the program runs with administrator rights). A program
// whose folder it may not write in keeps them in the user's own data folder, created when missing; an Error
// when it cannot be created. Linux (one installed under /usr, an archive unpacked where the user may not
// write): $XDG_DATA_HOME/Quaystead/ (~/.local/share/Quaystead/ when XDG_DATA_HOME is unset or not an absolute
// path). Windows (a read-only share or medium, a folder the user may not write in):
// %LOCALAPPDATA%\Quaystead\.
std::filesystem::path ProgramDataFolder(const std::filesystem::path& executableFolder);

// Whether the system's programs keep their files beside themselves, so that the player looks for them there:
// Windows, where a program that cannot write beside itself surprises the player and says where its files
// went; not Linux, where an installed program keeps them in the user's data folder by design.
bool DataBesideProgramIsTheRule();

// Linux: the user's data folder, $XDG_DATA_HOME (~/.local/share when XDG_DATA_HOME is unset or not an
// absolute path), where the desktop looks for the user's own menu entries and icons. Windows: empty.
std::filesystem::path UserDataFolder();

// The folder of the program's log, not created here. Linux: $XDG_STATE_HOME/Quaystead
// (~/.local/state/Quaystead when XDG_STATE_HOME is unset or not an absolute path). Windows:
// %LOCALAPPDATA%\Quaystead. Empty when the system knows no such folder.
std::filesystem::path LogFolder();

// Adds the bytes to the end of the file, created when missing, in one write of the system's: lines appended
// by several writers never interleave, and a crash leaves the file's earlier lines as they were. A link in
// the file's place is not followed (Linux). An Error naming the file when it cannot be written.
void AppendToFile(const std::filesystem::path& file, std::string_view bytes);

// The system the program runs on, in a few words for a log: "Linux 6.1.0-13-amd64 (Debian GNU/Linux 12
// (bookworm))", "Windows 10.0.19045".
std::string SystemDescription();

// ---- User and clock ----

// The login name of the user the program runs as (on Linux the effective user's name in the user database),
// with leading and trailing blanks and control characters removed. An Error when the system cannot tell it.
std::string CurrentUserName();

// The moment as local date and time in the user's regional formats: the short date, one space, the long time
// (on Linux LC_TIME's "%x" and "%X"; a German locale gives "20.12.2026 04:28:00"). At exactly midnight the
// time is left out and the text is the date alone.
std::string LocalDateTimeText(std::chrono::system_clock::time_point moment);

// The moment's local date alone in the user's short date format, in the same local time as
// LocalDateTimeText: on a day whose midnight does not exist (a zone that moves its clocks at 00:00) it is
// still the date, with no time of day.
std::string LocalDateText(std::chrono::system_clock::time_point moment);

// ---- Environment and known folders ----

// The value of the process's environment variable; nothing when it is not set.
std::optional<std::string> EnvironmentVariable(const std::string& name);

enum class KnownFolder {
  Home,          // the user's own folder (Linux: $HOME when absolute, else the user database's)
  Documents,     // Windows: the user's Documents folder, where Windows programs keep the player's files
  ProgramData,   // Windows: the folder of data shared by all users ("C:\ProgramData")
  LocalAppData,  // Windows: the user's own program data on this machine ("%LOCALAPPDATA%")
};

// The folder's path; empty when the system does not know it. Linux knows only Home: the game runs as a
// Windows program, so a Linux Documents folder is never the one it uses.
std::filesystem::path KnownFolderPath(KnownFolder folder);

// ---- Registry ----

// On Windows the system's registry. On Linux one XML file, RegistryFilePath(), that a player can read and
// edit:
//   <Registry>
//     <Key hive="HKEY_CURRENT_USER" path="SOFTWARE\Microsoft\Windows\CurrentVersion\Quaystead">
//       <Value name="GameLocation">/home/player/Games/Anno 1800</Value>
//     </Key>
//   </Registry>
// Hive names, key paths and value names are compared without regard to the letter case of a to z, and a
// leading "\" of a path is ignored, as the Windows registry does. The file is replaced as a whole on every
// change, so a change is either complete or not made. A missing file holds no keys; so does a file that
// cannot be read as such a document, which is kept beside the new one as registry.xml.broken before the first
// change writes anew.

enum class RegistryHive { CurrentUser, LocalMachine };

// Read: reading only (how the game's keys are opened). Full: reading, writing and deleting, in the 64-bit
// view of the Windows registry.
enum class RegistryAccess { Read, Full };

class RegistryKey {
 public:
  // Opens the key. Without `create` a missing key is no error: it reads as empty. With `create` (only with
  // Full access) a missing key is made at once; an Error when that fails.
  RegistryKey(RegistryHive hive, std::string path, RegistryAccess access, bool create);
  ~RegistryKey();
  RegistryKey(const RegistryKey&) = delete;
  RegistryKey& operator=(const RegistryKey&) = delete;

  // The text of the string value; empty when the key or the value is missing. Linux: line breaks and tabs
  // around the text in the file are dropped, so that a value may stand on a line of its own.
  std::string ReadString(const std::string& name) const;

  // Creates or replaces the string value. An Error when the key was opened for reading only or the value
  // cannot be written.
  void WriteString(const std::string& name, const std::string& text);

  // Creates or replaces the string values (name, text) in the order given; on Linux the file changes once for
  // all of them.
  void WriteStrings(const std::vector<std::pair<std::string, std::string>>& values);

  // Removes the value; a missing value or key is nothing to do. An Error when the key was opened for reading
  // only or the value cannot be removed.
  void DeleteValue(const std::string& name);

 private:
  RegistryHive hive_;
  std::string path_;
  RegistryAccess access_;
  // The open key on Windows; unused on Linux, where a call reads the file again only once it has changed.
  [[maybe_unused]] void* handle_ = nullptr;
};

// True when the key is present.
bool RegistryKeyExists(RegistryHive hive, const std::string& path);

// Removes the key with all its values and every key below it; a missing key is nothing to do. An Error when
// it cannot be removed.
void DeleteRegistryKey(RegistryHive hive, const std::string& path);

// Linux: the file that holds the registry, $XDG_CONFIG_HOME/Quaystead/registry.xml (~/.config when
// XDG_CONFIG_HOME is unset or not an absolute path). Windows: empty, the system's registry is used.
std::filesystem::path RegistryFilePath();

// ---- Single instance ----

// Takes the lock `name` for the rest of the life of this process: on Windows a named mutex in the namespace
// of the user's session, on Linux a file lock that the kernel drops when the process ends, so a crashed
// instance never blocks the next start. The lock file lives in a folder only the user can write to:
// $XDG_RUNTIME_DIR, else the folder of the registry file (the program's own config folder), never a shared
// temporary folder where another user could plant it. False when another process holds it; an Error with the
// reason when the lock cannot be set up at all (a folder that is not the user's own, a link in the lock's
// place, a system failure).
bool TakeSingleInstanceLock(const std::string& name);

// ---- Console ----

// Lets a console show the program's UTF-8 output as such: on Windows the console's output code page becomes
// UTF-8 (nothing happens when there is no console); elsewhere the terminal already reads UTF-8.
void UseUtf8Console();

// ---- The system ----

// Whether the system has a display for a window: Windows always (its desktop); Linux when DISPLAY (an X
// server) or WAYLAND_DISPLAY (a Wayland compositor) is set and not empty.
bool HasDisplay();

// The numeric file version of the running executable's version record, "major.minor.release.build"
// ("18.7.3.4"). Windows: an Error carrying the system's message when the record is missing or cannot be
// read. Linux: empty, since its executables carry no version record (the window side takes the build's).
std::string ExecutableFileVersion();

// ---- Memory ----

// Drops the pages wholly inside the `size` bytes at `data` from the process's resident memory, unchanged:
// the system reads them back from their file when they are next read. Only for read-only data that maps a
// file (the program's embedded data, compiled into the executable): the pages of memory the program wrote
// would lose what it wrote.
void ReleaseFilePages(const void* data, std::size_t size) noexcept;

// ---- Processes ----

// The executable names of all running processes of the system, in the system's order; one process may give
// more than one name. Windows: the process snapshot's executable file name. Linux: the kernel's command name
// (comm) and the first word of the command line (argv[0]), which for a game run through Wine or Proton is a
// Windows path such as "C:\Games\Anno 1800\Bin\Win64\Anno1800.exe"; a process's names are read at the
// first five calls that see it, when they may still change, then kept, and every 60th call reads them all
// again (a program that replaces itself long after its start is seen within that many calls). Empty when the
// list cannot be read.
std::vector<std::string> RunningExecutableNames();

// ---- Fonts ----

// Starts reading the system's font configuration on a thread of its own, so that the start does meanwhile
// what needs no font: on Linux fontconfig reads some fifty configuration files and its caches at its first
// use (about 10 ms), which loading the toolkit's display plugin and connecting to the display outlast.
// fontconfig keeps what it read for the whole process, and the toolkit's first use then finds it read. On
// Windows there is nothing to read. A thread that cannot be started leaves the reading to the first use.
void StartReadingFontConfiguration();
// Waits until the reading StartReadingFontConfiguration started has ended (at once when none was started):
// a first use while it is under way would read it all a second time.
void FinishReadingFontConfiguration();

// ---- Dialogs and windows ----

// How far a top-level window's rectangle (the system's window rectangle, the size the system gives a window)
// reaches beyond its client area on each side, in pixels. Nothing when the handle names no window; on Linux
// always nothing: there the toolkit's frame margins are the frame the window manager draws.
struct FrameExtents {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
std::optional<FrameExtents> WindowFrameExtents(std::uintptr_t window);

#ifdef _WIN32
// ---- Windows only ----
// On Linux the window side shows Qt's folder dialog and message box: the desktop has no dialogs of its own
// that a program without a toolkit could call.

// The shell's folder picker in its new style over the whole namespace: no starting folder, no button for a
// new folder, only file-system folders selectable; modal to the active window. The chosen folder's full
// path, nothing when the player cancels.
std::optional<std::string> PickFolder(const std::string& instruction);

// The system's modal message box with the error icon and one OK button.
void ShowErrorBox(const std::string& text, const std::string& caption);
#endif

}  // namespace quaystead::platform
