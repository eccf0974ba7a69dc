// The snapshot that lets the full reset undo a delete that stops half-way, on the real file system: under
// Linux a file made immutable, under Windows (Wine) a file another program holds open without letting it be
// deleted, as a player's editor or a virus scanner does.

#include "environment/folder_snapshot.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "support/files.h"

namespace quaystead::environment {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every entry below the folder by its relative path: a file's bytes, "<folder>" for a folder.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).generic_string();
    contents[name] = entry.is_directory() ? "<folder>" : test::ReadBytes(entry.path());
  }
  return contents;
}

class FolderSnapshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test::WriteBytes(Folder() / "BuildingsShort.xml", "<Buildings>vom Spieler</Buildings>\r\n");
    test::WriteBytes(Folder() / "BuildingsShortOrg.xml", "<Buildings/>\r\n");
    test::WriteBytes(Folder() / "Notizen" / "a.txt", "a");
    test::WriteBytes(Folder() / "Notizen" / "tief" / "b.txt", std::string("b\0b", 3));
    fs::create_directories(Folder() / "leer");
  }
  fs::path Folder() const { return temporary_.path() / "XMLG"; }

  test::TemporaryFolder temporary_;
};

TEST_F(FolderSnapshotTest, AFolderThatCanBeDeletedIsGone) {
  const FolderSnapshot snapshot = FolderSnapshot::Take(Folder());
  EXPECT_FALSE(snapshot.empty());
  const FolderDeletion deletion = DeleteFolderOrRestore(snapshot);
  EXPECT_TRUE(deletion.deleted);
  EXPECT_THAT(deletion.stuck, IsEmpty());
  EXPECT_FALSE(fs::exists(Folder()));
}

TEST_F(FolderSnapshotTest, AFileThatCannotBeDeletedLeavesTheFolderAsItWas) {
  const auto before = Contents(Folder());
  const FolderSnapshot snapshot = FolderSnapshot::Take(Folder());
  FolderDeletion deletion;
  {
    const test::UndeletableFile locked(Folder() / "Notizen" / "tief" / "b.txt");
    if (!locked.held()) GTEST_SKIP() << "no file can be kept from deletion here";
    deletion = DeleteFolderOrRestore(snapshot);
  }
  EXPECT_FALSE(deletion.deleted);
  EXPECT_THAT(deletion.stuck, ElementsAre(Folder() / "Notizen" / "tief" / "b.txt"));
  EXPECT_THAT(deletion.notBack, IsEmpty());
  EXPECT_EQ(Contents(Folder()), before);
}

TEST_F(FolderSnapshotTest, RestoreBringsBackWhatWasDeletedAfterTheSnapshot) {
  const auto before = Contents(Folder());
  const FolderSnapshot snapshot = FolderSnapshot::Take(Folder());
  fs::remove_all(Folder());
  EXPECT_THAT(snapshot.Restore(), IsEmpty());
  EXPECT_EQ(Contents(Folder()), before);
}

TEST_F(FolderSnapshotTest, AMissingFolderGivesAnEmptySnapshot) {
  const FolderSnapshot snapshot = FolderSnapshot::Take(temporary_.path() / "fehlt");
  EXPECT_TRUE(snapshot.empty());
  EXPECT_THAT(snapshot.Restore(), IsEmpty());
  EXPECT_FALSE(fs::exists(temporary_.path() / "fehlt"));
}

#ifndef _WIN32
// A link inside is kept as the link: its target is neither read nor emptied, and the link comes back.
TEST_F(FolderSnapshotTest, ALinkIsKeptAsALinkAndItsTargetIsLeftAlone) {
  const fs::path elsewhere = temporary_.path() / "anderswo";
  test::WriteBytes(elsewhere / "fremd.txt", "fremd");
  fs::create_directory_symlink(elsewhere, Folder() / "verweis");
  const FolderSnapshot snapshot = FolderSnapshot::Take(Folder());
  fs::remove(Folder() / "verweis");
  EXPECT_THAT(snapshot.Restore(), IsEmpty());
  EXPECT_TRUE(fs::is_symlink(Folder() / "verweis"));
  EXPECT_EQ(fs::read_symlink(Folder() / "verweis"), elsewhere);
  EXPECT_EQ(test::ReadBytes(elsewhere / "fremd.txt"), "fremd");
}
#endif

}  // namespace
}  // namespace quaystead::environment
