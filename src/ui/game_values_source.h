#pragma once

#include <QObject>
#include <QSet>
#include <QString>
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "core/message.h"
#include "editor/editor_state.h"
#include "gamedata/game_values.h"
#include "model/editor_values.h"
#include "modgen/mod_op_targets.h"

class QLabel;

namespace quaystead {

// Where the window's "game's own values" come from: the installed game's archives when their values are
// known, the shipped original document otherwise. The label (GameValuesLabel) says which. The values are read
// from the cache at start-up; when the archives changed (a game update) they are read again on a thread of
// their own after the window is shown, the label counting the progress, and the window follows them once
// read.
class GameValuesSource : public QObject {
  Q_OBJECT

 public:
  GameValuesSource(QLabel* label, EditorState& state, QObject* parent = nullptr);
  ~GameValuesSource() override;

  // Start-up, before the panels load: the cached values when the archives are unchanged (the installed
  // original document then follows them), else a reading marked to start once the window is shown.
  void Prepare();
  // After the window is shown: starts the reading Prepare marked.
  void StartReadingIfNeeded();
  // Whether a reading runs now.
  bool Reading() const { return reading_; }
  // After the player saved ("Modifikationen speichern", "Modifikation erzeugen"): values read while there
  // were unsaved changes are applied now. True when the panels must load again.
  bool ApplyPendingValues();
  // After the full reset unpacked the template again: the installed document and the cache are written anew.
  void RewriteAfterReset();

  // The ModOps of these values the installed game would not find (empty without installed values).
  std::vector<std::string> MissingTargets(const EditorValues& values) const;
  const std::optional<gamedata::GameValues>& Values() const { return values_; }

 protected:
  // The label's text follows a change of the program's language.
  bool eventFilter(QObject* watched, QEvent* event) override;

 signals:
  // The installed values changed what the panels show: they must load again.
  void panelsChanged();

 private:
  void ShowSource();
  // A row that spans buildings with different installed values shows the first one's value; the range of all
  // of them stands in its box's tool tip.
  void ShowRanges();
  void Finished(std::shared_ptr<gamedata::GameValues> values);
  void Failed(const Message& failure);
  void Apply(const gamedata::GameValues& values);
  std::filesystem::path CacheFile() const;
  std::filesystem::path SettingsFile() const;
  const gamedata::QueryPlan& Plan();
  const std::vector<RowValueSource>& Sources() { return Plan().sources; }

  QLabel* label_;
  EditorState& state_;
  std::vector<std::filesystem::path> archives_;
  std::vector<gamedata::ArchiveStamp> stamps_;
  std::optional<gamedata::QueryPlan> plan_;      // the queries and row sources, from the cache or worked out
  std::optional<gamedata::GameValues> values_;   // applied to the installed document
  std::optional<gamedata::GameValues> pending_;  // read while the player had unsaved changes
  Message failure_;  // why the window works with the shipped values, shown in the label's tool tip
  bool readingWanted_ = false;
  bool reading_ = false;
  int percent_ = 0;           // of the reading, while it runs
  QSet<QString> rangeBoxes_;  // the boxes whose tool tip names a range now
  std::atomic<bool> stop_{false};
  std::thread reader_;
};

}  // namespace quaystead
