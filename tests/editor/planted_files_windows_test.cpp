// What a player or another program may have put in the place of a file the program reads or writes on
// Windows: a symbolic link or a hard link to a file of theirs, a junction to a folder of theirs, a folder, a
// sparse file far larger than any the program reads; and where a path is the player's to give (a preset to
// import or to export to, a game folder), the name of a pipe (\\.\pipe\...) or of a device (NUL, CON, COM1).
// Each reader reads through a link and refuses everything that is no disk file, or too large, with a message
// that names it (or takes it for missing, where a missing file is no fault); no reader waits for a pipe's
// other end or reads without a limit. Each writer replaces a link or a file with the new file, or refuses by
// name, and never writes through a link into what it leads to.

#include <windows.h>
// After windows.h:
#include <psapi.h>
#include <winioctl.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "editor/preset_store.h"
#include "model/editor_model.h"
#include "model/preset.h"
#include "platform/platform.h"
#include "support/files.h"
#include "support/planted_places.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using test::ReadPlace;
using test::WriteBytes;
using test::WritePlace;
using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const fs::path kShippedTemplate = test::kSourceDir / "resources/template/XMLG";

enum class Plant { kFileLink, kHardLink, kJunction, kFolder, kSparse, kPipe, kNul, kCon, kCom1 };

constexpr Plant kPlants[] = {Plant::kFileLink, Plant::kHardLink, Plant::kJunction,
                             Plant::kFolder,   Plant::kSparse,   Plant::kPipe,
                             Plant::kNul,      Plant::kCon,      Plant::kCom1};

std::string Name(Plant plant) {
  switch (plant) {
    case Plant::kFileLink:
      return "symbolic link";
    case Plant::kHardLink:
      return "hard link";
    case Plant::kJunction:
      return "junction";
    case Plant::kFolder:
      return "folder";
    case Plant::kSparse:
      return "sparse file of 3 GB";
    case Plant::kPipe:
      return "pipe";
    case Plant::kNul:
      return "device NUL";
    case Plant::kCon:
      return "device CON";
    case Plant::kCom1:
      return "device COM1";
  }
  return "";
}

// A pipe, a device: a name only, which stands where a path is the player's to give.
bool IsAName(Plant plant) {
  return plant == Plant::kPipe || plant == Plant::kNul || plant == Plant::kCon || plant == Plant::kCom1;
}

bool IsALink(Plant plant) {
  return plant == Plant::kFileLink || plant == Plant::kHardLink;
}

// A pipe's server that waits for a client: a client's open succeeds at once, and its read would wait forever.
class PipeServer {
 public:
  PipeServer()
      : name_(L"\\\\.\\pipe\\quaystead-planted-" + std::to_wstring(::GetCurrentProcessId()) + L"-" +
              std::to_wstring(serial_++)),
        handle_(::CreateNamedPipeW(name_.c_str(), PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT,
                                   PIPE_UNLIMITED_INSTANCES, 512, 512, 0, nullptr)) {}
  ~PipeServer() {
    if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
  }
  PipeServer(const PipeServer&) = delete;
  PipeServer& operator=(const PipeServer&) = delete;
  bool ready() const { return handle_ != INVALID_HANDLE_VALUE; }
  const std::wstring& name() const { return name_; }

 private:
  static inline int serial_ = 0;
  std::wstring name_;
  HANDLE handle_;
};

// A junction at `link` to the folder `target`, as `mklink /J` makes it: an empty folder that becomes a mount
// point. False where the system makes none.
bool MakeJunction(const fs::path& link, const fs::path& target) {
  if (!::CreateDirectoryW(link.c_str(), nullptr)) return false;
  const HANDLE handle = ::CreateFileW(link.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                      FILE_FLAG_BACKUP_SEMANTICS | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (handle == INVALID_HANDLE_VALUE) return false;
  // The mount point's reparse data: tag, length, then the substitute name (the NT path) and the print name.
  const std::wstring substitute = L"\\??\\" + fs::absolute(target).wstring();
  const std::wstring print = fs::absolute(target).wstring();
  std::vector<WORD> data(8 + substitute.size() + 1 + print.size() + 1, 0);
  const auto bytes = [](std::size_t characters) { return static_cast<WORD>(characters * sizeof(wchar_t)); };
  data[4] = 0;
  data[5] = bytes(substitute.size());
  data[6] = bytes(substitute.size() + 1);
  data[7] = bytes(print.size());
  std::copy(substitute.begin(), substitute.end(), reinterpret_cast<wchar_t*>(&data[8]));
  std::copy(print.begin(), print.end(), reinterpret_cast<wchar_t*>(&data[8 + substitute.size() + 1]));
  *reinterpret_cast<DWORD*>(&data[0]) = IO_REPARSE_TAG_MOUNT_POINT;
  data[2] = static_cast<WORD>(data.size() * sizeof(WORD) - 8);
  DWORD returned = 0;
  const bool made =
      ::DeviceIoControl(handle, FSCTL_SET_REPARSE_POINT, data.data(),
                        static_cast<DWORD>(data.size() * sizeof(WORD)), nullptr, 0, &returned, nullptr);
  ::CloseHandle(handle);
  if (!made) ::RemoveDirectoryW(link.c_str());
  return made && platform::IsLink(link);
}

// A symbolic link at `link` to the file `target`. False where the system makes none (Wine 8 says it made
// one and makes nothing).
bool MakeFileLink(const fs::path& link, const fs::path& target) {
  return ::CreateSymbolicLinkW(link.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
         platform::IsLink(link);
}

// True when the system can put the plant in a folder: links and junctions need a file system and a system
// that make them.
bool CanPlant(Plant plant, const fs::path& folder) {
  if (plant != Plant::kFileLink && plant != Plant::kJunction) return true;
  WriteBytes(folder / "trial-target", "x");
  const bool made = plant == Plant::kFileLink ? MakeFileLink(folder / "trial-link", folder / "trial-target")
                                              : MakeJunction(folder / "trial-link", folder);
  ::DeleteFileW((folder / "trial-link").c_str());
  ::RemoveDirectoryW((folder / "trial-link").c_str());
  ::DeleteFileW((folder / "trial-target").c_str());
  return made;
}

// Puts the plant at `file` and gives the path that now stands for it: `file` itself, or the name of a pipe or
// a device. A link leads to `target`, a junction to `targetFolder`.
fs::path PlantAt(Plant plant, const fs::path& file, const fs::path& target, const fs::path& targetFolder,
                 std::optional<PipeServer>& pipe) {
  fs::create_directories(file.parent_path());
  switch (plant) {
    case Plant::kFileLink:
      EXPECT_TRUE(
          ::CreateSymbolicLinkW(file.c_str(), target.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
          << "no symbolic link made: " << ::GetLastError();
      EXPECT_TRUE(platform::IsLink(file));
      return file;
    case Plant::kHardLink:
      EXPECT_TRUE(::CreateHardLinkW(file.c_str(), target.c_str(), nullptr)) << ::GetLastError();
      return file;
    case Plant::kJunction:
      EXPECT_TRUE(MakeJunction(file, targetFolder)) << "no junction made";
      return file;
    case Plant::kFolder:
      WriteBytes(file / "inside.txt", "x");
      return file;
    case Plant::kSparse: {
      WriteBytes(file, "");
      const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
      EXPECT_NE(handle, INVALID_HANDLE_VALUE);
      DWORD returned = 0;
      ::DeviceIoControl(handle, FSCTL_SET_SPARSE, nullptr, 0, nullptr, 0, &returned, nullptr);
      LARGE_INTEGER size{};
      size.QuadPart = LONGLONG{3} << 30;
      EXPECT_TRUE(::SetFilePointerEx(handle, size, nullptr, FILE_BEGIN) && ::SetEndOfFile(handle));
      ::CloseHandle(handle);
      return file;
    }
    case Plant::kPipe:
      pipe.emplace();
      EXPECT_TRUE(pipe->ready()) << ::GetLastError();
      return pipe->name();
    case Plant::kNul:
      return file.parent_path() / L"NUL";
    case Plant::kCon:
      return file.parent_path() / L"CON";
    case Plant::kCom1:
      return file.parent_path() / L"COM1";
  }
  return file;
}

// The call's result, or a failure of the test when it has not returned within a minute: a reader that waits
// for a pipe's other end never returns, and the test process ends without waiting for it. (Ten seconds were
// too few for a Wine process beside a full machine's builds.)
std::string WithinAMinute(const std::function<std::string()>& call) {
  auto result = std::make_shared<std::promise<std::string>>();
  std::future<std::string> done = result->get_future();
  std::thread([call, result] {
    try {
      result->set_value(call());
    } catch (const Error& error) {
      result->set_value(std::string("Error: ") + error.what());
    } catch (const std::exception& error) {
      result->set_value(std::string("other failure: ") + error.what());
    }
  }).detach();
  if (done.wait_for(std::chrono::seconds(60)) != std::future_status::ready) {
    ADD_FAILURE() << "no answer within a minute: it waits, probably for a pipe's other end";
    std::fflush(stdout);
    std::_Exit(1);
  }
  return done.get();
}

std::size_t PeakMemoryBytes() {
  PROCESS_MEMORY_COUNTERS counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(), &counters, sizeof counters);
  return counters.PeakWorkingSetSize;
}

EditorModel ShippedModel(const fs::path& templateFolder) {
  fs::create_directories(templateFolder);
  for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml"})
    fs::copy_file(kShippedTemplate / name, templateFolder / name, fs::copy_options::overwrite_existing);
  EditorModel model;
  model.SetTemplateFolder(templateFolder);
  model.LoadItemBuildings();
  model.LoadPublicService();
  model.LoadGoods();
  return model;
}

// The places every system reads, and the preset the player imports, a path of the player's to give.
std::vector<ReadPlace> ReadPlaces(const fs::path& root) {
  std::vector<ReadPlace> places = test::SharedReadPlaces(root);
  const EditorModel model = ShippedModel(root / "model" / "XMLG");
  fs::create_directories(root / "Quaystead");
  const PresetStore store(root / "Quaystead", "18.7.3.4");
  const fs::path presetSource = root / "preset-source" / "Koop.quaystead";
  fs::create_directories(presetSource.parent_path());
  store.Export("Spielwerte", presetSource, model);
  places.push_back({"preset to import", root / "downloads" / "Koop.quaystead", ReadBytes(presetSource),
                    [store](const fs::path& file) { return "imported: " + store.Import(file); }, true});
  return places;
}

class PlantedFilesWindows : public ::testing::TestWithParam<Plant> {
 protected:
  void SetUp() override {
    if (!CanPlant(GetParam(), temporary_.path())) GTEST_SKIP() << "this system makes no " << Name(GetParam());
  }
  test::TemporaryFolder temporary_{L"quaystead-planted"};
};

TEST_P(PlantedFilesWindows, EveryReaderReadsThroughALinkAndRefusesWhatIsNoDiskFileByName) {
  const Plant plant = GetParam();
  {
    const fs::path root = temporary_.path();
    for (const ReadPlace& place : ReadPlaces(root)) {
      if (IsAName(plant) && !place.anyPath) continue;
      SCOPED_TRACE(place.name + ", " + Name(plant));
      fs::remove_all(place.file);
      const std::string missing = WithinAMinute([&] { return place.read(place.file); });
      WriteBytes(place.file, place.good);
      const std::string good = WithinAMinute([&] { return place.read(place.file); });
      ASSERT_NE(good, missing) << "the good file reads as a missing one";
      ASSERT_THAT(good, ::testing::Not(StartsWith("Error")));
      if (place.name == "preset to import") fs::remove_all(root / "Quaystead" / "presets");
      // The plant takes the file's place; a link leads to the good file elsewhere, a junction to its folder.
      const fs::path elsewhere = root / "elsewhere" / place.file.filename();
      fs::create_directories(elsewhere.parent_path());
      fs::rename(place.file, elsewhere);
      std::optional<PipeServer> pipe;
      const fs::path planted = PlantAt(plant, place.file, elsewhere, elsewhere.parent_path(), pipe);
      const std::string outcome = WithinAMinute([&] { return place.read(planted); });
      if (IsALink(plant)) {
        EXPECT_EQ(outcome, good);
      } else if (place.missingIsAFault || outcome.starts_with("Error")) {
        EXPECT_THAT(outcome, StartsWith("Error: "));
        EXPECT_THAT(outcome, HasSubstr(PathToUtf8(planted)));
        if (plant != Plant::kSparse || !place.largeIsNormal) {
          // Windows itself may tell that a pipe or a device is no file it can find.
          EXPECT_THAT(outcome, AnyOf(HasSubstr("keine gewöhnliche Datei"), HasSubstr("größer als"),
                                     HasSubstr("kann nicht gelesen werden"),
                                     IsAName(plant) ? HasSubstr("nicht gefunden") : HasSubstr("größer als")));
        }
      } else {
        EXPECT_EQ(outcome, missing);
      }
      if (place.name == "preset to import") {
        EXPECT_EQ(fs::exists(root / "Quaystead" / "presets" / "Koop.quaystead"), IsALink(plant))
            << "a refused preset was kept";
      }
    }
  }
  // Nothing read the sparse files: the test process never held more than a small part of one.
  EXPECT_LT(PeakMemoryBytes(), std::size_t{512} << 20);
}

// The places every system writes, and the preset the player exports, a path of the player's to give. The
// writers that replace the file as a whole replace a link with the new file; the log, which appends, refuses
// a link.
std::vector<WritePlace> WritePlaces(const fs::path& root) {
  std::vector<WritePlace> places = test::SharedWritePlaces(root);
  const PresetStore store(root / "Quaystead", "18.7.3.4");
  const fs::path templateFolder = root / "model" / "XMLG";
  places.push_back({"exported preset", root / "downloads" / "Koop.quaystead",
                    [store, templateFolder](const fs::path& file) {
                      store.Export("Spielwerte", file, ShippedModel(templateFolder));
                    }});
  return places;
}

TEST_P(PlantedFilesWindows, EveryWriterReplacesWhatIsThereOrRefusesByNameAndNeverWritesThroughALink) {
  const Plant plant = GetParam();
  {
    const fs::path root = temporary_.path();
    for (const WritePlace& place : WritePlaces(root)) {
      SCOPED_TRACE(place.name + ", " + Name(plant));
      const fs::path players = root / "players" / place.file.filename();
      const fs::path victim = players / (place.file.filename().wstring() + L".own");
      WriteBytes(victim, "the player's own");
      std::optional<PipeServer> pipe;
      const fs::path planted = PlantAt(plant, place.file, victim, players, pipe);
      const std::string outcome = WithinAMinute([&] {
        place.write(planted);
        return std::string("written");
      });
      EXPECT_EQ(ReadBytes(victim), "the player's own") << "written through the " << Name(plant);
      EXPECT_EQ(std::distance(fs::directory_iterator(players), fs::directory_iterator()), 1)
          << "written into the folder the " << Name(plant) << " leads to";
      const bool replaced = plant == Plant::kSparse || (place.replaces && IsALink(plant));
      if (replaced) {
        EXPECT_EQ(outcome, "written");
        EXPECT_FALSE(platform::IsLink(place.file)) << "still the " << Name(plant);
        EXPECT_TRUE(fs::is_regular_file(place.file));
      } else {
        EXPECT_THAT(outcome, StartsWith("Error: "));
        EXPECT_THAT(outcome, HasSubstr(PathToUtf8(planted)));
      }
      if (plant == Plant::kFolder) {
        EXPECT_TRUE(fs::exists(place.file / "inside.txt")) << "the folder was emptied";
      }
      std::vector<std::string> left;
      for (const fs::directory_entry& entry : fs::directory_iterator(place.file.parent_path())) {
        if (entry.path().filename().string().find(".quaystead-") != std::string::npos)
          left.push_back(entry.path().filename().string());
      }
      EXPECT_THAT(left, ::testing::IsEmpty()) << "a partial file left beside it";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Plants, PlantedFilesWindows, ::testing::ValuesIn(kPlants),
                         [](const ::testing::TestParamInfo<Plant>& row) {
                           std::string name = Name(row.param);
                           for (char& c : name) {
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace quaystead
