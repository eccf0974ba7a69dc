// The table of ModOps and the writer of assets.xml: what the writer makes of hostile texts, and the table as
// the one place that knows an operation, for the mod, the questions to the installed game and the check
// before writing alike.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "core/crlf_writer.h"
#include "modgen/mod_op_targets.h"
#include "settings/buildings_document.h"
#include "test_support.h"

namespace quaystead::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// One ModOp whose GUID list, comment and element text are the text.
std::string WrittenWith(const std::string& text) {
  ModOpNode b;
  b.name = "B";
  b.text = text;
  ModOpNode c;
  c.name = "C";
  ModOpNode a;
  a.name = "A";
  a.children = {b, c};
  ModOp op;
  op.row = {"PSB", 0};
  op.comments = {" " + CommentSafe(text) + " "};
  op.type = "merge";
  op.guids = text;
  op.path = "/Values";
  op.content = {a};
  op.changed = true;
  return AssetsXmlText({"<!-- head -->"}, {op});
}

// What a strict XML library writes for the same document: read, then written indented by two spaces.
std::string AsTheLibraryWritesIt(const std::string& text) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments));
  CrLfWriter writer;
  document.save(writer, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
  return writer.text();
}

TEST(AssetsXmlText, WritesWhatAStrictXmlLibraryWritesForTheSameTree) {
  const std::string texts[] = {
      "1010372",          "a&b<c>d\"e'f",   "  ",       "",
      " lead and trail ", "tab\tand\nline", "\x01\x7f", "\xff\xfe bad",
      "\xef\xbf\xbe",     "a--b-",          "-->",      "<ModOp Type=\"remove\">",
      "Jürgen äß",        "&amp;already",
  };
  for (const std::string& text : texts) {
    const std::string written = WrittenWith(text);
    EXPECT_EQ(written, AsTheLibraryWritesIt(written)) << text;
  }
}

TEST(AssetsXmlText, EscapesTextsAndAttributesAsTheModHasAlwaysBeenWritten) {
  const struct {
    std::string text;
    std::string part;  // a piece of the file
  } cases[] = {
      {"a<b>&\"c'", "<B>a&lt;b&gt;&amp;\"c'</B>"},
      {"a<b>&\"c'", "GUID=\"a&lt;b>&amp;&quot;c'\""},
      {"  ", "<B />"},
      {"", "<B />"},
      {"x\ty", "GUID=\"x&#09;y\""},
      {"x\ry", "GUID=\"x&#13;y\""},
      {"x\ry", "<B>x\ry</B>"},
      {"x\ny", "<B>x\r\ny</B>"},
      {"x\x01y", "<B>x y</B>"},
      {"\xff", "<B>\xef\xbf\xbd</B>"},
      {"a--b-", "<!-- a- -b- -->"},
  };
  for (const auto& example : cases) {
    EXPECT_THAT(WrittenWith(example.text), HasSubstr(example.part)) << example.text;
  }
  EXPECT_EQ(AssetsXmlText({"<!-- head -->"}, {}), "<!-- head -->\r\n<ModOps />\r\n");
}

// A public-service row with another GUID and name in the settings document: the mod, the questions to the
// installed game, the row's installed value and the check before writing all follow it, because all of them
// read the one table.
TEST(ModOpsOf, ARowChangedInTheSettingsDocumentReachesTheModTheQueriesAndTheCheckAlike) {
  const ModFolders folders;
  const std::filesystem::path settingsFile = folders.templateFolder() / "BuildingsShort.xml";
  {
    BuildingsDocument document = LoadBuildingsDocument(settingsFile);
    const BuildingRow row = RowByPos(document, 0);
    SetAttributeAt(row, kNamePosition, "Marktplatz am Hafen");
    SetAttributeAt(row, kFirstValuePosition + 2, "1010373");
    SaveBuildingsDocument(document, settingsFile);
  }
  const BuildingsDocument settings = LoadBuildingsDocument(settingsFile);
  EditorValues values = ShippedValues();
  values.publicService[0] = {44, true};

  GenerateMod(values, folders.Input());
  const std::string mod = ReadBytes(folders.assetsFile());
  EXPECT_THAT(mod, HasSubstr("<!-- Neue Einflussreichweite Marktplatz am Hafen -->"));
  EXPECT_THAT(mod, HasSubstr("<ModOp Type=\"merge\" GUID=\"1010373\" Path=\"/Values\">"));
  EXPECT_THAT(mod, HasSubstr("<FullSatisfactionDistance>44</FullSatisfactionDistance>"));
  EXPECT_THAT(mod, Not(HasSubstr("1010372")));

  const gamedata::QueryPlan plan = DeriveQueryPlan(settings);
  EXPECT_THAT(plan.queries, Contains(gamedata::AssetQuery{"1010373", "Values"}));
  EXPECT_THAT(plan.queries,
              Contains(gamedata::AssetQuery{"1010373", "Values/PublicService/FullSatisfactionDistance"}));
  EXPECT_THAT(plan.queries, Not(Contains(gamedata::AssetQuery{"1010372", "Values"})));
  ASSERT_GT(plan.sources.size(), 4u);
  EXPECT_EQ(plan.sources[4].type, "PSB");
  EXPECT_EQ(plan.sources[4].guid, "1010373");
  EXPECT_NE(plan.key,
            QueryPlanKey(LoadBuildingsDocument(kSourceDir / "resources/template/XMLG/BuildingsShort.xml")));

  // The installed game was asked about the new asset and has none.
  gamedata::GameValues game;
  game.answers[{"1010373", "Values"}] = {false, std::nullopt};
  EXPECT_THAT(ModOpsMissingInGame(values, settingsFile, game),
              ElementsAre("GUID 1010373: kein solches Asset"));
  values.publicService[0].changed = false;
  EXPECT_THAT(ModOpsMissingInGame(values, settingsFile, game), ::testing::IsEmpty());
}

}  // namespace
}  // namespace quaystead::test
