/*
 * Checks the verdict on a mod in two layers. The LogScan tests hand text to ModLoaderLogScanner
 * through Scan, which feeds it in pieces and then asks Finish for the verdict, without a file. The
 * LogFile tests go through ReadModLoaderVerdict with a log and a mod folder on disk, where file
 * times and the mod's manifest decide as well. Both layers look for the same kOurMod. In LogFile
 * the manifest has to be in place before WriteLog runs, because the log's time is set relative to
 * it.
 */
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

// The names a log line may use for the mod: its folder, as the public loader writes it; the id
// that SwitchOff puts into the manifest as ModID; and the name the game's own loader puts after
// Load and before its messages.
const ModInTheLog kOurMod = {"[ZZZ Quaystead] Ranges and Capacities", "Quaystead Ranges and Capacities",
                             "[Quaystead] Values"};

// The small default piece breaks nearly every line across several Feed calls; 20 bytes arrive as
// 7, 7 and 6. The piece must not be 0, or the loop would never advance. Finish has to come after
// the last Feed, as it also has to account for a last line without a line break.
ModLoaderVerdict Scan(const std::string& log, std::size_t piece = 7) {
  ModLoaderLogScanner scanner(kOurMod);
  for (std::size_t at = 0; at < log.size(); at += piece)
    scanner.Feed(std::string_view(log).substr(at, piece));
  return scanner.Finish();
}

struct LogCase {
  const char* name;
  std::string log;
  State state;
  int warnings;
  int errors;
  // The number of lines kept in the verdict, which includes the line that reports the loading: one
  // load line and one warning make 2.
  std::size_t lines;
};

void PrintTo(const LogCase& logCase, std::ostream* out) {
  *out << logCase.name;
}

class LogScan : public ::testing::TestWithParam<LogCase> {};

TEST_P(LogScan, GivesTheVerdictWhateverThePiecesTheLogComesIn) {
  // One byte at a time splits every line break, level name and UTF-8 sequence, while a megabyte
  // passes each of these logs in a single call. The piece size is added to a failure's message to
  // tell the runs apart.
  for (const std::size_t piece : {std::size_t{1}, std::size_t{7}, std::size_t{1} << 20}) {
    const ModLoaderVerdict verdict = Scan(GetParam().log, piece);
    EXPECT_EQ(verdict.state, GetParam().state) << piece;
    EXPECT_EQ(verdict.warnings, GetParam().warnings) << piece;
    EXPECT_EQ(verdict.errors, GetParam().errors) << piece;
    EXPECT_EQ(verdict.lines.size(), GetParam().lines) << piece;
  }
}

// An error about our mod outweighs its load line, and a message that means the mod failed counts
// as an error even at warning level. Load lines of other mods alone give NotLoaded, while a log
// without any telling line gives Unknown. The load line cut to 110 characters ends at "from C:\G"
// without a line break and still counts. In binary_bytes the length of 62 is passed because the
// text starts with a zero byte, at which the string would otherwise end.
const LogCase kLogCases[] = {
    // The public loader's forms.
    {"public_loaded", std::string(kLoadingOther) + kLoadingOurs + kOtherWarning, State::Loaded, 0, 0, 1},
    {"public_loaded_by_path",
     "[t] [info] Loading mod C:\\Games\\Anno 1800\\mods\\[ZZZ Quaystead] Ranges and Capacities\n",
     State::Loaded, 0, 0, 1},
    {"public_loaded_with_a_warning", std::string(kLoadingOurs) + kOurFolderWarning, State::Loaded, 1, 0, 2},
    {"public_no_modops_root", std::string(kLoadingOurs) + kOurNoModOpsRoot, State::NotLoaded, 0, 1, 2},
    {"public_failed_to_parse", std::string(kLoadingOurs) + kOurParseFailure, State::NotLoaded, 0, 1, 2},
    {"public_failed_to_open", std::string(kLoadingOurs) + kOurOpenFailure, State::NotLoaded, 0, 1, 2},
    {"public_errors_and_a_warning",
     std::string(kLoadingOurs) + kOurFolderWarning + kOurParseFailure + kOurOpenFailure, State::NotLoaded, 1,
     2, 4},
    {"public_error_message_at_warning_level",
     std::string(kLoadingOurs) +
         "[t] [warning] [ZZZ Quaystead] Ranges and Capacities: Doesn't contain ModOps root node (x:0)\n",
     State::NotLoaded, 0, 1, 2},
    {"public_switched_off_by_the_player", std::string(kLoadingOther) + kDisabledOurs, State::DisabledByPlayer,
     0, 0, 1},
    {"public_subject_with_the_players_dash",
     "[t] [warning] -[ZZZ Quaystead] Ranges and Capacities: No matching node for Path \"//x\"\n",
     State::Loaded, 1, 0, 1},
    {"public_another_mod_switched_off",
     std::string(kLoadingOther) + "[t] [info] Disabled mod -InstantShipBuild\n", State::NotLoaded, 0, 0, 0},
    {"public_no_mods_found", std::string(kNoModsFound), State::NotLoaded, 0, 0, 1},
    {"public_our_folder_absent", std::string(kLoadingOther), State::NotLoaded, 0, 0, 0},
    {"public_a_folder_named_like_ours_and_more",
     "[t] [info] Loading mod [ZZZ Quaystead] Ranges and Capacities (alt)\n", State::NotLoaded, 0, 0, 0},
    {"public_another_mods_error_quoting_our_folder",
     std::string(kLoadingOther) + kLoadingOurs + kOtherErrorNamingOurs, State::Loaded, 0, 0, 1},
    {"public_only_another_mods_error_quoting_our_folder", std::string(kOtherErrorNamingOurs), State::Unknown,
     0, 0, 0},
    // The game's own loader's forms.
    {"loaded_without_warning", std::string(kLoadOther) + kLoadOurs + kOtherWarning, State::Loaded, 0, 0, 1},
    {"loaded_with_two_warnings", std::string(kLoadOurs) + kOurWarning + kOtherWarning + kOurWarning,
     State::Loaded, 2, 0, 3},
    {"other_mods_only", std::string(kLoadOther) + kOtherWarning, State::NotLoaded, 0, 0, 0},
    {"our_manifest_refused",
     std::string(kLoadOther) +
         "[2026-12-20 18:01:02.229] [error] modinfo.json of [Quaystead] Values has errors\n",
     State::NotLoaded, 0, 1, 1},
    {"our_manifest_refused_with_a_reason",
     std::string(kLoadOther) + "[t] [error] modinfo.json of [Quaystead] Values has errors: no Version\n",
     State::NotLoaded, 0, 1, 1},
    {"no_load_lines_but_warnings_about_ours", std::string(kOurWarning), State::Loaded, 1, 0, 1},
    {"another_mods_subject_holding_our_name",
     std::string(kLoadOurs) + "[t] [warning] [Quaystead] Values Extra: No matching node for Path \"//x\"\n",
     State::Loaded, 0, 0, 1},
    {"empty", "", State::Unknown, 0, 0, 0},
    {"unknown_lines_only",
     "Quaystead Ranges and Capacities\n[no level] Quaystead Ranges and Capacities\n[x]\n[a] [warning]\n",
     State::Unknown, 0, 0, 0},
    {"cut_in_the_middle_of_our_load_line", std::string(kLoadOther) + std::string(kLoadOurs).substr(0, 110),
     State::Loaded, 0, 0, 1},
    {"bom_lf_and_other_level_names",
     "\xEF\xBB\xBF[2026-12-20 18:01:02] [INFO] Load [Quaystead] Values\n[t] [warn] [Quaystead] Values: x\n"
     "[t] [critical] [Quaystead] Values: y\n[t] [debug] [Quaystead] Values: z\n",
     State::NotLoaded, 1, 1, 4},
    {"binary_bytes",
     std::string(
         "\x00\xff\xfe[\x01]\x00\n[t] [warning] \xc3(\x00 Quaystead Ranges and Capacities \xed\xa0\x80\n",
         62) +
         kLoadOurs,
     State::Loaded, 1, 0, 2},
};

// The cases are copied from the array, so a new row becomes a test without further changes. Its
// name must be unique and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Logs, LogScan, ::testing::ValuesIn(kLogCases),
                         [](const ::testing::TestParamInfo<LogCase>& case_info) {
                           return case_info.param.name;
                         });

TEST(LogScan, KeptLinesAreValidUtf8WithoutControlsAndBounded) {
  std::string log = std::string(kLoadOurs);
  // Holds two control characters, a valid two-byte letter and a byte that is not UTF-8, and is
  // long enough to be cut.
  log +=
      "[t] [warning] \x01\x7f\xc3\xa4\xff Quaystead Ranges and Capacities " + std::string(1000, 'x') + "\n";
  for (int line = 0; line < 100; ++line) log += kOurWarning;
  const ModLoaderVerdict verdict = Scan(log, 4096);

  // The odd line and the 100 repeated ones. With the load line, 102 lines concern our mod; those
  // beyond kKeptLines are only counted, in linesLeftOut.
  EXPECT_EQ(verdict.warnings, 101);
  ASSERT_EQ(verdict.lines.size(), ModLoaderVerdict::kKeptLines);
  EXPECT_EQ(verdict.linesLeftOut, 102 - ModLoaderVerdict::kKeptLines);
  // The two characters taken off are the carriage return and the line feed, which a kept line does
  // not include.
  EXPECT_EQ(verdict.lines[0], std::string(kLoadOurs).substr(0, std::string(kLoadOurs).size() - 2));
  // Each control character became a space, so three spaces follow the level. The valid letter
  // stays, and the stray byte became the replacement character U+FFFD.
  EXPECT_THAT(verdict.lines[1], ::testing::StartsWith("[t] [warning]   \xc3\xa4\xef\xbf\xbd Quaystead"));
  EXPECT_THAT(verdict.lines[1], ::testing::EndsWith("x\xe2\x80\xa6"));
  for (const std::string& line : verdict.lines) {
    // The 3 extra bytes are the ellipsis that marks a cut line, which takes three bytes in UTF-8
    // and is added after the cut.
    EXPECT_LE(line.size(), ModLoaderVerdict::kKeptLineLength + 3);
    // The cast matters where char is signed: the bytes of a UTF-8 letter would be negative there
    // and fail the comparison.
    for (const char byte : line) EXPECT_GE(static_cast<unsigned char>(byte), 0x20);
  }
}

// The warning's subject stands at the start of a line of over ten megabytes, so its beginning is
// enough to count it. The load line after it is found only if the rest of the long line is skipped
// up to its line break.
TEST(LogScan, AVeryLongLineIsExaminedOnItsBeginningAndTheNextLineStillCounts) {
  const std::string endless = "[t] [warning] [Quaystead] Values: " + std::string(10 << 20, 'y') + "\n";
  const ModLoaderVerdict verdict = Scan(endless + kLoadOurs, 1 << 16);
  EXPECT_EQ(verdict.state, State::Loaded);
  EXPECT_EQ(verdict.warnings, 1);
}

class LogFile : public ::testing::Test {
 protected:
  void SetUp() override {
    modFolder_ = temporary_.path() / "mods" / "[ZZZ Quaystead] Ranges and Capacities";
    switchedOff_ = temporary_.path() / "mods" / "-[ZZZ Quaystead] Ranges and Capacities";
    modInfo_ = modFolder_ / "modinfo.json";
    log_ = ModLoaderLogPath(temporary_.path() / "Documents");
    // This manifest names no ModID, yet the tests below get verdicts with it. In the folder
    // without the dash the manifest only has to exist; its id matters once the folder is switched
    // off.
    test::WriteBytes(modInfo_, "{}");
  }
  // Sets the log's time relative to the manifest instead of waiting; a negative value makes the
  // log older than the mod. Call it after SwitchOff, which writes the manifest anew and so changes
  // the time measured against.
  void WriteLog(const std::string& content, std::chrono::seconds afterTheMod) {
    test::WriteBytes(log_, content);
    fs::last_write_time(log_, fs::last_write_time(modInfo_) + afterTheMod);
  }
  // The player puts "-" before the folder's name; the manifest in it says whose mod it is.
  void SwitchOff(const std::string& modId) {
    fs::rename(modFolder_, switchedOff_);
    // From here on WriteLog has to measure against the manifest in the renamed folder, as the old
    // path no longer exists.
    modInfo_ = switchedOff_ / "modinfo.json";
    test::WriteBytes(modInfo_, "{\"ModID\": \"" + modId + "\"}");
  }
  // Passes the folder name without the dash even after SwitchOff, so ReadModLoaderVerdict has to
  // look for the switched-off folder by itself.
  ModLoaderVerdict Read() const { return ReadModLoaderVerdict(log_, modFolder_, kOurMod); }

  test::TemporaryFolder temporary_;
  fs::path modFolder_;
  fs::path switchedOff_;
  fs::path modInfo_;
  fs::path log_;
};

TEST_F(LogFile, LiesBelowTheDocumentsFolder) {
  EXPECT_EQ(log_, temporary_.path() / "Documents" / "Anno 1800" / "log" / "mod-loader.log");
}

// The steps build on each other: the log written last, newer than the mod, stays in place when the
// manifest is removed. The Unknown verdicts after that come from the missing manifest and not from
// the log.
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
  // A folder switched off by the player whose manifest is not there either.
  fs::create_directories(switchedOff_);
  EXPECT_EQ(Read().state, State::Unknown);
}

TEST_F(LogFile, TheSwitchedOffFolderCountsWithItsOwnManifestWhenThatIsOurs) {
  SwitchOff("Quaystead Ranges and Capacities");
  WriteLog(std::string(kLoadingOther) + kDisabledOurs, std::chrono::seconds(-60));
  EXPECT_EQ(Read().state, State::Unknown);  // the log is older than the manifest
  WriteLog(std::string(kLoadingOther) + kDisabledOurs, std::chrono::seconds(60));
  const ModLoaderVerdict verdict = Read();
  EXPECT_EQ(verdict.state, State::DisabledByPlayer);
  // Exactly one line is kept, as the other mod's loading line in the same log does not concern
  // ours.
  EXPECT_THAT(verdict.lines, ElementsAre(HasSubstr("Disabled mod -[ZZZ Quaystead]")));
}

// The log says that a folder with our name was switched off, but the manifest in that folder
// carries a different id, so the line must not be taken as a verdict on our mod.
TEST_F(LogFile, ASwitchedOffFolderOfAnotherModIsNotOurs) {
  SwitchOff("someone else's mod");
  WriteLog(std::string(kLoadingOther) + kDisabledOurs, std::chrono::seconds(60));
  EXPECT_EQ(Read().state, State::Unknown);  // no manifest of ours anywhere
  test::WriteBytes(modFolder_ / "modinfo.json", "{}");
  // modInfo_ still points into the switched-off folder, so the path is written out here. Dating
  // the new manifest 60 seconds before the log lets the log count for it.
  fs::last_write_time(modFolder_ / "modinfo.json", fs::last_write_time(log_) - std::chrono::seconds(60));
  EXPECT_EQ(Read().state, State::NotLoaded);  // ours was not among the mods listed
}

TEST_F(LogFile, AHugeLogIsReadToItsEndWithinItsBound) {
  // The load line is at the very start and the warning at the very end of 104,857,600 bytes, so
  // the verdict needs both ends. The line break before the warning closes the run of zero bytes,
  // which would otherwise be the beginning of the warning's line.
  WriteSparseFile(log_, kLoadOurs, 100u << 20, std::string("\n") + kOurWarning);
  fs::last_write_time(log_, fs::last_write_time(modInfo_) + std::chrono::seconds(60));
  const ModLoaderVerdict verdict = Read();
  EXPECT_EQ(verdict.state, State::Loaded);
  EXPECT_EQ(verdict.warnings, 1);
}

TEST_F(LogFile, NothingBeyondTheBoundIsRead) {
  // The tail is much shorter than 4096 bytes, so our load line starts after kLongestLog bytes.
  // Reading it would give Loaded; the other mod's line at the start alone gives NotLoaded.
  WriteSparseFile(log_, kLoadOther, kLongestLog + 4096, std::string("\n") + kLoadOurs);
  fs::last_write_time(log_, fs::last_write_time(modInfo_) + std::chrono::seconds(60));
  EXPECT_EQ(Read().state, State::NotLoaded);
}

}  // namespace
}  // namespace quaystead::environment
