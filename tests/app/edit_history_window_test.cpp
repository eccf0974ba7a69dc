// Undo and redo in the main window, driven through its real controls and keys: each of the player's actions
// one step, a number box's own text undo while it is being edited (and the window's where it has no typing
// to undo), the save no step, the full reset a new history.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "main_form_fixture.h"

namespace quaystead {
namespace {

using ::testing::IsEmpty;

// Everything the player sees of the values: every box's text, every tick and radio button, every marker.
struct WindowValues {
  std::map<QString, QString> texts;
  std::map<QString, bool> checked;
  std::vector<QString> markers;
  bool operator==(const WindowValues&) const = default;
};

void PrintTo(const WindowValues& values, std::ostream* out) {
  for (const auto& [name, text] : values.texts)
    *out << name.toStdString() << '=' << text.toStdString() << ' ';
  for (const auto& [name, checked] : values.checked) {
    if (checked) *out << name.toStdString() << ' ';
  }
  *out << "markers:";
  for (const QString& marker : values.markers) *out << ' ' << marker.toStdString();
}

class EditHistoryWindowTest : public MainFormActionsTest {
 public:
  // For the table of the player's actions.
  using MainFormActionsTest::ClickControl;
  using MainFormActionsTest::Control;

  WindowValues Shown() {
    WindowValues values;
    for (QAbstractSpinBox* box : window_->findChildren<QAbstractSpinBox*>())
      values.texts[box->objectName()] = box->text();
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>()) {
      if (button->isCheckable()) values.checked[button->objectName()] = button->isChecked();
    }
    values.markers = VisibleMarkers();
    return values;
  }

  // A click on the window's background, where nothing stands: the box being edited takes its value.
  void ClickBackground() { QTest::mouseClick(Control("BackImage"), Qt::LeftButton, {}, QPoint(470, 870)); }

  void TypeInto(const char* name, const QString& text) {
    auto* box = Control<QAbstractSpinBox>(name);
    QTest::mouseClick(box, Qt::LeftButton);
    box->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(box, text);
  }

  void Keys(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(window_.get(), key, modifiers);
    QCoreApplication::processEvents();
  }
  void Undo() { Keys(Qt::Key_Z, Qt::ControlModifier); }
  void RedoWithY() { Keys(Qt::Key_Y, Qt::ControlModifier); }
  void RedoWithShiftZ() { Keys(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); }
};

struct PlayerAction {
  const char* what;
  std::function<void(EditHistoryWindowTest&)> act;
};

// The player's actions in the order a test takes them; each ends with the window's input handled.
const std::vector<PlayerAction> kActions = {
    {"town hall radius typed 040, then a click beside it",
     [](EditHistoryWindowTest& test) {
       test.TypeInto("TownHallRadius", "040");
       test.ClickBackground();
     }},
    {"town hall accepts harbour items",
     [](EditHistoryWindowTest& test) { test.ClickControl("TownHallUseHarbourItems"); }},
    {"trade union island-wide",
     [](EditHistoryWindowTest& test) { test.ClickControl("GuildHouseUseAreaValue"); }},
    {"school row stepped up three times",
     [](EditHistoryWindowTest& test) {
       auto* box = test.Control<QAbstractSpinBox>("PSBValue5");
       QTest::mouseClick(box, Qt::LeftButton);
       for (int press = 0; press < 3; ++press) QTest::keyClick(box, Qt::Key_Up);
       test.ClickBackground();
     }},
    {"every building on 35", [](EditHistoryWindowTest& test) { test.ClickControl("PSBUseForAll"); }},
    {"the church row reset", [](EditHistoryWindowTest& test) { test.ClickControl("PSBReset4"); }},
    {"kontor storage typed 0350",
     [](EditHistoryWindowTest& test) {
       test.TypeInto("KontorStorageValue", "0350");
       test.ClickBackground();
     }},
    {"town hall reset", [](EditHistoryWindowTest& test) { test.ClickControl("TownHallResetImage"); }},
    {"every building back to the game's",
     [](EditHistoryWindowTest& test) { test.ClickControl("PSBUseForAll"); }},
};

TEST_F(EditHistoryWindowTest, EachActionIsOneStepUndoneAndRedoneByItsKeys) {
  std::vector<WindowValues> after{Shown()};
  for (const PlayerAction& action : kActions) {
    action.act(*this);
    QCoreApplication::processEvents();
    ASSERT_NE(Shown(), after.back()) << action.what;
    after.push_back(Shown());
  }
  window_->state().unsavedChanges = false;
  for (std::size_t step = kActions.size(); step > 0; --step) {
    Undo();
    EXPECT_EQ(Shown(), after[step - 1]) << "Ctrl+Z after " << kActions[step - 1].what;
  }
  Undo();
  EXPECT_EQ(Shown(), after.front()) << "nothing left to undo";
  EXPECT_TRUE(window_->state().unsavedChanges) << "an undo is an edit, to be saved";
  for (std::size_t step = 1; step <= kActions.size(); ++step) {
    if (step % 2 == 0) {
      RedoWithY();
    } else {
      RedoWithShiftZ();
    }
    EXPECT_EQ(Shown(), after[step]) << "redo of " << kActions[step - 1].what;
  }
  EXPECT_THAT(services_.standardErrors, IsEmpty());
}

// While a box is being edited, Ctrl+Z is the box's own: its text goes back, the window's values stay. Once
// the box is left, the whole edit of it is one step.
TEST_F(EditHistoryWindowTest, CtrlZInABoxBeingEditedIsTheBoxsOwn) {
  const WindowValues before = Shown();
  ClickControl("TownHallUseHarbourItems");
  QCoreApplication::processEvents();
  const WindowValues ticked = Shown();
  TypeInto("TownHallRadius", "44");
  auto* box = Control<QAbstractSpinBox>("TownHallRadius");
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(box->text(), "17") << "the box's text undo takes back what was typed";
  EXPECT_TRUE(Control<QAbstractButton>("TownHallUseHarbourItems")->isChecked()) << "the window's undo waits";
  box->findChild<QLineEdit*>()->selectAll();
  QTest::keyClicks(box, "42");
  ClickBackground();
  ASSERT_EQ(TownHallRadiusText(), "42");
  Undo();
  EXPECT_EQ(Shown(), ticked) << "the box's whole edit is one step";
  Undo();
  EXPECT_EQ(Shown(), before);
}

// A box stepped with the arrow keys holds no typing of its own to undo: Ctrl+Z there takes the stepping back
// at once, as one step, and Ctrl+Y brings it again, while the box keeps the focus.
TEST_F(EditHistoryWindowTest, CtrlZInABoxWithNothingTypedIsTheWindows) {
  const WindowValues before = Shown();
  auto* box = Control<QAbstractSpinBox>("PSBValue5");
  QTest::mouseClick(box, Qt::LeftButton);
  for (int press = 0; press < 3; ++press) QTest::keyClick(box, Qt::Key_Up);
  QCoreApplication::processEvents();
  const WindowValues stepped = Shown();
  ASSERT_NE(stepped, before);
  QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(Shown(), before) << "Ctrl+Z in the stepped box";
  QTest::keyClick(box, Qt::Key_Y, Qt::ControlModifier);
  QCoreApplication::processEvents();
  EXPECT_EQ(Shown(), stepped) << "Ctrl+Y in the box";
  Undo();
  EXPECT_EQ(Shown(), before) << "one step";
}

// Saving and creating the mod are no steps: an undo after them brings back the values from before, to be
// saved again; the full reset starts a new history.
TEST_F(EditHistoryWindowTest, SaveIsNoStepAndTheFullResetClearsTheHistory) {
  const WindowValues before = Shown();
  ClickControl("PSBReset4");  // changes nothing, records nothing
  TypeInto("DepotStorageValue", "700");
  ClickBackground();
  const WindowValues edited = Shown();
  ClickControl("SaveBtn");
  ASSERT_FALSE(window_->state().unsavedChanges);
  Undo();
  EXPECT_EQ(Shown(), before);
  EXPECT_TRUE(window_->state().unsavedChanges);
  RedoWithY();
  EXPECT_EQ(Shown(), edited);

  {
    ModalAnswers answers({"OKBtn"});
    ClickControl("FullResetImg");
  }
  const WindowValues reset = Shown();
  ASSERT_EQ(reset, before);
  window_->state().unsavedChanges = false;
  Undo();
  EXPECT_EQ(Shown(), reset) << "nothing to undo after the full reset";
  EXPECT_FALSE(window_->state().unsavedChanges);
  EXPECT_THAT(services_.standardErrors, IsEmpty());
}

}  // namespace
}  // namespace quaystead
