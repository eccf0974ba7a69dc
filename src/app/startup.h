#pragma once

#include <memory>

#include "app/program_services.h"
#include "editor/editor.h"
#include "ui/main_form.h"

namespace quaystead {

// The start's steps over files, all through the editor and before the window shows a value: the program
// folder (known before anything can fail, so that the full reset finds the template folder from any state),
// the single-instance lock, the game's folders, and the template folder unpacked where there is none (an
// existing one is used as it is, even when files in it are missing). False when a step ended the start: its
// box has been shown, and for a second instance or no game folder the process has been told to end.
bool PrepareEditor(Editor& editor, ProgramServices& services);

// The main window as the program block opens it on the editor, which outlives it: made, the editor prepared,
// then the window's own steps of the start (MainForm::FinishStartup).
std::unique_ptr<MainForm> OpenMainWindow(Editor& editor, ProgramServices& services);

}  // namespace quaystead
