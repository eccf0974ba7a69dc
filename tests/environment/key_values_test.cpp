/*
 * Gives texts to KeyValues::Parse and checks the document that comes back, or that none does. The
 * table of cases compares whole documents at once: Outline flattens the parsed tree into one line,
 * and a case without an outline must be refused. A separate test looks entries up through Child
 * and ChildText, whose matching rules an outline cannot show. The last suite repeats a short piece
 * up to ten megabytes, where unbounded recursion or repeated rescanning would show.
 */
#include "environment/key_values.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>

namespace quaystead::environment {
namespace {

// The document as one line: key=text for a text, key{...} for an object, entries separated by ";".
std::string Outline(const KeyValues::Entry& entry) {
  // Calls itself for objects, so "a" { "b" "c" } "d" "e" gives a{b=c};d=e. An entry without
  // children gives an empty line, which is also the outline of an empty document.
  std::string line;
  for (const KeyValues::Entry& child : entry.Children()) {
    if (!line.empty()) line += ';';
    line += child.Key();
    line += child.IsObject() ? "{" + Outline(child) + "}" : "=" + std::string(child.Text());
  }
  return line;
}

struct KeyValuesCase {
  const char* name;
  std::string text;
  // An empty outline is not the same as none: a text of nothing but a comment is a document
  // without entries, while a malformed text is no document.
  std::optional<std::string> outline;  // nothing: not a document
};

void PrintTo(const KeyValuesCase& c, std::ostream* out) {
  *out << c.name;
}

// Nested(2) gives "k"{"k"{"leaf" "x"}}: depth counts the objects around the leaf. The cases below
// use it on both sides of the parser's limit, where 64 levels are read and 65 refused.
std::string Nested(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "\"k\"{";
  text += "\"leaf\" \"x\"";
  for (int i = 0; i < depth; ++i) text += "}";
  return text;
}

// The outline that belongs to Nested of the same depth, so the two must change together:
// NestedOutline(2) is k{k{leaf=x}}.
std::string NestedOutline(int depth) {
  std::string outline;
  for (int i = 0; i < depth; ++i) outline += "k{";
  outline += "leaf=x";
  for (int i = 0; i < depth; ++i) outline += "}";
  return outline;
}

class KeyValuesCases : public ::testing::TestWithParam<KeyValuesCase> {};

TEST_P(KeyValuesCases, ParsesWhatIsADocumentAndRefusesTheRest) {
  const KeyValuesCase& c = GetParam();
  const std::optional<KeyValues> document = KeyValues::Parse(c.text);
  // Stops the test when only one side has a value, so the outline can be dereferenced below
  // whenever there is a document.
  ASSERT_EQ(document.has_value(), c.outline.has_value());
  if (document) {
    EXPECT_EQ(Outline(document->Root()), *c.outline);
  }
}

// Mind the two layers of escaping: four backslashes in a C++ literal are two in the document and
// one in the parsed text. The Escapes case uses a raw string, so it shows the document as it is;
// there \G and \x are no known escapes and keep their backslash.
INSTANTIATE_TEST_SUITE_P(
    Documents, KeyValuesCases,
    ::testing::Values(
        // Steam's library list as it writes it today: tabs, objects, escaped Windows paths.
        KeyValuesCase{
            "NewLibraryLayout",
            "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"C:\\\\Program Files (x86)\\\\Steam\"\n"
            "\t\t\"label\"\t\t\"\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"916440\"\t\t\"123\"\n\t\t}\n\t}\n}\n",
            "libraryfolders{0{path=C:\\Program Files (x86)\\Steam;label=;apps{916440=123}}}"},
        KeyValuesCase{"OldLibraryLayout",
                      "\"LibraryFolders\"\n{\n\t\"TimeNextStatsReport\"\t\t\"1600000000\"\n\t\"1\"\t\t\"/mnt/"
                      "games\"\n}",
                      "LibraryFolders{TimeNextStatsReport=1600000000;1=/mnt/games}"},
        KeyValuesCase{"Comments",
                      "// written by Steam\n\"AppState\" // the app\n{ \"appid\" \"916440\" // id\n}//end",
                      "AppState{appid=916440}"},
        KeyValuesCase{"Escapes", R"("a" "q\"uote" "b" "back\\slash" "c" "line\nbreak\ttab" "d" "C:\Games\x")",
                      "a=q\"uote;b=back\\slash;c=line\nbreak\ttab;d=C:\\Games\\x"},
        KeyValuesCase{"BareWords", "AppState { appid 916440 installdir \"Anno 1800\" }",
                      "AppState{appid=916440;installdir=Anno 1800}"},
        KeyValuesCase{"DuplicateKeysKeptInOrder", "\"k\" \"1\" \"K\" \"2\" \"k\" { \"x\" \"y\" }",
                      "k=1;K=2;k{x=y}"},
        KeyValuesCase{"EmptyKeyAndText", "\"\" \"\"", "="},
        KeyValuesCase{"TextOverSeveralLines", "\"a\" \"one\ntwo\"", "a=one\ntwo"},
        KeyValuesCase{"ByteOrderMarkAndUtf8",
                      "\xEF\xBB\xBF\"label\" \"Spiele \xC3\xBC \xE6\x97\xA5 \xF0\x9F\x8E\xAE\"",
                      "label=Spiele \xC3\xBC \xE6\x97\xA5 \xF0\x9F\x8E\xAE"},
        KeyValuesCase{"Empty", "", ""}, KeyValuesCase{"OnlyAComment", "// nothing", ""},
        KeyValuesCase{"DeepestAllowed", Nested(64), NestedOutline(64)},
        // Malformed: no document.
        KeyValuesCase{"CutOffInsideText", "\"AppState\" { \"installdir\" \"Anno 18", std::nullopt},
        KeyValuesCase{"CutOffInsideObject", "\"AppState\" { \"installdir\" \"Anno 1800\"", std::nullopt},
        KeyValuesCase{"CutOffAfterKey", "\"AppState\"", std::nullopt},
        KeyValuesCase{"CutOffAfterBackslash", "\"a\" \"b\\", std::nullopt},
        KeyValuesCase{"KeyWithoutValueBeforeBrace", "\"a\" { \"b\" }", std::nullopt},
        KeyValuesCase{"BraceTooMany", "\"a\" \"b\" }", std::nullopt},
        KeyValuesCase{"ObjectWithoutKey", "{ \"a\" \"b\" }", std::nullopt},
        KeyValuesCase{"OneLevelTooDeep", Nested(65), std::nullopt},
        KeyValuesCase{"LoneByte", "\"a\" \"\xFF\"", std::nullopt},
        KeyValuesCase{"Latin1Letter", "\"label\" \"Spiele \xFC\"", std::nullopt},
        KeyValuesCase{"OverlongSlash", "\"a\" \"\xC0\xAF\"", std::nullopt},
        KeyValuesCase{"Surrogate", "\"a\" \"\xED\xA0\x80\"", std::nullopt},
        KeyValuesCase{"AboveUnicode", "\"a\" \"\xF4\x90\x80\x80\"", std::nullopt},
        KeyValuesCase{"SequenceCutAtTheEnd", "\"a\" \"b\" \xE2\x82", std::nullopt},
        KeyValuesCase{"StrayContinuationByte", "\"a\" \"\x80\"", std::nullopt}),
    [](const ::testing::TestParamInfo<KeyValuesCase>& param) { return std::string(param.param.name); });

// Both InstallDir and installdir match the lookup, and the earlier one wins. Parsing itself drops
// neither of them, as the count of children at the end shows.
TEST(KeyValuesTest, FindsKeysWithoutRegardToLetterCaseAndTakesTheFirstOfSeveral) {
  const std::optional<KeyValues> document =
      KeyValues::Parse("\"AppState\" { \"InstallDir\" \"first\" \"installdir\" \"second\" \"apps\" { } }");
  ASSERT_TRUE(document.has_value());
  const std::optional<KeyValues::Entry> state = document->Root().Child("appstate");
  ASSERT_TRUE(state.has_value());
  EXPECT_TRUE(state->IsObject());
  EXPECT_EQ(state->ChildText("INSTALLDIR"), "first");
  EXPECT_EQ(state->ChildText("apps"), "");  // an object has no text
  // An object without entries is still found, so Child tells it apart from a missing key, which
  // ChildText's empty answer for apps does not show.
  EXPECT_TRUE(state->Child("apps").has_value());
  EXPECT_FALSE(state->Child("missing").has_value());
  // Three children: the two install folders that differ only in letter case, and the empty apps
  // object.
  EXPECT_EQ(state->Children().size(), 3u);
}

// Ten megabytes of one piece each: no stack overflow and no hang (the test's time limit would end a hang).
class TenMegabytes : public ::testing::TestWithParam<std::pair<const char*, bool>> {};

TEST_P(TenMegabytes, AreReadOrRefusedWhole) {
  const auto [unit, wellFormed] = GetParam();
  constexpr std::size_t kTenMegabytes = 10u << 20;
  std::string text;
  // The loop adds whole pieces, so the text can end a little past ten megabytes. The longest piece
  // has 58 bytes, so the extra 128 hold the overshoot without growing the string again. As no
  // piece is cut, a well-formed piece makes a well-formed text.
  text.reserve(kTenMegabytes + 128);
  while (text.size() < kTenMegabytes) text += unit;
  EXPECT_EQ(KeyValues::Parse(text).has_value(), wellFormed);
}

// The flag says whether the repeated piece is still a document. Repeating "k"{ opens 2,621,440
// levels, far beyond the 64 allowed, while the line with "key" gives 180,789 entries of the same
// name next to each other, which is allowed.
INSTANTIATE_TEST_SUITE_P(
    Pieces, TenMegabytes,
    ::testing::Values(std::make_pair("\"k\"{", false),  // nesting
                      std::make_pair("{", false), std::make_pair("}", false),
                      std::make_pair("\"\\", false),    // one text that never ends
                      std::make_pair("\"\xC3", false),  // cut UTF-8 sequences
                      std::make_pair("\"key\" { \"a\" \"a text of some length, as a path would be\" }\n",
                                     true),
                      std::make_pair("// comment\n", true)));

}  // namespace
}  // namespace quaystead::environment
