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
  // As LocateGame, but a game that is not found leaves the folders unknown; false then.
  bool TryLocateGame();
  // The installed game's values, as the window's start takes them: from the cache, or read from the archives
  // when they changed (here, waiting for the reading), which writes the template folder's installed document
  // and cache: only under the lock. A command that only reads takes the lock when it is free, and otherwise
  // (the window runs and keeps them) uses the template folder as it is. Nothing while the game is not
  // located.
  void PrepareGameValues();

  Editor& editor() { return editor_; }
  EditorModel& model() { return editor_.model(); }

 private:
  // Takes the lock when it is free; true when it is held.
  bool TryLock();

  Editor editor_;
  bool locked_ = false;
};

}  // namespace quaystead::cli
