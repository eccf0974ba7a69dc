// The help window's text as the editor finds and reads it in a real template folder: the language's own file,
// else the English, else the German; the byte order mark and the CR of CR LF gone; nothing for a file that
// cannot be read.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "editor/help_text.h"
#include "support/files.h"

namespace quaystead {
namespace {

struct HelpFileCase {
  std::vector<std::string> files;  // what the template folder holds
  std::string language;
  std::string chosen;
};

class HelpFileTest : public ::testing::TestWithParam<HelpFileCase> {};

TEST_P(HelpFileTest, ChoosesTheLanguagesOwnTextElseTheEnglishElseTheGerman) {
  test::TemporaryFolder folder;
  for (const std::string& name : GetParam().files) test::WriteBytes(folder.path() / name, name);
  EXPECT_EQ(HelpFile(folder.path(), GetParam().language), folder.path() / GetParam().chosen);
}

INSTANTIATE_TEST_SUITE_P(
    Folders, HelpFileTest,
    ::testing::Values(HelpFileCase{{"Info.txt", "Info.en.txt", "Info.fr.txt"}, "de", "Info.txt"},
                      HelpFileCase{{"Info.txt", "Info.en.txt", "Info.fr.txt"}, "fr", "Info.fr.txt"},
                      HelpFileCase{{"Info.txt", "Info.en.txt"}, "pt_BR", "Info.en.txt"},
                      HelpFileCase{{"Info.txt"}, "en", "Info.txt"},
                      HelpFileCase{{"Info.txt"}, "pl", "Info.txt"},
                      HelpFileCase{{"Info.txt", "Info.de.txt"}, "de", "Info.txt"},
                      // A folder without any help text: the German file is named, and its reading fails.
                      HelpFileCase{{}, "en", "Info.txt"}));

TEST(HelpTextTest, ReadsWithoutByteOrderMarkWithLineFeedsAndKeepsEveryOtherByte) {
  test::TemporaryFolder folder;
  test::WriteBytes(folder.path() / "Info.txt", "\xEF\xBB\xBFGröße\r\nZeile\rzwei\r\n\r");
  EXPECT_EQ(ReadHelpText(folder.path() / "Info.txt"), std::optional<std::string>("Größe\nZeile\rzwei\n\r"));
}

TEST(HelpTextTest, AFileThatCannotBeReadGivesNothing) {
  test::TemporaryFolder folder;
  EXPECT_EQ(ReadHelpText(folder.path() / "Info.txt"), std::nullopt);
  std::filesystem::create_directory(folder.path() / "Info.en.txt");
  EXPECT_EQ(ReadHelpText(folder.path() / "Info.en.txt"), std::nullopt);
}

}  // namespace
}  // namespace quaystead
