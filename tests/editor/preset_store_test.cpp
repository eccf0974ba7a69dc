// The presets kept beside the template folder: saved, listed, loaded, deleted, exported and imported as real
// files in a temporary program folder; the built-in "Spielwerte" always there and protected; every refusal
// keeps nothing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "editor/preset_store.h"
#include "support/files.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The templates are read from the source tree, and each test works on its own copies of them.
const fs::path kShippedTemplate = test::kSourceDir / "resources/template/XMLG";

// Gives each test a program folder of its own, with a model loaded from copied templates and a
// store over the same folder. The order of the members matters: store_ is built from
// programFolder(), which reads folder_, so folder_ has to be declared before it.
class PresetStoreTest : public ::testing::Test {
 protected:
  PresetStoreTest() {
    fs::create_directories(templateFolder());
    for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml"})
      fs::copy_file(kShippedTemplate / name, templateFolder() / name);
    // The loads take no path, so the model has to know its folder before they run.
    model_.SetTemplateFolder(templateFolder());
    model_.LoadItemBuildings();
    model_.LoadPublicService();
    model_.LoadGoods();
  }
  fs::path programFolder() const { return folder_.path() / "Quaystead"; }
  fs::path templateFolder() const { return programFolder() / "XMLG"; }

  test::TemporaryFolder folder_;
  EditorModel model_;
  PresetStore store_{programFolder(), "18.7.3.4"};
};

TEST_F(PresetStoreTest, SavedPresetsStandBesideTheTemplateFolderAfterTheBuiltIn) {
  EXPECT_THAT(store_.Names(), ElementsAre("Spielwerte"));
  model_.EditRow(4, 60);
  store_.Save("Koop mit Anna", model_);
  store_.Save("Eine Insel", model_);
  EXPECT_TRUE(fs::is_regular_file(programFolder() / "presets" / "Koop mit Anna.quaystead"));
  // The built-in leads and the rest follow by name, not by time of saving: "Koop mit Anna" was
  // saved first but comes last.
  EXPECT_THAT(store_.Names(), ElementsAre("Spielwerte", "Eine Insel", "Koop mit Anna"));

  // Moves the row off the saved 60, so that the 60 expected below can only come from the loaded
  // preset.
  model_.EditRow(4, 20);
  ApplyPreset(model_, store_.Load("Koop mit Anna", model_));
  EXPECT_EQ(model_.RowValue(4), 60);
  ApplyPreset(model_, store_.Load("Spielwerte", model_));
  EXPECT_EQ(model_.RowValue(4), model_.GameValue(4)) << "the built-in holds the game's values";

  store_.Delete("Eine Insel");
  EXPECT_THAT(store_.Names(), ElementsAre("Spielwerte", "Koop mit Anna"));
}

TEST_F(PresetStoreTest, TheBuiltInCannotBeDeletedOrOverwritten) {
  EXPECT_THROW(store_.Delete("Spielwerte"), Error);
  // The lower-case spelling shows that the protection ignores case.
  EXPECT_THROW(store_.Save("spielwerte", model_), Error);
  // Both refusals come before anything is written: not even the presets folder has been made.
  EXPECT_FALSE(fs::exists(programFolder() / "presets"));
  EXPECT_THAT(store_.Names(), ElementsAre("Spielwerte"));
}

TEST_F(PresetStoreTest, NamesAFileCannotCarryAreRefused) {
  // One name for each kind of refusal: empty, a space in front, a dot at the end, path separators,
  // reserved characters, a control character, and device names, which Windows reserves in any case
  // and also with an extension.
  for (const char* name :
       {"", " leading", "trailing.", "a/b", "a\\b", "what?", "tab\there", "CON", "com1", "nul.txt", "x<y"}) {
    EXPECT_THROW(store_.Save(name, model_), Error) << name;
  }
  // The limit is inclusive and counts bytes: one byte more is refused, the exact length is kept.
  EXPECT_THROW(store_.Save(std::string(kLongestPresetName + 1, 'a'), model_), Error);
  EXPECT_NO_THROW(store_.Save(std::string(kLongestPresetName, 'a'), model_));
  EXPECT_NO_THROW(store_.Save("Relaxed ÄÖÜ 2", model_));
}

TEST_F(PresetStoreTest, ExportWritesTheFileAndImportKeepsItUnderAFreeName) {
  model_.EditGoods(GoodsSetting::kKontorStorage, "350", 350);
  store_.Save("Koop", model_);
  const fs::path shared = folder_.path() / "Koop.quaystead";
  store_.Export("Koop", shared, model_);
  EXPECT_EQ(test::ReadBytes(shared), test::ReadBytes(store_.FileOf("Koop")));
  // "Koop" itself is taken by the saved preset, so the numbering starts at 2 and goes on to 3 with
  // the next import.
  EXPECT_EQ(store_.Import(shared), "Koop 2");
  EXPECT_EQ(store_.Import(shared), "Koop 3");
  EXPECT_EQ(test::ReadBytes(store_.FileOf("Koop 3")), test::ReadBytes(shared));

  store_.Export("Spielwerte", folder_.path() / "Spielwerte.quaystead", model_);
  // The built-in's name counts as taken although no preset was saved under it.
  EXPECT_EQ(store_.Import(folder_.path() / "Spielwerte.quaystead"), "Spielwerte 2");
  // An export of the built-in writes out every named value, not just those that differ from the
  // game's.
  EXPECT_EQ(ReadPresetFile(store_.FileOf("Spielwerte 2")).values.size(), NamedValues().size());
}

// A kept preset is found in any letter case, as Windows finds its file, and replaced under the name it has.
TEST_F(PresetStoreTest, AKeptPresetIsFoundInAnyLetterCase) {
  model_.EditRow(4, 60);
  store_.Save("Koop", model_);
  const fs::path kept = programFolder() / "presets" / "Koop.quaystead";
  // A new value tells the second save from the first: 70 below proves that the file was replaced,
  // while its name keeps the capital letter.
  model_.EditRow(4, 70);
  store_.Save("koop", model_);
  EXPECT_THAT(store_.Names(), ElementsAre("Spielwerte", "Koop"));
  for (const char* name : {"Koop", "koop", "KOOP", "kOoP"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(store_.Exists(name));
    EXPECT_EQ(store_.KeptName(name), "Koop");
    EXPECT_EQ(store_.FileOf(name), kept);
    // Set back on each pass, or the 70 left by the pass before would hide a load that did nothing.
    model_.EditRow(4, 20);
    ApplyPreset(model_, store_.Load(name, model_));
    EXPECT_EQ(model_.RowValue(4), 70);
    store_.Export(name, folder_.path() / "shared.quaystead", model_);
    EXPECT_EQ(test::ReadBytes(folder_.path() / "shared.quaystead"), test::ReadBytes(kept));
  }
  EXPECT_EQ(store_.Import(folder_.path() / "shared.quaystead"), "shared");
  fs::copy_file(kept, folder_.path() / "koop.quaystead");
  // The clash with "Koop" is found regardless of case, but the number is added to the incoming
  // file's spelling.
  EXPECT_EQ(store_.Import(folder_.path() / "koop.quaystead"), "koop 2");
  // A name that is not kept comes back unchanged.
  EXPECT_EQ(store_.KeptName("Nirgends"), "Nirgends");
  store_.Delete("KOOP");
  EXPECT_FALSE(fs::exists(kept));
  EXPECT_THAT(store_.Names(), ElementsAre("Spielwerte", "koop 2", "shared"));
}

// A name of the longest length, taken already, is cut to leave room for the number, never inside a character.
TEST_F(PresetStoreTest, ImportOfALongNameTakenAlreadyCutsItForTheNumber) {
  // The "ä" takes two bytes and the "b" one, which fills the limit exactly. The literal is split
  // because "b" is a hex digit and would otherwise be read as part of the escape before it.
  const std::string longest = std::string(kLongestPresetName - 3, 'a') +
                              "\xC3\xA4"
                              "b";  // "...äb"
  ASSERT_EQ(longest.size(), kLongestPresetName);
  store_.Save(longest, model_);
  // The name holds UTF-8 bytes, which a path built from a plain string would read in the system's
  // code page on Windows.
  const fs::path shared = folder_.path() / PathFromUtf8(longest + ".quaystead");
  store_.Export(longest, shared, model_);
  const std::string second = store_.Import(shared);
  // " 2" needs two bytes, which leaves the limit less 2 for the name. That cut would split the
  // "ä", so it moves back one byte and the result is one byte below the limit.
  EXPECT_EQ(second, std::string(kLongestPresetName - 3, 'a') + " 2") << "the cut falls before the \"ä\"";
  EXPECT_EQ(test::ReadBytes(store_.FileOf(second)), test::ReadBytes(shared));
  // Runs up to 10 because " 10" needs three bytes, one more than the numbers before it.
  for (int number = 3; number <= 10; ++number) {
    EXPECT_LE(store_.Import(shared).size(), kLongestPresetName);
  }
  EXPECT_EQ(store_.Names().size(), 11u) << "the built-in, the saved one and nine imports";
}

// A newer program's file is kept as it is, with the names this one does not know.
TEST_F(PresetStoreTest, ImportKeepsANewerProgramsFileAsItIs) {
  const std::string newer =
      "<QuaysteadPreset format=\"2\" program=\"19.0.0.1\"><Value "
      "name=\"Zoo.Radius\">30</Value></QuaysteadPreset>";
  test::WriteBytes(folder_.path() / "Neu.quaystead", newer);
  EXPECT_EQ(store_.Import(folder_.path() / "Neu.quaystead"), "Neu");
  // Equal bytes show that the file was copied, not written anew from the values this program
  // understands.
  EXPECT_EQ(test::ReadBytes(store_.FileOf("Neu")), newer);
}

TEST_F(PresetStoreTest, AHostileFileIsRefusedAndNothingKept) {
  const fs::path hostile = folder_.path() / "Koop.quaystead";
  test::WriteBytes(
      hostile,
      "<QuaysteadPreset format=\"1\"><Value name=\"PublicService.4\">9999</Value></QuaysteadPreset>");
  // Caught by hand instead of with EXPECT_THROW because the message is checked too: it has to name
  // both the file and the value at fault.
  try {
    store_.Import(hostile);
    ADD_FAILURE() << "imported";
  } catch (const Error& refused) {
    EXPECT_THAT(refused.what(), HasSubstr(hostile.string()));
    EXPECT_THAT(refused.what(), HasSubstr("PublicService.4"));
  }
  EXPECT_THAT(store_.Names(), ElementsAre("Spielwerte"));
  EXPECT_THROW(store_.Load("Koop", model_), Error) << "not there";
  EXPECT_THROW(store_.Delete("Koop"), Error);
}

// A file planted in the folder that is no preset is listed (it has the name) but refused when loaded, and the
// model stays as it was.
TEST_F(PresetStoreTest, ABrokenKeptFileIsRefusedWhenLoaded) {
  fs::create_directories(store_.folder());
  // The text breaks off inside a tag, so it is not well-formed XML.
  test::WriteBytes(store_.FileOf("Kaputt"), "<QuaysteadPreset format=\"1\"><Value");
  EXPECT_THAT(store_.Names(), ElementsAre("Spielwerte", "Kaputt"));
  EXPECT_THROW(store_.Load("Kaputt", model_), Error);
}

}  // namespace
}  // namespace quaystead
