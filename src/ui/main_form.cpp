#include "ui/main_form.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>
#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "ui/clickable_image.h"
#include "ui/game_values_source.h"
#include "ui/image_collection.h"
#include "ui/panel_widgets.h"
#include "ui/picture_cache.h"
#include "ui/translation.h"
#include "ui/window_placement.h"
#include "ui/window_scale.h"

namespace quaystead {

namespace {

// The layout's client area; start-up cuts the window to kWidth by kHeight, which loses nothing that is used.
constexpr int kLayoutWidth = 1602;
constexpr int kLayoutHeight = 927;

constexpr SourceText kGameWarning = TranslatableText(
    "quaystead::MainForm",
    "Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach einem erneuten "
    "Spielstart.");

// The window's background picture, painted straight from the prepared image: no pixmap copy of its 6.4 MB.
// When that is the program's embedded data, it is painted a band of lines at a time and each band's pages
// are given back once drawn: the picture is never resident as a whole, and the system reads the pages back
// from the executable for the next paint.
class BackgroundImage : public QLabel {
 public:
  BackgroundImage(QImage picture, QWidget* parent)
      : QLabel(parent),
        picture_(std::move(picture)),
        designSize_(picture_.size()),
        embedded_(PictureCache::Program().Holds(picture_)) {
    // It covers the window, so nothing beneath it needs painting.
    if (!picture_.isNull()) setAttribute(Qt::WA_OpaquePaintEvent);
  }
  const QImage& picture() const { return picture_; }
  // The picture's size as prepared, before a scaled window shrank it.
  QSize designSize() const { return designSize_; }
  // It lies beneath every other control, so its paint is the window's first.
  void AfterPaint(std::function<void()> work) { afterPaint_ = std::move(work); }

  // On a window drawn scaled down: the picture at the label's size in place of the large one, as an earlier
  // start at this scale kept it, else smoothly scaled now and kept for the next start.
  void FitPicture() {
    if (picture_.isNull() || WindowScale() >= 1.0 || picture_.size() == size() || size().isEmpty()) return;
    ScaledPictures& kept = ScaledPictures::Program();
    const QString key =
        PictureCache::ScaledKey(QString::fromLatin1(artwork::kMainBackground), width(), height());
    QImage scaled = kept.Find(key, size());
    if (scaled.isNull()) {
      scaled = picture_.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      kept.Add(key, scaled);
    }
    // The large one is read no more.
    if (embedded_) ReleaseLines(0, picture_.height() - 1);
    picture_ = std::move(scaled);
    // The kept one's pages come back from its file like the embedded one's.
    embedded_ = kept.Holds(picture_);
  }

 protected:
  void paintEvent(QPaintEvent* event) override {
    // Posted now, run once the whole window is painted and on the screen.
    if (afterPaint_) QTimer::singleShot(0, this, std::exchange(afterPaint_, {}));
    if (picture_.isNull()) return;
    FitPicture();
    QPainter painter(this);
    const QRect area = event->rect();
    if (!embedded_ || !picture_.rect().contains(area)) {
      painter.drawImage(area, picture_, area);
      return;
    }
    for (int top = area.top(); top <= area.bottom(); top += kBandLines) {
      const QRect band(area.left(), top, area.width(), std::min(kBandLines, area.bottom() + 1 - top));
      painter.drawImage(band, picture_, band);
      // The band before as well: reading this band maps some of its neighbours' pages back with it.
      ReleaseLines(std::max(area.top(), top - kBandLines), band.bottom());
    }
    // The whole picture: the system maps some pages beyond the painted lines along with those read (the
    // lines below a scaled window's bottom edge too).
    ReleaseLines(0, picture_.height() - 1);
  }

 private:
  void ReleaseLines(int first, int last) const {
    platform::ReleaseFilePages(
        picture_.constScanLine(first),
        static_cast<std::size_t>(picture_.bytesPerLine()) * static_cast<std::size_t>(last + 1 - first));
  }

  static constexpr int kBandLines = 32;

  QImage picture_;
  QSize designSize_;
  bool embedded_ = false;
  std::function<void()> afterPaint_;
};

void SetTextColour(QWidget& widget, const QColor& colour) {
  QPalette palette = widget.palette();
  palette.setColor(QPalette::WindowText, colour);
  widget.setPalette(palette);
}

}  // namespace

MainForm::MainForm(Editor& editor, WindowServices& services, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      services_(services),
      editor_(editor),
      state_(editor.state()) {
  setObjectName("MainForm");
  setWindowTitle("Quaystead");
  setFixedSize(kLayoutWidth, kLayoutHeight);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(240, 223, 191));
  setPalette(palette);
  setAutoFillBackground(true);
  QFont font("Heuristica");
  font.setPixelSize(13);
  setFont(font);

  // A missing picture leaves the label empty; the window colour shows instead.
  backImage_ = new BackgroundImage(LoadPicture(QString::fromLatin1(artwork::kMainBackground)), this);
  backImage_->setObjectName("BackImage");

  annoLabel_ = new QLabel(this);
  SetTranslatedText(annoLabel_, kGameWarning);
  annoLabel_->setObjectName("AnnoLabel");
  annoLabel_->setGeometry(kWarningArea);
  annoLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  // The dots of a capital umlaut ("Änderungen") rise two pixels above the font's ascent.
  annoLabel_->setContentsMargins(0, 2, 0, 0);
  annoLabel_->setWordWrap(true);
  QFont bold;
  bold.setBold(true);  // family and size come from the window
  annoLabel_->setFont(bold);
  SetTextColour(*annoLabel_, QColor(128, 0, 0));
  annoLabel_->hide();

  gameValuesLabel_ = new QLabel(this);
  gameValuesLabel_->setObjectName("GameValuesLabel");
  gameValuesLabel_->setGeometry(25, 852, 200, 35);
  gameValuesLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  gameValuesLabel_->setWordWrap(true);
  gameValues_ = new GameValuesSource(gameValuesLabel_, editor_.gameValues(), this);

  version_ = new QLabel("Version", this);
  version_->setObjectName("Version");
  version_->setGeometry(25, 817, 200, 15);
  version_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  prozessTimer_ = new QTimer(this);
  prozessTimer_->setObjectName("ProzessTimer");
  prozessTimer_->setInterval(kTimerInterval);
  connect(prozessTimer_, &QTimer::timeout, this, &MainForm::OnProcessTimer);
  prozessTimer_->start();

  CreateActionControls();
  CreateLanguageSwitch();
  CreateModStateControls();
  CreateEditHistory();
  CreatePresetControls();

  // Window and frame together measure kWidth by kHeight, centred on the desktop when first shown.
  // On a screen too small for it, window and frame together measure that at the window's scale.
  placement_ = new FramePlacement(this, Scaled(QSize(kWidth, kHeight)),
                                  Scaled(QSize(kUsedWidth, kUsedHeight)), [this] {
                                    const QScreen* screen = this->screen();
                                    return screen != nullptr ? screen->availableGeometry() : QRect();
                                  });

  // What the collection scales for this window is looked up in, and kept for the next start by, the
  // pictures OpenKeptPictures opened (nothing when it was not called).
  ImageCollection::Program().KeepMadePictures(&ScaledPictures::Program());

  panels_ = std::make_unique<EditorPanels>(this, ImageCollection::Program(), editor_,
                                           [this](const QString& message) { services_.ShowError(message); });
}

MainForm::~MainForm() {
  // Its reading's thread ends before the editor goes.
  delete gameValues_;
  // The program never ends in the middle of writing the kept pictures.
  ScaledPictures::Program().Wait();
  if (arrowCursorOverride_) QApplication::restoreOverrideCursor();
}

void MainForm::FinishStartup(bool editorPrepared) {
  if (editorPrepared) {
    try {
      LoadFont();
      // A panel that does not load is reported and left disabled; the sequence goes on.
      gameValues_->Prepare();
      LoadPanels();
      // Values read from the archives after the start make the panels load again (with unsaved edits only
      // after the next save).
      connect(gameValues_, &GameValuesSource::panelsChanged, this, [this] {
        RunAction([this] {
          LoadPanels();
          state_.unsavedChanges = false;
        });
      });
      // The loads raise change events that set the flag.
      state_.unsavedChanges = false;
      CompleteWindow();
      UpdateModVerdict();
    } catch (const std::exception& error) {
      // The rest of the sequence is skipped; the window opens as far as it was prepared.
      services_.ShowError(ErrorMessage(error));
    }
  }
  // Panels the sequence did not reach are disabled as well, until the full reset loads them.
  panels_->ApplyLoadStates();
  // On a screen too small for the window: every control, picture and font drawn at the fitting scale.
  // The window's own size is the placement's.
  ScaleControls(this, QSize());
  // What a first start at this scale made is written on a thread of its own (once per scale): the window
  // shows, and the window manager frames and places it, while the 4 MB go to the disk.
  static_cast<BackgroundImage*>(backImage_)->FitPicture();
  ScaledPictures::Program().SaveInBackground();
}

void MainForm::OpenKeptPictures(const std::filesystem::path& programFolder) {
  ScaledPictures::Program().Open(WindowScale() < 1.0 ? programFolder : std::filesystem::path(),
                                 Scaled(QSize(kLayoutWidth, kLayoutHeight)), PictureCache::Program());
}

void MainForm::AfterFirstPaint(std::function<void()> work) {
  static_cast<BackgroundImage*>(backImage_)->AfterPaint(std::move(work));
}

void MainForm::LoadFont() {
  services_.LoadDisplayFont(*this);
  panel::FitAutoSizedLabels(this);
  fontLoaded_ = true;
}

void MainForm::CompleteWindow() {
  SetDesignGeometry(backImage_, QRect(QPoint(0, 0), static_cast<BackgroundImage*>(backImage_)->designSize()));
  backImage_->lower();
  placement_->Fit();

  // The arrow everywhere, text fields included, for the life of the window.
  if (!arrowCursorOverride_) QApplication::setOverrideCursor(Qt::ArrowCursor);
  arrowCursorOverride_ = true;
  version_->setText(services_.VersionString());
  windowCompleted_ = true;
}

void MainForm::LoadPanels() {
  if (!panels_->LoadPanels())
    services_.ShowError(Translated(editor_.NotLoadedMessage(NotLoadedAction::kStartup)));
  ShowGameNames();
}

void MainForm::ShowGameNames() {
  const std::map<gamedata::RowKey, std::string> names = gameValues_->GameNames();
  panels_->itemBuildings().ShowGameNames(names);
  panels_->publicService().ShowGameNames(names);
}

void MainForm::OnProcessTimer() {
  const bool running = services_.IsGameRunning();
  annoLabel_->setVisible(running);
  // The game writes its loader's log at every start; once it has ended, the log tells what it made of the
  // mod.
  if (gameWasRunning_ && !running) {
    UpdateModVerdict();
  } else {
    modVerdict_->setVisible(!running && verdict_.state != environment::ModLoaderVerdict::State::Unknown);
  }
  gameWasRunning_ = running;
}

bool WindowServices::IsGameRunning() {
  return Editor::IsGameRunning();
}

void MainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (auto* closeButton = findChild<QPushButton*>("CloseBtn")) closeButton->setFocus();
  // The archives are read only once the window is there, never before it.
  QTimer::singleShot(0, gameValues_, [source = gameValues_] { source->StartReadingIfNeeded(); });
}

}  // namespace quaystead
