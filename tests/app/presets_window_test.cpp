// The window's presets, driven by their objectNames as a player drives them: save, apply after the preview
// (and its cancel), the built-in "Spielwerte", delete, export, import, a dropped file, in German and English,
// and the button's text fitting its place.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QDropEvent>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <filesystem>
#include <functional>
#include <string>

#include "editor/preset_store.h"
#include "language_choice.h"
#include "main_form_fixture.h"
#include "model/preset.h"
#include "model/value_names.h"
#include "ui/main_form.h"
#include "ui/message_form.h"
#include "ui/window_scale.h"

namespace quaystead {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Answers the next modal window of that kind once it shows, from the event loop.
template <typename Window>
class AnswerNext : public QObject {
 public:
  explicit AnswerNext(std::function<void(Window&)> answer) : answer_(std::move(answer)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
      if (window == nullptr || !window->isVisible() || answered) return;
      answered = true;
      answer_(*window);
    });
    poll_.start(5);
  }
  bool answered = false;

 private:
  std::function<void(Window&)> answer_;
  QTimer poll_;
};

class PresetsWindowTest : public MainFormActionsTest {
 protected:
  QAction* FindAction(const QString& name) {
    QCoreApplication::processEvents();
    return window_->findChild<QAction*>(name);
  }
  fs::path PresetsFolder() const { return window_->state().programFolder / "presets"; }

  QAction* Action(const QString& name) {
    // The menu's lists are made afresh once the action before has ended.
    QCoreApplication::processEvents();
    auto* action = FindAction(name);
    EXPECT_NE(action, nullptr) << name.toStdString();
    return action;
  }

  QString RowText(int row) {
    return Control<QAbstractSpinBox>(("PSBValue" + std::to_string(row)).c_str())->text();
  }
  void SetRow(int row, const QString& text) {
    auto* box = Control<QAbstractSpinBox>(("PSBValue" + std::to_string(row)).c_str());
    QTest::mouseClick(box, Qt::LeftButton);
    box->findChild<QLineEdit*>()->selectAll();
    QTest::keyClicks(box, text);
    QTest::mouseClick(Control("BackImage"), Qt::LeftButton, {}, QPoint(470, 870));
  }

  void SaveAs(const QString& name) {
    AnswerNext<QInputDialog> answer([name](QInputDialog& dialog) {
      EXPECT_EQ(dialog.objectName(), "PresetNameDialog");
      dialog.setTextValue(name);
      dialog.accept();
    });
    Action("PresetSaveAction")->trigger();
    EXPECT_TRUE(answer.answered);
  }

  // Applies the preset; the preview's lines are given to `look` before its button of that name is clicked.
  void Apply(const QString& name, const char* button, const std::function<void(QDialog&)>& look = {}) {
    AnswerNext<QDialog> answer([button, look](QDialog& preview) {
      EXPECT_EQ(preview.objectName(), "PresetPreviewForm");
      if (look) look(preview);
      QTest::mouseClick(preview.findChild<QPushButton*>(button), Qt::LeftButton);
    });
    Action("PresetApply:" + name)->trigger();
    EXPECT_TRUE(answer.answered);
  }

  static QString Lines(QDialog& preview) {
    return preview.findChild<QPlainTextEdit*>("PresetChangesText")->toPlainText();
  }

  void ChooseFile(const std::function<void()>& trigger, const fs::path& file) {
    AnswerNext<QFileDialog> answer([file](QFileDialog& dialog) {
      EXPECT_EQ(dialog.objectName(), "PresetFileDialog");
      dialog.selectFile(QString::fromStdString(file.string()));
      static_cast<QDialog&>(dialog).accept();  // as the dialog's own button does
    });
    trigger();
    EXPECT_TRUE(answer.answered);
  }
};

// The player's words in each language the tests drive the presets in.
struct LanguageCase {
  Language language;
  const char* churchLine;     // the preview's line of the church's row, from 20 to 60
  const char* previewHeader;  // for the preset "Koop"
  const char* question;
  const char* deleteTitle;
  const char* importTitle;
  const char* line;       // a refusal's "Zeile 2"
  const char* newerNote;  // the note on a newer program's names
  const char* saved;      // the result line after the preset "Koop" is saved
  const char* replaced;   // and after it is saved again
};

void PrintTo(const LanguageCase& words, std::ostream* out) {
  *out << LanguageCode(words.language).toStdString();
}

const LanguageCase kLanguages[] = {
    {Language::kGerman, "Kirche: 20 → 60", "Voreinstellung „Koop“ übernehmen", "übernehmen?",
     "Voreinstellung löschen", "Voreinstellung importieren", "Zeile 2",
     "stammt von der neueren Version 99.0.0.1", "Voreinstellung „Koop“ gespeichert.",
     "Voreinstellung „Koop“ durch die aktuellen Werte ersetzt."},
    {Language::kEnglish, "Church: 20 → 60", "Apply preset “Koop”", "Apply these values?", "Delete preset",
     "Import preset", "Line 2", "comes from the newer version 99.0.0.1", "Preset “Koop” saved.",
     "Preset “Koop” replaced with the current values."},
};

class PresetsInEachLanguage : public PresetsWindowTest, public testing::WithParamInterface<LanguageCase> {
 protected:
  void SetUp() override {
    PresetsWindowTest::SetUp();
    ASSERT_TRUE(ChooseLanguage(*window_, GetParam().language));
  }
  void TearDown() override {
    if (window_) {
      EXPECT_TRUE(ChooseLanguage(*window_, Language::kGerman));
    }
    PresetsWindowTest::TearDown();
  }
};

INSTANTIATE_TEST_SUITE_P(Languages, PresetsInEachLanguage, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase>& words) {
                           return LanguageCode(words.param.language).toStdString();
                         });

TEST_P(PresetsInEachLanguage, SaveChangeApplyAfterThePreviewAndItsCancel) {
  SetRow(4, "60");
  SaveAs("Koop");
  ASSERT_TRUE(fs::is_regular_file(PresetsFolder() / "Koop.quaystead"));
  EXPECT_EQ(Control<QLabel>("ModResultLabel")->text(), QString::fromUtf8(GetParam().saved));
  EXPECT_TRUE(Control<QLabel>("ModResultLabel")->isVisibleTo(window_.get()));
  {
    AnswerNext<MessageForm> replace([](MessageForm& question) {
      QTest::mouseClick(question.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    SaveAs("koop");
    EXPECT_TRUE(replace.answered) << "the question before it replaces the kept preset";
  }
  EXPECT_EQ(Control<QLabel>("ModResultLabel")->text(), QString::fromUtf8(GetParam().replaced));
  SetRow(4, "20");
  window_->state().unsavedChanges = false;

  Apply("Koop", "PresetCancelBtn",
        [](QDialog& preview) { EXPECT_EQ(Lines(preview), QString::fromUtf8(GetParam().churchLine)); });
  EXPECT_EQ(RowText(4), "20") << "the cancel changes nothing";
  EXPECT_FALSE(window_->state().unsavedChanges);

  Apply("Koop", "PresetApplyBtn", [](QDialog& preview) {
    EXPECT_EQ(preview.findChild<QLabel*>("PresetPreviewHeader")->text(),
              QString::fromUtf8(GetParam().previewHeader));
    EXPECT_THAT(preview.findChild<QLabel*>("PresetQuestionLabel")->text().toStdString(),
                HasSubstr(GetParam().question));
  });
  EXPECT_EQ(RowText(4), "60");
  EXPECT_TRUE(Control<QLabel>("PSBDot4")->isVisibleTo(window_.get()));
  EXPECT_TRUE(window_->state().unsavedChanges) << "applied values are edits until saved";
  window_->UndoEdit();
  EXPECT_EQ(RowText(4), "20") << "the application is one step";
  EXPECT_THAT(services_.standardErrors, IsEmpty());
}

// The name dialog is wider than its title in every language, so a window manager shows the title whole.
TEST_F(PresetsWindowTest, TheNameDialogFitsItsTitleInEveryLanguage) {
  for (Language language : Languages()) {
    SCOPED_TRACE(LanguageCode(language).toStdString());
    ASSERT_TRUE(ChooseLanguage(*window_, language));
    AnswerNext<QInputDialog> answer([](QInputDialog& dialog) {
      QFont bold = dialog.font();
      bold.setBold(true);
      EXPECT_GE(dialog.width(), QFontMetrics(bold).horizontalAdvance(dialog.windowTitle()) + 100)
          << dialog.windowTitle().toStdString();
      dialog.reject();
    });
    Action("PresetSaveAction")->trigger();
    EXPECT_TRUE(answer.answered);
  }
  EXPECT_TRUE(ChooseLanguage(*window_, Language::kGerman));
  EXPECT_FALSE(fs::exists(PresetsFolder())) << "a dialog cancelled keeps nothing";
}

// A name refused opens the dialog again with the name as typed and the reason above the field, until a good
// name or the cancel; nothing is kept for the names refused, and no error box interrupts.
TEST_F(PresetsWindowTest, ARefusedNameIsAskedForAgainWithTheNameAndTheReason) {
  struct Answer {
    QString typed;      // what the player types, then "Speichern"; empty: "Abbrechen"
    QString expected;   // the dialog's field as it opens
    const char* label;  // a part of its label
  };
  const std::vector<Answer> answers = {
      {"../Koop", "", "Name der Voreinstellung:"},
      {"Spielwerte", "../Koop", "„../Koop“ kann nicht der Name einer Voreinstellung sein: 1 bis 64 Zeichen"},
      {"", "Spielwerte", "„Spielwerte“ ist eingebaut und kann weder überschrieben noch gelöscht werden."},
  };
  std::size_t next = 0;
  QTimer poll;
  // Each dialog is a new one, which may lie where the one before lay: marked, not remembered by address.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr || !dialog->isVisible() || dialog->property("answered").toBool() ||
        next >= answers.size()) {
      return;
    }
    dialog->setProperty("answered", true);
    const Answer& answer = answers[next++];
    EXPECT_EQ(dialog->textValue(), answer.expected);
    EXPECT_THAT(dialog->labelText().toStdString(), HasSubstr(answer.label));
    EXPECT_THAT(dialog->labelText().toStdString(), testing::EndsWith("Name der Voreinstellung:"));
    if (answer.typed.isEmpty()) {
      dialog->reject();
    } else {
      dialog->setTextValue(answer.typed);
      dialog->accept();
    }
  });
  poll.start(5);
  Action("PresetSaveAction")->trigger();
  EXPECT_EQ(next, answers.size());
  EXPECT_THAT(services_.errorBoxes, IsEmpty());
  EXPECT_FALSE(fs::exists(PresetsFolder()));
  EXPECT_TRUE(Control<QLabel>("ModResultLabel")->isHidden()) << "nothing saved, nothing told";
}

// "Spielwerte" is always there, gives every value the game's own, and cannot be deleted.
TEST_F(PresetsWindowTest, TheBuiltInPresetGivesTheGamesValues) {
  EXPECT_EQ(Action("PresetApply:Spielwerte")->text(), "Spielwerte");
  EXPECT_EQ(FindAction("PresetDelete:Spielwerte"), nullptr);
  RaiseTownHallRadius({Qt::Key_Up, Qt::Key_Up});
  ClickControl("GuildHouseUseAreaValue");
  ClickControl("PSBUseForAll");
  QCoreApplication::processEvents();
  ASSERT_THAT(VisibleMarkers(), ::testing::Not(IsEmpty()));
  Apply("Spielwerte", "PresetApplyBtn", [](QDialog& preview) {
    const QString lines = Lines(preview);
    EXPECT_THAT(lines.toStdString(), HasSubstr("Kirche: 35 → 40"));
    EXPECT_THAT(lines.toStdString(), HasSubstr("Rathaus: Radius 19 → 17"));
    EXPECT_THAT(lines.toStdString(), HasSubstr("Handelskammer: Inselweit ja → nein"));
    EXPECT_THAT(lines.toStdString(), HasSubstr("für alle Gebäude verwenden: ja → nein"));
  });
  EXPECT_EQ(TownHallRadiusText(), "17");
  EXPECT_FALSE(Control<QAbstractButton>("PSBUseForAll")->isChecked());
  EXPECT_THAT(VisibleMarkers(), IsEmpty());
}

TEST_P(PresetsInEachLanguage, DeleteExportImportAndADroppedFile) {
  SetRow(7, "80");
  SaveAs("Koop");
  const fs::path shared = root_ / "shared" / "Koop.quaystead";
  fs::create_directories(shared.parent_path());
  ChooseFile([this] { Action("PresetExport:Koop")->trigger(); }, shared);
  ASSERT_TRUE(fs::is_regular_file(shared));
  EXPECT_EQ(test::ReadBytes(shared), test::ReadBytes(PresetsFolder() / "Koop.quaystead"));

  {
    ModalAnswers answers({"OKBtn"});
    Action("PresetDelete:Koop")->trigger();
    EXPECT_THAT(answers.asked, ElementsAre(QString::fromUtf8(GetParam().deleteTitle)));
  }
  EXPECT_FALSE(fs::exists(PresetsFolder() / "Koop.quaystead"));
  EXPECT_EQ(FindAction("PresetApply:Koop"), nullptr);

  {
    AnswerNext<MessageForm> told([](MessageForm& form) {
      EXPECT_EQ(form.findChild<QLabel*>("HeaderLabel")->text(), QString::fromUtf8(GetParam().importTitle));
      QTest::mouseClick(form.findChild<QPushButton*>("OKBtn"), Qt::LeftButton);
    });
    ChooseFile([this] { Action("PresetImportAction")->trigger(); }, shared);
    EXPECT_TRUE(told.answered);
  }
  EXPECT_NE(FindAction("PresetApply:Koop"), nullptr);

  // Dropped onto the window: kept under a free name.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(shared.string()))});
  QDragEnterEvent enter(QPoint(700, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window_.get(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  {
    ModalAnswers answers({"OKBtn"});
    QDropEvent drop(QPointF(700, 400), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window_.get(), &drop);
    EXPECT_THAT(answers.asked, ElementsAre(QString::fromUtf8(GetParam().importTitle)));
  }
  EXPECT_TRUE(fs::is_regular_file(PresetsFolder() / "Koop 2.quaystead"));
  EXPECT_NE(FindAction("PresetApply:Koop 2"), nullptr);

  // The full reset replaces the template folder and leaves the presets alone.
  {
    ModalAnswers answers({"OKBtn"});
    ClickControl("FullResetImg");
  }
  EXPECT_TRUE(fs::is_regular_file(PresetsFolder() / "Koop 2.quaystead"));
  EXPECT_THAT(services_.standardErrors, IsEmpty());
}

// On the smallest screen the window supports (1280x800, the window drawn scaled down), a preview of every
// value changed fits the screen: its lines scroll, and every text of the header, the question and the buttons
// fits its place, in German and English.
class PresetPreviewOnTheSmallestScreen : public PresetsInEachLanguage {
 protected:
  void BeforeWindow() override {
    SetWindowScale(FitFactor(kScreen, QSize(MainForm::kWidth, MainForm::kHeight),
                             QSize(MainForm::kUsedWidth, MainForm::kUsedHeight)));
  }
  void TearDown() override {
    PresetsInEachLanguage::TearDown();
    SetWindowScale(1.0);
  }
  static constexpr QSize kScreen{1280, 800};
};

INSTANTIATE_TEST_SUITE_P(Languages, PresetPreviewOnTheSmallestScreen, testing::ValuesIn(kLanguages),
                         [](const testing::TestParamInfo<LanguageCase>& words) {
                           return LanguageCode(words.param.language).toStdString();
                         });

TEST_P(PresetPreviewOnTheSmallestScreen, EveryValueChangedFitsTheScreen) {
  // Every value at the top of its bounds, every building taking every family, island-wide, the tick set.
  Preset everything;
  for (const NamedValue& value : NamedValues()) {
    switch (value.form) {
      case ValueForm::kNumber:
        everything.values.emplace_back(&value, value.bounds.maximum);
        break;
      case ValueForm::kYesNo:
        everything.values.emplace_back(&value, true);
        break;
      case ValueForm::kItemBuildings:
        everything.values.emplace_back(&value, PerItemBuilding<bool>{{{true, true, true, true}}});
        break;
    }
  }
  const fs::path file = root_ / "Alles.quaystead";
  test::WriteBytes(file, PresetText(everything, "18.7.3.4"));
  {
    ModalAnswers answers({"OKBtn"});
    window_->ImportPresetFile(file);
    ASSERT_THAT(answers.asked, ElementsAre(QString::fromUtf8(GetParam().importTitle)));
  }
  const QString church = RowText(4);
  Apply("Alles", "PresetCancelBtn", [](QDialog& preview) {
    EXPECT_LE(preview.width(), kScreen.width());
    EXPECT_LE(preview.height(), kScreen.height());
    auto* lines = preview.findChild<QPlainTextEdit*>("PresetChangesText");
    EXPECT_EQ(static_cast<std::size_t>(lines->document()->blockCount()), NamedValues().size())
        << "every value a line of its own";
    EXPECT_GT(lines->verticalScrollBar()->maximum(), 0) << "the long list scrolls";
    for (const char* name : {"PresetPreviewHeader", "PresetQuestionLabel"}) {
      const auto* label = preview.findChild<QLabel*>(name);
      EXPECT_LE(label->heightForWidth(label->width()), label->height())
          << name << " cut: " << label->text().toStdString();
    }
    for (const char* name : {"PresetApplyBtn", "PresetCancelBtn"}) {
      const auto* button = preview.findChild<QPushButton*>(name);
      EXPECT_LE(button->sizeHint().width(), button->width()) << button->text().toStdString();
      EXPECT_TRUE(preview.rect().contains(button->geometry())) << name;
    }
  });
  EXPECT_EQ(RowText(4), church) << "the cancel changes nothing";
}

// A hostile file is refused with the file, line and name, and nothing is kept.
TEST_P(PresetsInEachLanguage, AHostileFileIsRefusedByName) {
  const fs::path hostile = root_ / "Koop.quaystead";
  test::WriteBytes(
      hostile,
      "<QuaysteadPreset format=\"1\">\n<Value name=\"PublicService.4\">9999</Value></QuaysteadPreset>");
  window_->ImportPresetFile(hostile);
  ASSERT_EQ(services_.standardErrors.size(), 1u);
  const std::string message = services_.standardErrors.front().toStdString();
  EXPECT_THAT(message, HasSubstr(hostile.string()));
  EXPECT_THAT(message, HasSubstr(GetParam().line));
  EXPECT_THAT(message, HasSubstr("PublicService.4"));
  EXPECT_FALSE(fs::exists(PresetsFolder() / "Koop.quaystead"));
}

// A newer program's preset: the preview tells the names left out, and the names this program knows apply.
TEST_P(PresetsInEachLanguage, ANewerPresetAppliesWhatItKnowsAndSaysSo) {
  const fs::path newer = root_ / "Neuer.quaystead";
  test::WriteBytes(
      newer,
      "<QuaysteadPreset format=\"2\" program=\"99.0.0.1\">\n<Value name=\"PublicService.5\">70</Value>\n"
      "<Value name=\"Zoo.Radius\">30</Value></QuaysteadPreset>");
  {
    ModalAnswers answers({"OKBtn"});
    window_->ImportPresetFile(newer);
    ASSERT_THAT(answers.asked, ElementsAre(QString::fromUtf8(GetParam().importTitle)));
  }
  Apply("Neuer", "PresetApplyBtn", [](QDialog& preview) {
    const auto* note = preview.findChild<QLabel*>("PresetNoteLabel");
    EXPECT_TRUE(note->isVisible());
    EXPECT_THAT(note->text().toStdString(), HasSubstr(GetParam().newerNote));
    EXPECT_THAT(note->text().toStdString(), HasSubstr("Zoo.Radius"));
    EXPECT_EQ(Lines(preview).count(QLatin1Char('\n')), 0) << "one line, of the one value it knows";
  });
  EXPECT_EQ(RowText(5), "70");
  EXPECT_THAT(services_.standardErrors, IsEmpty());
}

TEST_F(PresetsWindowTest, InEnglish) {
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kEnglish));
  EXPECT_EQ(Control<QPushButton>("PresetsBtn")->text(), "Presets");
  EXPECT_EQ(Action("PresetApply:Spielwerte")->text(), "Game values");
  RaiseTownHallRadius({Qt::Key_Up});
  QTest::mouseClick(Control("BackImage"), Qt::LeftButton, {}, QPoint(470, 870));
  Apply("Spielwerte", "PresetCancelBtn", [](QDialog& preview) {
    EXPECT_EQ(Lines(preview), "Town Hall: Range 18 → 17");
    EXPECT_EQ(preview.findChild<QPushButton*>("PresetApplyBtn")->text(), "Apply");
  });
  EXPECT_EQ(TownHallRadiusText(), "18");
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kGerman));
}

// The button's text fits it in every language the window speaks.
TEST_F(PresetsWindowTest, TheButtonsTextFitsInEveryLanguage) {
  auto* button = Control<QPushButton>("PresetsBtn");
  for (Language language : Languages()) {
    ASSERT_TRUE(ChooseLanguage(*window_, language));
    const int needed = button->sizeHint().width();
    EXPECT_LE(needed, button->width())
        << LanguageCode(language).toStdString() << ": " << button->text().toStdString();
    EXPECT_TRUE(window_->rect().contains(button->geometry()));
  }
  ASSERT_TRUE(ChooseLanguage(*window_, Language::kGerman));
}

}  // namespace
}  // namespace quaystead
