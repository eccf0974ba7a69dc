/*
 * Runs GenerateMod on folders prepared for each test and checks what is left on disk: what is
 * written, replaced, removed or left alone, also when links, locked folders or leftovers are in
 * the way. A test arranges the folders first, then calls the generator with values and the input
 * from ModFolders, and reads the files back. Failures are provoked through a replaced seam, a
 * missing file, a file in a folder's place, a path that is too long or a real append-only mark.
 * Smaller tests call the header, Base64 and ModOps functions directly.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>

#include <pugixml.hpp>

#include <map>
#include <string>
#include <vector>

#include "core/error.h"
#include "platform/platform.h"
#include "settings/buildings_document.h"
#include "test_support.h"

namespace quaystead::test {
namespace {

namespace fs = std::filesystem;

// One changed value is enough to make GenerateMod write a mod; with ShippedValues alone it removes
// the folder instead. The flag is a field of its own, so setting the text does not mark the value
// as changed.
EditorValues TownhallAt40() {
  EditorValues values = ShippedValues();
  values.itemBuildings[ItemBuilding::kTownHall].radiusText = "40";
  values.itemBuildings[ItemBuilding::kTownHall].changed = true;
  return values;
}

// Splits at CR LF only and expects the text to end with one. A lone LF stays inside its line, so a
// wrong line end shows up as a smaller line count. An empty text gives no lines and passes.
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  for (size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  EXPECT_EQ(start, text.size()) << "text after the last CR LF";
  return lines;
}

// Nothing differs from the game: a mod of an earlier run would go on applying values the window no longer
// shows, so it goes, with the older mod folder; nothing is written.
TEST(GenerateMod, WithoutVisibleMarkerRemovesTheModFolderAndTheOlderOne) {
  const ModFolders folders;
  const fs::path older = folders.modsFolder() / std::string(kOlderModFolderName);
  WriteBytes(older / "data/config/export/main/asset/assets.xml", "<ModOps/>");
  WriteBytes(folders.modFolder() / "modinfo.json", "earlier manifest");
  WriteBytes(folders.assetsFile(), "earlier assets");

  const ModGenerationResult result = GenerateMod(ShippedValues(), folders.Input());

  EXPECT_EQ(result.outcome, ModGenerationResult::Outcome::Removed);
  EXPECT_EQ(result.changedValues, 0);
  EXPECT_FALSE(fs::exists(older));
  // symlink_status looks at the entry itself; exists on the plain path would follow a link and
  // report a dangling one as absent.
  EXPECT_FALSE(fs::exists(fs::symlink_status(folders.modFolder())));
  EXPECT_FALSE(fs::exists(folders.templateFolder() / "ModTestFile.xml"));
  // Nothing else is left in the mods folder, not even under another name.
  EXPECT_TRUE(fs::is_empty(folders.modsFolder()));
}

TEST(GenerateMod, ReplacesOnlyTheAssetFolderAndNeverFollowsLinksInIt) {
  const ModFolders folders;
  const fs::path assetFolder = AssetFolderPath(folders.modFolder());
  WriteBytes(assetFolder / "players_own.xml", "put there by the player");
  WriteBytes(assetFolder / "locked/read_only.txt", "read-only");
  fs::permissions(assetFolder / "locked/read_only.txt", fs::perms::owner_read);
  // Removing an entry needs write permission on its folder, not on the entry, so for an ordinary
  // user this folder cannot be emptied until its permissions are changed.
  fs::permissions(assetFolder / "locked", fs::perms::owner_read | fs::perms::owner_exec);
  const fs::path elsewhere = folders.root() / "elsewhere";
  WriteBytes(elsewhere / "keep.txt", "must stay");
  fs::create_directory_symlink(elsewhere, assetFolder / "link_to_elsewhere");
  WriteBytes(folders.modFolder() / "readme.txt", "beside the manifest");

  GenerateMod(TownhallAt40(), folders.Input());

  EXPECT_FALSE(fs::exists(assetFolder / "players_own.xml"));
  EXPECT_FALSE(fs::exists(assetFolder / "locked"));
  EXPECT_FALSE(fs::exists(fs::symlink_status(assetFolder / "link_to_elsewhere")));
  EXPECT_EQ(ReadBytes(elsewhere / "keep.txt"), "must stay");
  EXPECT_EQ(ReadBytes(folders.modFolder() / "readme.txt"), "beside the manifest");
  EXPECT_TRUE(fs::exists(folders.assetsFile()));
}

TEST(GenerateMod, ManifestCarriesTheStoredPictureAllAndTheSamePictureAsBanner) {
  const ModFolders folders;
  QImage picture(128, 128, QImage::Format_RGBA8888);
  picture.fill(QColor(30, 90, 160, 200));
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(picture.save(&buffer, "PNG"));
  ModGenerationInput input = folders.Input();
  input.allImagePng = png.toStdString();

  const ModGenerationResult result = GenerateMod(TownhallAt40(), input);

  EXPECT_EQ(result.outcome, ModGenerationResult::Outcome::Written);
  EXPECT_EQ(result.changedValues, 1);
  EXPECT_EQ(result.modFolder, folders.modFolder());
  const std::string manifest = ReadBytes(folders.modFolder() / "modinfo.json");
  EXPECT_EQ(CrLfLines(manifest).size(), 46u);
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(QByteArray::fromStdString(manifest), &error);
  ASSERT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  // Without the abort option Qt skips characters that are not Base64, so a damaged text could
  // still decode to the picture. With it such a text gives no bytes and the comparison fails.
  const QByteArray image = QByteArray::fromBase64(json.object().value("Image").toString().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
  EXPECT_EQ(image, png);
  EXPECT_EQ(QImage::fromData(image).size(), QSize(128, 128));
  EXPECT_EQ(ReadBytes(folders.modFolder() / "banner.png"), png.toStdString());
  EXPECT_EQ(json.object().value("ModID").toString(), "Quaystead Ranges and Capacities");
  EXPECT_FALSE(fs::exists(folders.templateFolder() / "Active.png"));
}

// Line 4 of the header, "<!-- * by: " and the name, is padded to 119 characters before "* -->"; from 108
// characters on the name fills it alone.
// What killed runs left: the staging and the removed folder, and partial files of processes no longer
// running in the mods folder, the mod folder and its asset folder. A start removes them all and leaves the
// mod, the player's own hidden files and the partial file of a process still running (this one).
TEST(RemoveRunLeftovers, RemovesWhatKilledRunsLeftAndNothingElse) {
  const ModFolders folders;
  GenerateMod(test::EveryValueChanged(), folders.Input());
  const fs::path mods = folders.modsFolder();
  const fs::path mod = folders.modFolder();
  const fs::path assets = AssetFolderPath(mod);
  // Taken before the leftovers are planted, so it holds just the generated mod. Folders are stored
  // with an empty text, so only their existence is compared at the end.
  std::map<std::string, std::string> before;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(mods))
    before[entry.path().string()] = entry.is_regular_file() ? ReadBytes(entry.path()) : "";
  // The partial names end in a process id and a further number. 999999999 lies above the highest
  // process id Linux hands out (4194304 at most), so no running process can own these files.
  const std::vector<fs::path> leftovers = {
      mods / (".quaystead-" + std::string(kModFolderName) + ".partial") / "asset" / "assets.xml",
      mods / (".quaystead-" + std::string(kModFolderName) + ".removed") / "modinfo.json",
      mods / ".cache.quaystead-999999999-0",
      mod / ".modinfo.json.quaystead-999999999-1",
      assets / ".assets.xml.quaystead-999999999-2",
  };
  for (const fs::path& file : leftovers) WriteBytes(file, "left by a killed run");
  // Each misses one condition for removal: the first lacks the name pattern, the second has it but
  // is a folder, and the third is a file with the pattern whose process, this one, is running.
  const std::vector<fs::path> kept = {
      mods / ".players-own",
      mod / ".notes.quaystead-999999999-3" / "a folder is never a partial file",
      assets / (".assets.xml.quaystead-" + std::to_string(::getpid()) + "-7"),
  };
  WriteBytes(kept[0], "the player's");
  WriteBytes(kept[1], "the player's too");
  WriteBytes(kept[2], "being written");
  RemoveRunLeftovers(mods);
  for (const fs::path& file : leftovers) {
    EXPECT_FALSE(fs::exists(file)) << file;
  }
  EXPECT_FALSE(fs::exists(mods / (".quaystead-" + std::string(kModFolderName) + ".partial")));
  EXPECT_FALSE(fs::exists(mods / (".quaystead-" + std::string(kModFolderName) + ".removed")));
  EXPECT_EQ(ReadBytes(kept[0]), "the player's");
  EXPECT_EQ(ReadBytes(kept[1]), "the player's too");
  EXPECT_EQ(ReadBytes(kept[2]), "being written");
  for (const auto& [path, content] : before) {
    ASSERT_TRUE(fs::exists(path)) << path;
    if (!content.empty()) {
      EXPECT_EQ(ReadBytes(path), content) << path;
    }
  }
}

TEST(ModHeader, LoginNameLinePadsUpTo119Characters) {
  // The prefix has 11 characters, so spieler with 7 needs 101 spaces to reach 119, and a name of
  // 108 needs none; 130 is not cut. Jürgen gets 102 for its 6 characters, although UTF-8 stores 7
  // bytes, so characters are counted. White space around the name is dropped. XML allows no double
  // hyphen in a comment, so adjacent hyphens are parted before the padding: a--b--- grows from 7
  // to 10 characters and gets 98 spaces.
  const struct {
    std::string name;
    std::string expected;
  } cases[] = {
      {"spieler", "<!-- * by: spieler" + std::string(101, ' ') + "* -->"},
      {std::string(107, 'n'), "<!-- * by: " + std::string(107, 'n') + " * -->"},
      {std::string(108, 'n'), "<!-- * by: " + std::string(108, 'n') + "* -->"},
      {std::string(130, 'n'), "<!-- * by: " + std::string(130, 'n') + "* -->"},
      {" \t spieler\r\n", "<!-- * by: spieler" + std::string(101, ' ') + "* -->"},
      {"Jürgen", "<!-- * by: Jürgen" + std::string(102, ' ') + "* -->"},
      {"a--b---", "<!-- * by: a- -b- - -" + std::string(98, ' ') + "* -->"},
  };
  for (const auto& example : cases) {
    const std::vector<std::string> header = ModHeaderLines("20.12.2026 04:28:00", example.name);
    ASSERT_EQ(header.size(), 6u);
    EXPECT_EQ(header[3], example.expected) << example.name;
  }
}

// A login name or a row name from the settings document must not be able to make assets.xml invalid or add
// structure to it.
TEST(GenerateMod, HyphensAndMarkupFromNamesCannotBreakTheFile) {
  const ModFolders folders;
  const fs::path settings = folders.templateFolder() / "BuildingsShort.xml";
  {
    BuildingsDocument document = LoadBuildingsDocument(settings);
    const BuildingRow school = RowByPos(document, 5);
    // The name tries to close its comment and open a ModOp; the value below tries to end the GUID
    // attribute and add a Path. Both are saved through the document, so they reach the generator
    // as plain attribute values.
    SetAttributeAt(school, kNamePosition, "Sch--ule --> <ModOp Type=\"remove\"> &amp; -");
    SetAttributeAt(school, 5, "1010360\" Path=\"/Values/Standard");
    SaveBuildingsDocument(document, settings);
  }
  EditorValues values = ShippedValues();
  // Row 5 has to be marked as changed, or neither text would reach assets.xml.
  values.publicService[5] = {50, true};

  GenerateMod(values, folders.Input("--spieler--"));

  pugi::xml_document document;
  // parse_default drops comments, and the checks below count and read them.
  ASSERT_TRUE(document.load_file(folders.assetsFile().c_str(), pugi::parse_default | pugi::parse_comments));
  int comments = 0;
  for (const pugi::xml_node node : document.children()) {
    if (node.type() == pugi::node_comment) ++comments;
  }
  // These are the six header lines. The row comment sits inside ModOps and is not counted, so a
  // login name that broke out of its line would change the number or make the parsing fail.
  EXPECT_EQ(comments, 6);
  const pugi::xml_node root = document.child("ModOps");
  ASSERT_EQ(std::distance(root.children("ModOp").begin(), root.children("ModOp").end()), 1);
  const pugi::xml_node operation = root.child("ModOp");
  EXPECT_STREQ(operation.attribute("GUID").value(), "1010360\" Path=\"/Values/Standard");
  EXPECT_STREQ(operation.attribute("Path").value(), "/Values");
  // The hyphens are parted and a space follows the last one, since a comment's text may not end in
  // a hyphen. The entity stays as it is because XML does not expand entities inside comments.
  EXPECT_STREQ(root.first_child().value(),
               " Neue Einflussreichweite Sch- -ule - -> <ModOp Type=\"remove\"> &amp; - ");
}

// A link where the generator expects a folder of its own is refused with its name and never followed: the
// folder it points to keeps its content.
TEST(GenerateMod, RefusesALinkInThePlaceOfEachOfItsFolders) {
  const char* const places[] = {
      "mods/[ZZZ Quaystead] Ranges and Capacities",
      "mods/[ZZZ Quaystead] Ranges and Capacities/data",
      "mods/[ZZZ Quaystead] Ranges and Capacities/data/config/export/main",
      "mods/[ZZZ Quaystead] Ranges and Capacities/data/config/export/main/asset",
      "mods/[ZZZoneQuaystead] Ranges and Capacities",
  };
  for (const char* place : places) {
    SCOPED_TRACE(place);
    const ModFolders folders;
    const fs::path elsewhere = folders.root() / "elsewhere";
    WriteBytes(elsewhere / "keep.txt", "must stay");
    WriteBytes(elsewhere / "assets.xml", "someone else's");
    // Creates the whole path, then takes away the empty last folder so the link can have its name;
    // the folders above it stay real ones.
    fs::create_directories(folders.root() / place);
    fs::remove(folders.root() / place);
    fs::create_directory_symlink(elsewhere, folders.root() / place);

    std::string message = "no error";
    try {
      GenerateMod(TownhallAt40(), folders.Input());
    } catch (const Error& error) {
      message = error.what();
    }

    EXPECT_NE(message.find(fs::path(place).filename().string() + "“ steht eine Verknüpfung"),
              std::string::npos)
        << message;
    EXPECT_TRUE(fs::is_symlink(folders.root() / place));
    EXPECT_EQ(ReadBytes(elsewhere / "keep.txt"), "must stay");
    EXPECT_EQ(ReadBytes(elsewhere / "assets.xml"), "someone else's");
    // The two entries are the files written above: nothing was added to the folder behind the
    // link.
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 2);
  }
}

// ModTestFile.xml and Active.png are renamed into place: a link of either name is replaced, never written
// through, and a staging folder left by a killed run is removed.
TEST(GenerateMod, ReplacesLinksNamedLikeItsTemplateFilesAndRemovesLeftovers) {
  const ModFolders folders;
  const fs::path elsewhere = folders.root() / "elsewhere";
  WriteBytes(elsewhere / "test.xml", "someone else's test file");
  WriteBytes(elsewhere / "picture.png", "someone else's picture");
  fs::create_symlink(elsewhere / "test.xml", folders.templateFolder() / "ModTestFile.xml");
  fs::create_symlink(elsewhere / "picture.png", folders.templateFolder() / "Active.png");
  const fs::path leftover = folders.modsFolder() / ".quaystead-[ZZZ Quaystead] Ranges and Capacities.partial";
  WriteBytes(leftover / "asset" / "assets.xml", "half");

  GenerateMod(TownhallAt40(), folders.Input());

  EXPECT_EQ(ReadBytes(elsewhere / "test.xml"), "someone else's test file");
  EXPECT_EQ(ReadBytes(elsewhere / "picture.png"), "someone else's picture");
  EXPECT_FALSE(fs::is_symlink(folders.templateFolder() / "ModTestFile.xml"));
  EXPECT_EQ(ReadBytes(folders.templateFolder() / "ModTestFile.xml"), ReadBytes(folders.assetsFile()));
  EXPECT_FALSE(fs::exists(fs::symlink_status(folders.templateFolder() / "Active.png")));
  EXPECT_FALSE(fs::exists(leftover));
  EXPECT_EQ(std::distance(fs::directory_iterator(folders.modsFolder()), fs::directory_iterator()), 1);
}

// Each case makes one step fail; an earlier manifest stays and nothing after the step is written.
struct FailureCase {
  const char* name;
  // May change both the folders on disk and the input, modsFolder included, so it has to run
  // before any path is taken from the input.
  std::function<void(const ModFolders&, ModGenerationInput&)> arrange;
  const char* messagePart;  // shows that the step meant to fail is the one that failed
};

const FailureCase kFailureCases[] = {
    {"login_name_unknown",
     [](const ModFolders&, ModGenerationInput& input) {
       input.seams.currentUserName = []() -> std::string { throw Error("Der Anmeldename ist unbekannt."); };
     },
     "Anmeldename"},
    {"settings_document_missing",
     [](const ModFolders& folders, ModGenerationInput&) {
       fs::remove(folders.templateFolder() / "BuildingsShort.xml");
     },
     "BuildingsShort.xml“ wurde nicht gefunden"},
    {"asset_folder_cannot_be_created",
     [](const ModFolders& folders, ModGenerationInput&) {
       // A plain file takes the name the generator needs for a folder, so creating the path below
       // it fails.
       WriteBytes(folders.modFolder() / "data", "a file");
     },
     "data“ konnte nicht angelegt werden"},
    {"assets_file_cannot_be_written",
     [](const ModFolders& folders, ModGenerationInput& input) {
       // The asset folder's path is just short enough for the system, the file's path inside it is not.
       // (Linux allows 4095 bytes.)
       fs::path mods = folders.modsFolder();
       // The length of everything below the mods folder. ModFolderPath of an empty path has no
       // leading slash, so the slash in front is counted separately in the sums that follow.
       const size_t assetTail = AssetFolderPath(ModFolderPath("")).string().size();
       while (mods.string().size() + 102 + assetTail <= 4045) mods /= std::string(100, 'm');
       // With S for the current length and T for assetTail, the new part has 4093 - T - S letters.
       // Its slash brings the mods path to 4094 - T, and the slash before the tail brings the
       // asset folder to exactly 4095. The 11 characters of /assets.xml then exceed the limit.
       mods /= std::string(4093 - assetTail - mods.string().size(), 'm');
       // A fatal failure returns from this lambda only, not from the test that calls it.
       ASSERT_EQ(AssetFolderPath(ModFolderPath(mods)).string().size(), 4095u);
       input.modsFolder = mods;
     },
     "Ranges and Capacities“ konnte nicht geschrieben werden: Der Name oder der Pfad ist zu lang."},
};

class FailedRun : public ::testing::TestWithParam<FailureCase> {};

TEST_P(FailedRun, ReportsTheErrorAndLeavesTheEarlierManifest) {
  const ModFolders folders;
  ModGenerationInput input = folders.Input();
  GetParam().arrange(folders, input);
  WriteBytes(ModFolderPath(input.modsFolder) / "modinfo.json", "earlier manifest");
  const fs::path older = input.modsFolder / std::string(kOlderModFolderName);
  WriteBytes(older / "modinfo.json", "older mod");

  try {
    GenerateMod(TownhallAt40(), input);
    ADD_FAILURE() << "no error";
  } catch (const Error& error) {
    EXPECT_NE(std::string(error.what()).find(GetParam().messagePart), std::string::npos) << error.what();
    // The staging folder is hidden and removed again: no message sends the player there.
    EXPECT_EQ(std::string(error.what()).find(".partial"), std::string::npos) << error.what();
  }

  // The older mod is gone even after a failed run, while the earlier manifest stays.
  EXPECT_FALSE(fs::exists(older));
  EXPECT_EQ(ReadBytes(ModFolderPath(input.modsFolder) / "modinfo.json"), "earlier manifest");
  EXPECT_FALSE(fs::exists(folders.templateFolder() / "ModTestFile.xml"));
  EXPECT_FALSE(fs::exists(folders.templateFolder() / "Active.png"));
}

INSTANTIATE_TEST_SUITE_P(Steps, FailedRun, ::testing::ValuesIn(kFailureCases),
                         [](const ::testing::TestParamInfo<FailureCase>& case_info) {
                           // GoogleTest builds the test name from this, so the case names must be
                           // unique and hold only letters, digits and underscores.
                           return case_info.param.name;
                         });

// Sets or clears a folder's append-only mark (entries can be added to it, none removed); false where the file
// system or the user cannot.
bool SetAppendOnly(const fs::path& folder, bool appendOnly) {
  const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return false;
  int flags = 0;
  // The flags are read first so that only the append mark changes and the folder's other flags are
  // written back as they were.
  bool done = ::ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = appendOnly ? flags | FS_APPEND_FL : flags & ~FS_APPEND_FL;
    // Linux lets only a process with CAP_LINUX_IMMUTABLE change this mark, so for an ordinary user
    // this step fails and the result is false.
    done = ::ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(descriptor);
  return done;
}

// A leftover Active.png that cannot be deleted (the template folder is append-only) is reported, but only
// after the mod is complete: the manifest is the new one.
TEST(GenerateMod, PictureThatCannotBeDeletedIsReportedAfterTheManifest) {
  const ModFolders folders;
  const ModGenerationInput input = folders.Input();
  const fs::path manifest = ModFolderPath(input.modsFolder) / "modinfo.json";
  WriteBytes(manifest, "earlier manifest");
  WriteBytes(folders.templateFolder() / "Active.png", "leftover");
  if (!SetAppendOnly(folders.templateFolder(), true)) GTEST_SKIP() << "no append-only folders here";

  std::string message = "no error";
  try {
    GenerateMod(TownhallAt40(), input);
  } catch (const Error& error) {
    message = error.what();
  }
  // Cleared before the expectations: while the mark is set nothing in the folder can be deleted,
  // which would also stop a later clean-up.
  SetAppendOnly(folders.templateFolder(), false);

  EXPECT_NE(message.find("Active.png“ konnte nicht gelöscht werden"), std::string::npos) << message;
  EXPECT_EQ(ReadBytes(manifest), ModInfoText(Base64Text(input.allImagePng)));
  EXPECT_NE(ReadBytes(folders.assetsFile()).find("<ModOps>"), std::string::npos);
}

TEST(FileToBase64, EncodesTheStandardTestVectors) {
  const ModFolders folders;
  // Lengths 0 to 6 cover two, one and no padding signs. The last row has the bits 11111111
  // 11111110 00000000, read in sixes as 63, 63, 56 and 0, which gives //4A. Its length is passed
  // because the text would otherwise end at the zero byte.
  const std::pair<std::string, std::string> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {std::string("\xff\xfe\x00", 3), "//4A"},
  };
  for (const auto& [bytes, expected] : vectors) {
    const fs::path file = folders.root() / "bytes";
    WriteBytes(file, bytes);
    EXPECT_EQ(FileToBase64(file), expected) << bytes;
  }
}

TEST(ModOpsOf, KontorStorageByExpansionLevelAndPostService) {
  const BuildingsDocument settings =
      LoadBuildingsDocument(kSourceDir / "resources/template/XMLG/BuildingsShort.xml");
  // The changed ModOps carry one, two, three and four times the storage and then the plain value
  // once more: 75 gives 75, 150, 225, 300 and 75. Their order is checked too.
  const struct {
    std::string storage;
    std::vector<std::string> expected;
  } cases[] = {
      {"75", {"75", "150", "225", "300", "75"}},
      {"350", {"350", "700", "1050", "1400", "350"}},
      {"5000", {"5000", "10000", "15000", "20000", "5000"}},
  };
  for (const auto& example : cases) {
    EditorValues values = ShippedValues();
    values.goods[GoodsSetting::kKontorStorage] = {example.storage, true};
    std::vector<std::string> storages;
    for (const ModOp& op : ModOpsOf(values, settings)) {
      // Operations without the changed mark are skipped. The at calls throw if the content is not
      // nested this deep, so a different shape fails the test instead of reading past the end.
      if (op.changed) storages.push_back(op.content.at(0).children.at(0).children.at(0).text);
    }
    EXPECT_EQ(storages, example.expected);
  }
  EditorValues values = ShippedValues();
  values.goods[GoodsSetting::kKontorStorage] = {"viel", true};
  EXPECT_THROW(ModOpsOf(values, settings), Error);
  values.goods[GoodsSetting::kKontorStorage].changed = false;  // a value that is not written is not reckoned
  EXPECT_NO_THROW(ModOpsOf(values, settings));
}

TEST(SystemGenerationSeams, GiveThePlatformsLoginName) {
  // Compared with the platform's own answer, so the test does not depend on which user runs it.
  EXPECT_EQ(SystemGenerationSeams().currentUserName(), platform::CurrentUserName());
}

}  // namespace
}  // namespace quaystead::test
