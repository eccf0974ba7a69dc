/*
 * Checks that the main window shows its warning label while a process with the game's file name
 * runs and hides it once that process ends, by polling the label inside the event loop and timing
 * each change.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QTest>
#include <filesystem>
#include <functional>

#include "startup_fixture.h"
#include "ui/main_form.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;

// Milliseconds until `condition` holds, or -1 after `limit` milliseconds.
qint64 MillisecondsUntil(const std::function<bool()>& condition, int limit) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < limit) {
    if (condition()) return clock.elapsed();
    // Runs the event loop while waiting, so the window's timers can fire; a plain sleep would hold
    // them up.
    QTest::qWait(20);
  }
  // One last look, as the condition may have come true during the final wait; the result can then
  // slightly exceed `limit`.
  return condition() ? clock.elapsed() : -1;
}

using ProzessTimerTest = StartupFixture;

TEST_F(ProzessTimerTest, AnnoLabelFollowsTheGameWithinAboutASecond) {
  const std::unique_ptr<MainForm> opened = OpenMainWindow(NewEditor(), services_);
  MainForm& window = *opened;
  const auto* warning = window.findChild<QLabel*>("AnnoLabel");
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->text(),
            "Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach einem erneuten "
            "Spielstart.");
  // No game yet: a tick goes by and the warning stays hidden.
  QTest::qWait(1200);
  EXPECT_TRUE(warning->isHidden());

  const fs::path game = root_ / "elsewhere" / "Anno1800.exe";
  fs::create_directories(game.parent_path());
  // The copied sleep gives a process with the game's file name that outlasts both waits below.
  fs::copy_file("/bin/sleep", game);
  QProcess process;
  process.start(QString::fromStdString(game.string()), {"60"});
  ASSERT_TRUE(process.waitForStarted());

  // Waiting 3000 ms lets a late warning, say at 2000, fail with its measured time instead of -1.
  const qint64 shownAfter = MillisecondsUntil([warning] { return !warning->isHidden(); }, 3000);
  EXPECT_GE(shownAfter, 0) << "the warning did not show";
  EXPECT_LE(shownAfter, 1500);

  process.kill();
  process.waitForFinished();
  const qint64 hiddenAfter = MillisecondsUntil([warning] { return warning->isHidden(); }, 3000);
  EXPECT_GE(hiddenAfter, 0) << "the warning did not hide";
  EXPECT_LE(hiddenAfter, 1500);
}

}  // namespace
}  // namespace quaystead
