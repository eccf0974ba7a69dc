/*
 * Checks how a window is shrunk to fit a small screen: FitFactor chooses the factor,
 * SetWindowScale makes it current, and ScaleControls applies it to a window and its children. The
 * message and help windows are also opened to show that they pick up the current scale without
 * being handed it. That scale is shared state, so it must be set before a form is built and put
 * back afterwards.
 */
#include "ui/window_scale.h"

#include <gmock/gmock.h>

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include "ui/info_form.h"
#include "ui/message_form.h"
#include "ui/number_box.h"

namespace quaystead {
namespace {

// The factor never exceeds 1, and an exact fit counts as fitting. At 1280x800 the ratios are
// close, 0.848 for the width and 0.851 for the height, and the width decides.
TEST(FitFactorTest, OneWhereTheWindowWithItsFrameFitsElseTheSmallerRatio) {
  struct Case {
    QSize available;
    double factor;
  };
  const QSize outer(1510, 940);
  for (const Case& test :
       {Case{{1920, 1040}, 1.0}, Case{outer, 1.0}, Case{{1366, 728}, 728.0 / outer.height()},
        Case{{1280, 800}, 1280.0 / outer.width()}, Case{{1000, 1200}, 1000.0 / outer.width()}}) {
    EXPECT_DOUBLE_EQ(FitFactor(test.available, outer), test.factor)
        << test.available.width() << "x" << test.available.height();
  }
}

// The frame keeps its size when the window is drawn smaller: on a small screen the factor also leaves room
// for the largest frame beside the part of the layout that is used.
TEST(FitFactorTest, ASmallScreenLeavesRoomForTheLargestFrameBesideWhatTheLayoutUses) {
  struct Case {
    QSize available;
    double factor;
  };
  const QSize outer(1510, 940);
  const QSize used(1454, 887);
  for (const Case& test : {Case{{1920, 1040}, 1.0}, Case{{1366, 768}, 768.0 / outer.height()},
                           Case{{1024, 600}, (600.0 - kLargestFrame.height()) / used.height()},
                           Case{{800, 600}, 800.0 / outer.width()}}) {
    const double factor = FitFactor(test.available, outer, used);
    EXPECT_DOUBLE_EQ(factor, test.factor) << test.available.width() << "x" << test.available.height();
    // At 1366x768 the factor is 768 / 940, about 0.817, which draws the used 887 pixels about 725
    // high and leaves some 43 for the frame. At 1024x600 that ratio would leave too little, so the
    // frame's height is taken off first.
    EXPECT_LE(used.height() * factor + kLargestFrame.height(), test.available.height());
  }
}

class WindowScaleTest : public testing::Test {
 protected:
  // Without this, a scale set by one test would carry over into the next.
  void TearDown() override { SetWindowScale(1.0); }
};

TEST_F(WindowScaleTest, ControlsFontsAndMarginsScaleAlikeFromTheDesignOnce) {
  QWidget window;
  window.setFixedSize(1000, 500);
  QFont font;
  font.setPixelSize(20);
  auto* label = new QLabel("Warensteuerung", &window);
  label->setGeometry(100, 50, 200, 30);
  label->setFont(font);
  label->setContentsMargins(0, 4, 0, 0);
  auto* group = new QGroupBox(&window);
  group->setGeometry(400, 100, 200, 100);
  auto* choice = new QRadioButton("Radius", group);
  choice->setGeometry(10, 20, 100, 20);
  auto* box = new NumberBox(&window);
  box->setGeometry(700, 100, 80, 24);

  SetWindowScale(0.5);
  ScaleControls(&window, QSize(1000, 500));
  ScaleControls(&window, QSize(1000, 500));  // from the design again, never twice

  EXPECT_EQ(window.size(), QSize(500, 250));
  EXPECT_EQ(label->geometry(), QRect(50, 25, 100, 15));
  // QFontInfo reports the font actually matched, whose size may differ a little from the one
  // requested, hence the tolerance of one pixel.
  EXPECT_NEAR(QFontInfo(label->font()).pixelSize(), 10, 1);
  // Its margin scaled, and two pixels more at the top for the glyphs of a fractional font.
  EXPECT_EQ(label->contentsMargins().top(), 2 + 2);
  EXPECT_EQ(group->geometry(), QRect(200, 50, 100, 50));
  EXPECT_EQ(choice->geometry(), QRect(5, 10, 50, 10)) << "a group box's controls scale within it";
  EXPECT_EQ(box->geometry(), QRect(350, 50, 40, 12));
  // The box's own text field is the box's part: it takes the box's scaled font and no place of its own.
  EXPECT_EQ(box->findChild<QLineEdit*>()->font(), box->font());
}

TEST_F(WindowScaleTest, AtScaleOneNothingChanges) {
  QWidget window;
  window.setFixedSize(1000, 500);
  auto* label = new QLabel("Text", &window);
  label->setGeometry(100, 50, 200, 30);
  const QFont font = label->font();
  ScaleControls(&window, QSize(1000, 500));
  EXPECT_EQ(window.size(), QSize(1000, 500));
  EXPECT_EQ(label->geometry(), QRect(100, 50, 200, 30));
  EXPECT_EQ(label->font(), font);
}

TEST_F(WindowScaleTest, TheMessageAndHelpWindowsAreDrawnAtTheScale) {
  MessageForm unscaled;
  unscaled.setMessage("\rEine Nachricht.\r");
  // Queued before exec() because exec() blocks: the timer fires inside the dialog's own event loop
  // and closes it. The size is measured at scale 1 first, as the design the scaled form is
  // compared with.
  QTimer::singleShot(0, &unscaled, [&unscaled] { unscaled.done(MessageForm::kAbortResult); });
  unscaled.exec();
  const QSize design = unscaled.size();

  SetWindowScale(0.75);
  MessageForm message;
  message.setMessage("\rEine Nachricht.\r");
  QTimer::singleShot(0, &message, [&message] { message.done(MessageForm::kAbortResult); });
  message.exec();
  EXPECT_EQ(message.size(), Scaled(design));

  QTemporaryDir folder;
  InfoForm help(folder.path().toStdString());
  QTimer::singleShot(0, &help, [&help] { help.done(0); });
  help.exec();
  // 686 * 0.75 is 514.5, so the expectation goes through Scaled() to round the same way as the
  // form.
  EXPECT_EQ(help.size(), Scaled(QSize(686, 901)));
  const auto* ok = help.findChild<QWidget*>("OKBtn");
  EXPECT_EQ(ok->geometry(), Scaled(QRect(496, 860, 185, 33)));
}

}  // namespace
}  // namespace quaystead
