/*
 * Shows the state of a GameValuesService on a label and lends the service a thread for its
 * reading. News from that thread is queued to this object's own thread, and the service's changes
 * arrive in OnChange, which redraws the label and passes applied values on as panelsChanged. The
 * texts are built from the service's state each time, so a language change needs only the same two
 * redraws.
 */
#include "ui/game_values_source.h"

#include <QEvent>
#include <QHash>
#include <QLabel>
#include <QMetaObject>
#include <QStringList>
#include <QWidget>
#include <map>
#include <string>
#include <utility>

#include "core/message.h"
#include "ui/translation.h"

namespace quaystead {

GameValuesSource::GameValuesSource(QLabel* label, GameValuesService& service, QObject* parent)
    : QObject(parent), label_(label), service_(service) {
  label_->installEventFilter(this);
  service_.SetListener([this](GameValuesService::Change change) { OnChange(change); });
}

GameValuesSource::~GameValuesSource() {
  // The order matters: without a listener no change reaches a half-destroyed object, and the stop
  // request comes before the join so that the wait is not for the whole reading. A thread still
  // joinable when its std::thread is destroyed would end the program.
  service_.SetListener({});
  service_.StopReading();
  if (reader_.joinable()) reader_.join();
}

bool GameValuesSource::eventFilter(QObject* watched, QEvent* event) {
  if (watched == label_ && event->type() == QEvent::LanguageChange) {
    ShowSource();
    ShowFailure();
  }
  // The event is passed on, so the label still handles the language change itself.
  return QObject::eventFilter(watched, event);
}

void GameValuesSource::Prepare() {
  service_.Prepare();
  ShowFailure();
  ShowSource();
}

void GameValuesSource::StartReadingIfNeeded() {
  if (!service_.ReadingWanted() || service_.Reading()) return;
  // A thread that has finished stays joinable until it is joined, and assigning a new one over it
  // would end the program.
  if (reader_.joinable()) reader_.join();
  service_.StartReading([this](std::function<void()> job) { reader_ = std::thread(std::move(job)); },
                        // The thread ends before this object goes (the destructor waits for it).
                        [this](std::function<void()> news) {
                          // The queued call runs the news in this object's thread, where widgets
                          // may be touched.
                          QMetaObject::invokeMethod(this, std::move(news), Qt::QueuedConnection);
                        });
}

void GameValuesSource::OnChange(GameValuesService::Change change) {
  // Progress arrives while the reading is still at work; joining then would block the window until
  // it ended.
  if (change != GameValuesService::Change::kProgress && reader_.joinable()) reader_.join();
  ShowFailure();
  ShowSource();
  if (change == GameValuesService::Change::kApplied) emit panelsChanged();
}

void GameValuesSource::ShowFailure() {
  QStringList reasons;
  if (!service_.failure().empty()) reasons << Translated(service_.failure());
  // The buildings keep their shipped names while the game's texts in the window's language are damaged.
  const std::string damaged = service_.DamagedTexts(LanguageCode(CurrentLanguage()).toStdString());
  if (!damaged.empty()) {
    reasons << Translated(
        Message(TranslatableText("gamedata", "Die Spieltexte „%1“ sind beschädigt."), {damaged}));
  }
  // With no reasons the joined text is empty, which removes an earlier tool tip.
  label_->setToolTip(reasons.join(QLatin1Char('\n')));
}

std::map<gamedata::RowKey, std::string> GameValuesSource::GameNames() {
  return service_.GameNames(LanguageCode(CurrentLanguage()).toStdString());
}

void GameValuesSource::ShowSource() {
  // The first state that holds decides the text: a running reading hides pending values, and
  // pending values hide those in force.
  if (service_.Reading()) {
    label_->setText(tr("Spielwerte werden gelesen: %1 %").arg(service_.percent()));
  } else if (service_.Pending()) {
    label_->setText(tr("Spielwerte: %1 gelesen, gilt nach dem Speichern")
                        .arg(QString::fromStdString(service_.Pending()->source)));
  } else if (service_.Values()) {
    label_->setText(
        tr("Spielwerte: installiertes Spiel (%1)").arg(QString::fromStdString(service_.Values()->source)));
    ShowRanges();
  } else {
    label_->setText(tr("Spielwerte: mitgeliefert"));
  }
}

namespace {

// The number box that shows the row.
QString BoxName(const GameValuesService::Range& range) {
  static const std::map<std::string, const char*> kBoxes = {
      {"GHR", "GuildHouseRadius"},      {"TOR", "TownHallRadius"},      {"HAR", "HarbourRadius"},
      {"LOR", "LodgeRadius"},           {"KON", "KontorStorageValue"},  {"MAG", "LogisticRampValue"},
      {"ANL", "PierLoadingSpeedValue"}, {"DEP", "DepotStorageValue"},   {"DOL", "OilStorageDepotValue"},
      {"OEL", "OilStorageValue"},       {"HAB", "HarbourBuildingRange"}};
  // Public-service boxes are numbered, so index 5 gives PSBValue5. A type without a box gives an
  // empty name, which ShowRanges passes over.
  if (range.type == "PSB") return QStringLiteral("PSBValue") + QString::number(range.index);
  const auto found = kBoxes.find(range.type);
  return found == kBoxes.end() ? QString() : QString::fromLatin1(found->second);
}

}  // namespace

void GameValuesSource::ShowRanges() {
  // The tip of every box that has one now or had one before; the window is searched for these boxes only
  // (in one walk, their names being unique in it), and not at all when there are none.
  QHash<QString, QString> tips;
  // Boxes that had a tip start with an empty text. A range found below replaces it; where none is
  // found, the empty text clears the old tip.
  for (const QString& name : std::as_const(rangeBoxes_)) tips.insert(name, QString());
  for (const GameValuesService::Range& range : service_.Ranges()) {
    const QString name = BoxName(range);
    if (name.isEmpty()) continue;
    tips.insert(
        name, tr("Im installierten Spiel %1 bis %2 je nach Gebäude; verglichen wird mit dem ersten (GUID %3)")
                  .arg(range.lowest)
                  .arg(range.highest)
                  .arg(QString::fromStdString(range.guid)));
  }
  if (tips.isEmpty()) return;
  rangeBoxes_.clear();
  for (QWidget* widget : label_->window()->findChildren<QWidget*>()) {
    const auto tip = tips.find(widget->objectName());
    if (tip == tips.end()) continue;
    widget->setToolTip(*tip);
    // The key must be read before the erase, which invalidates the iterator. Only boxes really
    // found with a range are remembered for the next call.
    if (!tip->isEmpty()) rangeBoxes_.insert(tip.key());
    tips.erase(tip);
  }
}

}  // namespace quaystead
