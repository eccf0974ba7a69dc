#pragma once

#include "editor/editor.h"

namespace quaystead::cli {

// The editor as a command uses it: the program folder of the running executable, the single-instance lock the
// window takes too, the template folder and the values loaded from its documents. Every action over files is
// the editor's (editor/editor.h), the same the window runs.
class CommandSession {
 public:
  CommandSession();

  // Takes the window's single-instance lock for a command that writes; an Error saying so while the window
  // (or another writing command) runs.
  void LockForWriting();
  // The template folder, unpacked when it is missing (which takes the lock), and the three parts of the
  // values loaded from its documents. An Error naming what could not be loaded, and what the action leaves
  // undone.
  void Load(NotLoadedAction action);
  // The game's folders (the record, the game's keys, the stores; nobody is asked); an Error when no folder
  // holds the game.
  void LocateGame();

  Editor& editor() { return editor_; }
  EditorModel& model() { return editor_.model(); }

 private:
  Editor editor_;
  bool locked_ = false;
};

}  // namespace quaystead::cli
