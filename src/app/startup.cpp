#include "app/startup.h"

#include <exception>
#include <filesystem>

#include "platform/platform.h"
#include "ui/panel_widgets.h"
#include "ui/translation.h"
#include "ui/window_scale.h"

namespace quaystead {

bool PrepareEditor(Editor& editor, ProgramServices& services) {
  try {
    editor.SetProgramFolder(services.ProgramFolder());
    if (!services.EnsureSingleInstance()) return false;
    if (!services.LocateGame(editor)) return false;
    if (!editor.TemplateFolderExists()) {
      services.UnpackTemplate(editor.state().programFolder);
    } else {
      services.RefreshTemplate(editor.state().templateFolder);
    }
    return true;
  } catch (const std::exception& error) {
    // The rest of the start is skipped; the window opens as far as it is made.
    services.ShowError(ErrorMessage(error));
    return false;
  }
}

std::unique_ptr<MainForm> OpenMainWindow(Editor& editor, ProgramServices& services) {
  // Before the window's panels ask for their pictures. A folder that cannot be found here is reported by
  // the editor's preparation.
  std::filesystem::path programFolder;
  if (WindowScale() < 1.0) {
    try {
      programFolder = services.ProgramFolder();
    } catch (const std::exception&) {
      programFolder.clear();
    }
  }
  MainForm::OpenKeptPictures(programFolder);
  // Without its face the window's controls would be measured in a system font first, then all again. The
  // font database's first use reads the system's font configuration unless the read ahead has it.
  platform::FinishReadingFontConfiguration();
  services.RegisterDisplayFont();
  std::unique_ptr<MainForm> window;
  {
    const WindowFontWhileMaking windowFont(QString::fromLatin1(panel::kFontFamily));
    window = std::make_unique<MainForm>(editor, services);
    window->FinishStartup(PrepareEditor(editor, services));
  }
  // The window system shows the icon; the player does not wait for it.
  window->AfterFirstPaint(SetProgramIcon);
  return window;
}

}  // namespace quaystead
