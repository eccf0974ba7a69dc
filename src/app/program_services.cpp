#include "app/program_services.h"

#include <QApplication>
#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGuiApplication>
#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QResource>
#include <QScreen>
#include <QSettings>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "app/template_archive.h"
#include "core/error.h"
#include "core/text.h"
#include "editor/editor.h"
#include "editor/event_log.h"
#include "editor/template_unpacking.h"
#include "environment/game_location.h"
#include "platform/platform.h"
#include "ui/image_collection.h"
#include "ui/qt_text.h"

namespace quaystead {

namespace {

constexpr char kLanguageValue[] = "Language";

bool BoxesGoToStandardError() {
  return qEnvironmentVariable("QUAYSTEAD_TEST_BOXES") == "stderr";
}

void WriteBoxToStandardError(const QString& caption, const QString& text) {
  std::fprintf(stderr, "[%s] %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
  std::fflush(stderr);
}

// The system's font while the window's is lent (WindowFontWhileMaking).
const QFont* lentSystemFont = nullptr;

// A box shown while the main window's controls are made is shown in the system's font, as at any other time.
class SystemFontForBox {
 public:
  SystemFontForBox() {
    if (const QFont* system = WindowFontWhileMaking::SystemFont()) {
      windowFont_ = QGuiApplication::font();
      QGuiApplication::setFont(*system);
    }
  }
  ~SystemFontForBox() {
    if (windowFont_) QGuiApplication::setFont(*windowFont_);
  }
  SystemFontForBox(const SystemFontForBox&) = delete;
  SystemFontForBox& operator=(const SystemFontForBox&) = delete;

 private:
  std::optional<QFont> windowFont_;
};

// The texts carry single carriage returns as line breaks; Qt's labels break lines at line feeds.
QString ForDisplay(const QString& text) {
  QString shown = text;
  shown.replace("\r\n", "\n");
  shown.replace('\r', '\n');
  return shown;
}

// The texts the game's search gives the dialogs are its own fixed texts (environment/game_location.h), filed
// for translation there.
QString EnvironmentText(const std::string& text) {
  return Translated(SourceText{environment::kStartupErrorCaptionText.context, text.c_str()});
}

std::filesystem::path PathFromQString(const QString& text) {
  return PathFromUtf8(text.toStdString());
}

// An embedded file's bytes. One stored uncompressed is used in place (the resource lives as long as the
// program; a change detaches): no copy on the heap, and only the pages its reader touches become resident.
QByteArray ResourceBytes(const char* path) {
  const QResource resource(QString::fromLatin1(path));
  if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

#ifdef _WIN32
// On Windows the player gets the system's own folder picker and error box, as every Windows program shows
// them; the message and help windows stay the program's own on every system.
std::optional<std::string> SystemFolderPicker(const QString& instruction) {
  return platform::PickFolder(instruction.toStdString());
}

void SystemErrorBox(const QString& text, const QString& caption) {
  platform::ShowErrorBox(text.toStdString(), caption.toStdString());
}
#else
void KeepTheToolkitsStateFilesPlain(const std::filesystem::path& folder);

std::optional<std::string> SystemFolderPicker(const QString& instruction) {
  // Also here, not only at the start: the picker may open long after it.
  if (const std::filesystem::path registry = platform::RegistryFilePath(); !registry.empty())
    KeepTheToolkitsStateFilesPlain(registry.parent_path());
  SetProgramIcon();
  const SystemFontForBox systemFont;
  QFileDialog dialog(nullptr, "Quaystead");
  dialog.setFileMode(QFileDialog::Directory);
  // Qt's own dialog, so that the instruction can stand in it; read-only: no button for making a new folder.
  dialog.setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog | QFileDialog::ReadOnly);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    auto* label = new QLabel(ForDisplay(instruction).trimmed(), &dialog);
    label->setTextFormat(Qt::PlainText);
    grid->addWidget(label, grid->rowCount(), 0, 1, grid->columnCount());
  }
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return QDir::toNativeSeparators(dialog.selectedFiles().front()).toStdString();
}

void SystemErrorBox(const QString& text, const QString& caption) {
  SetProgramIcon();
  const SystemFontForBox systemFont;
  QMessageBox box(QMessageBox::Critical, caption, ForDisplay(text), QMessageBox::Ok);
  // "<Quaystead>" must show as it stands, not as markup.
  box.setTextFormat(Qt::PlainText);
  box.exec();
}
#endif

// Qt's file dialog reads and writes its state file QtProject.conf and the lock file beside it by name: it
// reads a link's target and waits for a pipe's writer, reads the whole file into memory, and its atomic save
// writes into a link's target. What stands there and is no regular file of its own, or is larger than any
// state the dialog keeps, is moved aside (the state file as QtProject.conf.broken) before Qt looks, so that
// Qt meets only a regular file or none; a lock file that cannot be moved is removed, as Qt removes a stale
// one.
void KeepTheToolkitsStateFilesPlain(const std::filesystem::path& folder) {
  constexpr std::uintmax_t kLargestToolkitState = 1u << 20;
  for (const char* name : {"QtProject.conf", "QtProject.conf.lock"}) {
    const std::filesystem::path file = folder / name;
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::symlink_status(file, error);
    if (error || !std::filesystem::exists(status)) continue;
    if (std::filesystem::is_regular_file(status) && std::filesystem::hard_link_count(file, error) == 1 &&
        !error && std::filesystem::file_size(file, error) <= kLargestToolkitState && !error) {
      continue;
    }
    std::filesystem::path aside = file;
    aside += ".broken";
    try {
      platform::RenameEntry(file, aside);
    } catch (const Error&) {
      platform::RemoveFile(file);
    }
  }
}

// The program's icon at the menu entry's sizes, decoded from its PNGs when asked for and kept only until the
// event loop runs again: the window system copies the pixels it is given (on X into the window's
// _NET_WM_ICON, which making a window sets twice in a row), so keeping them would hold a third of a
// megabyte for nothing once the window is made.
class ProgramIconEngine : public QIconEngine {
 public:
  static constexpr int kSizes[] = {48, 128, 256};

  QIconEngine* clone() const override { return new ProgramIconEngine; }
  QString key() const override { return QStringLiteral("ProgramIconEngine"); }
  QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
    QList<QSize> sizes;
    for (const int size : kSizes) sizes.append(QSize(size, size));
    return sizes;
  }
  // Drawn smaller to fit, never larger than the largest.
  QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
    const QSize side(Side(size), Side(size));
    return side.boundedTo(size) == side ? side : side.scaled(size, Qt::KeepAspectRatio);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    const int side = Side(size);
    QImage& picture = decoded_[side];
    if (picture.isNull()) {
      picture.load(QStringLiteral(":/icon/quaystead_%1.png").arg(side));
      if (!forgetting_) {
        forgetting_ = true;
        QTimer::singleShot(0, &guard_, [this] {
          decoded_.clear();
          forgetting_ = false;
        });
      }
    }
    const QSize drawn = actualSize(size, mode, state);
    if (picture.isNull() || picture.size() == drawn) return QPixmap::fromImage(picture);
    return QPixmap::fromImage(picture.scaled(drawn, Qt::KeepAspectRatio, Qt::SmoothTransformation));
  }
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
  }

 private:
  // The smallest size that is not smaller than the one asked for, else the largest.
  static int Side(const QSize& size) {
    const int wanted = std::max(size.width(), size.height());
    for (const int side : kSizes) {
      if (side >= wanted) return side;
    }
    return kSizes[std::size(kSizes) - 1];
  }

  std::map<int, QImage> decoded_;
  bool forgetting_ = false;
  // Ends the forgetting's timer with the engine.
  QObject guard_;
};

}  // namespace

void OpenProgramLogAndRecordTheStart() {
  ProgramLog().Open(ProgramLogFile());
  ProgramLog().Write("start",
                     "Quaystead " + VersionString().toStdString() + " on " + platform::SystemDescription());
}

void PresentToDesktop() {
  QCoreApplication::setApplicationName("Quaystead");
  QGuiApplication::setDesktopFileName(kDesktopFileName);
  // Windows has no registry file: there the system's own folder picker is used, and Qt writes no settings.
  if (const std::filesystem::path registry = platform::RegistryFilePath(); !registry.empty()) {
    KeepTheToolkitsStateFilesPlain(registry.parent_path());
    const QString folder = PathText(registry.parent_path());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
  }
}

WindowFontWhileMaking::WindowFontWhileMaking(const QString& family) : systemFont_(QGuiApplication::font()) {
  QFont windowFont = systemFont_;
  windowFont.setFamily(family);
  QGuiApplication::setFont(windowFont);
  lentSystemFont = &systemFont_;
}

WindowFontWhileMaking::~WindowFontWhileMaking() {
  lentSystemFont = nullptr;
  QGuiApplication::setFont(systemFont_);
  // A window made meanwhile that names no font of its own (a menu) took the window's face; it takes the
  // system's now. The main window names its own: nothing changes for it or its controls.
  QEvent change(QEvent::ApplicationFontChange);
  for (QWidget* window : QApplication::topLevelWidgets()) QCoreApplication::sendEvent(window, &change);
}

const QFont* WindowFontWhileMaking::SystemFont() {
  return lentSystemFont;
}

void SetProgramIcon() {
  if (QApplication::windowIcon().isNull()) QApplication::setWindowIcon(QIcon(new ProgramIconEngine));
}

QString VersionString() {
  // Where the executable carries a version record, its fixed file version is the one the system shows; else
  // the version comes from the build, set once for the project.
  if (const std::string recorded = platform::ExecutableFileVersion(); !recorded.empty())
    return QString::fromStdString(recorded);
  return QString::asprintf("%d.%d.%d.%d", QUAYSTEAD_VERSION_MAJOR, QUAYSTEAD_VERSION_MINOR,
                           QUAYSTEAD_VERSION_PATCH, QUAYSTEAD_VERSION_TWEAK);
}

Language StartupLanguage() {
  Language chosen = SystemLanguage();
  try {
    const platform::RegistryKey record(platform::RegistryHive::CurrentUser, environment::RecordKeyPath(),
                                       platform::RegistryAccess::Read, false);
    // Anything but "de" or "en" is no choice: the system's language stands.
    ParseLanguage(QString::fromStdString(record.ReadString(kLanguageValue)), chosen);
  } catch (const std::exception&) {
    // A record that cannot be read holds no choice; the start-up reports the record's faults itself.
  }
  return chosen;
}

std::filesystem::path ProgramServices::ProgramFolder() {
  return DataFolderFor(PathFromQString(QDir::toNativeSeparators(QCoreApplication::applicationDirPath())) /
                       "");
}

std::filesystem::path ProgramServices::DataFolderFor(const std::filesystem::path& executableFolder) {
  const std::filesystem::path folder = platform::ProgramDataFolder(executableFolder);
  // Only where programs keep their files beside themselves is a folder elsewhere a surprise worth one
  // message.
  if (platform::DataBesideProgramIsTheRule() && folder != executableFolder && !toldOfDataFolder_ &&
      !platform::FolderExists(folder / "XMLG")) {
    toldOfDataFolder_ = true;
    ShowPlainMessage(Translated(kDataFolderElsewhere).arg(PathText(executableFolder), PathText(folder)));
  }
  return folder;
}

bool ProgramServices::EnsureSingleInstance() {
  QString message = Translated(kAlreadyRunning);
  try {
    if (platform::TakeSingleInstanceLock(InstanceName())) {
      // With the lock held no other instance is unpacking: what a killed start left is removed.
      RemoveTemplateLeftovers(ProgramFolder());
      return true;
    }
  } catch (const Error& error) {
    // Without a working lock a second instance could overwrite the first one's files: the start ends too.
    message = ErrorMessage(error);
  }
  ShowErrorBox(message, Translated(environment::kStartupErrorCaptionText));
  EndProcess();
  return false;
}

bool ProgramServices::LocateGame(Editor& editor) {
  environment::GameLocationDialogs dialogs;
  dialogs.pickFolder = [this](const std::string& instruction) {
    return PickFolder(EnvironmentText(instruction));
  };
  dialogs.showError = [this](const std::string& text, const std::string& caption) {
    ShowErrorBox(EnvironmentText(text), EnvironmentText(caption));
  };
  if (editor.LocateGame(VersionString().toStdString(), dialogs)) return true;
  EndProcess();
  return false;
}

TemplateArchive ProgramServices::Template() {
  quaystead::TemplateArchive archive;
  archive.bytes = [this] {
    const QByteArray bytes = TemplateArchive();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  };
  archive.extract = ExtractArchive;
  archive.files = [](const std::string& bytes) { return ReadArchiveFiles(bytes, "xmlg.zip"); };
  return archive;
}

bool ProgramServices::UnpackTemplate(const std::filesystem::path& programFolder) {
  const TemplateUnpacking unpacking = quaystead::UnpackTemplate(programFolder, Template());
  for (const Message& failure : unpacking.failures)
    ShowErrorBox(Translated(failure), Translated(kAbortCaption));
  return unpacking.succeeded();
}

void ProgramServices::RefreshTemplate(const std::filesystem::path& templateFolder) {
  for (const Message& failure : RefreshProgramsOwnFiles(templateFolder, Template()))
    ProgramLog().Write("template", "help not brought up to date: " + GermanText(failure));
}

bool ProgramServices::RegisterDisplayFont() {
  if (!displayFontRegistered_) {
    displayFontRegistered_ = QFontDatabase::addApplicationFontFromData(DisplayFont()) != -1;
    // The bold face, where the pictures' labels and the warning use it, instead of a thickened regular one.
    if (*displayFontRegistered_) QFontDatabase::addApplicationFontFromData(ResourceBytes(artwork::kBoldFont));
  }
  return *displayFontRegistered_;
}

bool ProgramServices::LoadDisplayFont(QWidget& window) {
  QFont font;
  if (RegisterDisplayFont()) {
    font = QFont("Heuristica");
  } else {
    ShowPlainMessage(Translated(kFontReplaced));
    font = QFont("MS Sans Serif");
  }
  font.setPointSize(10);
  window.setFont(font);
  QPalette palette = window.palette();
  palette.setColor(QPalette::WindowText, QColor(65, 55, 40));
  window.setPalette(palette);
  return true;
}

QString ProgramServices::VersionString() {
  return quaystead::VersionString();
}

void ProgramServices::ShowError(const QString& message) {
  ProgramLog().Write("box", ("Quaystead: " + message).toStdString());
  if (BoxesGoToStandardError()) {
    WriteBoxToStandardError("Quaystead", message);
    return;
  }
  SystemErrorBox(message, "Quaystead");
}

void ProgramServices::RememberLanguage(Language language) {
  platform::RegistryKey record(platform::RegistryHive::CurrentUser, environment::RecordKeyPath(),
                               platform::RegistryAccess::Full, true);
  record.WriteString(kLanguageValue, LanguageCode(language).toStdString());
}

std::optional<std::string> ProgramServices::PickFolder(const QString& instruction) {
  if (BoxesGoToStandardError()) {
    WriteBoxToStandardError("Ordnerauswahl", instruction);
    return std::nullopt;
  }
  return SystemFolderPicker(instruction);
}

void ProgramServices::ShowErrorBox(const QString& text, const QString& caption) {
  ProgramLog().Write("box", (caption + ": " + text).toStdString());
  if (BoxesGoToStandardError()) {
    WriteBoxToStandardError(caption, text);
    return;
  }
  SystemErrorBox(text, caption);
}

void ProgramServices::ShowPlainMessage(const QString& text) {
  ProgramLog().Write("box", ("Quaystead: " + text).toStdString());
  if (BoxesGoToStandardError()) {
    WriteBoxToStandardError("Quaystead", text);
    return;
  }
  SetProgramIcon();
  const SystemFontForBox systemFont;
  QMessageBox box(QMessageBox::NoIcon, "Quaystead", ForDisplay(text), QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = box.frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    box.move(frame.topLeft());
  }
  box.exec();
}

void ProgramServices::EndProcess() {
  std::fflush(nullptr);
  // Nothing of the half-made window is torn down: the process ends here, as it would on a failed start.
  std::_Exit(0);
}

QByteArray ProgramServices::TemplateArchive() {
  return ResourceBytes(kTemplateArchiveResource);
}

QByteArray ProgramServices::DisplayFont() {
  return ResourceBytes(artwork::kRegularFont);
}

}  // namespace quaystead
