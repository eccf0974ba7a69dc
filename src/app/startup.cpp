#include "app/startup.h"

#include <exception>

#include "ui/translation.h"

namespace quaystead {

bool PrepareEditor(Editor& editor, ProgramServices& services) {
  try {
    editor.SetProgramFolder(services.ProgramFolder());
    if (!services.EnsureSingleInstance()) return false;
    if (!services.LocateGame(editor)) return false;
    if (!editor.TemplateFolderExists()) services.UnpackTemplate(editor.state().programFolder);
    return true;
  } catch (const std::exception& error) {
    // The rest of the start is skipped; the window opens as far as it is made.
    services.ShowError(ErrorMessage(error));
    return false;
  }
}

std::unique_ptr<MainForm> OpenMainWindow(Editor& editor, ProgramServices& services) {
  auto window = std::make_unique<MainForm>(editor, services);
  window->FinishStartup(PrepareEditor(editor, services));
  return window;
}

}  // namespace quaystead
