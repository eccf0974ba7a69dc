// The mod as the game sees it: what "Modifikation erzeugen" did, and what the game's mod loader made of the
// mod at the game's last start.

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QStringList>
#include <string>
#include <vector>

#include "core/text.h"
#include "environment/mod_loader_log.h"
#include "modgen/mod_fingerprint.h"
#include "modgen/mod_generator.h"
#include "ui/clickable_image.h"
#include "ui/image_collection.h"
#include "ui/main_form.h"
#include "ui/message_form.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

namespace quaystead {

namespace {

// The message window breaks lines only where the text does; this keeps it narrower than a screen.
constexpr int kMessageLineLength = 100;

bool StartsWithQuotation(const QString& line) {
  return line.startsWith(QStringLiteral("„")) || line.startsWith(QStringLiteral("«")) ||
         line.startsWith(QStringLiteral("“"));
}

// The text with each line broken at blanks before `longest` characters (a word longer than that stays whole);
// the pieces after the first are indented by `indent`. A line that starts with an opening quotation mark („,
// « or “, as the languages quote) is a path and stays whole.
QString Wrapped(const QString& text, int longest, const QString& indent = QString()) {
  QStringList lines;
  for (QString line : text.split(QLatin1Char('\r'))) {
    QString prefix;
    while (!StartsWithQuotation(line) && line.size() + prefix.size() > longest) {
      const int room = longest - static_cast<int>(prefix.size());
      int cut = static_cast<int>(line.lastIndexOf(QLatin1Char(' '), room));
      if (cut <= 0) cut = static_cast<int>(line.indexOf(QLatin1Char(' '), room));
      if (cut <= 0) break;
      lines << prefix + line.left(cut);
      line = line.mid(cut).trimmed();
      prefix = indent;
    }
    lines << prefix + line;
  }
  return lines.join(QLatin1Char('\r'));
}

void SetTextColour(QLabel& label, const QColor& colour) {
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, colour);
  label.setPalette(palette);
}

}  // namespace

void MainForm::CreateModStateControls() {
  // Above the row of actions, one line as wide as the row; it says what the last "Modifikation erzeugen" did
  // until the next action.
  modResult_ = new QLabel(this);
  modResult_->setObjectName(QStringLiteral("ModResultLabel"));
  modResult_->setGeometry(679, 814, 775, 22);
  modResult_->setTextFormat(Qt::PlainText);
  modResult_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  modResult_->hide();

  // Where the game warning stands, which shows only while the game runs.
  modVerdict_ = new ClickableImage(this);
  modVerdict_->setObjectName(QStringLiteral("ModVerdictLabel"));
  modVerdict_->setGeometry(kWarningArea);
  modVerdict_->setTextFormat(Qt::PlainText);
  modVerdict_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // As the game warning's: some bold letters rise a pixel above the font's ascent ("Не загружена, ошибок:
  // 188").
  modVerdict_->setContentsMargins(0, 2, 0, 0);
  modVerdict_->setWordWrap(true);
  modVerdict_->setCursor(Qt::PointingHandCursor);
  SetTranslatedToolTip(
      modVerdict_, TranslatableText("quaystead::MainForm", "Meldungen des Spiels zur Modifikation anzeigen"));
  QFont bold;
  bold.setBold(true);  // family and size come from the window
  modVerdict_->setFont(bold);
  modVerdict_->hide();
  connect(modVerdict_, &ClickableImage::clicked, this, &MainForm::ShowModVerdictLines);
}

namespace {

// What the result says, naming the mod's folder as `folder`.
QString ResultSummary(const ModGenerationResult& result, const QString& folder) {
  switch (result.outcome) {
    case ModGenerationResult::Outcome::Written:
      return result.changedValues == 1
                 ? MainForm::tr("Modifikation geschrieben: ein geänderter Wert in „%1“.").arg(folder)
                 : MainForm::tr("Modifikation geschrieben: %1 geänderte Werte in „%2“.")
                       .arg(result.changedValues)
                       .arg(folder);
    case ModGenerationResult::Outcome::Removed:
      return MainForm::tr(
          "Keine Änderungen: die Modifikation wurde entfernt. Das Spiel verwendet seine eigenen Werte.");
    case ModGenerationResult::Outcome::NothingThere:
      break;
  }
  return MainForm::tr(
      "Keine Änderungen: es gibt keine Modifikation zu schreiben. Das Spiel verwendet seine eigenen Werte.");
}

}  // namespace

void MainForm::ShowCreateResult(const ModGenerationResult& result) {
  resultNote_.reset();
  shownResult_ = result;
  resultValues_ = editor_.model().TakeEditorValues();
  shownFingerprint_.clear();
  if (result.outcome == ModGenerationResult::Outcome::Written) {
    try {
      shownFingerprint_ = QString::fromStdString(ModFingerprint(result.modFolder).value_or(std::string()));
    } catch (const std::exception&) {
      // The mod is written; only its code cannot be told.
    }
  }
  ShowResultLine();
  const QString summary = ResultSummary(result, PathText(result.modFolder));

  QStringList notes;
  if (result.outcome != ModGenerationResult::Outcome::Written) notes << summary;
  for (const std::filesystem::path& copy : result.otherCopies) {
    notes
        << tr("Eine ältere Kopie der Modifikation liegt in\r„%1“.\rDas Spiel lädt von zwei Kopien nur die "
              "mit "
              "der höheren Version und verwendet dann vielleicht deren Werte. Quaystead lässt diese Kopie "
              "unverändert; löschen Sie sie selbst, wenn das Spiel die Werte dieses Fensters verwenden soll.")
               .arg(PathText(copy));
  }
  if (result.cacheLeft) {
    notes
        << tr("Der Zwischenspeicher des Mod-Loaders\r„%1“\rkonnte nicht gelöscht werden. Löschen Sie ihn vor "
              "dem nächsten Spielstart, damit das Spiel die Modifikation neu liest.")
               .arg(PathText(editor_.ModLoaderCacheFolder()));
  }
  if (notes.isEmpty()) return;
  if (result.outcome == ModGenerationResult::Outcome::Written) notes.prepend(summary);
  Notify(tr("Modifikation erzeugen"), notes.join(QStringLiteral("\r\r")));
}

void MainForm::HideResultLine() {
  shownResult_.reset();
  resultValues_.reset();
  resultNote_.reset();
  ShowResultLine();
}

void MainForm::ShowResultNote(Message note) {
  shownResult_.reset();
  resultValues_.reset();
  resultNote_ = std::move(note);
  ShowResultLine();
}

void MainForm::ShowResultLine() {
  if (modResult_ == nullptr) return;  // a language change while the window is being made
  modResult_->setVisible(shownResult_.has_value() || resultNote_.has_value());
  if (resultNote_) {
    const QString note = Translated(*resultNote_);
    const QString shown = QFontMetrics(modResult_->font())
                              .elidedText(note, Qt::ElideMiddle, modResult_->contentsRect().width());
    modResult_->setText(shown);
    modResult_->setToolTip(shown == note ? QString() : note);
    return;
  }
  if (!shownResult_) {
    modResult_->clear();
    modResult_->setToolTip(QString());
    return;
  }
  // Players of one game compare it to be sure they run the same mod.
  const QString code =
      shownFingerprint_.isEmpty() ? QString() : QLatin1Char(' ') + tr("Koop-Code: %1").arg(shownFingerprint_);
  // The line stays one line: a long folder keeps its start and its end, and the tool tip names it whole.
  const QString folder = PathText(shownResult_->modFolder);
  const QString whole = ResultSummary(*shownResult_, folder) + code;
  const QFontMetrics metrics(modResult_->font());
  if (resultValues_ && *resultValues_ != editor_.model().TakeEditorValues()) {
    // The result is true of the mod, no longer of the window; the tool tip still tells what was done.
    modResult_->setText(metrics.elidedText(
        tr("Werte seit „Modifikation erzeugen“ geändert: die Modifikation hat noch die vorigen."),
        Qt::ElideRight, modResult_->contentsRect().width()));
    modResult_->setToolTip(whole);
    return;
  }
  const int room = modResult_->contentsRect().width() -
                   metrics.horizontalAdvance(ResultSummary(*shownResult_, QString()) + code);
  modResult_->setText(ResultSummary(*shownResult_, metrics.elidedText(folder, Qt::ElideMiddle, room)) + code);
  modResult_->setToolTip(shownResult_->outcome == ModGenerationResult::Outcome::Written ? whole : QString());
}

void MainForm::UpdateModVerdict() {
  verdict_ = editor_.ReadVerdict();
  ShowModVerdict();
}

void MainForm::ShowModVerdict() {
  if (modVerdict_ == nullptr) return;
  using State = environment::ModLoaderVerdict::State;
  switch (verdict_.state) {
    case State::Unknown:
      modVerdict_->clear();
      break;
    case State::Loaded:
      if (verdict_.warnings == 0) {
        modVerdict_->setText(tr("Vom Spiel geladen"));
        SetTextColour(*modVerdict_, QColor(0, 100, 0));
      } else {
        modVerdict_->setText(verdict_.warnings == 1
                                 ? tr("Vom Spiel geladen, 1 Warnung")
                                 : tr("Vom Spiel geladen, %1 Warnungen").arg(verdict_.warnings));
        SetTextColour(*modVerdict_, QColor(160, 82, 0));
      }
      break;
    case State::NotLoaded:
      if (verdict_.errors == 0) {
        modVerdict_->setText(tr("Nicht geladen"));
      } else {
        modVerdict_->setText(verdict_.errors == 1 ? tr("Nicht geladen: 1 Fehler")
                                                  : tr("Nicht geladen: %1 Fehler").arg(verdict_.errors));
      }
      SetTextColour(*modVerdict_, QColor(128, 0, 0));
      break;
    case State::DisabledByPlayer:
      modVerdict_->setText(tr("Vom Spieler abgeschaltet"));
      SetTextColour(*modVerdict_, QColor(90, 90, 90));
      break;
  }
  modVerdict_->setVisible(!gameWasRunning_ && verdict_.state != State::Unknown);
}

void MainForm::ShowModVerdictLines() {
  if (verdict_.state == environment::ModLoaderVerdict::State::Unknown) return;
  const QString log = PathText(editor_.ModLoaderLogFile());
  QString message;
  if (verdict_.lines.empty()) {
    message = tr("Das Protokoll des Mod-Loaders\r„%1“\rnennt diese Modifikation nicht: das Spiel hat sie "
                 "beim letzten "
                 "Start nicht geladen.")
                  .arg(log);
  } else {
    QStringList lines;
    for (const std::string& line : verdict_.lines) {
      lines << Wrapped(QString::fromStdString(line), kMessageLineLength, QStringLiteral("    "));
    }
    if (verdict_.linesLeftOut > 0) {
      lines << tr("… und %1 weitere Zeilen").arg(static_cast<qulonglong>(verdict_.linesLeftOut));
    }
    message = tr("Zeilen zu dieser Modifikation aus\r„%1“:").arg(log) + QStringLiteral("\r\r") +
              lines.join(QLatin1Char('\r'));
  }
  Notify(tr("Meldungen des Spiels"), message);
}

void MainForm::Notify(const QString& header, const QString& message) {
  if (messageForm_ == nullptr) messageForm_ = new MessageForm(this);
  messageForm_->setHeader(header);
  messageForm_->setPicture(
      QPixmap::fromImage(ImageCollection::Program().ScaledImage(QStringLiteral("Achtung"), 64, 64)));
  messageForm_->setMessage(QStringLiteral("\r") + Wrapped(message, kMessageLineLength) +
                           QStringLiteral("\r"));
  messageForm_->setOkButton(tr("OK"), true);
  messageForm_->setAbortButton(QString(), false);
  messageForm_->exec();
}

}  // namespace quaystead
