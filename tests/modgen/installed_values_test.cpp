/*
 * Checks how values read from the game reach the editor's documents without overwriting what the
 * player changed. The fixture copies two shipped documents into a temporary folder, Game() builds
 * the answers, and Number() reads results back from disk. The test is one sequence: each
 * ApplyInstalledValues call starts from the files the previous one left, so its steps can't be
 * reordered.
 */
#include "modgen/installed_values.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "settings/buildings_document.h"
#include "support/files.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;

const fs::path kShipped = fs::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG";

class InstalledValuesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml"}) {
      fs::copy_file(kShipped / name, folder_ / name);
    }
    // The GUID and path of each row must equal a key in Game(), or the row has no answer there.
    sources_ = {{"KON", 0, "1010517", kStorage, {}},
                {"TOR", 0, "100415", kRadius, {}},
                {"DEP", 0, "1010519", kStorage, {}}};
  }
  std::string ReadBuildingsText() { return test::ReadBytes(folder_ / "BuildingsShortOrg.xml"); }

  std::string Number(const char* file, const char* type) {
    return AttributeAt(RowByType(LoadBuildingsDocument(folder_ / file), type), kFirstValuePosition);
  }

  static gamedata::GameValues Game(const std::string& kontor, const std::string& townHall) {
    gamedata::GameValues game;
    game.source = "data33";
    game.assets = {"100415", "1010517", "1010519"};
    game.answers[{"1010517", kStorage}] = {true, kontor};
    game.answers[{"100415", kRadius}] = {true, townHall};
    game.answers[{"1010519", kStorage}] = {true, "kein Wert"};  // not a number: the shipped one stays
    return game;
  }

  static constexpr char kStorage[] = "Values/Warehouse/WarehouseStorage/StorageMax";
  static constexpr char kRadius[] = "Values/ItemContainer/SocketScopeRadius";
  test::TemporaryFolder temporary_{"quaystead-installed"};
  // Must stay below temporary_: members are initialised in declaration order, and this one reads
  // its path.
  fs::path folder_ = temporary_.path();
  std::vector<RowValueSource> sources_;
};

TEST_F(InstalledValuesTest, UntouchedValuesFollowTheGameAndChangedOnesStay) {
  // Both documents start at 75, so KON counts as untouched by the player.
  ASSERT_EQ(Number("BuildingsShortOrg.xml", "KON"), "75");
  ASSERT_EQ(Number("BuildingsShort.xml", "KON"), "75");
  // The player has changed the town hall's radius.
  BuildingsDocument settings = LoadBuildingsDocument(folder_ / "BuildingsShort.xml");
  SetAttributeAt(RowByType(settings, "TOR"), kFirstValuePosition, "40");
  SaveBuildingsDocument(settings, folder_ / "BuildingsShort.xml");
  const std::string shipped = ReadBuildingsText();

  // The count of 1 fits KON, which goes from 75 to 120; TOR keeps the player's 40 and DEP its 50.
  EXPECT_EQ(ApplyInstalledValues(folder_, Game("120", "20"), sources_), 1);
  EXPECT_EQ(Number("BuildingsShortGame.xml", "KON"), "120");
  EXPECT_EQ(Number("BuildingsShortGame.xml", "TOR"), "20");
  EXPECT_EQ(Number("BuildingsShortGame.xml", "DEP"), "50");
  EXPECT_EQ(Number("BuildingsShort.xml", "KON"), "120");
  EXPECT_EQ(Number("BuildingsShort.xml", "TOR"), "40");
  EXPECT_EQ(ReadBuildingsText(), shipped);  // the shipped original stays as it is

  // A game update: what followed the game follows it again; applying the same values changes nothing.
  EXPECT_EQ(ApplyInstalledValues(folder_, Game("150", "20"), sources_), 1);
  // KON stood at 120, not the shipped 75, and still moves to 150: untouched means equal to the
  // game's previous value.
  EXPECT_EQ(Number("BuildingsShort.xml", "KON"), "150");
  EXPECT_EQ(ApplyInstalledValues(folder_, Game("150", "20"), sources_), 0);

  ForgetInstalledValues(folder_);
  EXPECT_FALSE(fs::exists(folder_ / "BuildingsShortGame.xml"));
}

}  // namespace
}  // namespace quaystead
