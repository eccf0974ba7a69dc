/*
 * Shows the message window modally and checks its layout, its results, its keyboard handling and
 * the texts it displays. A test fills the form first and then calls ShowAnd, whose callback runs
 * inside exec while the window is up. Geometry is copied into a Layout there, so it can be
 * compared after the window has closed. Expected sizes come from the label's own font metrics and
 * do not depend on a certain font.
 */
#include "ui/message_form.h"

#include <functional>
#include <map>

#include <gmock/gmock.h>

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace quaystead {
namespace {

// Kept as two constants so that the layout test can measure each line by itself. The space at the
// end of the first line counts towards its width.
const QString kFirstLine = QStringLiteral("Diese Aktion setzt alle Einstellungen auf die ");
const QString kSecondLine = QStringLiteral("Standardwerte des Spiels zurück.");

// Painted in code, so no image file is needed. The 64 by 64 size returns in the expected
// RemarkImage rectangles.
QPixmap Remark() {
  QPixmap picture(64, 64);
  picture.fill(Qt::darkYellow);
  return picture;
}

// The message begins and ends with a break, so two lines of text make four lines in the label, the
// first and the last of them empty.
void FillForReset(MessageForm& form, const QString& lineBreak) {
  form.setHeader(QStringLiteral("Alle Einstellungen zurücksetzen"));
  form.setPicture(Remark());
  form.setMessage(lineBreak + kFirstLine + lineBreak + kSecondLine + lineBreak);
  form.setOkButton(QStringLiteral("Zurücksetzen"));
  form.setAbortButton(QStringLiteral("Abbrechen"));
}

// Shows the window modally, runs `whileShown` once it is up and returns the showing's result. A window still
// open after `whileShown` is ended with -1, so a fault fails the test instead of hanging it.
int ShowAnd(MessageForm& form, const std::function<void(MessageForm&)>& whileShown) {
  // A zero timer fires once an event loop runs, and here that is the loop inside exec. Capturing
  // by reference works because exec does not return before the window is closed.
  QTimer::singleShot(0, &form, [&form, &whileShown] {
    whileShown(form);
    // Skipped when the callback has closed the window itself, so that the result of its own click
    // or key is the one returned.
    if (form.isVisible()) form.done(-1);
  });
  return form.exec();
}

// A missing name is recorded as a failure that prints the name, and null is returned; EXPECT_NE
// does not end the test.
template <typename T>
T* Child(MessageForm& form, const char* name) {
  T* child = form.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

using Layout = std::map<QString, QRect>;

// The window entry is in screen coordinates, while the others are relative to the parent of each
// widget.
Layout LayoutOf(MessageForm& form) {
  Layout layout{{QStringLiteral("window"), form.geometry()}};
  for (const char* name :
       {"Shape1", "Image1", "HeaderLabel", "RemarkImage", "MsgBoxLabel", "Line", "AbortBtn", "OKBtn"}) {
    layout[QString::fromLatin1(name)] = Child<QWidget>(form, name)->geometry();
  }
  return layout;
}

class MessageLayoutTest : public testing::TestWithParam<const char*> {};

// Runs once for each kind of line break and expects the same four lines each time. If "\r\n"
// counted as two breaks, the three breaks would give seven lines and the height would not match.
TEST_P(MessageLayoutTest, GrowsAroundEveryLineOfTheMessageAndCentresOnTheScreen) {
  MessageForm form;
  FillForReset(form, QString::fromLatin1(GetParam()));
  Layout layout;
  ShowAnd(form, [&layout](MessageForm& shown) { layout = LayoutOf(shown); });

  const QFontMetrics metrics(Child<QLabel>(form, "MsgBoxLabel")->font());
  // The wider of the two lines decides, and the label is 30 pixels wider than that line.
  const int width =
      std::max(metrics.horizontalAdvance(kFirstLine), metrics.horizontalAdvance(kSecondLine)) + 30;
  const int height = 4 * metrics.lineSpacing();  // the empty first and last lines count
  const QRect label = layout["MsgBoxLabel"];
  EXPECT_EQ(label, QRect(105, 40, width, height));

  const QRect abort = layout["AbortBtn"];
  const QRect ok = layout["OKBtn"];
  // QRect::bottom() is the last row inside the rectangle, so + 1 gives the first row below it; the
  // buttons start 40 pixels further down.
  EXPECT_EQ(abort, QRect(16, label.bottom() + 1 + 40, 160, 30));
  EXPECT_EQ(ok.size(), QSize(160, 30));
  EXPECT_EQ(ok.top(), abort.top());
  EXPECT_EQ(ok.right(), label.right());
  EXPECT_GT(ok.left(), abort.right());

  const QRect window = layout["window"];
  // The height adds up as 40 above the label, 40 down to the buttons, 30 for the buttons and 8
  // below them, which is 118. The width is 105 to the left of the label and 7 to its right, which
  // is 112.
  EXPECT_EQ(window.size(), QSize(width + 112, height + 118));
  EXPECT_EQ(window.height() - (ok.bottom() + 1), 8);
  EXPECT_EQ(ok.top() - layout["Line"].top(), 8);
  // The picture is 64 high, so a top edge 48 above the middle puts its centre 16 pixels above the
  // middle of the window.
  EXPECT_EQ(layout["RemarkImage"], QRect(5, window.height() / 2 - 48, 64, 64));

  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  EXPECT_EQ(window.left(), (screen.width() - window.width()) / 2);
  EXPECT_EQ(window.top(), (screen.height() - window.height()) / 2);
}

INSTANTIATE_TEST_SUITE_P(EveryLineBreak, MessageLayoutTest, testing::Values("\r", "\n", "\r\n"));

TEST(MessageFormTest, SameMessageShownTwiceGivesTheSameLayout) {
  MessageForm form;
  FillForReset(form, QStringLiteral("\r"));
  Layout first;
  Layout second;
  ShowAnd(form, [&first](MessageForm& shown) { first = LayoutOf(shown); });
  // Filled again on the same form: a layout that grew from the previous geometry instead of
  // starting afresh would differ the second time.
  FillForReset(form, QStringLiteral("\r"));
  ShowAnd(form, [&second](MessageForm& shown) { second = LayoutOf(shown); });
  EXPECT_EQ(first, second);
}

TEST(MessageFormTest, ALongerMessageAfterAShortOneWidensTheWindowAndTheRule) {
  MessageForm form;
  FillForReset(form, QStringLiteral("\r"));
  Layout shortLayout;
  ShowAnd(form, [&shortLayout](MessageForm& shown) { shortLayout = LayoutOf(shown); });
  // One break before the text and three after it make five lines instead of four, so the window
  // has to grow in both directions.
  form.setMessage(QStringLiteral("\r") + QString(90, QLatin1Char('W')) + QStringLiteral("\r\r\r"));
  Layout longLayout;
  ShowAnd(form, [&longLayout](MessageForm& shown) { longLayout = LayoutOf(shown); });

  EXPECT_GT(longLayout["window"].width(), shortLayout["window"].width());
  EXPECT_GT(longLayout["window"].height(), shortLayout["window"].height());
  for (const char* bar : {"Shape1", "Line"}) {
    // right() is the last column inside a bar, so reaching width - 1 means the bar covers the
    // window to its right edge.
    EXPECT_GE(longLayout[bar].right(), longLayout["window"].width() - 1) << bar;
  }
}

// OK is aligned with the right edge of the label, which is not enough for a short text. A label 60
// wide would put OK at columns 5 to 164, on top of Abort at 16 to 175, so the window needs a least
// width. The picture must likewise stay below the top bar in a low window.
TEST(MessageFormTest, AShortMessageKeepsTheButtonsApart) {
  MessageForm form;
  form.setMessage(QStringLiteral("Ja?"));
  Layout layout;
  ShowAnd(form, [&layout](MessageForm& shown) { layout = LayoutOf(shown); });
  EXPECT_GT(layout["OKBtn"].left(), layout["AbortBtn"].right());
  EXPECT_GE(layout["RemarkImage"].top(), layout["Shape1"].bottom() + 1);
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// An act that does not close the window makes ShowAnd return -1.
struct Answer {
  const char* name;
  std::function<void(MessageForm&)> act;
  int result;
};

class MessageResultTest : public testing::TestWithParam<Answer> {};

TEST_P(MessageResultTest, ReturnsTheResultOfHowItWasClosed) {
  MessageForm form;
  FillForReset(form, QStringLiteral("\r"));
  EXPECT_EQ(ShowAnd(form, GetParam().act), GetParam().result);
}

INSTANTIATE_TEST_SUITE_P(
    EveryWayOut, MessageResultTest,
    testing::Values(
        Answer{
            "OkClicked",
            [](MessageForm& form) { QTest::mouseClick(Child<QPushButton>(form, "OKBtn"), Qt::LeftButton); },
            MessageForm::kOkResult},
        Answer{"AbortClicked",
               [](MessageForm& form) {
                 QTest::mouseClick(Child<QPushButton>(form, "AbortBtn"), Qt::LeftButton);
               },
               MessageForm::kAbortResult},
        // OK has the focus when the window appears, so Enter answers yes.
        Answer{"EnterRightAway",
               [](MessageForm& form) { QTest::keyClick(form.focusWidget(), Qt::Key_Return); },
               MessageForm::kOkResult},
        Answer{"TabThenSpace",
               [](MessageForm& form) {
                 // The focus is asked for again before the second key: Tab has moved it from OK to
                 // Abort, and Space must go to the button that has it now.
                 QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
                 QTest::keyClick(form.focusWidget(), Qt::Key_Space);
               },
               MessageForm::kAbortResult},
        Answer{"Escape", [](MessageForm& form) { QTest::keyClick(form.focusWidget(), Qt::Key_Escape); },
               MessageForm::kClosedResult},
        Answer{"SystemClose", [](MessageForm& form) { form.close(); }, MessageForm::kClosedResult}),
    [](const testing::TestParamInfo<Answer>& answer) { return std::string(answer.param.name); });

// OK holds the focus at the start but is no tab stop. The first Tab goes to Abort and further ones
// stay there, since no other widget takes the focus.
TEST(MessageFormTest, TabNeverReachesOk) {
  MessageForm form;
  FillForReset(form, QStringLiteral("\r"));
  QStringList focused;
  ShowAnd(form, [&focused](MessageForm& shown) {
    focused << shown.focusWidget()->objectName();
    for (int press = 0; press < 3; ++press) {
      QTest::keyClick(shown.focusWidget(), Qt::Key_Tab);
      focused << shown.focusWidget()->objectName();
    }
  });
  EXPECT_EQ(focused, QStringList({"OKBtn", "AbortBtn", "AbortBtn", "AbortBtn"}));
}

TEST(MessageFormTest, ShowsWhatTheCallerSet) {
  MessageForm form;
  FillForReset(form, QStringLiteral("\r"));
  // Replaces the text from FillForReset and hides the button through the second argument.
  // Visibility is checked inside the callback because isVisible is false for children of a closed
  // window.
  form.setAbortButton(QStringLiteral("Nein"), false);
  ShowAnd(form, [](MessageForm& shown) {
    EXPECT_EQ(Child<QLabel>(shown, "HeaderLabel")->text(), QStringLiteral("Alle Einstellungen zurücksetzen"));
    EXPECT_EQ(Child<QLabel>(shown, "MsgBoxLabel")->text(),
              QStringLiteral("\n") + kFirstLine + QStringLiteral("\n") + kSecondLine + QStringLiteral("\n"));
    EXPECT_EQ(Child<QPushButton>(shown, "OKBtn")->text(), QStringLiteral("Zurücksetzen"));
    EXPECT_TRUE(Child<QPushButton>(shown, "OKBtn")->isVisible());
    EXPECT_FALSE(Child<QPushButton>(shown, "AbortBtn")->isVisible());
    EXPECT_EQ(Child<QLabel>(shown, "RemarkImage")->size(), QSize(64, 64));
    EXPECT_TRUE(shown.windowFlags().testFlag(Qt::FramelessWindowHint));
  });
}

}  // namespace
}  // namespace quaystead
