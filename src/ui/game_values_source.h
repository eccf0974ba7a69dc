#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "editor/game_values_service.h"

class QLabel;

namespace quaystead {

// The window's side of the editor's game values (GameValuesService): the label (GameValuesLabel) says where
// the game's own values come from and counts the reading's progress, its tool tip says why the installed
// values could not be read, a box whose row spans buildings with different installed values names the range
// in its tool tip, and the reading runs on a thread of its own.
class GameValuesSource : public QObject {
  Q_OBJECT

 public:
  GameValuesSource(QLabel* label, GameValuesService& service, QObject* parent = nullptr);
  // Stops a reading that still runs and waits for its thread.
  ~GameValuesSource() override;

  // Start-up, before the panels load (GameValuesService::Prepare).
  void Prepare();
  // After the window is shown: starts the reading Prepare marked, on a thread of its own.
  void StartReadingIfNeeded();
  bool Reading() const { return service_.Reading(); }
  // After the player saved: values read while there were unsaved changes are applied now. True when the
  // panels must load again.
  bool ApplyPendingValues() { return service_.ApplyPendingValues(); }
  const std::optional<gamedata::GameValues>& Values() const { return service_.Values(); }
  // The game's names of the buildings in the window's language, for the rows with a GUID of their own.
  std::map<gamedata::RowKey, std::string> GameNames();

 protected:
  // The label's text follows a change of the program's language.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The installed values changed what the panels show: they must load again.
  void panelsChanged();

 private:
  void OnChange(GameValuesService::Change change);
  void ShowSource();
  void ShowFailure();
  // A row that spans buildings with different installed values shows the first one's value; the range of all
  // of them stands in its box's tool tip.
  void ShowRanges();

  QLabel* label_;
  GameValuesService& service_;
  QSet<QString> rangeBoxes_;  // the boxes whose tool tip names a range now
  std::thread reader_;
};

}  // namespace quaystead
