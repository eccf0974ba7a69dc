// Kill and full-disk tables for the program's file-system runs. A probe process (kill_probe.cpp) does the run
// and is killed with SIGKILL right before each of its file-system steps in turn (the platform's step seam),
// or meets a disk that is full at each step (a small tmpfs in a user and mount namespace of its own, mounted
// at its size at once: an ordinary user may not change a mounted tmpfs's size there). After
// each row the files must be the old version or the new one, complete, and a following run must finish the
// job and leave nothing of its own behind.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "gamedata/game_values_cache.h"
#include "modgen/mod_generator.h"
#include "test_support.h"

namespace quaystead::test {
namespace {

namespace fs = std::filesystem;

struct Outcome {
  bool killed = false;  // ended by SIGKILL
  int exitCode = -1;
  std::string errors;  // the standard error output
};

// Runs the program with the arguments and these variables added to the environment.
Outcome RunProcess(const std::vector<std::string>& arguments,
                   const std::vector<std::pair<std::string, std::string>>& env) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) return {};
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(pipeEnds[1], STDERR_FILENO);
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    for (const auto& [name, value] : env) ::setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(pipeEnds[1]);
  Outcome outcome;
  char buffer[4096];
  for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
    outcome.errors.append(buffer, static_cast<size_t>(count));
  }
  ::close(pipeEnds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  outcome.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return outcome;
}

// Every file below the folder (links as "-> target"), by path relative to it.
using Snapshot = std::map<std::string, std::string>;
Snapshot Take(const fs::path& folder) {
  Snapshot files;
  if (!fs::exists(folder)) return files;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    if (entry.is_symlink()) {
      files[name] = "-> " + fs::read_symlink(entry.path()).string();
    } else if (entry.is_regular_file()) {
      files[name] = ReadBytes(entry.path());
    } else if (entry.is_directory()) {
      files[name + "/"] = "";
    }
  }
  return files;
}

int StepCount(const std::string& errors) {
  int steps = 0;
  for (size_t at = errors.find("step "); at != std::string::npos; at = errors.find("step ", at + 1)) ++steps;
  return steps;
}

const std::string kProbe = QUAYSTEAD_KILL_PROBE;

// A place with a mods folder holding the mod made at radius 40 (and a file of the player's beside its
// manifest) and a template folder; `Old()` and `New()` are the mod folder's files before and after a run at
// radius 45, made once for all rows.
class GenerationRows : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const ModFolders folders;
    Prepare(folders.root());
    ASSERT_EQ(Generate(folders.root(), {}).exitCode, 0);
    old_ = new Snapshot(Take(ModFolderPath(folders.modsFolder())));
    const Outcome counted = Generate(folders.root(), {{"QUAYSTEAD_TEST_LOG_STEPS", "1"}}, "45");
    ASSERT_EQ(counted.exitCode, 0) << counted.errors;
    steps_ = StepCount(counted.errors);
    new_ = new Snapshot(Take(ModFolderPath(folders.modsFolder())));
    newTemplate_ = new Snapshot(Take(folders.templateFolder()));
  }
  static void TearDownTestSuite() {
    delete old_;
    delete new_;
    delete newTemplate_;
  }

  // The mod at radius 40 in root/mods, as a player's earlier run left it.
  static void Prepare(const fs::path& root) {
    ASSERT_EQ(Generate(root, {}, "40").exitCode, 0);
    WriteBytes(ModFolderPath(root / "mods") / "readme.txt", "the player's own");
  }
  static Outcome Generate(const fs::path& root, const std::vector<std::pair<std::string, std::string>>& env,
                          const std::string& radius = "40") {
    return RunProcess({kProbe, "generate", (root / "mods").string(), (root / "XMLG").string(), radius}, env);
  }

  static inline Snapshot* old_ = nullptr;
  static inline Snapshot* new_ = nullptr;
  static inline Snapshot* newTemplate_ = nullptr;
  static inline int steps_ = 0;
};

TEST_F(GenerationRows, KillAtEachStepLeavesTheOldModOrTheNewOneAndTheNextRunCleansUp) {
  ASSERT_GT(steps_, 8) << "the run makes its changes through the platform's counted steps";
  ASSERT_NE(*old_, *new_);
  for (int step = 1; step <= steps_; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step) + " of " + std::to_string(steps_));
    const ModFolders folders;
    Prepare(folders.root());

    const Outcome killed =
        Generate(folders.root(), {{"QUAYSTEAD_TEST_KILL_AT_STEP", std::to_string(step)}}, "45");
    ASSERT_TRUE(killed.killed) << killed.errors;
    const Snapshot mod = Take(ModFolderPath(folders.modsFolder()));
    EXPECT_TRUE(mod == *old_ || mod == *new_) << "a mix of the old and the new mod";
    // The next start, before any run, leaves the mod and nothing of the killed run.
    ASSERT_EQ(RunProcess({kProbe, "start", folders.modsFolder().string()}, {}).exitCode, 0);
    EXPECT_EQ(Take(folders.modsFolder()).size(), mod.size() + 1) << "a leftover beside the mod folder";
    EXPECT_EQ(Take(ModFolderPath(folders.modsFolder())), mod);

    const Outcome again = Generate(folders.root(), {}, "45");
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_EQ(Take(folders.modsFolder()).size(), new_->size() + 1) << "something beside the mod folder";
    EXPECT_EQ(Take(ModFolderPath(folders.modsFolder())), *new_);
    EXPECT_EQ(Take(folders.templateFolder()), *newTemplate_);
  }
}

// The first mod, into a mods folder without one: killed before each step, the mods folder holds no mod or
// the whole new one, never a manifest without its assets.
TEST_F(GenerationRows, KillAtEachStepOfTheFirstModLeavesNoModOrTheWholeNewOne) {
  const ModFolders counting;
  const Outcome counted = Generate(counting.root(), {{"QUAYSTEAD_TEST_LOG_STEPS", "1"}}, "45");
  ASSERT_EQ(counted.exitCode, 0) << counted.errors;
  const int steps = StepCount(counted.errors);
  const Snapshot first = Take(counting.modFolder());
  Snapshot expected = *new_;
  expected.erase("readme.txt");
  ASSERT_EQ(first, expected);
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step) + " of " + std::to_string(steps));
    const ModFolders folders;
    const Outcome killed =
        Generate(folders.root(), {{"QUAYSTEAD_TEST_KILL_AT_STEP", std::to_string(step)}}, "45");
    ASSERT_TRUE(killed.killed) << killed.errors;
    const Snapshot mod = Take(folders.modFolder());
    EXPECT_TRUE(fs::exists(fs::symlink_status(folders.modFolder())) ? mod == first : mod.empty())
        << "a mod folder that is not the whole new mod";
    ASSERT_EQ(RunProcess({kProbe, "start", folders.modsFolder().string()}, {}).exitCode, 0);
    EXPECT_EQ(Take(folders.modsFolder()).size(), mod.empty() ? 0u : mod.size() + 1) << "a leftover";
    const Outcome again = Generate(folders.root(), {}, "45");
    ASSERT_EQ(again.exitCode, 0) << again.errors;
    EXPECT_EQ(Take(folders.modFolder()), first);
  }
}

// The mods folder on a tmpfs of its own with room for K more pages (or J more files and folders): the run
// either ends with the new mod or fails with the old mod whole and nothing of its own left.
TEST_F(GenerationRows, FullDiskAtEachStepLeavesTheOldModWholeOrTheNewOne) {
  if (RunProcess({"unshare", "--user", "--map-root-user", "--mount", "true"}, {}).exitCode != 0) {
    GTEST_SKIP() << "needs user and mount namespaces (unshare --user --map-root-user --mount)";
  }
  struct Room {
    int pages;
    int inodes;
  };
  std::vector<Room> rooms;
  for (int pages = 0; pages <= 12; ++pages) rooms.push_back({pages, 1000});
  for (int inodes = 0; inodes <= 6; ++inodes) rooms.push_back({1000, inodes});
  bool anyFailed = false;
  bool anySucceeded = false;
  for (const Room& room : rooms) {
    SCOPED_TRACE("room for " + std::to_string(room.pages) + " pages and " + std::to_string(room.inodes) +
                 " entries");
    const ModFolders folders;
    Prepare(folders.root());
    fs::rename(folders.modsFolder(), folders.root() / "old");
    fs::create_directories(folders.modsFolder());
    fs::create_directories(folders.root() / "after");
    // Mounted large and filled with the old mod to measure what that uses, then mounted anew with that plus
    // the room and filled again.
    const std::string script =
        "set -e; mount -t tmpfs tmpfs \"$MODS\"; cp -a \"$OLD\"/. \"$MODS\"/;"
        "set -- $(stat -f -c '%b %f %c %d' \"$MODS\"); umount \"$MODS\";"
        "mount -t tmpfs -o size=$(( ($1 - $2 + $PAGES) * 4096 )),nr_inodes=$(( $3 - $4 + $INODES )) tmpfs "
        "\"$MODS\"; cp -a \"$OLD\"/. \"$MODS\"/;"
        "set +e; \"$PROBE\" generate \"$MODS\" \"$XMLG\" 45; echo $? > \"$AFTER/rc\"; set -e;"
        "cp -a \"$MODS\"/. \"$AFTER\"/";
    const Outcome outcome =
        RunProcess({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script},
                   {{"MODS", folders.modsFolder().string()},
                    {"OLD", (folders.root() / "old").string()},
                    {"AFTER", (folders.root() / "after").string()},
                    {"XMLG", folders.templateFolder().string()},
                    {"PROBE", kProbe},
                    {"PAGES", std::to_string(room.pages)},
                    {"INODES", std::to_string(room.inodes)}});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const fs::path after = folders.root() / "after";
    const std::string rc = ReadBytes(after / "rc");
    fs::remove(after / "rc");
    const Snapshot mods = Take(after);
    const Snapshot mod = Take(ModFolderPath(after));
    EXPECT_EQ(mods.size(), mod.size() + 1) << "something beside the mod folder";
    if (rc == "0\n") {
      anySucceeded = true;
      EXPECT_EQ(mod, *new_);
    } else {
      anyFailed = true;
      EXPECT_EQ(rc, "1\n") << outcome.errors;
      EXPECT_EQ(mod, *old_) << outcome.errors;
      EXPECT_THAT(outcome.errors, ::testing::HasSubstr("Auf dem Datenträger ist kein Platz mehr frei."));
    }
  }
  EXPECT_TRUE(anyFailed && anySucceeded) << "the rooms cover both a full disk and enough room";
}

// "Modifikationen speichern": one write of the whole settings document, killed before each of its steps.
TEST(SaveRows, KillAtEachStepLeavesTheOldDocumentOrTheNewOne) {
  const ModFolders folders;
  const fs::path file = folders.templateFolder() / "BuildingsShort.xml";
  const std::string before = ReadBytes(file);
  const Outcome counted =
      RunProcess({kProbe, "save", file.string(), "41"}, {{"QUAYSTEAD_TEST_LOG_STEPS", "1"}});
  ASSERT_EQ(counted.exitCode, 0) << counted.errors;
  const std::string saved = ReadBytes(file);
  ASSERT_NE(saved, before);
  const int steps = StepCount(counted.errors);
  ASSERT_GE(steps, 3);
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step) + " of " + std::to_string(steps));
    WriteBytes(file, before);
    const Outcome killed = RunProcess({kProbe, "save", file.string(), "41"},
                                      {{"QUAYSTEAD_TEST_KILL_AT_STEP", std::to_string(step)}});
    ASSERT_TRUE(killed.killed) << killed.errors;
    const std::string document = ReadBytes(file);
    EXPECT_TRUE(document == before || document == saved) << "a document of mixed values";
    ASSERT_EQ(RunProcess({kProbe, "save", file.string(), "41"}, {}).exitCode, 0);
    EXPECT_EQ(ReadBytes(file), saved);
    EXPECT_EQ(Take(folders.templateFolder()).size(), 1u) << "a partial file left beside the document";
  }
}

// "Alles zurücksetzen" killed before each of its steps: the template folder is the old one (with the player's
// values and notes) or the new one (as unpacked, or already saved), never a mix and never missing; the next
// start removes what the killed reset left beside it and loads both documents.
TEST(FullResetRows, KillAtEachStepLeavesTheOldTemplateFolderOrTheNewOne) {
  const TemporaryFolder folder("quaystead-reset-kill");
  const fs::path program = folder.path() / "prog";
  const fs::path shipped = kSourceDir / "resources" / "template" / "XMLG";
  const auto prepare = [&] {
    fs::remove_all(program);
    fs::create_directories(program / "XMLG");
    for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml", "Info.txt"})
      fs::copy_file(shipped / name, program / "XMLG" / name);
    std::string settings = ReadBytes(program / "XMLG" / "BuildingsShort.xml");
    settings.replace(settings.find("Scope=\"17\""), 10, "Scope=\"23\"");
    WriteBytes(program / "XMLG" / "BuildingsShort.xml", settings);
    WriteBytes(program / "XMLG" / "Notizen.txt", "vom Spieler");
  };
  prepare();
  const Snapshot old = Take(program);
  fs::remove(program / "XMLG" / "Notizen.txt");
  fs::copy_file(shipped / "BuildingsShort.xml", program / "XMLG" / "BuildingsShort.xml",
                fs::copy_options::overwrite_existing);
  const Snapshot unpacked = Take(program);
  prepare();
  const Outcome counted =
      RunProcess({kProbe, "reset", program.string()}, {{"QUAYSTEAD_TEST_LOG_STEPS", "1"}});
  ASSERT_EQ(counted.exitCode, 0) << counted.errors;
  const Snapshot saved = Take(program);
  const int steps = StepCount(counted.errors);
  ASSERT_GE(steps, 8);
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step) + " of " + std::to_string(steps));
    prepare();
    const Outcome killed = RunProcess({kProbe, "reset", program.string()},
                                      {{"QUAYSTEAD_TEST_KILL_AT_STEP", std::to_string(step)}});
    ASSERT_TRUE(killed.killed) << killed.errors;
    // A partial file of a write the kill stopped is no part of the folder (the next start removes it).
    Snapshot folderNow;
    for (const auto& [name, content] : Take(program)) {
      if (name.starts_with("XMLG") && name.find(".quaystead-") == std::string::npos)
        folderNow[name] = content;
    }
    EXPECT_TRUE(folderNow == old || folderNow == unpacked || folderNow == saved) << "a mix of old and new";

    const Outcome next = RunProcess({kProbe, "restart", program.string()}, {});
    ASSERT_EQ(next.exitCode, 0) << next.errors;
    const Snapshot after = Take(program);
    EXPECT_TRUE(after == old || after == unpacked || after == saved) << "a leftover beside XMLG";
  }
}

// The game values' cache, written anew after a game update, killed before each of its steps: the cache that
// is there reads as the old values or the new ones, and the next write leaves the cache alone in its folder.
TEST(CacheRows, KillAtEachStepLeavesTheOldCacheOrTheNewOne) {
  const TemporaryFolder folder("quaystead-cache-kill");
  const fs::path cache = folder.path() / "GameValues.xml";
  const auto source = [&cache]() -> std::string {
    const std::optional<gamedata::GameValuesCache> read = gamedata::ReadGameValuesCache(cache);
    return read ? read->values.source : "(unreadable)";
  };
  ASSERT_EQ(RunProcess({kProbe, "cache", cache.string(), "data32.rda"}, {}).exitCode, 0);
  const std::string before = ReadBytes(cache);
  const Outcome counted =
      RunProcess({kProbe, "cache", cache.string(), "data33.rda"}, {{"QUAYSTEAD_TEST_LOG_STEPS", "1"}});
  ASSERT_EQ(counted.exitCode, 0) << counted.errors;
  const int steps = StepCount(counted.errors);
  ASSERT_GE(steps, 3);
  for (int step = 1; step <= steps; ++step) {
    SCOPED_TRACE("killed before step " + std::to_string(step) + " of " + std::to_string(steps));
    WriteBytes(cache, before);
    const Outcome killed = RunProcess({kProbe, "cache", cache.string(), "data33.rda"},
                                      {{"QUAYSTEAD_TEST_KILL_AT_STEP", std::to_string(step)}});
    ASSERT_TRUE(killed.killed) << killed.errors;
    const std::string read = source();
    EXPECT_TRUE(read == "data32.rda" || read == "data33.rda") << read;
    ASSERT_EQ(RunProcess({kProbe, "cache", cache.string(), "data33.rda"}, {}).exitCode, 0);
    EXPECT_EQ(source(), "data33.rda");
    EXPECT_EQ(Take(folder.path()).size(), 1u) << "a partial file left beside the cache";
  }
}

}  // namespace
}  // namespace quaystead::test

namespace quaystead::test {
namespace {

// "Modifikationen speichern" with the template folder on a tmpfs with room for 0 to 4 more pages or 0 to 2
// more entries: the document is the old one or the new one, and no partial file is left.
TEST(SaveRows, FullDiskAtEachStepLeavesTheOldDocumentOrTheNewOne) {
  if (RunProcess({"unshare", "--user", "--map-root-user", "--mount", "true"}, {}).exitCode != 0) {
    GTEST_SKIP() << "needs user and mount namespaces (unshare --user --map-root-user --mount)";
  }
  const ModFolders folders;
  const fs::path file = folders.templateFolder() / "BuildingsShort.xml";
  const std::string before = ReadBytes(file);
  ASSERT_EQ(RunProcess({kProbe, "save", file.string(), "41"}, {}).exitCode, 0);
  const std::string saved = ReadBytes(file);
  WriteBytes(file, before);
  fs::rename(folders.templateFolder(), folders.root() / "old");
  fs::create_directories(folders.templateFolder());
  bool anyFailed = false;
  for (const auto& [pages, inodes] : std::vector<std::pair<int, int>>{
           {0, 100}, {1, 100}, {2, 100}, {3, 100}, {4, 100}, {100, 0}, {100, 1}, {100, 2}}) {
    SCOPED_TRACE("room for " + std::to_string(pages) + " pages and " + std::to_string(inodes) + " entries");
    const fs::path after = folders.root() / ("after-" + std::to_string(pages) + "-" + std::to_string(inodes));
    fs::create_directories(after);
    const std::string script =
        "set -e; mount -t tmpfs tmpfs \"$XMLG\"; cp -a \"$OLD\"/. \"$XMLG\"/;"
        "set -- $(stat -f -c '%b %f %c %d' \"$XMLG\"); umount \"$XMLG\";"
        "mount -t tmpfs -o size=$(( ($1 - $2 + $PAGES) * 4096 )),nr_inodes=$(( $3 - $4 + $INODES )) tmpfs "
        "\"$XMLG\"; cp -a \"$OLD\"/. \"$XMLG\"/;"
        "set +e; \"$PROBE\" save \"$XMLG/BuildingsShort.xml\" 41; echo $? > \"$AFTER/rc\"; set -e;"
        "mkdir \"$AFTER/XMLG\"; cp -a \"$XMLG\"/. \"$AFTER/XMLG\"/";
    const Outcome outcome =
        RunProcess({"unshare", "--user", "--map-root-user", "--mount", "sh", "-c", script},
                   {{"XMLG", folders.templateFolder().string()},
                    {"OLD", (folders.root() / "old").string()},
                    {"AFTER", after.string()},
                    {"PROBE", kProbe},
                    {"PAGES", std::to_string(pages)},
                    {"INODES", std::to_string(inodes)}});
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const std::string rc = ReadBytes(after / "rc");
    const std::string document = ReadBytes(after / "XMLG" / "BuildingsShort.xml");
    EXPECT_EQ(Take(after / "XMLG").size(), 1u) << "a partial file left beside the document";
    if (rc == "0\n") {
      EXPECT_EQ(document, saved);
    } else {
      anyFailed = true;
      EXPECT_EQ(document, before) << outcome.errors;
    }
  }
  EXPECT_TRUE(anyFailed) << "no room was small enough to stop the save";
}

}  // namespace
}  // namespace quaystead::test
