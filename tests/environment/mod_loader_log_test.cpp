#include "environment/mod_loader_log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "environment/mod_loader_log_samples.h"
#include "support/files.h"

namespace quaystead::environment {
namespace {

namespace fs = std::filesystem;
using namespace loader_log_lines;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using State = ModLoaderVerdict::State;

const std::vector<std::string> kOurNames = {"[ZZZ Quaystead] Ranges and Capacities",
                                            "Quaystead Ranges and Capacities", "[Quaystead] Values"};

ModLoaderVerdict Scan(const std::string& log, std::size_t piece = 7) {
  ModLoaderLogScanner scanner(kOurNames);
  for (std::size_t at = 0; at < log.size(); at += piece)
    scanner.Feed(std::string_view(log).substr(at, piece));
  return scanner.Finish();
}

struct LogCase {
  const char* name;
  std::string log;
  State state;
  int warnings;
  std::size_t lines;
};

void PrintTo(const LogCase& logCase, std::ostream* out) {
  *out << logCase.name;
}

class LogScan : public ::testing::TestWithParam<LogCase> {};

TEST_P(LogScan, GivesTheVerdictWhateverThePiecesTheLogComesIn) {
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 20}) {
    const ModLoaderVerdict verdict = Scan(GetParam().log, piece);
    EXPECT_EQ(verdict.state, GetParam().state) << piece;
    EXPECT_EQ(verdict.warnings, GetParam().warnings) << piece;
    EXPECT_EQ(verdict.lines.size(), GetParam().lines) << piece;
  }
}

const LogCase kLogCases[] = {
    {"loaded_without_warning", std::string(kLoadOther) + kLoadOurs + kOtherWarning, State::Loaded, 0, 1},
    {"loaded_with_two_warnings", std::string(kLoadOurs) + kOurWarning + kOtherWarning + kOurWarning,
     State::Loaded, 2, 3},
    {"other_mods_only", std::string(kLoadOther) + kOtherWarning, State::NotLoaded, 0, 0},
    {"our_manifest_refused",
     std::string(kLoadOther) +
         "[2026-12-20 18:01:02.229] [error] modinfo.json of [Quaystead] Values has errors\n",
     State::NotLoaded, 1, 1},
    {"no_load_lines_but_warnings_about_ours", std::string(kOurWarning), State::Loaded, 1, 1},
    {"empty", "", State::Unknown, 0, 0},
    {"unknown_lines_only",
     "Quaystead Ranges and Capacities\n[no level] Quaystead Ranges and Capacities\n[x]\n[a] [warning]\n",
     State::Unknown, 0, 0},
    {"cut_in_the_middle_of_our_load_line", std::string(kLoadOther) + std::string(kLoadOurs).substr(0, 110),
     State::Loaded, 0, 1},
    {"bom_lf_and_other_level_names",
     "\xEF\xBB\xBF[2026-12-20 18:01:02] [INFO] Load [Quaystead] Values\n[t] [warn] [Quaystead] Values: x\n"
     "[t] [critical] [Quaystead] Values: y\n[t] [debug] [Quaystead] Values: z\n",
     State::Loaded, 2, 4},
    {"binary_bytes",
     std::string(
         "\x00\xff\xfe[\x01]\x00\n[t] [warning] \xc3(\x00 Quaystead Ranges and Capacities \xed\xa0\x80\n",
         62) +
         kLoadOurs,
     State::Loaded, 1, 2},
};

INSTANTIATE_TEST_SUITE_P(Logs, LogScan, ::testing::ValuesIn(kLogCases),
                         [](const ::testing::TestParamInfo<LogCase>& case_info) {
                           return case_info.param.name;
                         });

TEST(LogScan, KeptLinesAreValidUtf8WithoutControlsAndBounded) {
  std::string log = std::string(kLoadOurs);
  log +=
      "[t] [warning] \x01\x7f\xc3\xa4\xff Quaystead Ranges and Capacities " + std::string(1000, 'x') + "\n";
  for (int line = 0; line < 100; ++line) log += kOurWarning;
  const ModLoaderVerdict verdict = Scan(log, 4096);

  EXPECT_EQ(verdict.warnings, 101);
  ASSERT_EQ(verdict.lines.size(), ModLoaderVerdict::kKeptLines);
  EXPECT_EQ(verdict.linesLeftOut, 102 - ModLoaderVerdict::kKeptLines);
  EXPECT_EQ(verdict.lines[0], std::string(kLoadOurs).substr(0, std::string(kLoadOurs).size() - 2));
  EXPECT_THAT(verdict.lines[1], ::testing::StartsWith("[t] [warning]   \xc3\xa4\xef\xbf\xbd Quaystead"));
  EXPECT_THAT(verdict.lines[1], ::testing::EndsWith("x\xe2\x80\xa6"));
  for (const std::string& line : verdict.lines) {
    EXPECT_LE(line.size(), ModLoaderVerdict::kKeptLineLength + 3);
    for (const char byte : line) EXPECT_GE(static_cast<unsigned char>(byte), 0x20);
  }
}

TEST(LogScan, AVeryLongLineIsExaminedOnItsBeginningAndTheNextLineStillCounts) {
  const std::string endless = "[t] [warning] [Quaystead] Values: " + std::string(10 << 20, 'y') + "\n";
  const ModLoaderVerdict verdict = Scan(endless + kLoadOurs, 1 << 16);
  EXPECT_EQ(verdict.state, State::Loaded);
  EXPECT_EQ(verdict.warnings, 1);
}

class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    modInfo_ = temporary_.path() / "mods" / "modinfo.json";
    log_ = ModLoaderLogPath(temporary_.path() / "Documents");
    test::WriteBytes(modInfo_, "{}");
  }
  void WriteLog(const std::string& content, std::chrono::seconds afterTheMod) {
    test::WriteBytes(log_, content);
    fs::last_write_time(log_, fs::last_write_time(modInfo_) + afterTheMod);
  }
  ModLoaderVerdict Read() const { return ReadModLoaderVerdict(log_, modInfo_, kOurNames); }

  test::TemporaryFolder temporary_;
  fs::path modInfo_;
  fs::path log_;
};

TEST_F(LogFile, LiesBelowTheDocumentsFolder) {
  EXPECT_EQ(log_, temporary_.path() / "Documents" / "Anno 1800" / "log" / "mod-loader.log");
}

TEST_F(LogFile, CountsOnlyWhenNewerThanTheModAndBothAreThere) {
  EXPECT_EQ(Read().state, State::Unknown);  // no log
  WriteLog(std::string(kLoadOurs) + kOurWarning, std::chrono::seconds(-60));
  EXPECT_EQ(Read().state, State::Unknown);  // the game has not started since the mod was written
  WriteLog(std::string(kLoadOurs) + kOurWarning, std::chrono::seconds(60));
  const ModLoaderVerdict verdict = Read();
  EXPECT_EQ(verdict.state, State::Loaded);
  EXPECT_EQ(verdict.warnings, 1);
  fs::remove(modInfo_);
  EXPECT_EQ(Read().state, State::Unknown);  // no mod
}

TEST_F(LogFile, AHugeLogIsReadToItsEndWithinItsBound) {
  WriteSparseFile(log_, kLoadOurs, 100u << 20, std::string("\n") + kOurWarning);
  fs::last_write_time(log_, fs::last_write_time(modInfo_) + std::chrono::seconds(60));
  const ModLoaderVerdict verdict = Read();
  EXPECT_EQ(verdict.state, State::Loaded);
  EXPECT_EQ(verdict.warnings, 1);
}

TEST_F(LogFile, NothingBeyondTheBoundIsRead) {
  WriteSparseFile(log_, kLoadOther, kLongestLog + 4096, std::string("\n") + kLoadOurs);
  fs::last_write_time(log_, fs::last_write_time(modInfo_) + std::chrono::seconds(60));
  EXPECT_EQ(Read().state, State::NotLoaded);
}

}  // namespace
}  // namespace quaystead::environment
