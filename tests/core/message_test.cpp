#include "core/message.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/error.h"

namespace quaystead {
namespace {

using namespace std::string_literals;

// English for the texts below, in the words a translator would choose (the order of the placeholders may
// change).
std::string English(const SourceText& source) {
  static const std::map<std::string, std::string> kEnglish = {
      {"Die Datei „%1“ fehlt in „%2“.", "The folder “%2” lacks the file “%1”."},
      {"Das Entfernen scheiterte. %1", "The removal failed. %1"},
  };
  const auto found = kEnglish.find(source.text);
  return found == kEnglish.end() ? source.text : found->second;
}

TEST(Message, PlaceholdersAreFilledInOnePassInTheTranslationsOrder) {
  const Message missing(TranslatableText("test", "Die Datei „%1“ fehlt in „%2“."), {"a%2b"s, "C:\\Spiel"s});
  // A placeholder inside an argument (a path may hold "%2") is part of the path, not a place to fill.
  EXPECT_EQ(GermanText(missing), "Die Datei „a%2b“ fehlt in „C:\\Spiel“.");
  EXPECT_EQ(ComposeMessage(missing, English), "The folder “C:\\Spiel” lacks the file “a%2b”.");

  // A wrapped message is translated too; a plain text stays as it is in every language.
  const Message wrapped(TranslatableText("test", "Das Entfernen scheiterte. %1"), {missing});
  EXPECT_EQ(ComposeMessage(wrapped, English),
            "The removal failed. The folder “C:\\Spiel” lacks the file “a%2b”.");
  EXPECT_EQ(ComposeMessage(Message("Permission denied"s), English), "Permission denied");
  EXPECT_EQ(ComposeMessage(JoinedLines(missing, Message("Permission denied"s)), English),
            "The folder “C:\\Spiel” lacks the file “a%2b”.\nPermission denied");
  EXPECT_EQ(ComposeMessage(JoinedLines({missing, Message("Permission denied"s), Message("3"s)}), English),
            "The folder “C:\\Spiel” lacks the file “a%2b”.\nPermission denied\n3");
  EXPECT_TRUE(JoinedLines(std::vector<Message>{}).empty());
  // A placeholder without an argument, and a lone %-sign, stay.
  EXPECT_EQ(GermanText(Message(TranslatableText("test", "100 % in %1 und %3"), {"x"s})), "100 % in x und %3");
}

TEST(Message, AnErrorKeepsItsSourceFormAndSaysItsGermanText) {
  const Error error(TranslatableText("test", "Die Datei „%1“ fehlt in „%2“."), {"a.xml"s, "b"s},
                    Message("No space left on device"s));
  EXPECT_STREQ(error.what(), "Die Datei „a.xml“ fehlt in „b“.");
  EXPECT_EQ(ComposeMessage(error.text, English), "The folder “b” lacks the file “a.xml”.");
  EXPECT_EQ(GermanText(error.reasonText), "No space left on device");
  EXPECT_EQ(GermanText(MessageOf(std::runtime_error("plain"))), "plain");
  EXPECT_EQ(GermanText(MessageOf(error)), error.what());
}

// Running out of memory reaches the player in words, never as "std::bad_alloc".
TEST(MessageOf, TellsOfMissingMemoryInThePlayersWords) {
  const std::string text = GermanText(MessageOf(std::bad_alloc()));
  EXPECT_THAT(text, ::testing::StartsWith("Der Arbeitsspeicher reicht dafür nicht aus."));
  EXPECT_THAT(text, ::testing::Not(::testing::HasSubstr("bad_alloc")));
}

}  // namespace
}  // namespace quaystead
