/*
 * Checks that the buildings settings document is loaded, addressed by attribute position,
 * converted and saved correctly, using the shipped templates and small documents written for a
 * single case. A parameterised suite holds both shipped files against one table of expected rows
 * and compares the bytes after a save. The other document tests work in a temporary folder; those
 * about editing set an attribute, save and mostly load again, so that the value checked has been
 * through the file. A row is a node plus a pointer to its document, so the document must outlive
 * its rows. Failures are checked by their German message and by the file that a DocumentError
 * carries.
 */
#include "settings/buildings_document.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#else
#include <process.h>
#endif
#include <fstream>
#include <functional>
#include <iterator>
#include "support/files.h"

namespace quaystead {
namespace {

using test::ReadBytes;
using test::WriteBytes;
using testing::HasSubstr;

// Taken from the source tree. The tests only read here; whatever they save goes to a copy in a
// temporary folder.
const std::filesystem::path kTemplateFolder =
    std::filesystem::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG";

// Gives the message of the Error that `action` throws, or "no error" when it returns normally, so
// a missing error shows up as a text that does not match. Exceptions of other types pass through
// and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Error& error) {
    return error.what();
  }
  return "no error";
}

// Gives each test an empty folder of its own and removes it afterwards.
class TempFolder : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time in separate processes
    // out of each other's folders.
    folder_ = std::filesystem::temp_directory_path() /
              ("quaystead-settings-" + std::to_string(::getpid()) + "-" +
               testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that crashed may have left a folder of the same name, since process ids are used
    // again.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }

  // The copy is what a test may change. copy_file throws when the target exists, so a test can ask
  // for each name once.
  std::filesystem::path CopyOfShipped(const std::string& name = "BuildingsShort.xml") {
    const std::filesystem::path copy = folder_ / name;
    std::filesystem::copy_file(kTemplateFolder / name, copy);
    return copy;
  }

  std::filesystem::path WriteDocument(const std::string& rows) {
    const std::filesystem::path file = folder_ / "doc.xml";
    WriteBytes(file, "<?xml version=\"1.0\"?>\r\n<Buildings>\r\n" + rows + "</Buildings>\r\n");
    return file;
  }

  std::filesystem::path folder_;
};

// Every shipped row: type, name, icon, value attributes from position 3, then Pos and GUID.
struct ShippedRow {
  const char* type;
  const char* name;
  const char* icon;
  // One to six texts, depending on the type. Their number decides where Pos and GUID stand:
  // counted from 0, a PSB row has one value at 3, Pos at 4 and GUID at 5, while a GHR row has six
  // values at 3 to 8, Pos at 9 and GUID at 10.
  std::vector<const char*> values;
  // Empty for the first eleven rows, which are found by their type instead.
  const char* pos;
  // Neither always present nor unique: 114519 and 135100 each stand in two rows.
  const char* guid;
};

// The order is that of the file and must be kept: the rows are compared by index, and the row with
// Pos n stands at index 11 + n, after the eleven rows without a Pos.
const std::vector<ShippedRow> kShippedRows = {
    {"GHR", "Handelskammer", "icon_guildhouse", {"15", "-1", "0", "0", "0", "0"}, "", ""},
    {"TOR", "Rathaus", "icon_townhall", {"17", "0", "-1", "0", "0", "0"}, "", ""},
    {"HAR", "Hafenmeisterei", "icon_harbour_kontor", {"28", "0", "0", "-1", "0", "0"}, "", ""},
    {"LOR", "Quartier Arktis", "icon_community_lodge", {"15", "0", "0", "0", "-1", "0"}, "", ""},
    {"HAB", "Hafenbereich", "icon_harbour_buildings", {"45"}, "", ""},
    {"KON", "Kontore", "icon_kontor_main", {"75", "2"}, "", ""},
    {"MAG", "Magazin", "icon_warehouse", {"2"}, "", ""},
    {"ANL", "Anlegestelle", "icon_pier", {"2"}, "", ""},
    {"DEP", "Depot", "icon_depot", {"50"}, "", ""},
    {"DOL", "Öldepot", "icon_oil_Depot", {"200"}, "", ""},
    {"OEL", "Ölhafen", "icon_oil_harbour", {"500"}, "", ""},
    {"PSB", "Marktplatz AW", "icon_market", {"35"}, "0", "1010372"},
    {"PSB", "Marktplatz NW", "icon_market", {"30"}, "1", "101257"},
    {"PSB", "Bazaar Afrika", "icon_bazaar", {"25"}, "2", "114519"},
    {"PSB", "Wirtshaus", "icon_pub", {"30"}, "3", "1010358"},
    {"PSB", "Kirche", "icon_church", {"40"}, "4", "1010359"},
    {"PSB", "Schule", "icon_school", {"35"}, "5", "1010360"},
    {"PSB", "Varieté", "icon_cabaret", {"40"}, "6", "1010361"},
    {"PSB", "Universität", "icon_university", {"45"}, "7", "1010362"},
    {"PSB", "Clubhaus", "icon_club_house", {"35"}, "8", "1010364"},
    {"PSB", "Bankhaus", "icon_bank", {"45"}, "9", "1010365"},
    {"PSB", "Funkturm", "icon_radio_station", {"25"}, "10", "118736"},
    {"PSB", "Palast", "icon_palace", {"50"}, "11", "249947"},
    {"PSB", "Kaufhaus", "icon_mall", {"44"}, "12", "135100"},
    {"PSB", "Drogerie", "icon_drugstore", {"44"}, "13", "135100"},
    {"PSB", "Einrichtungshaus", "icon_furnitures", {"44"}, "14", "134629"},
    {"PSB", "Kapelle", "icon_church", {"40"}, "15", "101258"},
    {"PSB", "Boxkampfarena", "icon_pub", {"30"}, "16", "101259"},
    {"PSB", "Podium", "icon_music_plaza", {"30"}, "17", "114519"},
    {"PSB", "Kloster", "icon_monastery", {"30"}, "18", "114520"},
    {"PSB", "Kantine", "icon_canteen", {"20"}, "19", "114889"},
    {"PSB", "Samba Schule", "icon_samba", {"50"}, "20", "5840"},
    {"PSB", "Strand", "icon_beach", {"30"}, "21", "6264"},
    {"PSB", "Kino", "icon_cinema", {"50"}, "22", "6018"},
    {"PSB", "Kraftwerke", "icon_electric", {"35"}, "23", ""},
    {"PSB", "Heizofen", "icon_heating_center", {"18"}, "24", ""},
    {"PSB", "Poststelle", "icon_post_office", {"25"}, "25", "112684"},
    {"PSB", "Postamt", "icon_post_big", {"24"}, "26", ""},
    {"PSB", "Briefkasten", "icon_postbox", {"12"}, "27", ""},
    {"PSB", "Raffinerie AW", "icon_Oil", {"12"}, "28", "101331"},
    {"PSB", "Raffinerie NW", "icon_oil", {"12"}, "29", "1010561"},
    {"PSB", "Speicherstadt", "icon_dockland", {"30"}, "30", "601470"},
    {"PSB", "Wasserpumpe", "icon_water", {"250"}, "31", "114544"},
    {"ALL", "Pauschal", "All", {"35", "0"}, "32", ""},
};

// The parameter is the file name within the template folder; one table has to fit both files.
class ShippedDocument : public testing::TestWithParam<const char*> {};

TEST_P(ShippedDocument, EveryRowReadsBackAsShipped) {
  const BuildingsDocument document = LoadBuildingsDocument(kTemplateFolder / GetParam());
  std::vector<BuildingRow> rows;
  // Collects the rows straight from the XML in file order, so that this comparison does not depend
  // on the lookups by type or Pos, which are checked further down.
  for (pugi::xml_node node : document.xml.child("Buildings").children("Building")) {
    rows.push_back({node, &document});
  }
  // Has to stop the test on a mismatch, because the loop uses the same index for both lists.
  ASSERT_EQ(rows.size(), kShippedRows.size());
  for (size_t index = 0; index < rows.size(); ++index) {
    const ShippedRow& expected = kShippedRows[index];
    const BuildingRow& row = rows[index];
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(AttributeAt(row, kTypePosition), expected.type);
    EXPECT_EQ(AttributeAt(row, kNamePosition), expected.name);
    EXPECT_EQ(AttributeAt(row, kIconPosition), expected.icon);
    // The loop below reads as many attributes as the table has values, so a different count must
    // end the test here.
    ASSERT_EQ(ValueAttributeCount(expected.type), static_cast<int>(expected.values.size()));
    for (size_t value = 0; value < expected.values.size(); ++value) {
      EXPECT_EQ(AttributeAt(row, kFirstValuePosition + static_cast<int>(value)), expected.values[value]);
    }
    EXPECT_EQ(AttributeAt(row, PosPosition(expected.type)), expected.pos);
    EXPECT_EQ(AttributeAt(row, GuidPosition(expected.type)), expected.guid);
    // GUID is the last attribute. For a PSB row it stands at 5, so position 6 has to be refused.
    EXPECT_THAT(ErrorOf([&] { AttributeAt(row, GuidPosition(expected.type) + 1); }),
                HasSubstr("hat kein Attribut an Position"));
  }
  for (int pos = 0; pos <= 32; ++pos) {
    // Pos 7, for example, leads to index 18, the row "Universität".
    EXPECT_EQ(AttributeAt(RowByPos(document, pos), kNamePosition),
              kShippedRows[11 + static_cast<size_t>(pos)].name);
  }
  // Pos runs from 0 to 32, which is 33 rows, but the last of them has the type ALL.
  EXPECT_EQ(RowsOfType(document, "PSB").size(), 32U);
}

TEST_P(ShippedDocument, SavingWithoutEditsGivesTheSameBytes) {
  // The file name is part of the folder's name because both instances of this test may run at
  // once.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("quaystead-roundtrip-" + std::to_string(::getpid()) + "-" + GetParam());
  std::filesystem::create_directories(folder);
  const std::filesystem::path copy = folder / GetParam();
  SaveBuildingsDocument(LoadBuildingsDocument(kTemplateFolder / GetParam()), copy);
  // Both files are read into memory and the folder is removed before comparing, so a failed check
  // leaves nothing on the disk.
  const std::string expected = ReadBytes(kTemplateFolder / GetParam());
  const std::string written = ReadBytes(copy);
  std::filesystem::remove_all(folder);
  // Made a std::string because GetParam() is a const char*: == on two pointers would compare
  // addresses, not texts.
  if (std::string(GetParam()) == "BuildingsShortOrg.xml") {
    // The stray tab after the oil depot's row is whitespace between elements: it is not kept.
    std::string withoutTab = expected;
    // find gives the position of the "/", so + 2 steps over "/>" to the tab, and just that one
    // character goes.
    withoutTab.erase(withoutTab.find("/>\t\r\n") + 2, 1);
    EXPECT_EQ(written, withoutTab);
  } else {
    EXPECT_EQ(written, expected);
  }
}

INSTANTIATE_TEST_SUITE_P(BothDocuments, ShippedDocument,
                         testing::Values("BuildingsShort.xml", "BuildingsShortOrg.xml"));

TEST_F(TempFolder, ShippedDocumentsDifferOnlyByTheTabAfterTheOilDepot) {
  std::string original = ReadBytes(kTemplateFolder / "BuildingsShortOrg.xml");
  const std::string settings = ReadBytes(kTemplateFolder / "BuildingsShort.xml");
  const size_t dol = original.find("Type=\"DOL\"");
  ASSERT_NE(dol, std::string::npos);
  // The search starts at the DOL row and the hit must lie before the OEL row, which places the tab
  // at the end of the oil depot's row.
  const size_t tab = original.find("/>\t\r\n", dol);
  ASSERT_NE(tab, std::string::npos);
  EXPECT_LT(tab, original.find("Type=\"OEL\""));
  // With this one character gone, the two files must be equal byte for byte.
  original.erase(tab + 2, 1);
  EXPECT_EQ(original, settings);
  // rfind with start position 0 can match only at the beginning, so this tests what the file
  // starts with: declaration, CRLF line ends, tab indent and the GHR row.
  EXPECT_EQ(settings.rfind("<?xml version=\"1.0\"?>\r\n<Buildings>\r\n\t<Building Type=\"GHR\"", 0), 0U);
}

TEST_F(TempFolder, RowByPosMatchesTheExactDecimalText) {
  // "07" stands first on purpose: a lookup that compared numbers would return "Nullsieben" for 7.
  const auto file = WriteDocument(
      "\t<Building Type=\"PSB\" Name=\"Nullsieben\" Icon=\"i\" Distance=\"1\" Pos=\"07\" GUID=\"\" />\r\n"
      "\t<Building Type=\"PSB\" Name=\"Sieben\" Icon=\"i\" Distance=\"2\" Pos=\"7\" GUID=\"\" />\r\n");
  const BuildingsDocument document = LoadBuildingsDocument(file);
  EXPECT_EQ(AttributeAt(RowByPos(document, 7), kNamePosition), "Sieben");
  EXPECT_THAT(ErrorOf([&] { RowByPos(document, 8); }), HasSubstr("fehlt die Zeile mit Pos „8“"));
}

TEST_F(TempFolder, RenamedValueAttributeIsReadAndWrittenByPosition) {
  // "Reichweite" stands where other PSB rows have "Distance". Position 3 counts, not the name, and
  // saving must keep the name found in the file.
  const auto file = WriteDocument(
      "\t<Building Type=\"PSB\" Name=\"Umbenannt\" Icon=\"i\" Reichweite=\"33\" Pos=\"0\" GUID=\"77\" "
      "/>\r\n");
  BuildingsDocument document = LoadBuildingsDocument(file);
  const BuildingRow row = RowByPos(document, 0);
  EXPECT_EQ(AttributeAt(row, kFirstValuePosition), "33");
  EXPECT_EQ(AttributeAt(row, GuidPosition("PSB")), "77");
  // The row is const but refers to a node of `document`, so the change is made in the document
  // that is saved next.
  SetAttributeAt(row, kFirstValuePosition, "60");
  SaveBuildingsDocument(document, file);
  EXPECT_THAT(ReadBytes(file), HasSubstr("Reichweite=\"60\" Pos=\"0\" GUID=\"77\""));
}

TEST_F(TempFolder, FlagsReadAnyCaseAndNumbersAndAreWrittenAsMinusOneAndZero) {
  const auto file = CopyOfShipped();
  struct Case {
    const char* stored;
    bool flag;
    const char* written;
  };
  // Any number other than zero counts as true, with a sign, with decimals or beyond the range of a
  // 32-bit integer; "-0" and "0.0" are zero and so false. Whatever the spelling read, "-1" or "0"
  // is written.
  for (const Case& c : std::vector<Case>{{"1", true, "-1"},
                                         {"TRUE", true, "-1"},
                                         {"true", true, "-1"},
                                         {"-1", true, "-1"},
                                         {"7", true, "-1"},
                                         {"+1", true, "-1"},
                                         {"1.0", true, "-1"},
                                         {"0.0", false, "0"},
                                         {"-0", false, "0"},
                                         {"99999999999", true, "-1"},
                                         {"0", false, "0"},
                                         {"false", false, "0"},
                                         {"False", false, "0"}}) {
    SCOPED_TRACE(c.stored);
    BuildingsDocument document = LoadBuildingsDocument(file);
    // Position 8 is the last of TOR's six values (3 to 8). Each pass overwrites what the pass
    // before saved there, so the cases do not influence each other.
    SetAttributeAt(RowByType(document, "TOR"), 8, c.stored);
    SaveBuildingsDocument(document, file);

    BuildingsDocument reloaded = LoadBuildingsDocument(file);
    const BuildingRow row = RowByType(reloaded, "TOR");
    // Read from the reloaded document, so the stored spelling has passed through the file
    // unchanged before it is interpreted.
    const bool flag = TextToFlag(AttributeAt(row, 8));
    EXPECT_EQ(flag, c.flag);
    SetAttributeAt(row, 8, FlagToText(flag));
    EXPECT_EQ(AttributeAt(row, 8), c.written);
  }
}

TEST(Conversions, InvalidTextsGiveTheGermanErrors) {
  // The whole text must be a flag: spaces around it or characters after a number make it invalid.
  // "inf" and "nan" are listed because the usual number parsers accept them.
  for (const char* text :
       {"", "ja", "1a", " 1", "wahr", "TRUE ", "99999999999x", "1.0.0", "+", ".", "inf", "nan"}) {
    EXPECT_EQ(ErrorOf([&] { TextToFlag(text); }),
              std::string("'") + text + "' ist kein gültiger boolescher Wert");
  }
  // Stricter than the flags: "4.5" is refused although "1.0" is a valid flag, and 99999999999
  // exceeds the 32-bit maximum of 2147483647. One sign is allowed, as "+12" below shows, but not
  // the two of "+-3".
  for (const char* text : {"", "4.5", "+-3", "12 ", "x", "99999999999"}) {
    EXPECT_EQ(ErrorOf([&] { TextToInt(text); }), std::string("'") + text + "' ist kein gültiger Integerwert");
  }
  EXPECT_EQ(TextToInt("40"), 40);
  EXPECT_EQ(TextToInt("-7"), -7);
  EXPECT_EQ(TextToInt("+12"), 12);
}

TEST_F(TempFolder, KontorRampsSurviveSavingTheKontorStorage) {
  const auto file = CopyOfShipped();
  BuildingsDocument document = LoadBuildingsDocument(file);
  // KON has two values, the storage at position 3 and the ramps at 4. Only the first is changed,
  // so the shipped "2" must still follow it.
  SetAttributeAt(RowByType(document, "KON"), kFirstValuePosition, "350");
  SaveBuildingsDocument(document, file);
  const BuildingsDocument reloaded = LoadBuildingsDocument(file);
  EXPECT_EQ(AttributeAt(RowByType(reloaded, "KON"), kFirstValuePosition), "350");
  EXPECT_EQ(AttributeAt(RowByType(reloaded, "KON"), kFirstValuePosition + 1), "2");
}

TEST_F(TempFolder, RowsSharingAGuidAreWrittenIndependently) {
  const auto file = CopyOfShipped();
  BuildingsDocument document = LoadBuildingsDocument(file);
  // Pos 2 and 17 share the GUID 114519, Pos 12 and 13 share 135100. One row of each pair is
  // changed, and its partner must keep the shipped value: 30 for Pos 17 and 44 for Pos 12. Writing
  // by GUID would change both.
  SetAttributeAt(RowByPos(document, 2), kFirstValuePosition, "99");
  SetAttributeAt(RowByPos(document, 13), kFirstValuePosition, "77");
  SaveBuildingsDocument(document, file);
  const BuildingsDocument reloaded = LoadBuildingsDocument(file);
  EXPECT_EQ(AttributeAt(RowByPos(reloaded, 2), kFirstValuePosition), "99");
  EXPECT_EQ(AttributeAt(RowByPos(reloaded, 17), kFirstValuePosition), "30");
  EXPECT_EQ(AttributeAt(RowByPos(reloaded, 12), kFirstValuePosition), "44");
  EXPECT_EQ(AttributeAt(RowByPos(reloaded, 13), kFirstValuePosition), "77");
}

TEST_F(TempFolder, BrokenOrIncompleteDocumentsGiveMessagesNamingFileAndRow) {
  EXPECT_THAT(ErrorOf([&] { LoadBuildingsDocument(folder_ / "fehlt.xml"); }),
              testing::AllOf(HasSubstr("fehlt.xml"), HasSubstr("nicht gefunden")));

  WriteBytes(folder_ / "kaputt.xml",
             "<?xml version=\"1.0\"?>\r\n<Buildings>\r\n\t<Building Type=\"GHR\" Name=>\r\n");
  EXPECT_THAT(ErrorOf([&] { LoadBuildingsDocument(folder_ / "kaputt.xml"); }),
              testing::AllOf(HasSubstr("kaputt.xml"), HasSubstr("Zeile 3, Spalte")));

  // A file of one line that is no XML is faulted on that line, however its line ends.
  for (const char* oneLine : {"Kein XML\n", "Kein XML\r\n", "Kein XML"}) {
    WriteBytes(folder_ / "text.xml", oneLine);
    EXPECT_THAT(ErrorOf([&] { LoadBuildingsDocument(folder_ / "text.xml"); }), HasSubstr("Zeile 1, Spalte"))
        << oneLine;
  }

  // Well-formed XML, but with another root element; the message names the one expected.
  WriteBytes(folder_ / "fremd.xml", "<Gebaeude/>");
  EXPECT_THAT(ErrorOf([&] { LoadBuildingsDocument(folder_ / "fremd.xml"); }), HasSubstr("„Buildings“"));

  const auto file = WriteDocument("\t<Building Type=\"MAG\" Name=\"Magazin\" Icon=\"i\" Ramps=\"2\" />\r\n");
  const BuildingsDocument document = LoadBuildingsDocument(file);
  // Types are compared with their case: "mag" does not find the row "MAG".
  EXPECT_THAT(ErrorOf([&] { RowByType(document, "mag"); }),
              testing::AllOf(HasSubstr("doc.xml"), HasSubstr("Type „mag“")));
  EXPECT_THAT(ErrorOf([&] { RowOfTypeAt(document, "PSB", 0); }), HasSubstr("Type „PSB“"));
  // The row's four attributes stand at 0 to 3. Writing to position 4 must fail and not append an
  // attribute.
  EXPECT_THAT(ErrorOf([&] { SetAttributeAt(RowByType(document, "MAG"), 4, "1"); }),
              testing::AllOf(HasSubstr("MAG"), HasSubstr("doc.xml"), HasSubstr("Position 4")));
}

// The window tells the broken document from the error, whatever the fault was.
TEST_F(TempFolder, ErrorsAboutADocumentCarryItsFile) {
  WriteBytes(folder_ / "kaputt.xml", "<Buildings><Building");
  const auto file =
      WriteDocument("\t<Building Type=\"MAG\" Name=\"Magazin\" Icon=\"i\" Ramps=\"zwei\" />\r\n");
  // Loads without an error although "zwei" is no number: values are converted only when they are
  // read.
  const BuildingsDocument document = LoadBuildingsDocument(file);
  const BuildingRow ramps = RowByType(document, "MAG");
  // Pairs each action with the file its error must name. The row functions are given no path, so
  // they have to take it from the document the row belongs to.
  const struct {
    std::filesystem::path file;
    std::function<void()> action;
  } cases[] = {
      {folder_ / "fehlt.xml", [&] { LoadBuildingsDocument(folder_ / "fehlt.xml"); }},
      {folder_ / "kaputt.xml", [&] { LoadBuildingsDocument(folder_ / "kaputt.xml"); }},
      {file, [&] { RowByType(document, "KON"); }},
      {file, [&] { RowByPos(document, 3); }},
      {file, [&] { RowOfTypeAt(document, "PSB", 0); }},
      {file, [&] { AttributeAt(ramps, 9); }},
      {file, [&] { IntAt(ramps, kFirstValuePosition); }},
      {file, [&] { FlagAt(ramps, kFirstValuePosition); }},
  };
  for (const auto& example : cases) {
    try {
      example.action();
      // Does not leave the loop, so the remaining cases still run. An exception that is no
      // DocumentError is not caught here and fails the test.
      ADD_FAILURE() << "no error for " << example.file;
    } catch (const DocumentError& error) {
      EXPECT_EQ(error.file, example.file) << error.what();
    }
  }
  // A value's message is the conversion's own.
  EXPECT_EQ(ErrorOf([&] { IntAt(ramps, kFirstValuePosition); }), "'zwei' ist kein gültiger Integerwert");
  EXPECT_EQ(ErrorOf([&] { FlagAt(ramps, kFirstValuePosition); }), "'zwei' ist kein gültiger boolescher Wert");
}

// Hostile documents are refused before they are parsed, with file, line and column: nesting far deeper than a
// settings document goes (20,000 levels once cost seconds and a 400 MB save), bytes that are no UTF-8 and
// characters XML 1.0 forbids, raw or as a reference. A name with markup is no fault: it is plain text.
TEST_F(TempFolder, HostileDocumentsAreRefusedWithFileLineAndColumn) {
  std::string deep = "<Buildings>\r\n";
  for (int level = 0; level < 20000; ++level) deep += "<a>";
  const struct {
    const char* name;
    std::string content;
    const char* reason;
    // Columns count from 1, and a tab is one column. In the Latin-1 case, the text up to the
    // opening quote of Name fills columns 1 to 28 and "Kirch" 29 to 33, so the bad byte is at 34.
    const char* place;
  } cases[] = {
      {"nested_20000_deep", deep, "verschachtelt", "Zeile 2, Spalte 22"},
      {"latin1_byte", "<Buildings>\r\n\t<Building Type=\"PSB\" Name=\"Kirch\xE9\" />", "UTF-8",
       "Zeile 2, Spalte 34"},
      {"raw_u_fffe", "<Buildings>\r\n\t<Building Type=\"PSB\" Name=\"\xEF\xBF\xBE\" />", "nicht erlaubt",
       "Zeile 2, Spalte 29"},
      {"reference_to_u_fffe", "<Buildings><Building Type=\"PSB\" Name=\"&#xFFFE;\" /></Buildings>",
       "nicht erlaubt", "Zeile 1, Spalte 39"},
      {"control_character", "<Buildings>\x01</Buildings>", "nicht erlaubt", "Zeile 1, Spalte 12"},
  };
  for (const auto& example : cases) {
    SCOPED_TRACE(example.name);
    WriteBytes(folder_ / "feindlich.xml", example.content);
    // Each message must give the full path in German quotation marks, the reason and the place
    // together.
    EXPECT_THAT(ErrorOf([&] { LoadBuildingsDocument(folder_ / "feindlich.xml"); }),
                testing::AllOf(HasSubstr("„" + (folder_ / "feindlich.xml").string() + "“"),
                               HasSubstr(example.reason), HasSubstr(example.place)));
  }
  WriteBytes(
      folder_ / "markup.xml",
      "<Buildings><Building Type=\"PSB\" Name=\"&lt;img src=&quot;/etc/x.png&quot;&gt;\" /></Buildings>");
  // The document is a temporary that lives until the comparison is done, so the row may point into
  // it here. A row kept in a variable would outlive its document.
  EXPECT_EQ(AttributeAt(RowByType(LoadBuildingsDocument(folder_ / "markup.xml"), "PSB"), kNamePosition),
            "<img src=\"/etc/x.png\">");
}

#ifndef _WIN32
TEST_F(TempFolder, AFailedSaveLeavesThePreviousFileIntact) {
  const auto file = CopyOfShipped();
  const std::string before = ReadBytes(file);
  BuildingsDocument document = LoadBuildingsDocument(file);
  // Makes the document differ from the file; without an edit, a save that went through would leave
  // the same bytes and the check below would prove nothing.
  SetAttributeAt(RowByType(document, "TOR"), kFirstValuePosition, "40");

  // A disk that fills up in the middle of the write: the file size limit makes every write past 64 bytes
  // fail.
  rlimit previous{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
  // By default this signal ends the process. When it is ignored, the write past the limit fails
  // with an error that the save can report.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = previous;
  // Only the soft limit is lowered. The hard limit stays, so the old value can be set again
  // without special rights.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const std::string message = ErrorOf([&] { SaveBuildingsDocument(document, file); });
  // The limit holds for the whole process, so it is lifted before the checks, which may have
  // output to write, and before other tests create files.
  setrlimit(RLIMIT_FSIZE, &previous);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_THAT(message,
              testing::AllOf(HasSubstr("BuildingsShort.xml"), HasSubstr("nicht gespeichert werden:")));
  EXPECT_EQ(ReadBytes(file), before);
  // The copy of the shipped file is the one entry the folder may hold.
  EXPECT_EQ(
      std::distance(std::filesystem::directory_iterator(folder_), std::filesystem::directory_iterator()), 1)
      << "no temporary file is left behind";

  // Here the target's folder does not exist, so saving fails without any limit and must give the
  // same kind of message.
  EXPECT_THAT(ErrorOf([&] { SaveBuildingsDocument(document, folder_ / "fehlt" / "BuildingsShort.xml"); }),
              HasSubstr("nicht gespeichert werden:"));
}
#endif

}  // namespace
}  // namespace quaystead
