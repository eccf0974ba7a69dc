// Files and folders through the Win32 API, on real files in a temporary folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "platform/platform.h"
#include "windows_test_support.h"

namespace quaystead::platform {
namespace {

namespace fs = std::filesystem;

std::string Content(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

void MakeFile(const fs::path& file, const std::string& content, bool readOnly = false) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
  if (readOnly) ::SetFileAttributesW(file.c_str(), FILE_ATTRIBUTE_READONLY);
}

class FilesTest : public ::testing::Test {
 protected:
  // Names beyond ASCII on purpose: the paths go to the wide-character calls.
  fs::path Path(const std::wstring& relative) const { return folder_.path() / relative; }
  windows_test::TemporaryFolder folder_{L"quaystead-files-\u00C4"};
};

TEST_F(FilesTest, CreateFoldersMakesEveryMissingFolderAndAcceptsAnExistingOne) {
  const fs::path deep = Path(L"mods\\[ZZZ Quaystead] Ranges and Capacities\\data\\config\\\u00D6l");
  CreateFolders(deep);
  EXPECT_TRUE(FolderExists(deep));
  EXPECT_NO_THROW(CreateFolders(deep));
  EXPECT_TRUE(FolderExists(Path(L"mods")));
}

TEST_F(FilesTest, CreateFoldersReportsWhatCannotBeMade) {
  MakeFile(Path(L"blocker"), "a file where a folder should go");
  EXPECT_THROW(CreateFolders(Path(L"blocker\\mods")), Error);
  EXPECT_THROW(CreateFolders(L""), Error);
  // A drive letter that names no drive.
  wchar_t drive = L'Q';
  while (drive > L'D' && (::GetLogicalDrives() & (1u << (drive - L'A'))) != 0) --drive;
  const fs::path onMissingDrive = std::wstring(1, drive) + L":\\Spiele\\mods";
  try {
    CreateFolders(onMissingDrive);
    ADD_FAILURE() << "no error for a missing drive";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("Spiele"), std::string::npos) << error.what();
  }
}

// A program folder where files can be made is the program's data folder, and the trial leaves nothing there.
// Where none can be made (here: the folder is a file, as a read-only share refuses it) the user's own local
// application data folder is.
TEST_F(FilesTest, ProgramDataFolderIsTheProgramsFolderWhereFilesCanBeMadeElseTheLocalApplicationData) {
  const fs::path program = Path(L"Quaystead\\");
  CreateFolders(program);
  EXPECT_EQ(ProgramDataFolder(program), program);
  EXPECT_TRUE(fs::is_empty(program));

  MakeFile(Path(L"file"), "not a folder");
  const fs::path localAppData = KnownFolderPath(KnownFolder::LocalAppData);
  ASSERT_FALSE(localAppData.empty());
  const fs::path fallback = ProgramDataFolder(Path(L"file\\"));
  EXPECT_EQ(fallback, localAppData / L"Quaystead" / L"");
  EXPECT_TRUE(FolderExists(fallback));
}

TEST_F(FilesTest, FolderExistsOnlyForFolders) {
  MakeFile(Path(L"datei.txt"), "x");
  EXPECT_TRUE(FolderExists(folder_.path()));
  EXPECT_FALSE(FolderExists(Path(L"datei.txt")));
  EXPECT_FALSE(FolderExists(Path(L"fehlt")));
}

TEST_F(FilesTest, WriteFileBytesReplacesTheFileAndLeavesNoPartialFileBehind) {
  const fs::path file = Path(L"assets.xml");
  MakeFile(file, "old content that is longer than the new one");
  const std::string bytes = std::string("<ModOps>\r\n\0\xC3\xA4</ModOps>\r\n", 23);
  WriteFileBytes(file, bytes);
  EXPECT_EQ(ReadFileBytes(file, 1024), bytes);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, FailedWriteLeavesTheFolderAsItWas) {
  EXPECT_THROW(WriteFileBytes(Path(L"fehlt\\assets.xml"), "x"), Error);
  EXPECT_TRUE(fs::is_empty(folder_.path()));
  // A folder of that name cannot be replaced by a file.
  fs::create_directories(Path(L"ordner"));
  try {
    WriteFileBytes(Path(L"ordner"), "x");
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_TRUE(
        std::string_view(error.what()).ends_with("“ konnte nicht geschrieben werden: Dort steht ein Ordner."))
        << error.what();
  }
  EXPECT_TRUE(FolderExists(Path(L"ordner")));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_.path()), fs::directory_iterator()), 1);
}

TEST_F(FilesTest, ReadFileBytesOfAMissingFileIsAnErrorNamingIt) {
  try {
    ReadFileBytes(Path(L"BuildingsShort.xml"), 1024);
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("BuildingsShort.xml"), std::string::npos) << error.what();
  }
}

// A disk file is read, whole or in pieces; a folder (or a junction to one), a device and a pipe are refused
// with a message that names them, without waiting for the pipe's other end; a file larger than the limit too.
TEST_F(FilesTest, ReadFileBytesReadsDiskFilesAndRefusesFoldersDevicesPipesAndLargerFiles) {
  const fs::path item = Path(L"Manifests\\C0FFEE.item");
  MakeFile(item, "{\"InstallLocation\": \"C:\\\\Spiele\"}");
  EXPECT_EQ(ReadFileBytes(item, 64), "{\"InstallLocation\": \"C:\\\\Spiele\"}");
  const FileReader reader(item);
  std::string piece(7, '\0');
  reader.ReadAt(2, piece.data(), piece.size());
  EXPECT_EQ(piece, "Install");
  EXPECT_THROW(reader.ReadAt(30, piece.data(), piece.size()), Error);
  try {
    ReadFileBytes(item, 10);
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find("größer als 10 Bytes"), std::string::npos) << error.what();
  }
  // A pipe with a server waiting for a client: opening it would connect, reading would wait forever.
  const std::wstring pipeName = L"\\\\.\\pipe\\quaystead-files-test";
  const HANDLE server = ::CreateNamedPipeW(pipeName.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                                           PIPE_UNLIMITED_INSTANCES, 512, 512, 0, nullptr);
  ASSERT_NE(server, INVALID_HANDLE_VALUE);
  std::vector<fs::path> refused = {Path(L"Manifests"), L"NUL", fs::path(pipeName)};
  const std::wstring junction = L"cmd /c mklink /J \"" + Path(L"Verbindung").wstring() + L"\" \"" +
                                Path(L"Manifests").wstring() + L"\" >NUL";
  if (_wsystem(junction.c_str()) == 0 && IsLink(Path(L"Verbindung"))) refused.push_back(Path(L"Verbindung"));
  for (const fs::path& file : refused) {
    SCOPED_TRACE(file.string());
    for (const bool whole : {true, false}) {
      try {
        if (whole) {
          ReadFileBytes(file, 64);
        } else {
          const FileReader opened(file);
        }
        ADD_FAILURE() << "no error";
      } catch (const Error& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find(PathToUtf8(file)), std::string::npos) << text;
      }
    }
  }
  ::CloseHandle(server);
  EXPECT_THROW(ReadFileBytes(Path(L"missing.item"), 64), Error);
}

TEST(EnvironmentTest, VariablesTellUnsetFromEmptyAndTheKnownFoldersExist) {
  ::SetEnvironmentVariableW(L"QUAYSTEAD_TEST_VARIABLE", L"C:\\Spiele\\\u00D6l");
  EXPECT_EQ(EnvironmentVariable("QUAYSTEAD_TEST_VARIABLE"), "C:\\Spiele\\\xC3\x96l");
  ::SetEnvironmentVariableW(L"QUAYSTEAD_TEST_VARIABLE", L"");
  EXPECT_EQ(EnvironmentVariable("QUAYSTEAD_TEST_VARIABLE"), "");
  ::SetEnvironmentVariableW(L"QUAYSTEAD_TEST_VARIABLE", nullptr);
  EXPECT_EQ(EnvironmentVariable("QUAYSTEAD_TEST_VARIABLE"), std::nullopt);
  // Longer than the first guess at a value's length.
  const std::wstring longValue(1000, L'x');
  ::SetEnvironmentVariableW(L"QUAYSTEAD_TEST_VARIABLE", longValue.c_str());
  EXPECT_EQ(EnvironmentVariable("QUAYSTEAD_TEST_VARIABLE"), std::string(1000, 'x'));
  ::SetEnvironmentVariableW(L"QUAYSTEAD_TEST_VARIABLE", nullptr);

  for (const KnownFolder folder : {KnownFolder::Home, KnownFolder::Documents, KnownFolder::ProgramData}) {
    const fs::path path = KnownFolderPath(folder);
    EXPECT_TRUE(path.is_absolute()) << path.string();
    EXPECT_TRUE(FolderExists(path)) << path.string();
  }
}

// The folders and renames the mod generation and the first start are built from: real folders made below a
// base, a junction on the way refused and never followed, a file renamed over another, and a new folder
// swapped in for an old one, which ends at the new one's place.
TEST_F(FilesTest, RealFoldersRenamesAndTheFolderSwap) {
  fs::create_directories(Path(L"mods"));
  CreateRealFolders(Path(L"mods"), L"Mod\\data\\config");
  EXPECT_TRUE(FolderExists(Path(L"mods\\Mod\\data\\config")));
  EXPECT_NO_THROW(CreateRealFolders(Path(L"mods"), L"Mod\\data\\config"));
  MakeFile(Path(L"mods\\Datei"), "x");
  EXPECT_THROW(CreateRealFolders(Path(L"mods"), L"Datei\\asset"), Error);

  fs::create_directories(Path(L"elsewhere"));
  const std::wstring junction = L"cmd /c mklink /J \"" + Path(L"mods\\Link").wstring() + L"\" \"" +
                                Path(L"elsewhere").wstring() + L"\" >nul";
  if (_wsystem(junction.c_str()) == 0 && IsLink(Path(L"mods\\Link"))) {
    EXPECT_THROW(CreateRealFolders(Path(L"mods"), L"Link\\asset"), Error);
    EXPECT_FALSE(fs::exists(Path(L"elsewhere\\asset")));
  }

  MakeFile(Path(L"neu.json"), "new");
  MakeFile(Path(L"alt.json"), "old");
  RenameEntry(Path(L"neu.json"), Path(L"alt.json"));
  EXPECT_EQ(Content(Path(L"alt.json")), "new");
  EXPECT_FALSE(fs::exists(Path(L"neu.json")));

  MakeFile(Path(L"staging\\asset\\assets.xml"), "new");
  MakeFile(Path(L"mods\\Mod\\asset\\assets.xml"), "old");
  SwapInFolder(Path(L"staging\\asset"), Path(L"mods\\Mod\\asset"));
  EXPECT_EQ(Content(Path(L"mods\\Mod\\asset\\assets.xml")), "new");
  EXPECT_EQ(Content(Path(L"staging\\asset\\assets.xml")), "old");
  fs::remove_all(Path(L"staging\\asset"));
  MakeFile(Path(L"staging\\XMLG\\Info.txt"), "first");
  SwapInFolder(Path(L"staging\\XMLG"), Path(L"XMLG"));
  EXPECT_EQ(Content(Path(L"XMLG\\Info.txt")), "first");
  EXPECT_FALSE(fs::exists(Path(L"staging\\XMLG")));
}

TEST_F(FilesTest, RemoveFile) {
  MakeFile(Path(L"xmlg.zip"), "PK");
  MakeFile(Path(L"schreibgeschützt.zip"), "PK", true);
  fs::create_directories(Path(L"XMLG"));

  EXPECT_TRUE(RemoveFile(Path(L"xmlg.zip")));
  EXPECT_FALSE(fs::exists(Path(L"xmlg.zip")));
  EXPECT_TRUE(RemoveFile(Path(L"schreibgeschützt.zip")));
  EXPECT_FALSE(fs::exists(Path(L"schreibgeschützt.zip")));
  EXPECT_TRUE(RemoveFile(Path(L"nie-dagewesen.zip")));
  EXPECT_FALSE(RemoveFile(Path(L"XMLG")));
  EXPECT_TRUE(FolderExists(Path(L"XMLG")));
}

TEST_F(FilesTest, DeleteFolderTreeRemovesEverythingBelowReadOnlyEntriesIncluded) {
  const fs::path tree = Path(L"XMLG");
  MakeFile(tree / L"BuildingsShort.xml", "a");
  MakeFile(tree / L"sub" / L"deeper" / L"Info.txt", "b", true);
  ::SetFileAttributesW((tree / L"sub").c_str(), FILE_ATTRIBUTE_READONLY);
  MakeFile(Path(L"XMLG2\\keep.txt"), "c");  // shares the name as a prefix

  DeleteFolderTree(tree);

  EXPECT_FALSE(fs::exists(tree));
  EXPECT_EQ(Content(Path(L"XMLG2\\keep.txt")), "c");
  DeleteFolderTree(tree);  // a missing folder is nothing to do
}

TEST_F(FilesTest, DeleteFolderTreeRemovesALinkWithoutEmptyingItsTarget) {
  MakeFile(Path(L"outside\\precious.txt"), "keep");
  fs::create_directories(Path(L"tree"));
  const fs::path link = Path(L"tree\\link");
  if (!::CreateSymbolicLinkW(link.c_str(), Path(L"outside").c_str(), SYMBOLIC_LINK_FLAG_DIRECTORY) ||
      (::GetFileAttributesW(link.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) == 0 ||
      ::GetFileAttributesW(link.c_str()) == INVALID_FILE_ATTRIBUTES) {
    GTEST_SKIP() << "this system makes no folder links here";
  }

  DeleteFolderTree(Path(L"tree"));

  EXPECT_FALSE(fs::exists(Path(L"tree")));
  EXPECT_EQ(Content(Path(L"outside\\precious.txt")), "keep");
}

// Read-only data of this executable, as the program's embedded pictures are.
alignas(4096) const unsigned char kEmbedded[4 * 4096] = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(ReleaseFilePages, TheEmbeddedDataReadsBackUnchanged) {
  unsigned sum = 0;
  for (const unsigned char byte : kEmbedded) sum += byte;
  ASSERT_EQ(sum, 36u);

  ReleaseFilePages(kEmbedded, sizeof kEmbedded);

  unsigned again = 0;
  for (const unsigned char byte : kEmbedded) again += byte;
  EXPECT_EQ(again, sum);
  EXPECT_EQ(kEmbedded[7], 8);
}

}  // namespace
}  // namespace quaystead::platform
