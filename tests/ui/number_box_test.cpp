/*
 * Tests the number box by itself, through its setters and through the keys, clicks, wheel turns
 * and focus events a player would cause. MakeBox builds a box from one of the settings below, and
 * the helpers send the input straight to it, mostly without showing it. The tests keep two things
 * apart: the text, which may be out of bounds during typing, and the bounded number that a step,
 * Enter, a loss of focus or value() makes of it.
 */
#include "ui/number_box.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>

#include <QElapsedTimer>

#include <memory>
#include <vector>

namespace quaystead {
namespace {

struct BoxSettings {
  int minimum;
  int maximum;
  int smallStep;
  int largeStep;
  int maxCharacters;
};

// The range is set before the value because setValue moves a number to the nearer bound. The box
// gets a fixed size so that the spin buttons have an area to be clicked.
std::unique_ptr<NumberBox> MakeBox(const BoxSettings& settings, int value) {
  auto box = std::make_unique<NumberBox>();
  box->setRange(settings.minimum, settings.maximum);
  box->setSteps(settings.smallStep, settings.largeStep);
  box->setMaxCharacters(settings.maxCharacters);
  box->setValue(value);
  box->resize(80, 23);
  return box;
}

// The event is sent directly, since a box that was never shown does not hold the real input focus.
void LoseFocus(NumberBox& box) {
  QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
  QApplication::sendEvent(&box, &focusOut);
}

// Delete is a change of its own when the box held text, which matters to tests that count changes:
// typing "4" over "40" gives two.
void TypeFresh(NumberBox& box, const QString& text) {
  QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(&box, Qt::Key_Delete);
  QTest::keyClicks(&box, text);
}

// Asks the style where it draws the button, with the box's own symbols and frame, so the click
// hits under any style and no pixel position is fixed here.
QPoint SpinButtonCentre(NumberBox& box, bool up) {
  QStyleOptionSpinBox option;
  option.initFrom(&box);
  option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
  option.buttonSymbols = box.buttonSymbols();
  option.frame = box.hasFrame();
  option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
  return box.style()
      ->subControlRect(QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, &box)
      .center();
}

// Qt reports 120 for one notch of a common wheel; positive notches step up and negative ones down.
void Wheel(NumberBox& box, int notches, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  const QPoint centre = box.rect().center();
  QWheelEvent wheel(centre, box.mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                    modifiers, Qt::NoScrollPhase, false);
  QApplication::sendEvent(&box, &wheel);
}

constexpr BoxSettings kKontor{75, 5000, 1, 25, 4};
// The small step of 50 is larger than the large step of 10, so a mix-up of the two would show in
// the key tests.
constexpr BoxSettings kDepot{50, 1000, 50, 10, 4};
constexpr BoxSettings kRadius{17, 125, 1, 10, 3};

TEST(NumberBoxTest, ValuesGivenOutsideTheBoundsBecomeTheNearerBound) {
  struct Case {
    int given;
    QString shown;
  };
  for (const Case& c : {Case{16, "17"}, Case{-5, "17"}, Case{17, "17"}, Case{125, "125"}, Case{126, "125"},
                        Case{100000, "125"}}) {
    auto box = MakeBox(kRadius, 40);
    box->setValue(c.given);
    EXPECT_EQ(box->text(), c.shown) << c.given;
  }
}

TEST(NumberBoxTest, ChangedOnEveryChangeOfTheShownTextAndNeverForTheSameValue) {
  auto box = MakeBox(kRadius, 40);
  QSignalSpy changed(box.get(), &NumberBox::changed);
  box->setValue(40);
  EXPECT_EQ(changed.count(), 0);
  box->setValue(41);
  EXPECT_EQ(changed.count(), 1);
  // Counts once, for the move from 41 to 125. The next line sets the value that is already shown
  // and adds nothing, which leaves the count at 2.
  box->setValue(500);  // becomes 125
  box->setValue(125);
  EXPECT_EQ(changed.count(), 2);
  // The player types: one change per key, Ctrl+A selects and changes nothing, Delete empties the box.
  TypeFresh(*box, "4");
  // Two from before, one for Delete and one for the "4".
  EXPECT_EQ(changed.count(), 4);
  EXPECT_EQ(box->text(), "4");
}

TEST(NumberBoxTest, TypedTextStaysUntilTheBoxLosesTheFocus) {
  struct Case {
    QString typed;
    QString whileTyping;
    QString afterwards;
  };
  // The fourth character of "1234" and the letter in "4a0" are refused while typing; a number out
  // of bounds or an empty box is left alone until the focus goes.
  for (const Case& c : {Case{"4", "4", "17"}, Case{"200", "200", "125"}, Case{"1234", "123", "123"},
                        Case{"", "", "17"}, Case{"4a0", "40", "40"}}) {
    auto box = MakeBox(kRadius, 40);
    TypeFresh(*box, c.typed);
    EXPECT_EQ(box->text(), c.whileTyping) << c.typed.toStdString();
    LoseFocus(*box);
    EXPECT_EQ(box->text(), c.afterwards) << c.typed.toStdString();
  }
}

TEST(NumberBoxTest, EnterBringsTheTypedTextWithinTheBounds) {
  auto box = MakeBox(kKontor, 75);
  TypeFresh(*box, "9999");
  QTest::keyClick(box.get(), Qt::Key_Return);
  EXPECT_EQ(box->text(), "5000");
}

// The last cases of each kind would step past a bound and stop at it: 55 less 50 gives 50 for the
// depot, and 20 less 10 gives 17 for the radius.
TEST(NumberBoxTest, KeysStepBySmallAndLargeStepWithinTheBounds) {
  struct Case {
    BoxSettings settings;
    int start;
    Qt::Key key;
    QString shown;
  };
  const Case cases[] = {
      {kKontor, 75, Qt::Key_PageUp, "100"},  {kKontor, 100, Qt::Key_PageDown, "75"},
      {kKontor, 75, Qt::Key_Up, "76"},       {kKontor, 75, Qt::Key_Down, "75"},
      {kKontor, 5000, Qt::Key_Up, "5000"},   {kKontor, 4990, Qt::Key_PageUp, "5000"},
      {kDepot, 50, Qt::Key_Up, "100"},       {kDepot, 50, Qt::Key_PageUp, "60"},
      {kDepot, 100, Qt::Key_PageDown, "90"}, {kDepot, 55, Qt::Key_Down, "50"},
      {kRadius, 120, Qt::Key_PageUp, "125"}, {kRadius, 20, Qt::Key_PageDown, "17"},
  };
  for (const Case& c : cases) {
    auto box = MakeBox(c.settings, c.start);
    QTest::keyClick(box.get(), c.key);
    EXPECT_EQ(box->text(), c.shown) << c.start << " key " << c.key;
  }
}

// The typed 200 is first brought to 125 and then lowered by one. Stepping first would give 199 and
// end at 125.
TEST(NumberBoxTest, StepsFromTheTypedNumberWithinTheBounds) {
  auto box = MakeBox(kRadius, 40);
  TypeFresh(*box, "200");
  QTest::keyClick(box.get(), Qt::Key_Down);
  EXPECT_EQ(box->text(), "124");
}

TEST(NumberBoxTest, SpinButtonsAndWheelStepBySmallStep) {
  auto box = MakeBox(kDepot, 100);
  QTest::mouseClick(box.get(), Qt::LeftButton, {}, SpinButtonCentre(*box, true));
  EXPECT_EQ(box->text(), "150");
  QTest::mouseClick(box.get(), Qt::LeftButton, {}, SpinButtonCentre(*box, false));
  QTest::mouseClick(box.get(), Qt::LeftButton, {}, SpinButtonCentre(*box, false));
  EXPECT_EQ(box->text(), "50");
  Wheel(*box, 1);
  EXPECT_EQ(box->text(), "100");
  Wheel(*box, -1);
  Wheel(*box, -1);
  EXPECT_EQ(box->text(), "50");
}

// The toolkit's acceleration: the longer a spin button is held, the faster it steps.
TEST(NumberBoxTest, HoldingASpinButtonStepsFasterAndFaster) {
  constexpr int kSteps = 30;
  auto box = MakeBox({0, 1000, 1, 10, 4}, 0);
  // This box is really shown, since the test depends on the repeat timer of a button held down in
  // a visible window.
  box->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  std::vector<qint64> stepTimes;
  QElapsedTimer clock;
  clock.start();
  QObject::connect(box.get(), &NumberBox::changed,
                   [&stepTimes, &clock] { stepTimes.push_back(clock.elapsed()); });
  QTest::mousePress(box.get(), Qt::LeftButton, {}, SpinButtonCentre(*box, true));
  // Held until the box has stepped kSteps times (or a generous time has passed).
  QTRY_VERIFY_WITH_TIMEOUT(stepTimes.size() > kSteps, 30000);
  QTest::mouseRelease(box.get(), Qt::LeftButton, {}, SpinButtonCentre(*box, true));
  // Starts at the second recorded step, which leaves out the longer wait between the press and the
  // first repeat. The wait above asks for more than kSteps entries so that index 30 exists below.
  const qint64 firstTen = stepTimes[11] - stepTimes[1];
  const qint64 laterTen = stepTimes[kSteps] - stepTimes[kSteps - 10];
  // The later ten steps must take less than three fifths of the time of the first ten: if those
  // took 1000 ms, less than 600 ms.
  EXPECT_LT(laterTen * 5, firstTen * 3)
      << "first ten steps " << firstTen << " ms, ten later steps " << laterTen << " ms";
}

// By default a Qt spin box takes ten steps per notch while Ctrl is held, which would give 50 here
// instead of 41.
TEST(NumberBoxTest, ModifierKeysDoNotWidenTheSmallStep) {
  auto box = MakeBox(kRadius, 40);
  for (const Qt::KeyboardModifiers modifiers : {Qt::ControlModifier, Qt::ShiftModifier}) {
    Wheel(*box, 1, modifiers);
    EXPECT_EQ(box->text(), "41") << modifiers;
    QTest::keyClick(box.get(), Qt::Key_Down, modifiers);
    EXPECT_EQ(box->text(), "40") << modifiers;
  }
}

TEST(NumberBoxTest, ClickedAndNoTabStop) {
  auto box = MakeBox(kRadius, 40);
  QSignalSpy clicked(box.get(), &NumberBox::clicked);
  QSignalSpy changed(box.get(), &NumberBox::changed);
  // Clicks the child widget that holds the text, not the box itself, so the box has to notice a
  // click that lands on its child. Such a click must not count as a change.
  QTest::mouseClick(box->findChild<QWidget*>(), Qt::LeftButton);  // into the text
  EXPECT_EQ(clicked.count(), 1);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_FALSE(box->focusPolicy() & Qt::TabFocus);
}

// No focus is lost between typing and reading, so value() itself has to apply the bounds to the
// text as it stands.
TEST(NumberBoxTest, ValueCountsAnEmptyOrOutOfRangeTextAsTheNearerBound) {
  auto box = MakeBox(kRadius, 40);
  TypeFresh(*box, "");
  EXPECT_EQ(box->value(), 17);
  TypeFresh(*box, "999");
  EXPECT_EQ(box->value(), 125);
  TypeFresh(*box, "5");
  EXPECT_EQ(box->value(), 17);
}

}  // namespace
}  // namespace quaystead
