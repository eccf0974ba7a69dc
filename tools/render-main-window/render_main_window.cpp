// Renders the main window after its start-up sequence, offscreen, to a PNG:
//
//   render_main_window [--crop=LEFT,TOP,WIDTH,HEIGHT] [--zoom=N] OUTPUT.png [PROGRAM_FOLDER]
//
// --crop keeps only that rectangle of the client area, --zoom enlarges the picture N times without smoothing,
// for a close look at a few controls.
// Without PROGRAM_FOLDER the window starts in a fresh temporary folder, so the shipped template is unpacked
// and the panels show the game's values. With it, the window uses that folder's XMLG documents as the program
// would (the folder is only read, unless XMLG is missing and the template is unpacked there). The game is
// never looked for and no registry record is written; boxes print their text to the standard error output.

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/program_services.h"
#include "app/startup.h"
#include "editor/editor.h"
#include "ui/main_form.h"

namespace {

class RenderServices : public quaystead::ProgramServices {
 public:
  explicit RenderServices(std::filesystem::path programFolder) : programFolder_(std::move(programFolder)) {}

  std::filesystem::path ProgramFolder() override { return programFolder_; }
  bool EnsureSingleInstance() override { return true; }
  bool LocateGame(quaystead::Editor& editor) override {
    quaystead::EditorState& state = editor.state();
    state.gameLocation = programFolder_ / "game";
    state.modsFolder = state.gameLocation / "mods";
    return true;
  }
  void ShowError(const QString& message) override { Print("Fehler", message); }

 protected:
  void ShowErrorBox(const QString& text, const QString& caption) override { Print(caption, text); }
  void ShowPlainMessage(const QString& text) override { Print("Hinweis", text); }
  void EndProcess() override {}

 private:
  static void Print(const QString& caption, const QString& text) {
    std::fprintf(stderr, "%s: %s\n", caption.toUtf8().constData(), text.toUtf8().constData());
  }

  std::filesystem::path programFolder_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  QStringList files;
  QRect crop;
  int zoom = 1;
  bool badArgument = false;
  for (const QString& argument : QApplication::arguments().mid(1)) {
    if (argument.startsWith("--crop=")) {
      const QStringList numbers = argument.mid(7).split(',');
      if (numbers.size() == 4)
        crop = QRect(numbers[0].toInt(), numbers[1].toInt(), numbers[2].toInt(), numbers[3].toInt());
      if (crop.isEmpty()) badArgument = true;
    } else if (argument.startsWith("--zoom=")) {
      zoom = argument.mid(7).toInt();
    } else {
      files << argument;
    }
  }
  if (badArgument || files.isEmpty() || files.size() > 2 || zoom < 1 || zoom > 16) {
    std::fprintf(stderr,
                 "usage: render_main_window [--crop=LEFT,TOP,WIDTH,HEIGHT] [--zoom=N] OUTPUT.png "
                 "[PROGRAM_FOLDER]\n");
    return 2;
  }
  QTemporaryDir scratch;
  if (files.size() == 1 && !scratch.isValid()) {
    std::fprintf(stderr, "no temporary folder: %s\n", scratch.errorString().toUtf8().constData());
    return 1;
  }
  const QString folder = files.size() == 2 ? QDir(files[1]).absolutePath() : scratch.path();
  RenderServices services(std::filesystem::path(folder.toStdString()) / "");

  quaystead::Editor editor;
  const std::unique_ptr<quaystead::MainForm> opened = quaystead::OpenMainWindow(editor, services);
  quaystead::MainForm& window = *opened;
  window.show();
  QApplication::processEvents();
  QImage picture = window.grab().toImage();
  if (!crop.isEmpty()) picture = picture.copy(crop);
  if (zoom > 1)
    picture = picture.scaled(picture.size() * zoom, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!picture.save(files[0], "PNG")) {
    std::fprintf(stderr, "cannot write %s\n", files[0].toUtf8().constData());
    return 1;
  }
  std::printf("%s: %d by %d\n", files[0].toUtf8().constData(), picture.width(), picture.height());
  return 0;
}
