#pragma once

// The main window on a fresh program folder with the embedded template unpacked into it and a fake game
// folder, and an answerer for the modal windows it opens.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "startup_fixture.h"
#include "ui/info_form.h"
#include "ui/main_form.h"
#include "ui/message_form.h"

namespace quaystead {

inline const std::filesystem::path kShippedSettings =
    std::filesystem::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG/BuildingsShort.xml";

// Every row of a settings document as its attributes' texts in order, keyed by type and position in the file.
inline std::vector<std::vector<std::string>> Rows(const std::filesystem::path& file) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_file(file.c_str())) << file;
  std::vector<std::vector<std::string>> rows;
  for (pugi::xml_node row : document.document_element().children("Building")) {
    std::vector<std::string> attributes;
    for (pugi::xml_attribute attribute : row.attributes()) attributes.emplace_back(attribute.value());
    rows.push_back(attributes);
  }
  return rows;
}

// Answers each modal window that opens with a click on the next button of the list (by object name) and
// records the window's header (the message window) or object name (any other).
class ModalAnswers : public QObject {
 public:
  explicit ModalAnswers(std::vector<const char*> buttons) : buttons_(std::move(buttons)) {
    connect(&poll_, &QTimer::timeout, this, [this] { AnswerOpenWindow(); });
    poll_.start(5);
  }

  QStringList asked;

 private:
  void AnswerOpenWindow() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible() || modal == answered_) return;
    answered_ = modal;
    const auto* header = modal->findChild<QLabel*>("HeaderLabel");
    asked << (header != nullptr ? header->text() : modal->objectName());
    if (next_ >= buttons_.size()) return;  // not expected: left open, the test's own end closes it
    auto* button = modal->findChild<QPushButton*>(buttons_[next_++]);
    ASSERT_NE(button, nullptr);
    // Clicked from the event loop, after the window has finished showing.
    QTimer::singleShot(0, button, [button] { QTest::mouseClick(button, Qt::LeftButton); });
  }

  std::vector<const char*> buttons_;
  std::size_t next_ = 0;
  QWidget* answered_ = nullptr;
  QTimer poll_;
};

class MainFormActionsTest : public StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    BeforeWindow();
    window_ = OpenMainWindow(NewEditor(), services_);
    messageForm_ = new MessageForm(window_.get());
    infoForm_ = new InfoForm(window_->state().templateFolder, window_.get());
    window_->setAuxiliaryWindows(messageForm_, infoForm_);
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    ASSERT_THAT(services_.standardErrors, ::testing::IsEmpty());
  }

  // What a test sets up before the window starts: the registry, the game's process, the player's files.
  virtual void BeforeWindow() {}

  void TearDown() override {
    // A window that is still open is left without a question.
    if (window_) window_->state().unsavedChanges = false;
    window_.reset();
  }

  template <typename T = QWidget>
  T* Control(const char* name) {
    T* control = window_->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  void ClickControl(const char* name) { QTest::mouseClick(Control(name), Qt::LeftButton); }

  // The town-hall radius raised by keys, as a player does it.
  void RaiseTownHallRadius(const std::vector<Qt::Key>& keys) {
    auto* box = Control<QAbstractSpinBox>("TownHallRadius");
    QTest::mouseClick(box, Qt::LeftButton);
    for (Qt::Key key : keys) QTest::keyClick(box, key);
  }

  QString TownHallRadiusText() { return Control<QAbstractSpinBox>("TownHallRadius")->text(); }

  std::vector<QString> VisibleMarkers() {
    std::vector<QString> visible;
    for (QLabel* label : window_->findChildren<QLabel*>()) {
      if (label->objectName().endsWith("Dot") && label->isVisibleTo(window_.get()))
        visible.push_back(label->objectName());
    }
    return visible;
  }

  std::filesystem::path TemplateFolder() const { return window_->state().templateFolder; }
  std::filesystem::path SettingsFile() const { return TemplateFolder() / "BuildingsShort.xml"; }
  std::filesystem::path ModFolder() const {
    return window_->state().modsFolder / "[ZZZ Quaystead] Ranges and Capacities";
  }
  std::filesystem::path AssetsFile() const {
    return ModFolder() / "data/config/export/main/asset/assets.xml";
  }

  std::unique_ptr<MainForm> window_;
  MessageForm* messageForm_ = nullptr;
  InfoForm* infoForm_ = nullptr;
};

}  // namespace quaystead
