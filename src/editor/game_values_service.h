#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/message.h"
#include "editor/editor_state.h"
#include "gamedata/game_values_cache.h"
#include "model/editor_values.h"
#include "modgen/mod_op_targets.h"

namespace quaystead {

// Where the editor's "game's own values" come from: the installed game's archives when their values are
// known, the shipped original document otherwise. The values are read from the cache at start-up; when the
// archives changed (a game update) they are read again on a worker the caller gives, and the editor follows
// them once read: the installed original document is written with them, and a value the player never
// changed follows the game. Values read while the player has unsaved changes wait for the next save.
class GameValuesService {
 public:
  // What changed, for the front end to show.
  enum class Change {
    kProgress,  // the reading has come further (percent())
    kApplied,   // installed values were applied: the model must load again
    kPending,   // values were read while there were unsaved changes: they wait for the next save
    kFailed,    // the reading failed (failure() says why); the shipped or earlier values stand
  };
  using Listener = std::function<void(Change change)>;
  // Runs a job on a thread other than the editor's.
  using Worker = std::function<void(std::function<void()> job)>;
  // Runs a piece of news from the job on the editor's thread, in the order given; news for a service that is
  // gone must not run.
  using Deliver = std::function<void(std::function<void()> news)>;

  explicit GameValuesService(EditorState& state);
  // Tells a reading that still runs to stop; the caller's worker ends soon after.
  ~GameValuesService();
  GameValuesService(const GameValuesService&) = delete;
  GameValuesService& operator=(const GameValuesService&) = delete;

  void SetListener(Listener listener) { listener_ = std::move(listener); }

  // Start-up, before the model loads: the cached values when the archives are unchanged (the installed
  // original document then follows them), else a reading marked for StartReading. A failure leaves the
  // shipped values in force and is kept in failure().
  void Prepare();
  // Whether Prepare marked a reading that has not started.
  bool ReadingWanted() const { return readingWanted_; }
  // Starts the reading Prepare marked on the worker; its progress and its end come back through `deliver`.
  // False when there was none to start.
  bool StartReading(const Worker& worker, const Deliver& deliver);
  bool Reading() const { return reading_; }
  // Tells a running reading to stop: its news are dropped from now on, and a new reading may start.
  void StopReading();
  int percent() const { return percent_; }

  // After a save: values read while there were unsaved changes are applied now. True when they were (the
  // model must load again).
  bool ApplyPendingValues();
  // After the full reset unpacked the template again: the installed document and the cache are written anew.
  void RewriteAfterReset();

  // The changes of these values the installed game would not find (none without installed values).
  std::vector<std::string> MissingTargets(const EditorValues& values) const;

  // Applied to the installed document.
  const std::optional<gamedata::GameValues>& Values() const { return values_; }
  // Read while the player had unsaved changes.
  const std::optional<gamedata::GameValues>& Pending() const { return pending_; }
  // Why the editor works with the shipped values, or the last reading failed; empty when nothing failed.
  const Message& failure() const { return failure_; }

  // The game's names of the buildings in the window's language (its code, "fr"), by row, for the rows with a
  // GUID of their own (gamedata::RowsWithOwnGuid); none without installed values, or when the installed game
  // has no texts file in the language or a damaged one.
  std::map<gamedata::RowKey, std::string> GameNames(std::string_view languageCode);
  // The language's texts file when it is damaged ("data3.rda: data/config/gui/texts_french.xml"), else empty.
  std::string DamagedTexts(std::string_view languageCode) const;

  // A row whose buildings hold different values in the installed game: it shows the first one's.
  struct Range {
    std::string type;  // the row's type in the settings document
    int index = 0;     // the public-service rows' Pos
    std::string guid;  // the first building, whose value counts
    long long lowest = 0;
    long long highest = 0;
  };
  std::vector<Range> Ranges();

 private:
  void Finished(gamedata::GameValues values);
  void Failed(Message failure);
  void Apply(const gamedata::GameValues& values);
  void Tell(Change change) const;
  std::filesystem::path CacheFile() const;
  std::filesystem::path SettingsFile() const;
  const gamedata::QueryPlan& Plan();
  // The rows' sources as the buildings' names follow them: a public-service row by the settings document's
  // GUID (a row without one, or sharing it with another row, keeps the shipped name), the other rows by the
  // generator's first asset.
  std::vector<RowValueSource> NameSources();

  EditorState& state_;
  Listener listener_;
  std::vector<std::filesystem::path> archives_;
  std::vector<gamedata::ArchiveStamp> stamps_;
  std::optional<gamedata::QueryPlan> plan_;      // the queries and row sources, from the cache or worked out
  std::optional<gamedata::GameValues> values_;   // applied to the installed document
  std::optional<gamedata::GameValues> pending_;  // read while the player had unsaved changes
  Message failure_;
  bool readingWanted_ = false;
  bool reading_ = false;
  int percent_ = 0;
  // Shared with the running job: set, the job stops at its next step, and its news are dropped.
  std::shared_ptr<std::atomic<bool>> stop_;
};

}  // namespace quaystead
