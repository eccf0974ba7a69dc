#pragma once

// A main-window-sized host with the three panels on a TemplateFolder in a temporary place, holding copies of
// the shipped documents, and the small helpers the panel tests drive the widgets with.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QFontDatabase>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>

#include "editor/editor.h"
#include "editor/editor_state.h"
#include "settings/buildings_document.h"
#include "support/files.h"
#include "ui/editor_panels.h"
#include "ui/image_collection.h"
#include "ui/number_box.h"

namespace quaystead::testing_support {

using test::ReadBytes;

inline const std::filesystem::path kShippedTemplate =
    std::filesystem::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG";

class PanelFixture : public testing::Test {
 protected:
  // The panels measure their texts in the display font, which the program registers at start-up.
  static void SetUpTestSuite() {
    static const bool registered =
        QFontDatabase::addApplicationFont(QString::fromLatin1(artwork::kRegularFont)) != -1 &&
        QFontDatabase::addApplicationFont(QString::fromLatin1(artwork::kBoldFont)) != -1;
    ASSERT_TRUE(registered);
  }

  void SetUp() override {
    ASSERT_TRUE(folder_.isValid());
    templateFolder_ = std::filesystem::path(folder_.path().toStdString()) / "XMLG";
    std::filesystem::create_directories(templateFolder_);
    for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml"}) {
      std::filesystem::copy_file(kShippedTemplate / name, templateFolder_ / name);
    }
    NewHost();
  }

  // A fresh window and editor on the same folder: what the player sees after a restart.
  void NewHost() {
    panels_.reset();
    editor_ = std::make_unique<Editor>();
    editor_->SetTemplateFolder(templateFolder_);
    host_ = std::make_unique<QWidget>();
    host_->resize(1510, 940);
    panels_ = std::make_unique<EditorPanels>(host_.get(), ImageCollection::Program(), *editor_);
  }

  EditorState& state() { return editor_->state(); }

  // Start-up steps 7 to 10.
  void Load() {
    panels_->LoadPanels();
    state().unsavedChanges = false;
  }

  void Restart() {
    NewHost();
    Load();
  }

  std::filesystem::path SettingsFile() const { return templateFolder_ / "BuildingsShort.xml"; }
  std::filesystem::path OriginalFile() const { return templateFolder_ / "BuildingsShortOrg.xml"; }

  // Changes one attribute of a document on disk before the panels read it.
  void Store(const std::filesystem::path& file,
             const std::function<BuildingRow(const BuildingsDocument&)>& row, int position,
             const std::string& text) {
    const BuildingsDocument document = LoadBuildingsDocument(file);
    SetAttributeAt(row(document), position, text);
    SaveBuildingsDocument(document, file);
  }
  void StoreByType(const std::filesystem::path& file, const char* type, int position,
                   const std::string& text) {
    Store(
        file, [type](const BuildingsDocument& document) { return RowByType(document, type); }, position,
        text);
  }
  void StoreByPos(const std::filesystem::path& file, int pos, int position, const std::string& text) {
    Store(
        file, [pos](const BuildingsDocument& document) { return RowByPos(document, pos); }, position, text);
  }
  std::string StoredByType(const char* type, int position) const {
    return AttributeAt(RowByType(LoadBuildingsDocument(SettingsFile()), type), position);
  }
  std::string StoredByPos(int pos, int position) const {
    return AttributeAt(RowByPos(LoadBuildingsDocument(SettingsFile()), pos), position);
  }

  template <typename Widget>
  Widget* Find(const QString& name) const {
    auto* widget = host_->findChild<Widget*>(name);
    EXPECT_NE(widget, nullptr) << name.toStdString();
    return widget;
  }
  NumberBox* Box(const QString& name) const { return Find<NumberBox>(name); }
  QString Text(const QString& box) const { return Box(box)->text(); }
  bool Visible(const QString& name) const {
    const QWidget* widget = Find<QWidget>(name);
    return widget != nullptr && !widget->isHidden();
  }
  bool Checked(const QString& name) const { return Find<QAbstractButton>(name)->isChecked(); }

  // A click on a check box or radio button at its indicator, where every style counts it as a hit.
  void ClickButton(const QString& name) {
    QWidget* button = Find<QWidget>(name);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }
  void Click(const QString& name) { QTest::mouseClick(Find<QWidget>(name), Qt::LeftButton); }
  void Key(const QString& box, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(Box(box), key);
  }
  // Empties the box with the keyboard, then types the text key by key.
  void Type(const QString& box, const QString& text) {
    NumberBox* target = Box(box);
    QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(target, Qt::Key_Delete);
    QTest::keyClicks(target, text);
  }
  // The box loses the input focus, as when the player clicks elsewhere.
  static void LeaveBox(NumberBox* box) {
    QFocusEvent focusOut(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(box, &focusOut);
  }
  void Leave(const QString& box) { LeaveBox(Box(box)); }
  void ClickSpinButton(const QString& box, bool up) {
    NumberBox* target = Box(box);
    QStyleOptionSpinBox option;
    option.initFrom(target);
    option.subControls = QStyle::SC_SpinBoxUp | QStyle::SC_SpinBoxDown | QStyle::SC_SpinBoxFrame;
    option.buttonSymbols = target->buttonSymbols();
    option.frame = target->hasFrame();
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect button = target->style()->subControlRect(
        QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown, target);
    QTest::mouseClick(target, Qt::LeftButton, {}, button.center());
  }

  QTemporaryDir folder_;
  std::filesystem::path templateFolder_;
  std::unique_ptr<Editor> editor_;
  std::unique_ptr<QWidget> host_;
  std::unique_ptr<EditorPanels> panels_;
};

}  // namespace quaystead::testing_support
