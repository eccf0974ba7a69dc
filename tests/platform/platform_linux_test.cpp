// The Linux side of the platform layer on the real system: the login name, the date-time text, folder
// deletion, the atomic file write, bounded reads, the environment, the display, the registry file's values
// and the release of embedded data's pages.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <utility>

#include "core/error.h"
#include "platform/linux_support.h"
#include "platform/platform.h"
#include "support/files.h"

namespace quaystead::test {
namespace {

namespace fs = std::filesystem;
using std::chrono::system_clock;

system_clock::time_point At(int hour, int minute, int second, int millisecond = 0) {
  return std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours{hour} +
         std::chrono::minutes{minute} + std::chrono::seconds{second} + std::chrono::milliseconds{millisecond};
}

TEST(LocalDateTimeText, FollowsLcTimeAndLeavesOutTheTimeAtExactlyMidnight) {
  ScopedEnvironment environment;
  environment.Set("TZ", "UTC");
  environment.Set("LC_ALL", "C");
  const struct {
    system_clock::time_point moment;
    const char* expected;
  } cases[] = {
      {At(4, 28, 0), "12/20/26 04:28:00"},
      {At(0, 0, 0), "12/20/26"},
      {At(0, 0, 0, 1), "12/20/26 00:00:00"},
      {At(23, 59, 59), "12/20/26 23:59:59"},
  };
  for (const auto& example : cases) EXPECT_EQ(platform::LocalDateTimeText(example.moment), example.expected);

  environment.Set("TZ", "CET-1");  // one hour ahead of UTC, without the time zone database
  EXPECT_EQ(platform::LocalDateTimeText(At(23, 0, 0)), "12/21/26") << "midnight of the local time zone";
}

// The record's TimeStamp: the date alone, also on a day that starts after midnight. America/Havana moves its
// clocks from 00:00 to 01:00 on 8 March 2026 (05:00 UTC) and back from 01:00 to 00:00 on 1 November.
TEST(LocalDateText, IsTheDateAloneInEveryZoneAlsoWhereMidnightDoesNotExist) {
  if (!fs::exists("/usr/share/zoneinfo/America/Havana")) GTEST_SKIP() << "no time zone database (tzdata)";
  ScopedEnvironment environment;
  environment.Set("LC_ALL", "C");
  const auto utc = [](int month, int day, int hour, int minute, int second = 0) {
    return std::chrono::sys_days{std::chrono::year{2026} / month / day} + std::chrono::hours{hour} +
           std::chrono::minutes{minute} + std::chrono::seconds{second};
  };
  const struct {
    const char* zone;
    system_clock::time_point moment;
    const char* date;
  } cases[] = {
      {"UTC", At(4, 28, 0), "12/20/26"},
      {"UTC", At(0, 0, 0), "12/20/26"},
      {"CET-1", At(23, 30, 0), "12/21/26"},  // without the time zone database
      {"America/Havana", utc(3, 8, 4, 59, 59), "03/07/26"},
      {"America/Havana", utc(3, 8, 5, 0), "03/08/26"},  // 01:00, the day's first moment
      {"America/Havana", utc(3, 8, 16, 0), "03/08/26"},
      {"America/Havana", utc(11, 1, 5, 30), "11/01/26"},  // the second 00:30 of the day
      {"Europe/Berlin", utc(3, 29, 1, 30), "03/29/26"},   // 03:30, after the jump at 02:00
  };
  for (const auto& example : cases) {
    environment.Set("TZ", example.zone);
    EXPECT_EQ(platform::LocalDateText(example.moment), example.date) << example.zone;
  }
}

TEST(LocalDateTimeText, GermanLocaleGivesDayMonthYearWithFullStops) {
  // The German locale is compiled into a folder of the test's own, so no system locale needs to be installed.
  TemporaryFolder locales;
  const std::string folder = locales.path().string();
  const std::string command = "localedef -i de_DE -f UTF-8 '" + folder + "/de_DE.UTF-8' >/dev/null 2>&1";
  if (std::system(command.c_str()) != 0 || !fs::exists(folder + "/de_DE.UTF-8")) {
    GTEST_SKIP() << "localedef cannot compile de_DE here";
  }
  ScopedEnvironment environment;
  environment.Set("TZ", "UTC");
  environment.Set("LOCPATH", folder);
  environment.Set("LC_ALL", "");
  environment.Set("LANG", "en_US.UTF-8");
  environment.Set("LC_TIME", "de_DE.UTF-8");
  EXPECT_EQ(platform::LocalDateTimeText(At(4, 28, 0)), "20.12.2026 04:28:00");
  EXPECT_EQ(platform::LocalDateTimeText(At(0, 0, 0)), "20.12.2026");
  EXPECT_EQ(platform::LocalDateText(At(4, 28, 0)), "20.12.2026");
}

TEST(CurrentUserName, IsTheEffectiveUsersNameFromTheUserDatabase) {
  const passwd* entry = ::getpwuid(::geteuid());
  ASSERT_NE(entry, nullptr);
  const std::string name = platform::CurrentUserName();
  EXPECT_EQ(name, entry->pw_name);
  EXPECT_FALSE(name.empty());
}

TEST(DeleteFolderTree, RemovesALinkItselfWithoutEmptyingItsTarget) {
  TemporaryFolder temporary;
  const fs::path root = temporary.path();
  WriteBytes(root / "target/inside.txt", "stays");
  WriteBytes(root / "tree/sub/file.txt", "goes");
  fs::create_directory_symlink(root / "target", root / "tree/sub/link");
  fs::create_symlink(root / "target/inside.txt", root / "tree/file_link");
  fs::create_directory_symlink(root / "target", root / "link_as_tree");

  platform::DeleteFolderTree(root / "tree");
  platform::DeleteFolderTree(root / "link_as_tree");

  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "tree")));
  EXPECT_FALSE(fs::exists(fs::symlink_status(root / "link_as_tree")));
  EXPECT_EQ(ReadBytes(root / "target/inside.txt"), "stays");
  platform::DeleteFolderTree(root / "never_there");
}

TEST(WriteFileBytes, ReplacesTheFileAndLeavesNoPartialFileBehind) {
  TemporaryFolder temporary;
  const fs::path root = temporary.path();
  platform::WriteFileBytes(root / "a.txt", "first");
  platform::WriteFileBytes(root / "a.txt", std::string("second\0with zero", 16));
  EXPECT_EQ(ReadBytes(root / "a.txt"), std::string("second\0with zero", 16));
  EXPECT_THROW(platform::WriteFileBytes(root / "missing/a.txt", "x"), Error);
  fs::create_directory(root / "a_folder");
  try {
    platform::WriteFileBytes(root / "a_folder", "x");
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_EQ(error.what(), "Die Datei „" + (root / "a_folder").string() +
                                "“ konnte nicht geschrieben werden: Dort steht ein Ordner.");
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(root), fs::directory_iterator()), 2);
}

// What a player or another program may have put where the program reads a file: a link or a hard link to a
// file is read through; a pipe (which would block a plain open forever), a device, a folder, a file larger
// than the limit (a sparse one, so that the test costs no disk) or nothing at all is refused with a message
// that names the file and why.
TEST(ReadFileBytes, ReadsRegularFilesThroughLinksAndRefusesEverythingElseByName) {
  TemporaryFolder temporary;
  const fs::path root = temporary.path();
  WriteBytes(root / "small.vdf", "abc");
  fs::create_symlink(root / "small.vdf", root / "link.vdf");
  fs::create_hard_link(root / "small.vdf", root / "hard.vdf");
  ASSERT_EQ(::mkfifo((root / "pipe.vdf").c_str(), 0600), 0);
  fs::create_symlink(root / "pipe.vdf", root / "link-to-pipe.vdf");
  fs::create_directory(root / "folder.vdf");
  WriteBytes(root / "sparse.vdf", "");
  fs::resize_file(root / "sparse.vdf", std::uintmax_t{2} << 30);
  struct Case {
    fs::path file;
    std::string expected;  // the content, or the reason after the file's name
    bool refused;
  };
  const std::string notRegular = "Sie ist keine gewöhnliche Datei.";
  for (const Case& test : {
           Case{root / "small.vdf", "abc", false},
           Case{root / "link.vdf", "abc", false},
           Case{root / "hard.vdf", "abc", false},
           Case{root / "pipe.vdf", notRegular, true},
           Case{root / "link-to-pipe.vdf", notRegular, true},
           Case{"/dev/zero", notRegular, true},
           Case{"/dev/tty", notRegular, true},
           Case{root / "folder.vdf", notRegular, true},
           Case{root / "sparse.vdf", "Sie ist größer als 1048576 Bytes.", true},
           Case{root / "missing.vdf", "Datei oder Ordner nicht gefunden.", true},
       }) {
    SCOPED_TRACE(test.file.string());
    const std::string refusal = "Die Datei „" + test.file.string() + "“ kann nicht gelesen werden: ";
    try {
      EXPECT_EQ(platform::ReadFileBytes(test.file, 1u << 20), test.expected);
      EXPECT_FALSE(test.refused) << "no error";
    } catch (const Error& error) {
      EXPECT_TRUE(test.refused);
      EXPECT_EQ(error.what(), refusal + test.expected);
    }
    // The reader of pieces opens what the whole reader opens; it has no limit of its own.
    try {
      const platform::FileReader reader(test.file);
      EXPECT_TRUE(!test.refused || test.file.filename() == "sparse.vdf") << "no error";
      if (!test.refused) {
        std::string bytes(reader.Size(), '\0');
        reader.ReadAt(0, bytes.data(), bytes.size());
        EXPECT_EQ(bytes, test.expected);
      }
    } catch (const Error& error) {
      EXPECT_TRUE(test.refused);
      EXPECT_EQ(error.what(), refusal + test.expected);
    }
  }
  // Only a limit as large as the file reads the whole of it.
  try {
    platform::ReadFileBytes(root / "small.vdf", 2);
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_STREQ(error.what(), ("Die Datei „" + (root / "small.vdf").string() +
                                "“ kann nicht gelesen werden: Sie ist größer als 2 Bytes.")
                                   .c_str());
  }
  const platform::FileReader reader(root / "small.vdf");
  char byte = 0;
  EXPECT_THROW(reader.ReadAt(3, &byte, 1), Error);
}

// The failures a player meets most in our own words, which the window translates; the rest in the C
// library's.
TEST(SystemErrorText, CommonFailuresInOurOwnWordsTheOthersInTheSystems) {
  const struct {
    int error;
    const char* german;
  } cases[] = {
      {ENOENT, "Datei oder Ordner nicht gefunden."},
      {EACCES, "Keine Berechtigung."},
      {EPERM, "Keine Berechtigung."},
      {ENOSPC, "Auf dem Datenträger ist kein Platz mehr frei."},
      {EROFS, "Der Datenträger ist schreibgeschützt."},
      {EISDIR, "Dort steht ein Ordner."},
      {ENOTDIR, "Ein Teil des Pfads ist kein Ordner."},
      {EEXIST, "Dort steht schon eine Datei oder ein Ordner."},
      {ELOOP, "Der Pfad führt durch zu viele Verknüpfungen (eine Schleife?)."},
      {ENAMETOOLONG, "Der Name oder der Pfad ist zu lang."},
      {EIO, "Input/output error"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.error);
    const Message text = platform::SystemErrorText(example.error);
    EXPECT_EQ(GermanText(text), example.german);
    EXPECT_EQ(text.source.text == nullptr, example.error == EIO) << "only our own words are translated";
    EXPECT_EQ(GermanText(platform::SystemErrorText(std::error_code(example.error, std::generic_category()))),
              example.german);
  }
}

TEST(EnvironmentVariable, TellsUnsetFromEmpty) {
  ScopedEnvironment environment;
  environment.Set("QUAYSTEAD_TEST_VARIABLE", "/home/spieler/Öl");
  EXPECT_EQ(platform::EnvironmentVariable("QUAYSTEAD_TEST_VARIABLE"), "/home/spieler/Öl");
  environment.Set("QUAYSTEAD_TEST_VARIABLE", "");
  EXPECT_EQ(platform::EnvironmentVariable("QUAYSTEAD_TEST_VARIABLE"), "");
  environment.Unset("QUAYSTEAD_TEST_VARIABLE");
  EXPECT_EQ(platform::EnvironmentVariable("QUAYSTEAD_TEST_VARIABLE"), std::nullopt);
}

TEST(HasDisplay, IsAnXDisplayOrAWaylandCompositorNamedNotEmpty) {
  struct Case {
    const char* display;  // nullptr: unset
    const char* wayland;
    bool has;
  };
  for (const Case& c :
       {Case{nullptr, nullptr, false}, Case{"", "", false}, Case{":0", nullptr, true},
        Case{nullptr, "wayland-0", true}, Case{"", "wayland-0", true}, Case{":1", "", true}}) {
    ScopedEnvironment environment;
    for (const auto& [name, value] :
         {std::pair{"DISPLAY", c.display}, std::pair{"WAYLAND_DISPLAY", c.wayland}}) {
      if (value == nullptr) {
        environment.Unset(name);
      } else {
        environment.Set(name, value);
      }
    }
    EXPECT_EQ(platform::HasDisplay(), c.has) << "DISPLAY=" << (c.display ? c.display : "(unset)")
                                             << " WAYLAND_DISPLAY=" << (c.wayland ? c.wayland : "(unset)");
  }
}

TEST(LinuxSystem, HasNoVersionRecordNoFrameOfItsOwnAndNoRuleOfDataBesideThePrograms) {
  EXPECT_EQ(platform::ExecutableFileVersion(), "");
  EXPECT_FALSE(platform::WindowFrameExtents(0).has_value());
  EXPECT_FALSE(platform::WindowFrameExtents(0x1234).has_value());
  EXPECT_FALSE(platform::DataBesideProgramIsTheRule());
}

TEST(KnownFolderPath, HomeFromHomeWhenAbsoluteElseFromTheUserDatabaseAndNoWindowsFolders) {
  ScopedEnvironment environment;
  environment.Set("HOME", "/home/spieler");
  EXPECT_EQ(platform::KnownFolderPath(platform::KnownFolder::Home), "/home/spieler");
  environment.Set("HOME", "relative/home");
  const passwd* entry = ::getpwuid(::getuid());
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(platform::KnownFolderPath(platform::KnownFolder::Home), entry->pw_dir);
  EXPECT_EQ(platform::KnownFolderPath(platform::KnownFolder::Documents), "");
  EXPECT_EQ(platform::KnownFolderPath(platform::KnownFolder::ProgramData), "");
}

TEST(RegistryKey, DeleteValueRemovesThatValueOnly) {
  TemporaryFolder temporary;
  ScopedEnvironment environment;
  environment.Set("XDG_CONFIG_HOME", temporary.path().string());
  const std::string path = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead";
  platform::RegistryKey key(platform::RegistryHive::CurrentUser, path, platform::RegistryAccess::Full, true);
  key.WriteStrings({{"TimeStamp", "20.12.2026"}, {"DocumentsFolder", "/x"}, {"Other", "y"}});

  key.DeleteValue("documentsfolder");
  key.DeleteValue("Missing");

  EXPECT_EQ(key.ReadString("DocumentsFolder"), "");
  EXPECT_EQ(key.ReadString("TimeStamp"), "20.12.2026");
  EXPECT_EQ(key.ReadString("Other"), "y");
  platform::RegistryKey readOnly(platform::RegistryHive::CurrentUser, path, platform::RegistryAccess::Read,
                                 false);
  EXPECT_THROW(readOnly.DeleteValue("Other"), Error);
  EXPECT_EQ(key.ReadString("Other"), "y");
}

}  // namespace
}  // namespace quaystead::test

namespace quaystead::test {
namespace {

constexpr char kRecord[] = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead";

std::string RegistryWith(const std::string& value) {
  return "<?xml version=\"1.0\"?>\n<Registry>\n  <Key hive=\"HKEY_CURRENT_USER\" path=\"" +
         std::string(kRecord) + "\">\n    <Value name=\"GameLocation\">" + value +
         "</Value>\n  </Key>\n</Registry>\n";
}

// A registry file the reader must not take: it reads as empty, and the next write keeps it aside, quickly.
TEST(RegistryFile, HostileFilesReadAsEmptyAndAreKeptAside) {
  std::string deep = "<Registry>";
  for (int level = 0; level < 20000; ++level) deep += "<a>";
  for (int level = 0; level < 20000; ++level) deep += "</a>";
  deep += "</Registry>";
  const struct {
    const char* name;
    std::string content;
  } cases[] = {
      {"nested_20000_deep", deep},
      {"latin1_byte", RegistryWith("/games/Anno \xE9")},
      {"raw_u_fffe", RegistryWith("/games/\xEF\xBF\xBE")},
      {"reference_to_u_fffe", RegistryWith("/games/&#xFFFE;")},
      {"reference_to_a_control", RegistryWith("/games/&#1;")},
      {"not_well_formed", "<Registry><Key"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.name);
    TemporaryFolder folder;
    ScopedEnvironment environment;
    environment.Set("XDG_CONFIG_HOME", folder.path().string());
    const fs::path file = folder.path() / "Quaystead" / "registry.xml";
    WriteBytes(file, example.content);

    const platform::RegistryKey record(platform::RegistryHive::CurrentUser, kRecord,
                                       platform::RegistryAccess::Full, false);
    EXPECT_EQ(record.ReadString("GameLocation"), "");
    platform::RegistryKey(platform::RegistryHive::CurrentUser, kRecord, platform::RegistryAccess::Full, true)
        .WriteString("GameLocation", "/games/Anno 1800");

    EXPECT_EQ(ReadBytes(file.string() + ".broken"), example.content);
    EXPECT_LT(fs::file_size(file), 400u);
  }
}

// A comment inside a value is passed over, not the end of it, and stays when the file is rewritten; so do
// the other comments and the declaration.
TEST(RegistryFile, ValueIsItsWholeTextAndCommentsStayOnRewrite) {
  TemporaryFolder folder;
  ScopedEnvironment environment;
  environment.Set("XDG_CONFIG_HOME", folder.path().string());
  const fs::path file = folder.path() / "Quaystead" / "registry.xml";
  WriteBytes(file, "<?xml version=\"1.0\"?>\n<!-- by hand -->\n" +
                       RegistryWith("\n\t\t/a/b<!-- moved -->/c<![CDATA[/d]]>\n\t"));

  platform::RegistryKey record(platform::RegistryHive::CurrentUser, kRecord, platform::RegistryAccess::Full,
                               false);
  EXPECT_EQ(record.ReadString("GameLocation"), "/a/b/c/d");
  record.WriteStrings({{"Company", "Larchwick"}});
  EXPECT_EQ(record.ReadString("GameLocation"), "/a/b/c/d");
  record.WriteStrings({{"GameLocation", "/games/Anno 1800"}});
  EXPECT_EQ(record.ReadString("GameLocation"), "/games/Anno 1800");

  const std::string rewritten = ReadBytes(file);
  EXPECT_NE(rewritten.find("<!-- by hand -->"), std::string::npos) << rewritten;
  EXPECT_NE(rewritten.find("<!-- moved -->"), std::string::npos) << rewritten;
  EXPECT_EQ(rewritten.rfind("<?xml", 0), 0u) << rewritten;
}

// The bytes this process has read from files so far.
std::uint64_t BytesReadSoFar() {
  std::istringstream io(ReadBytes("/proc/self/io"));
  std::string field;
  std::uint64_t count = 0;
  while (io >> field >> count) {
    if (field == "rchar:") return count;
  }
  ADD_FAILURE() << "/proc/self/io tells no rchar";
  return 0;
}

// A start asks the registry for a dozen values: the file is read once while it stays as it is, and read
// again once it changes, whether this process changed it, a player's editor or another instance.
TEST(RegistryFile, ReadOnceWhileItStaysAsItIsAndAgainOnceItChanges) {
  TemporaryFolder folder;
  ScopedEnvironment environment;
  environment.Set("XDG_CONFIG_HOME", folder.path().string());
  const fs::path file = folder.path() / "Quaystead" / "registry.xml";
  // A comment of a megabyte, so that every read of the file shows in what the process read.
  const auto recordOf = [](const std::string& location) {
    return "<Registry><!--" + std::string(1u << 20, 'x') + "--><Key hive=\"HKEY_CURRENT_USER\" path=\"" +
           std::string(kRecord) + "\"><Value name=\"GameLocation\">" + location + "</Value></Key></Registry>";
  };
  WriteBytes(file, recordOf("/games/a"));
  platform::RegistryKey record(platform::RegistryHive::CurrentUser, kRecord, platform::RegistryAccess::Full,
                               false);

  const std::uint64_t before = BytesReadSoFar();
  for (int ask = 0; ask < 10; ++ask) EXPECT_EQ(record.ReadString("GameLocation"), "/games/a");
  const std::uint64_t afterTenReads = BytesReadSoFar();
  EXPECT_GE(afterTenReads - before, 1u << 20) << "not read at all";
  EXPECT_LT(afterTenReads - before, 2u << 20) << "read more than once";

  record.WriteString("TimeStamp", "21.12.2026");
  EXPECT_EQ(record.ReadString("TimeStamp"), "21.12.2026");
  EXPECT_EQ(record.ReadString("GameLocation"), "/games/a");
  EXPECT_LT(BytesReadSoFar() - afterTenReads, 1u << 20) << "what it wrote itself was read again";

  // Another program replaces the file whole, then a player's editor changes it in place.
  WriteBytes(folder.path() / "replacement", recordOf("/games/b"));
  fs::rename(folder.path() / "replacement", file);
  EXPECT_EQ(record.ReadString("GameLocation"), "/games/b");
  WriteBytes(file, recordOf("/games/in place"));
  EXPECT_EQ(record.ReadString("GameLocation"), "/games/in place");
  EXPECT_EQ(record.ReadString("TimeStamp"), "");
}

// Every broken file is kept: a second one goes beside the first copy, numbered, never over it.
TEST(RegistryFile, EveryBrokenFileIsKeptNumbered) {
  TemporaryFolder folder;
  ScopedEnvironment environment;
  environment.Set("XDG_CONFIG_HOME", folder.path().string());
  const fs::path file = folder.path() / "Quaystead" / "registry.xml";
  for (const char* broken : {"<first", "<second", "<third"}) {
    WriteBytes(file, broken);
    platform::RegistryKey(platform::RegistryHive::CurrentUser, kRecord, platform::RegistryAccess::Full, true)
        .WriteString("GameLocation", "/games/Anno 1800");
  }
  EXPECT_EQ(ReadBytes(file.string() + ".broken"), "<first");
  EXPECT_EQ(ReadBytes(file.string() + ".broken.2"), "<second");
  EXPECT_EQ(ReadBytes(file.string() + ".broken.3"), "<third");
}

// The lock lives in the runtime folder, else in the program's own config folder; a lock file planted by
// another user in the shared temporary folder plays no part, and one that cannot be taken is an Error.
TEST(SingleInstanceLock, LivesInAFolderOfTheUsersOwnAndRefusesPlantedFiles) {
  TemporaryFolder folder;
  ScopedEnvironment environment;
  environment.Unset("XDG_RUNTIME_DIR");
  environment.Set("XDG_CONFIG_HOME", folder.path().string());
  environment.Set("TMPDIR", folder.path().string());
  WriteBytes(folder.path() / ("QuaysteadTest-" + std::to_string(::getuid()) + ".lock"), "planted");

  EXPECT_TRUE(platform::TakeSingleInstanceLock("QuaysteadTest"));
  EXPECT_TRUE(fs::is_regular_file(folder.path() / "Quaystead" / "QuaysteadTest.lock"));

  WriteBytes(folder.path() / "elsewhere.txt", "someone else's");
  fs::create_symlink(folder.path() / "elsewhere.txt", folder.path() / "Quaystead" / "Linked.lock");
  EXPECT_THROW(platform::TakeSingleInstanceLock("Linked"), Error);
  EXPECT_EQ(ReadBytes(folder.path() / "elsewhere.txt"), "someone else's");

  if (::getuid() == 0) {
    WriteBytes(folder.path() / "Quaystead" / "Foreign.lock", "");
    ASSERT_EQ(::chown((folder.path() / "Quaystead" / "Foreign.lock").c_str(), 65534, 65534), 0);
    EXPECT_THROW(platform::TakeSingleInstanceLock("Foreign"), Error);
  }
}

// Runs `work` in a child process as a user without the rights of root (nobody, when the tests run as root)
// and gives what it wrote to the pipe; "error: ..." when it threw.
std::string InChildWithoutRoot(const std::function<std::string()>& work) {
  int ends[2];
  if (::pipe(ends) != 0) return "pipe failed";
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(ends[0]);
    std::string result;
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) {
      result = "cannot become nobody";
    } else {
      try {
        result = work();
      } catch (const std::exception& error) {
        result = std::string("error: ") + error.what();
      }
    }
    const ssize_t ignored = ::write(ends[1], result.data(), result.size());
    static_cast<void>(ignored);
    ::_exit(0);
  }
  ::close(ends[1]);
  std::string output;
  char buffer[512];
  for (ssize_t got; (got = ::read(ends[0], buffer, sizeof buffer)) > 0;)
    output.append(buffer, static_cast<size_t>(got));
  ::close(ends[0]);
  ::waitpid(child, nullptr, 0);
  return output;
}

TEST(ProgramDataFolder, IsTheExecutablesFolderWhereTheProgramMayWriteThere) {
  TemporaryFolder temporary;
  const fs::path program = temporary.path() / "program" / "";
  fs::create_directories(program);
  ScopedEnvironment environment;
  environment.Set("XDG_DATA_HOME", (temporary.path() / "data").string());
  EXPECT_EQ(platform::ProgramDataFolder(program), program);
  EXPECT_FALSE(fs::exists(temporary.path() / "data"));
}

TEST(ProgramDataFolder, IsTheUsersDataFolderWhereTheExecutablesFolderIsNotWritable) {
  TemporaryFolder temporary;
  const fs::path usr = temporary.path() / "usr";
  const fs::path program = usr / "bin" / "";
  fs::create_directories(program);
  const fs::perms readOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                             fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
  fs::permissions(usr / "bin", readOnly);
  fs::permissions(usr, readOnly);
  // A home of the child's own that it may write in, as a player's is.
  const fs::path home = temporary.path() / "home";
  fs::create_directories(home);
  fs::permissions(home, fs::perms::all);
  fs::permissions(temporary.path(), fs::perms::all);
  const auto dataFolder = [&](const char* xdgDataHome) {
    return InChildWithoutRoot([&] {
      if (xdgDataHome == nullptr) {
        ::unsetenv("XDG_DATA_HOME");
      } else {
        ::setenv("XDG_DATA_HOME", xdgDataHome, 1);
      }
      ::setenv("HOME", home.c_str(), 1);
      const fs::path folder = platform::ProgramDataFolder(program);
      return folder.string() + (fs::is_directory(folder) ? " (created)" : " (missing)");
    });
  };
  EXPECT_EQ(dataFolder(nullptr), (home / ".local" / "share" / "Quaystead" / "").string() + " (created)");
  const std::string own = (home / "own-data").string();
  EXPECT_EQ(dataFolder(own.c_str()), (home / "own-data" / "Quaystead" / "").string() + " (created)");
  // Not an absolute path: the default.
  EXPECT_EQ(dataFolder("relative"), (home / ".local" / "share" / "Quaystead" / "").string() + " (created)");
  // A data folder that cannot be made is an error, not a start in a folder that does not exist.
  EXPECT_THAT(dataFolder((usr / "share").c_str()), ::testing::StartsWith("error: "));
  fs::permissions(usr, fs::perms::owner_all);
  fs::permissions(usr / "bin", fs::perms::owner_all);
}

// Read-only data of this executable, as the program's embedded pictures are, on whole pages of their own.
struct EmbeddedBytes {
  unsigned char bytes[16 * 4096];
};
constexpr EmbeddedBytes MakeEmbeddedBytes() {
  EmbeddedBytes made{};
  for (std::size_t i = 0; i < sizeof made.bytes; ++i)
    made.bytes[i] = static_cast<unsigned char>(i * 7 + i / 4093);
  return made;
}
alignas(4096) const EmbeddedBytes kEmbedded = MakeEmbeddedBytes();

// How many of the pages from `data` on (`pages` of them) the process holds, by its page map.
int ResidentPages(const void* data, int pages) {
  std::FILE* map = std::fopen("/proc/self/pagemap", "rb");
  if (map == nullptr) return -1;
  int resident = 0;
  for (int page = 0; page < pages; ++page) {
    const std::uintptr_t address =
        reinterpret_cast<std::uintptr_t>(data) + static_cast<std::uintptr_t>(page) * 4096;
    std::uint64_t entry = 0;
    if (std::fseek(map, static_cast<long>(address / 4096 * 8), SEEK_SET) != 0 ||
        std::fread(&entry, sizeof entry, 1, map) != 1) {
      resident = -1;
      break;
    }
    resident += (entry >> 63) != 0 ? 1 : 0;
  }
  std::fclose(map);
  return resident;
}

TEST(ReleaseFilePages, DropsTheEmbeddedDatasPagesAndTheyReadBackUnchanged) {
  ASSERT_EQ(sysconf(_SC_PAGESIZE), 4096);
  unsigned sum = 0;
  for (const unsigned char byte : kEmbedded.bytes) sum += byte;
  ASSERT_GT(sum, 0u);
  EXPECT_EQ(ResidentPages(&kEmbedded, 16), 16);

  // A range cut inside the first and last page leaves those two.
  platform::ReleaseFilePages(kEmbedded.bytes + 100, sizeof kEmbedded.bytes - 200);
  EXPECT_EQ(ResidentPages(&kEmbedded, 16), 2);
  platform::ReleaseFilePages(kEmbedded.bytes, sizeof kEmbedded.bytes);
  EXPECT_EQ(ResidentPages(&kEmbedded, 16), 0);

  const EmbeddedBytes expected = MakeEmbeddedBytes();
  EXPECT_EQ(std::memcmp(kEmbedded.bytes, expected.bytes, sizeof expected.bytes), 0);
}

// A file of 4 MB that WriteFileBytes wrote, mapped read-only on a huge page's boundary: a read of one byte
// brings in its page and the few the system reads along, and once a part is given back a read in it brings
// back as few. The file's cache keeps the bytes of one write together as one large page, which a read brings
// in whole (512 pages here for a file written at once).
TEST(WriteFileBytes, AFileItWroteIsMappedAFewPagesAtARead) {
  ASSERT_EQ(sysconf(_SC_PAGESIZE), 4096);
  constexpr std::size_t kHuge = 2 * 1024 * 1024;
  constexpr std::size_t kSize = 2 * kHuge;
  constexpr int kPages = static_cast<int>(kSize / 4096);
  // What the system maps around a read.
  constexpr int kReadAround = 16;
  const TemporaryFolder temporary;
  const fs::path file = temporary.path() / "pictures.bin";
  std::string bytes(kSize, '\0');
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 13 + i / 4096);
  platform::WriteFileBytes(file, bytes);

  const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  // Room for the file and a huge page more, to place it on a boundary.
  void* room = ::mmap(nullptr, kSize + kHuge, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  ASSERT_NE(room, MAP_FAILED);
  const auto boundary = (reinterpret_cast<std::uintptr_t>(room) + kHuge - 1) / kHuge * kHuge;
  void* mapped =
      ::mmap(reinterpret_cast<void*>(boundary), kSize, PROT_READ, MAP_SHARED | MAP_FIXED, descriptor, 0);
  ::close(descriptor);
  ASSERT_NE(mapped, MAP_FAILED);
  const auto* data = static_cast<const volatile unsigned char*>(mapped);

  EXPECT_EQ(data[100 * 4096 + 7], static_cast<unsigned char>(bytes[100 * 4096 + 7]));
  EXPECT_LE(ResidentPages(mapped, kPages), kReadAround);
  for (std::size_t at = 0; at < kSize; at += 4096) EXPECT_EQ(data[at], static_cast<unsigned char>(bytes[at]));
  EXPECT_EQ(ResidentPages(mapped, kPages), kPages);
  platform::ReleaseFilePages(mapped, kHuge / 2);
  EXPECT_EQ(data[10 * 4096], static_cast<unsigned char>(bytes[10 * 4096]));
  EXPECT_LE(ResidentPages(mapped, kHuge / 2 / 4096), kReadAround);
  EXPECT_EQ(std::memcmp(mapped, bytes.data(), kSize), 0);
  ::munmap(room, kSize + kHuge);
}

}  // namespace
}  // namespace quaystead::test
