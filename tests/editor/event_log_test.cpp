// The program's log on real files: whole lines, the cap's roll-over, several writers at once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include "editor/event_log.h"
#include "support/files.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  if (!fs::exists(file)) return lines;
  const std::string text = ReadBytes(file);
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "the file ends inside a line";
  return lines;
}

// "2026-12-20 21:04:05": a digit wherever the pattern has a 9, the rest as it stands. (GoogleTest's regular
// expressions differ between Linux and Windows.)
bool IsMoment(const std::string& text) {
  const std::string pattern = "9999-99-99 99:99:99";
  if (text.size() != pattern.size()) return false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const bool digit = text[at] >= '0' && text[at] <= '9';
    if (pattern[at] == '9' ? !digit : text[at] != pattern[at]) return false;
  }
  return true;
}

TEST(EventLog, ALineIsItsTimeTheEventAndTheTextOnOneLine) {
  const test::TemporaryFolder folder;
  EventLog log(folder.path() / "log" / "quaystead.log");
  log.Write("box", "Programmabbruch: Die Datei fehlt.\r\nBitte neu starten.\nDanke");
  const std::vector<std::string> lines = Lines(folder.path() / "log" / "quaystead.log");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(IsMoment(lines[0].substr(0, 19))) << lines[0];
  EXPECT_EQ(lines[0].substr(19), " box: Programmabbruch: Die Datei fehlt. | Bitte neu starten. | Danke");
}

// Past the cap the file becomes FILE.1 and a new one begins: the newest lines are always in one of the two,
// and neither grows past the cap.
TEST(EventLog, PastItsCapTheFileRollsOverKeepingOnePreviousFile) {
  const test::TemporaryFolder folder;
  const fs::path file = folder.path() / "quaystead.log";
  EventLog log(file, 300);
  for (int number = 0; number < 40; ++number) log.Write("event", "number " + std::to_string(number));

  const std::vector<std::string> previous = Lines(log.PreviousFile());
  const std::vector<std::string> current = Lines(file);
  ASSERT_FALSE(previous.empty());
  ASSERT_FALSE(current.empty());
  EXPECT_LE(fs::file_size(file), 300u);
  EXPECT_LE(fs::file_size(log.PreviousFile()), 300u);
  EXPECT_THAT(current.back(), ::testing::EndsWith("event: number 39"));
  // The two files hold consecutive lines: the previous file ends where the current one begins.
  const auto number = [](const std::string& line) { return std::stoi(line.substr(line.rfind(' ') + 1)); };
  EXPECT_EQ(number(previous.back()) + 1, number(current.front()));
  EXPECT_EQ(number(current.back()) - number(previous.front()) + 1,
            static_cast<int>(previous.size() + current.size()));
  EXPECT_FALSE(fs::exists(folder.path() / "quaystead.log.1.1"));
}

// Lines written by several threads at once are each whole, none lost.
TEST(EventLog, LinesOfSeveralWritersAtOnceStayWhole) {
  const test::TemporaryFolder folder;
  const fs::path file = folder.path() / "quaystead.log";
  EventLog log(file);
  std::vector<std::thread> writers;
  for (int writer = 0; writer < 4; ++writer) {
    writers.emplace_back([&log, writer] {
      for (int line = 0; line < 100; ++line)
        log.Write("writer " + std::to_string(writer), std::string(60, static_cast<char>('a' + writer)));
    });
  }
  for (std::thread& writer : writers) writer.join();
  const std::vector<std::string> lines = Lines(file);
  ASSERT_EQ(lines.size(), 400u);
  int perWriter[4] = {};
  for (const std::string& line : lines) {
    const std::size_t at = line.find(" writer ");
    ASSERT_NE(at, std::string::npos) << line;
    const int writer = line[at + 8] - '0';
    ASSERT_TRUE(writer >= 0 && writer < 4) << line;
    EXPECT_EQ(line.substr(at + 9), ": " + std::string(60, static_cast<char>('a' + writer))) << line;
    ++perWriter[writer];
  }
  for (const int count : perWriter) EXPECT_EQ(count, 100);
}

TEST(EventLog, AFileThatCannotBeWrittenLosesTheLineAndNothingElse) {
  const test::TemporaryFolder folder;
  test::WriteBytes(folder.path() / "blocked", "a file, not a folder");
  EventLog log(folder.path() / "blocked" / "quaystead.log");
  EXPECT_NO_THROW(log.Write("start", "Quaystead"));
  EXPECT_EQ(ReadBytes(folder.path() / "blocked"), "a file, not a folder");
  EventLog nowhere;
  EXPECT_NO_THROW(nowhere.Write("start", "Quaystead"));
}

// Something else in the log's place, put there by a player or another program, is moved aside as the
// earlier log and the log begins anew: a link or a hard link is never written through, a pipe never waited
// for.
TEST(EventLog, WhatIsNoFileOfItsOwnInTheLogsPlaceIsMovedAsideAndTheLogBeginsAnew) {
  struct Case {
    std::string name;
    std::function<void(const fs::path& file, const fs::path& players)> plant;
  };
  std::vector<Case> cases = {
      {"hard link",
       [](const fs::path& file, const fs::path& players) { fs::create_hard_link(players, file); }},
      {"folder", [](const fs::path& file, const fs::path&) { test::WriteBytes(file / "inside.txt", "x"); }},
  };
#ifndef _WIN32
  cases.push_back(
      {"link", [](const fs::path& file, const fs::path& players) { fs::create_symlink(players, file); }});
  cases.push_back(
      {"pipe", [](const fs::path& file, const fs::path&) { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }});
#endif
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    const test::TemporaryFolder folder;
    const fs::path file = folder.path() / "quaystead.log";
    const fs::path players = folder.path() / "notes.txt";
    test::WriteBytes(players, "the player's own");
    row.plant(file, players);
    EventLog log(file);
    log.Write("start", "Quaystead");
    EXPECT_EQ(ReadBytes(players), "the player's own");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file)));
    EXPECT_EQ(fs::hard_link_count(file), 1u);
    const std::vector<std::string> lines = Lines(file);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_THAT(lines[0], ::testing::EndsWith(" start: Quaystead"));
    EXPECT_TRUE(fs::exists(fs::symlink_status(log.PreviousFile()))) << "not moved aside";
  }
}

}  // namespace
}  // namespace quaystead
