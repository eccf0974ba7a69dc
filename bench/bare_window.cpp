// The yardstick for the editor's start-up: a bare Qt Widgets window with one label, started and reported the
// same way as the editor (one line on the standard output once the window is shown and painted).
//
// Arguments: the window's client width and height, so that it is the editor's size (the bench measures the
// editor's window and passes it on); without them the label's own size.
#include <cstdio>
#include <cstdlib>

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>

namespace {

// Reports once its first paint is done: until then the window is not yet what the player sees, and the
// memory its pixels need is not yet taken.
class ReportingLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override {
    QLabel::paintEvent(event);
    if (reported_) return;
    reported_ = true;
    // After the whole paint and its flush to the screen.
    QTimer::singleShot(0, this, [] {
      std::printf("window shown\n");
      std::fflush(stdout);
    });
  }

 private:
  bool reported_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ReportingLabel window(QStringLiteral("Quaystead"));
  if (argc == 3) window.resize(std::atoi(argv[1]), std::atoi(argv[2]));
  window.show();
  return application.exec();
}
