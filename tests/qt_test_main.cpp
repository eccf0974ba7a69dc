#include <gmock/gmock.h>

#include <QApplication>

// Widget tests need one QApplication for the whole run; the tests run offscreen (QT_QPA_PLATFORM=offscreen).
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
