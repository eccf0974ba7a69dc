#include "ui/game_values_source.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMetaObject>
#include <QSet>
#include <algorithm>
#include <exception>
#include <map>
#include <system_error>
#include <utility>

#include "core/error.h"
#include "modgen/installed_values.h"
#include "modgen/mod_op_targets.h"
#include "modgen/mod_sections.h"
#include "settings/buildings_document.h"
#include "ui/panel_widgets.h"
#include "ui/translation.h"

namespace quaystead {
namespace {

struct ReadingStopped {};

}  // namespace

GameValuesSource::GameValuesSource(QLabel* label, EditorState& state, QObject* parent)
    : QObject(parent), label_(label), state_(state) {
  label_->installEventFilter(this);
}

bool GameValuesSource::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label_ && event->type() == QEvent::LanguageChange) {
    ShowSource();
    if (!failure_.empty()) label_->setToolTip(Translated(failure_));
  }
  return QObject::eventFilter(watched, event);
}

GameValuesSource::~GameValuesSource() {
  stop_ = true;
  if (reader_.joinable()) reader_.join();
}

std::filesystem::path GameValuesSource::CacheFile() const {
  return state_.templateFolder / kGameValuesCacheFileName;
}

const gamedata::QueryPlan& GameValuesSource::Plan() {
  // Worked out at most once per run: the generator writes every ModOp and every row alone for it.
  if (!plan_) plan_ = DeriveQueryPlan(LoadBuildingsDocument(SettingsFile()));
  return *plan_;
}

std::filesystem::path GameValuesSource::SettingsFile() const {
  return quaystead::SettingsFile(state_.templateFolder);
}

void GameValuesSource::Prepare() {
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
    // The window works with the shipped values; the label tells why.
    failure_ = MessageOf(error);
    label_->setToolTip(Translated(failure_));
  }
  ShowSource();
}

namespace {

// The number box that shows the row.
QString BoxName(const RowValueSource& source) {
  static const std::map<std::string, const char*> kBoxes = {
      {"GHR", "GuildHouseRadius"},      {"TOR", "TownHallRadius"},      {"HAR", "HarbourRadius"},
      {"LOR", "LodgeRadius"},           {"KON", "KontorStorageValue"},  {"MAG", "LogisticRampValue"},
      {"ANL", "PierLoadingSpeedValue"}, {"DEP", "DepotStorageValue"},   {"DOL", "OilStorageDepotValue"},
      {"OEL", "OilStorageValue"},       {"HAB", "HarbourBuildingRange"}};
  if (source.type == "PSB") return QStringLiteral("PSBValue") + QString::number(source.index);
  const auto found = kBoxes.find(source.type);
  return found == kBoxes.end() ? QString() : QString::fromLatin1(found->second);
}

}  // namespace

void GameValuesSource::ShowRanges() {
  const std::vector<RowValueSource>* sources = nullptr;
  try {
    sources = &Sources();
  } catch (const std::exception&) {
    return;
  }
  // The tip of every box that has one now or had one before; the window is searched for these boxes only
  // (in one walk, their names being unique in it), and not at all when there are none.
  QHash<QString, QString> tips;
  for (const QString& name : std::as_const(rangeBoxes_)) tips.insert(name, QString());
  for (const RowValueSource& source : *sources) {
    const QString name = BoxName(source);
    if (name.isEmpty() || !values_) continue;
    std::optional<long long> lowest;
    std::optional<long long> highest;
    for (const auto& [guid, path] : source.places) {
      const gamedata::AssetAnswer* answer = values_->Find(guid, path);
      if (!answer || !answer->value) continue;
      bool number = false;
      const long long value = QString::fromStdString(*answer->value).toLongLong(&number);
      if (!number) continue;
      lowest = lowest ? std::min(*lowest, value) : value;
      highest = highest ? std::max(*highest, value) : value;
    }
    if (lowest && highest && *lowest != *highest) {
      tips.insert(
          name,
          tr("Im installierten Spiel %1 bis %2 je nach Gebäude; verglichen wird mit dem ersten (GUID %3)")
              .arg(*lowest)
              .arg(*highest)
              .arg(QString::fromStdString(source.guid)));
    }
  }
  if (tips.isEmpty()) return;
  rangeBoxes_.clear();
  for (QWidget* widget : label_->window()->findChildren<QWidget*>()) {
    const auto tip = tips.find(widget->objectName());
    if (tip == tips.end()) continue;
    widget->setToolTip(*tip);
    if (!tip->isEmpty()) rangeBoxes_.insert(tip.key());
    tips.erase(tip);
  }
}

void GameValuesSource::ShowSource() {
  if (reading_) {
    label_->setText(tr("Spielwerte werden gelesen: %1 %").arg(percent_));
  } else if (pending_) {
    label_->setText(
        tr("Spielwerte: %1 gelesen, gilt nach dem Speichern").arg(QString::fromStdString(pending_->source)));
  } else if (values_) {
    label_->setText(tr("Spielwerte: installiertes Spiel (%1)").arg(QString::fromStdString(values_->source)));
    ShowRanges();
  } else {
    label_->setText(tr("Spielwerte: mitgeliefert"));
  }
}

void GameValuesSource::StartReadingIfNeeded() {
  if (!readingWanted_ || reading_) return;
  readingWanted_ = false;
  reading_ = true;
  percent_ = 0;
  ShowSource();
  const gamedata::QueryPlan& plan = Plan();
  reader_ = std::thread([this, archives = archives_, plan, stamps = stamps_, cache = CacheFile()] {
    try {
      gamedata::ArchiveStack stack(archives);
      auto values = std::make_shared<gamedata::GameValues>(
          gamedata::ExtractGameValues(stack, plan.queries, [this](double done) {
            if (stop_) throw ReadingStopped{};
            const int percent = static_cast<int>(done * 100);
            QMetaObject::invokeMethod(
                this,
                [this, percent] {
                  percent_ = percent;
                  ShowSource();
                },
                Qt::QueuedConnection);
          }));
      gamedata::SaveGameValuesCache(cache, stamps, *values, plan);
      QMetaObject::invokeMethod(
          this, [this, values] { Finished(values); }, Qt::QueuedConnection);
    } catch (const ReadingStopped&) {
    } catch (const std::exception& error) {
      QMetaObject::invokeMethod(
          this, [this, failure = MessageOf(error)] { Failed(failure); }, Qt::QueuedConnection);
    }
  });
}

void GameValuesSource::Finished(std::shared_ptr<gamedata::GameValues> values) {
  reader_.join();
  reading_ = false;
  if (state_.unsavedChanges) {
    // Applying now would reload the panels over the player's unsaved edits: the values wait for the next
    // save.
    pending_ = std::move(*values);
    ShowSource();
    return;
  }
  try {
    Apply(*values);
  } catch (const std::exception& error) {
    Failed(MessageOf(error));
  }
}

void GameValuesSource::Failed(const Message& failure) {
  if (reader_.joinable()) reader_.join();
  reading_ = false;
  ShowSource();
  failure_ = failure;
  label_->setToolTip(Translated(failure_));
}

void GameValuesSource::Apply(const gamedata::GameValues& values) {
  ApplyInstalledValues(state_.templateFolder, values, Sources());
  values_ = values;
  failure_ = Message();
  label_->setToolTip(QString());
  ShowSource();
  emit panelsChanged();
}

bool GameValuesSource::ApplyPendingValues() {
  if (!pending_) return false;
  const gamedata::GameValues values = std::move(*pending_);
  pending_.reset();
  Apply(values);
  return true;
}

void GameValuesSource::RewriteAfterReset() {
  if (!values_) return;
  ApplyInstalledValues(state_.templateFolder, *values_, Sources());
  gamedata::SaveGameValuesCache(CacheFile(), stamps_, *values_, Plan());
}

std::vector<std::string> GameValuesSource::MissingTargets(const EditorValues& values) const {
  if (!values_) return {};
  ModOpsLines lines;
  WriteItemBuildingOps(lines, values);
  WritePublicServiceOps(lines, values, SettingsFile());
  WriteGoodsControlOps(lines, values);
  return TargetsMissingInGame(ModOpTargetsOf(lines), *values_);
}

}  // namespace quaystead
