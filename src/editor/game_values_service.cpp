#include "editor/game_values_service.h"

#include <algorithm>
#include <exception>
#include <set>
#include <string>
#include <utility>

#include "core/error.h"
#include "gamedata/game_archives.h"
#include "gamedata/game_texts.h"
#include "modgen/installed_values.h"
#include "modgen/mod_op_targets.h"
#include "settings/buildings_document.h"
#include "settings/row_types.h"
#include "settings/template_files.h"

namespace quaystead {

GameValuesService::GameValuesService(EditorState& state)
    : state_(state), stop_(std::make_shared<std::atomic<bool>>(false)) {}

GameValuesService::~GameValuesService() {
  *stop_ = true;
}

std::filesystem::path GameValuesService::CacheFile() const {
  return state_.templateFolder / kGameValuesCacheFileName;
}

std::filesystem::path GameValuesService::SettingsFile() const {
  return quaystead::SettingsFile(state_.templateFolder);
}

const gamedata::QueryPlan& GameValuesService::Plan() {
  // Worked out at most once per run: the generator writes every ModOp and every row alone for it.
  if (!plan_) plan_ = DeriveQueryPlan(LoadBuildingsDocument(SettingsFile()));
  return *plan_;
}

std::vector<RowValueSource> GameValuesService::NameSources() {
  std::vector<RowValueSource> sources = Plan().sources;
  const BuildingsDocument settings = LoadBuildingsDocument(SettingsFile());
  for (RowValueSource& source : sources) {
    if (source.type != row_type::kPublicService) continue;
    source.guid = AttributeAt(RowByPos(settings, source.index), GuidPosition(row_type::kPublicService));
  }
  return sources;
}

void GameValuesService::Tell(Change change) const {
  if (listener_) listener_(change);
}

void GameValuesService::Prepare() {
  try {
    archives_ = gamedata::DataArchives(state_.gameLocation);
    if (archives_.empty()) {
      ForgetInstalledValues(state_.templateFolder);
    } else {
      stamps_ = gamedata::StampsOf(archives_);
      // The queries and row sources come from the cache while the program and what the generator reads of
      // the settings document are the same as when it was written.
      const BuildingsDocument settings = LoadBuildingsDocument(SettingsFile());
      std::optional<gamedata::GameValuesCache> cache = gamedata::ReadGameValuesCache(CacheFile());
      const bool planCached = cache && cache->plan && cache->plan->key == QueryPlanKey(settings);
      plan_ = planCached ? std::move(*cache->plan) : DeriveQueryPlan(settings);
      // A kept plan's queries are the ones the cache answers.
      if (cache && (planCached ? cache->stamps == stamps_ : cache->Answers(stamps_, plan_->queries))) {
        ApplyInstalledValues(state_.templateFolder, cache->values, plan_->sources);
        values_ = std::move(cache->values);
        // A cache of an earlier version holds no names of the buildings: the archives are read again once,
        // after the window is shown, with the cached values in force meanwhile.
        if (!values_->names.read) readingWanted_ = true;
        if (!planCached) {
          try {
            gamedata::SaveGameValuesCache(CacheFile(), stamps_, *values_, plan_);
          } catch (const std::exception&) {
            // The values stand; the next start works the plan out again.
          }
        }
      } else {
        readingWanted_ = true;
      }
    }
  } catch (const std::exception& error) {
    // The editor works with the shipped values; failure() tells why.
    failure_ = MessageOf(error);
  }
}

bool GameValuesService::StartReading(const Worker& worker, const Deliver& deliver) {
  if (!readingWanted_ || reading_) return false;
  readingWanted_ = false;
  reading_ = true;
  percent_ = 0;
  Tell(Change::kProgress);
  const gamedata::QueryPlan& plan = Plan();
  // The GUIDs whose names the reading keeps; without them (a settings document that cannot be read) the
  // values are read all the same.
  std::set<std::string> named;
  try {
    for (const auto& [row, guid] : gamedata::RowsWithOwnGuid(NameSources())) named.insert(guid);
  } catch (const std::exception&) {
  }
  const std::shared_ptr<std::atomic<bool>> stop = stop_;
  // The job holds copies of all it needs: it never touches the service, whose news it only hands on.
  worker([this, stop, deliver, archives = archives_, plan, named, stamps = stamps_, cache = CacheFile()] {
    const auto tell = [&deliver, &stop](std::function<void()> news) {
      deliver([stop, news = std::move(news)] {
        if (!*stop) news();
      });
    };
    try {
      if (*stop) return;
      gamedata::ArchiveStack stack(archives, stop.get());
      gamedata::GameValues values = gamedata::ExtractGameValues(stack, plan.queries, [&](double done) {
        if (*stop) throw gamedata::ReadingStopped{};
        const int percent = static_cast<int>(done * 100);
        tell([this, percent] {
          percent_ = percent;
          Tell(Change::kProgress);
        });
      });
      if (*stop) return;
      // The buildings' names in every window language, so that a switch of the language needs no reading.
      values.names = gamedata::ExtractGameNames(stack, named);
      // A service that is gone, or a reading stopped, leaves the cache to the next one.
      if (*stop) return;
      gamedata::SaveGameValuesCache(cache, stamps, values, plan);
      tell([this, read = std::make_shared<gamedata::GameValues>(std::move(values))] {
        Finished(std::move(*read));
      });
    } catch (const gamedata::ReadingStopped&) {
    } catch (const std::exception& error) {
      tell([this, failure = MessageOf(error)] { Failed(failure); });
    }
  });
  return true;
}

void GameValuesService::Finished(gamedata::GameValues values) {
  reading_ = false;
  if (state_.unsavedChanges) {
    // Applying now would load the model again over the player's unsaved edits: the values wait for the next
    // save.
    pending_ = std::move(values);
    Tell(Change::kPending);
    return;
  }
  try {
    Apply(values);
  } catch (const std::exception& error) {
    Failed(MessageOf(error));
  }
}

void GameValuesService::Failed(Message failure) {
  reading_ = false;
  failure_ = std::move(failure);
  Tell(Change::kFailed);
}

void GameValuesService::Apply(const gamedata::GameValues& values) {
  ApplyInstalledValues(state_.templateFolder, values, Plan().sources);
  values_ = values;
  failure_ = Message();
  Tell(Change::kApplied);
}

void GameValuesService::StopReading() {
  *stop_ = true;
  stop_ = std::make_shared<std::atomic<bool>>(false);
  reading_ = false;
}

bool GameValuesService::ApplyPendingValues() {
  if (!pending_) return false;
  const gamedata::GameValues values = std::move(*pending_);
  pending_.reset();
  Apply(values);
  return true;
}

void GameValuesService::RewriteAfterReset() {
  if (!values_) return;
  ApplyInstalledValues(state_.templateFolder, *values_, Plan().sources);
  gamedata::SaveGameValuesCache(CacheFile(), stamps_, *values_, Plan());
}

std::vector<std::string> GameValuesService::MissingTargets(const EditorValues& values) const {
  if (!values_) return {};
  return ModOpsMissingInGame(values, SettingsFile(), *values_);
}

std::map<gamedata::RowKey, std::string> GameValuesService::GameNames(std::string_view languageCode) {
  if (!values_) return {};
  try {
    return gamedata::GameRowNames(*values_, NameSources(), languageCode);
  } catch (const std::exception&) {
    // Without the rows' sources no row is known to have a GUID of its own: the shipped names stand.
    return {};
  }
}

std::string GameValuesService::DamagedTexts(std::string_view languageCode) const {
  if (!values_) return {};
  const auto damaged = values_->names.damaged.find(std::string(gamedata::GameTextsLanguage(languageCode)));
  return damaged == values_->names.damaged.end() ? std::string() : damaged->second;
}

std::vector<GameValuesService::Range> GameValuesService::Ranges() {
  std::vector<Range> ranges;
  if (!values_) return ranges;
  const std::vector<RowValueSource>* sources = nullptr;
  try {
    sources = &Plan().sources;
  } catch (const std::exception&) {
    return ranges;
  }
  for (const RowValueSource& source : *sources) {
    std::optional<long long> lowest;
    std::optional<long long> highest;
    for (const auto& [guid, path] : source.places) {
      const gamedata::AssetAnswer* answer = values_->Find(guid, path);
      if (!answer || !answer->value) continue;
      long long value = 0;
      try {
        std::size_t used = 0;
        value = std::stoll(*answer->value, &used);
        if (used != answer->value->size()) continue;
      } catch (const std::exception&) {
        continue;
      }
      lowest = lowest ? std::min(*lowest, value) : value;
      highest = highest ? std::max(*highest, value) : value;
    }
    if (lowest && highest && *lowest != *highest)
      ranges.push_back({source.type, source.index, source.guid, *lowest, *highest});
  }
  return ranges;
}

}  // namespace quaystead
