// The window's "Modifikation erzeugen" and the real program's `create-mod` write the same mod for the same
// edits.

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QProcess>
#include <QProcessEnvironment>

#include "game_running_note.h"
#include "main_form_fixture.h"
#include "support/files.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using test::ReadBytes;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// The mod's files; assets.xml without its header's time and user lines (the third and fourth).
std::vector<std::string> ModFiles(const fs::path& modFolder) {
  const std::string assets = ReadBytes(modFolder / "data/config/export/main/asset/assets.xml");
  std::string kept;
  std::size_t start = 0;
  for (int line = 1; start < assets.size(); ++line) {
    const std::size_t end = std::min(assets.find('\n', start), assets.size() - 1) + 1;
    if (line != 3 && line != 4) kept += assets.substr(start, end - start);
    start = end;
  }
  return {ReadBytes(modFolder / "modinfo.json"), ReadBytes(modFolder / "banner.png"), kept};
}

class CommandLineWindowTest : public MainFormActionsTest {
 protected:
  // The built program in the window's program folder, so that it works on the same template folder and
  // record, with a lock folder of its own: the window of this test process holds the window's lock.
  int RunProgram(const QStringList& arguments) {
    const fs::path program = ProgramFolder() / "quaystead";
    if (!fs::exists(program)) fs::copy_file(QUAYSTEAD_EXECUTABLE, program);
    fs::create_directories(root_ / "command-run");
    fs::permissions(root_ / "command-run", fs::perms::owner_all);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    environment.insert("XDG_RUNTIME_DIR", QString::fromStdString((root_ / "command-run").string()));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QString::fromStdString(program.string()), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    EXPECT_THAT(test::WithoutGameNote(process.readAllStandardError().toStdString()), IsEmpty())
        << arguments.join(' ').toStdString();
    return process.exitCode();
  }
};

TEST_F(CommandLineWindowTest, TheWindowAndTheCommandLineWriteTheSameMod) {
  RaiseTownHallRadius({Qt::Key_PageUp, Qt::Key_PageUp});
  ClickControl("TownhallUseLodgeItems");
  auto* useForAllValue = Control<QAbstractSpinBox>("PSBUseForAllValue");
  QTest::mouseClick(useForAllValue, Qt::LeftButton);
  QTest::keyClick(useForAllValue, Qt::Key_Up);
  ClickControl("PSBUseForAll");
  auto* row = Control<QAbstractSpinBox>("PSBValue7");
  QTest::mouseClick(row, Qt::LeftButton);
  QTest::keyClick(row, Qt::Key_PageUp);
  auto* kontor = Control<QAbstractSpinBox>("KontorStorageValue");
  QTest::mouseClick(kontor, Qt::LeftButton);
  QTest::keyClick(kontor, Qt::Key_PageUp);
  ClickControl("CreateModBtn");
  ASSERT_THAT(services_.standardErrors, IsEmpty());
  ASSERT_TRUE(fs::exists(ModFolder() / "modinfo.json"));
  const std::vector<std::string> windowMod = ModFiles(ModFolder());
  ASSERT_THAT(windowMod[2], HasSubstr("<SocketScopeRadius>37</SocketScopeRadius>"));

  // The same edits by name, on the shipped values, in an order of their own.
  fs::remove_all(ModFolder());
  ASSERT_EQ(RunProgram({"reset", "--all"}), 0);
  ASSERT_EQ(RunProgram({"set", "PublicService.7=46", "Goods.KontorStorage=100", "AllBuildings.Use=yes",
                        "TownHall.Items=TownHall,Lodge", "AllBuildings.Value=36", "TownHall.Radius=37"}),
            0);
  ASSERT_EQ(RunProgram({"create-mod"}), 0);
  EXPECT_EQ(ModFiles(ModFolder()), windowMod);
}

}  // namespace
}  // namespace quaystead
