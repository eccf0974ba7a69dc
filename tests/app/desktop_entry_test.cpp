// The portable program's menu entry and icon for the current user, written into a temporary data folder.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <filesystem>
#include <string>

#include "app/desktop_entry.h"
#include "core/error.h"
#include "support/files.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using ::testing::HasSubstr;

// Each test points XDG_DATA_HOME at a folder inside its own temporary root, then installs or
// removes the menu entry and compares the files on disk with the paths the calls return. The
// shipped entry and icons in the source tree serve as the reference, so a change there changes
// what is expected here. The data folder is only named in the setup, not created, which lets the
// refusal test take its absence as proof that nothing was written.
class DesktopEntryTest : public ::testing::Test {
 protected:
  void SetUp() override { environment_.Set("XDG_DATA_HOME", (root_.path() / "data").string()); }
  fs::path Data() const { return root_.path() / "data"; }
  fs::path Entry() const { return Data() / "applications" / "net.larchwick.Quaystead.desktop"; }

  test::TemporaryFolder root_;
  test::ScopedEnvironment environment_;
};

// A path with a blank, a dollar sign, a quote and a backslash stays one argument, each character as it is.
TEST_F(DesktopEntryTest, InstallWritesTheEntryStartingThisExecutableAndTheIconAtEverySize) {
  // No file is created at this path, so installing has to work from the path text alone.
  const fs::path executable = root_.path() / "Quay $tead \"x\" \\ 100%" / "quaystead";
  const std::vector<fs::path> written = InstallDesktopEntry(executable);

  // One entry plus three icon sizes; the entry has to come first, as the next check reads the
  // front.
  ASSERT_EQ(written.size(), 4u);
  EXPECT_EQ(written.front(), Entry());
  const std::string entry = ReadBytes(Entry());
  const std::string shipped = ReadBytes(test::kSourceDir / "resources/linux/net.larchwick.Quaystead.desktop");
  // Two layers of escaping add up: quoting turns $ into \$, then the entry's string escaping
  // doubles the backslash, giving \\$. A single backslash so becomes four, and % becomes %%
  // because a lone one starts a field code.
  const std::string escaped =
      root_.path().string() + "/Quay \\\\$tead \\\\\"x\\\\\" \\\\\\\\ 100%%/quaystead";
  EXPECT_THAT(entry, HasSubstr("\nExec=\"" + escaped + "\"\n"));
  // Everything else as the package's menu entry has it.
  EXPECT_EQ(entry.substr(0, entry.find("\nExec=")), shipped.substr(0, shipped.find("\nExec=")));
  EXPECT_THAT(entry, HasSubstr("\nIcon=net.larchwick.Quaystead\n"));
  EXPECT_THAT(entry, HasSubstr("\nStartupWMClass=Quaystead\n"));
  for (const char* size : {"48", "128", "256"}) {
    const fs::path icon =
        Data() / "icons/hicolor" / (std::string(size) + "x" + size) / "apps" / "net.larchwick.Quaystead.png";
    EXPECT_EQ(ReadBytes(icon), ReadBytes(test::kSourceDir / "resources/linux/icons" /
                                         (std::string("quaystead_") + size + ".png")))
        << size;
  }
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  if (!validator.isEmpty()) {
    QProcess validate;
    validate.start(validator, {QString::fromStdString(Entry().string())});
    ASSERT_TRUE(validate.waitForFinished());
    EXPECT_EQ(validate.exitCode(), 0);
    // The validator can exit with 0 and still print hints, so its output must be empty too.
    EXPECT_EQ(validate.readAllStandardOutput().toStdString(), "") << "desktop-file-validate's hints";
  }
}

TEST_F(DesktopEntryTest, RemoveTakesAwayExactlyWhatInstallWroteAndKeepsTheFolders) {
  test::WriteBytes(Data() / "applications" / "other.desktop", "[Desktop Entry]\n");
  const std::vector<fs::path> written = InstallDesktopEntry("/opt/quaystead/quaystead");

  // Compares order as well as content: removal reports the paths in the order they were installed.
  EXPECT_EQ(RemoveDesktopEntry(), written);
  for (const fs::path& file : written) EXPECT_FALSE(fs::exists(file)) << file;
  EXPECT_TRUE(fs::exists(Data() / "applications" / "other.desktop"));
  EXPECT_TRUE(fs::is_directory(Data() / "icons/hicolor/48x48/apps"));
  EXPECT_THAT(RemoveDesktopEntry(), ::testing::IsEmpty()) << "nothing left to remove";
}

TEST_F(DesktopEntryTest, APathNoMenuEntryCanHoldIsRefusedAndNothingIsWritten) {
  EXPECT_THROW(InstallDesktopEntry(root_.path() / "two\nlines" / "quaystead"), Error);
  EXPECT_THROW(InstallDesktopEntry("relative/quaystead"), Error);
  EXPECT_FALSE(fs::exists(Data()));
}

}  // namespace
}  // namespace quaystead
