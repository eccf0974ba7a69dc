// The main window's presets: "Voreinstellungen" below the public-service rows opens a menu to apply a
// preset (after showing what would change and asking), to save the current values as one, and to delete,
// export or import one; a preset file dropped onto the window is imported.

#include <QAction>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <string>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "editor/event_log.h"
#include "editor/preset_store.h"
#include "model/preset.h"
#include "ui/editor_panels.h"
#include "ui/goods_control_panel.h"
#include "ui/item_building_panel.h"
#include "ui/main_form.h"
#include "ui/preset_preview_form.h"
#include "ui/public_service_panel.h"
#include "ui/translation.h"
#include "ui/window_scale.h"

namespace quaystead {
namespace {

using Part = ValueAddress::Part;

// A title bar's icon and its three buttons beside the title, with the frame's margins.
constexpr int kTitleBarRoom = 140;

// Names travel through the store as UTF-8 std::string and through the window as QString; this is
// the way into Qt, toStdString() the way back. The length is passed along, so the conversion does
// not depend on a terminating zero.
QString Text(const std::string& text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Goes by the name alone: a local file whose name ends in the preset extension, in upper or lower
// case. The content is not looked at here, so a file accepted while dragging can still fail in the
// import.
bool IsPresetFile(const QUrl& url) {
  return url.isLocalFile() &&
         url.toLocalFile().endsWith(
             QString::fromLatin1(kPresetExtension.data(), static_cast<qsizetype>(kPresetExtension.size())),
             Qt::CaseInsensitive);
}

// A value as the window would show it: a number, "ja"/"nein", the item families' captions.
QString ShownValue(const NamedValue& value, const ValueSetting& setting) {
  // The setting must hold the type that value.form names: int, bool or PerItemBuilding<bool>.
  // std::get throws if the two disagree, so a new form needs a case here and a matching type in
  // ValueSetting.
  switch (value.form) {
    case ValueForm::kNumber:
      return QString::number(std::get<int>(setting));
    case ValueForm::kYesNo:
      return std::get<bool>(setting) ? MainForm::tr("ja") : MainForm::tr("nein");
    case ValueForm::kItemBuildings: {
      QStringList families;
      const auto& accepted = std::get<PerItemBuilding<bool>>(setting);
      // Walks the families in the fixed display order, so the lists before and after a change name
      // them in the same sequence and can be compared by eye.
      for (ItemBuilding family : kItemBuildingOrder) {
        if (accepted[family]) families << Translated(ItemBuildingPanel::Caption(family));
      }
      return families.isEmpty() ? MainForm::tr("keine") : families.join(QStringLiteral(", "));
    }
  }
  // Reached only by a form that none of the cases names; the line then shows an empty value.
  return {};
}

}  // namespace

// Made afresh at each call and never kept, so a store always works with the program folder that
// the state holds at that moment.
PresetStore MainForm::Presets() const {
  return PresetStore(state().programFolder, services_.VersionString().toStdString());
}

// Makes the button and its empty menu; ShowPresetMenu fills it, once at the end of this method and
// again before each opening.
void MainForm::CreatePresetControls() {
  // Below the public-service rows, left of the row of actions: clear of every other control.
  presetsButton_ = new QPushButton(this);
  presetsButton_->setObjectName(QStringLiteral("PresetsBtn"));
  SetTranslatedText(presetsButton_, TranslatableText("quaystead::MainForm", "Voreinstellungen"));
  presetsButton_->setGeometry(530, 845, 140, 42);
  // Takes the focus by a click only, which keeps the button out of the Tab order.
  presetsButton_->setFocusPolicy(Qt::ClickFocus);
  auto* menu = new QMenu(presetsButton_);
  menu->setObjectName(QStringLiteral("PresetsMenu"));
  presetsButton_->setMenu(menu);
  connect(menu, &QMenu::aboutToShow, this, &MainForm::ShowPresetMenu);
  // Without this Qt sends the window no drag events, and dragEnterEvent and dropEvent below would
  // not be called.
  setAcceptDrops(true);
  ShowPresetMenu();
}

void MainForm::ShowPresetMenu() {
  if (presetsButton_ == nullptr) return;  // a language change while the window is being made
  QMenu* menu = presetsButton_->menu();
  // Never while one of its actions runs: the lists are made afresh from the event loop (RefreshPresetMenu).
  for (QMenu* submenu : menu->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) delete submenu;
  // clear() takes away the entries but does not delete the submenus, which are child widgets of
  // the menu. That is why the loop above deletes them first; otherwise each opening would leave
  // another set behind.
  menu->clear();
  std::vector<std::string> names;
  try {
    names = Presets().Names();
  } catch (const std::exception&) {
    // If the stored presets cannot be listed, the menu still opens and offers the built-in one.
    names = {std::string(kGameValuesPresetName)};
  }
  const auto addSubmenu = [menu](const QString& name, const QString& title) {
    QMenu* submenu = menu->addMenu(title);
    submenu->setObjectName(name);
    return submenu;
  };
  QMenu* apply = addSubmenu(QStringLiteral("PresetApplyMenu"), tr("Übernehmen"));
  QAction* save = menu->addAction(tr("Aktuelle Werte speichern …"));
  save->setObjectName(QStringLiteral("PresetSaveAction"));
  connect(save, &QAction::triggered, this, &MainForm::SaveValuesAsPreset);
  QMenu* remove = addSubmenu(QStringLiteral("PresetDeleteMenu"), tr("Löschen"));
  QMenu* exportMenu = addSubmenu(QStringLiteral("PresetExportMenu"), tr("Exportieren"));
  QAction* import = menu->addAction(tr("Importieren …"));
  import->setObjectName(QStringLiteral("PresetImportAction"));
  connect(import, &QAction::triggered, this, &MainForm::ImportPresetFromDialog);
  for (const std::string& stored : names) {
    // The lambdas below copy this name, because the list it comes from is gone by the time an
    // entry is clicked. The object names use it too, not the translated caption, so they stay the
    // same in every language.
    const QString name = Text(stored);
    // The built-in's name is the program's own text; the player's names stand as they are.
    const QString shown = PresetStore::IsBuiltIn(stored) ? tr("Spielwerte") : name;
    QAction* applyOne = apply->addAction(shown);
    applyOne->setObjectName(QStringLiteral("PresetApply:") + name);
    connect(applyOne, &QAction::triggered, this, [this, name] { ApplyPresetNamed(name); });
    QAction* exportOne = exportMenu->addAction(shown);
    exportOne->setObjectName(QStringLiteral("PresetExport:") + name);
    connect(exportOne, &QAction::triggered, this, [this, name] { ExportPresetNamed(name); });
    // The built-in preset can be applied and exported, but gets no entry for deleting.
    if (PresetStore::IsBuiltIn(stored)) continue;
    QAction* deleteOne = remove->addAction(shown);
    deleteOne->setObjectName(QStringLiteral("PresetDelete:") + name);
    connect(deleteOne, &QAction::triggered, this, [this, name] { DeletePresetNamed(name); });
  }
  // With the built-in preset alone, applying and exporting have one entry each and deleting has
  // none, so its submenu is greyed out.
  remove->setEnabled(!remove->isEmpty());
}

// The zero timer leaves the rebuilding to the event loop. Calling ShowPresetMenu straight from a
// menu entry's handler would delete the very QAction that is still emitting its signal.
void MainForm::RefreshPresetMenu() {
  QTimer::singleShot(0, this, &MainForm::ShowPresetMenu);
}

// Builds one line of the preview, the value's name followed by "before → after". The old value is
// read from the model and the new one parsed from the preset, so this has to run before
// ApplyPreset; afterwards both sides would be equal. A radius going from 20 to 30 ends in "20 →
// 30".
QString MainForm::ChangeLine(const PresetChange& change) const {
  const NamedValue& value = *change.value;
  const ValueAddress& address = value.address;
  const EditorModel& model = editor_.model();
  const QString values = QStringLiteral("%1 → %2").arg(ShownValue(value, CurrentValue(model, value)),
                                                       ShownValue(value, ParseValue(value, change.after)));
  switch (address.part) {
    case Part::kRadius:
      return QStringLiteral("%1: %2 %3")
          .arg(Translated(ItemBuildingPanel::Caption(address.building)),
               Translated(ItemBuildingPanel::RadiusCaption()), values);
    case Part::kIslandWide:
      return QStringLiteral("%1: %2 %3")
          .arg(Translated(ItemBuildingPanel::Caption(address.building)),
               Translated(ItemBuildingPanel::IslandWideCaption()), values);
    case Part::kItems:
      return QStringLiteral("%1: %2 %3")
          .arg(Translated(ItemBuildingPanel::Caption(address.building)),
               Translated(ItemBuildingPanel::ItemsCaption()), values);
    case Part::kPublicService:
      return QStringLiteral("%1: %2").arg(PublicServicePanel::RowCaption(model.RowName(address.row)), values);
    case Part::kAllBuildingsValue:
      // The caption is trimmed so that the colon follows its last letter directly.
      return QStringLiteral("%1: %2").arg(Translated(PublicServicePanel::AllBuildingsCaption()).trimmed(),
                                          values);
    case Part::kAllBuildingsUse:
      return QStringLiteral("%1: %2").arg(tr("für alle Gebäude verwenden"), values);
    case Part::kGoods:
      return QStringLiteral("%1: %2").arg(Translated(GoodsControlPanel::Caption(address.setting)).trimmed(),
                                          values);
  }
  return values;
}

// Guards the actions that read or change the model's values: applying, saving and exporting.
// Deleting and importing work on the store alone and do not ask. The error is shown here, so
// callers simply return.
bool MainForm::PresetsUsable() {
  if (panels_->allLoaded()) return true;
  services_.ShowError(tr("Voreinstellungen lassen sich erst nutzen, wenn alle Werte geladen sind."));
  return false;
}

// Loads the preset, works out the changes and shows them before anything is touched. Up to the
// accepted preview the model, the history and the result line stay as they were.
void MainForm::ApplyPresetNamed(const QString& name) {
  RunAction([this, name] {
    if (!PresetsUsable()) return;
    const PresetStore presets = Presets();
    EditorModel& model = editor_.model();
    const Preset preset = presets.Load(name.toStdString(), model);
    // For display only; loading goes by the stored name, since the translated one differs between
    // languages.
    const QString shownName = PresetStore::IsBuiltIn(name.toStdString()) ? tr("Spielwerte") : name;
    const std::optional<Message> note = PresetNote(preset, services_.VersionString().toStdString());
    const std::vector<PresetChange> changes = PresetChanges(model, preset);
    // A preset equal to the current values ends here, without a step in the history and without
    // marking unsaved changes. Its note, if there is one, is still told.
    if (changes.empty()) {
      QString message = tr("Die Voreinstellung „%1“ ändert keinen Wert.").arg(shownName);
      if (note) message += QStringLiteral("\r\r") + Translated(*note);
      Notify(tr("Voreinstellung übernehmen"), message);
      return;
    }
    QStringList lines;
    for (const PresetChange& change : changes) lines << ChangeLine(change);
    // Made at the first use and then kept as a child of the window; Show gives it new content each
    // time.
    if (presetPreview_ == nullptr) presetPreview_ = new PresetPreviewForm(this);
    presetPreview_->Show(shownName, lines, note ? Translated(*note) : QString());
    if (presetPreview_->exec() != QDialog::Accepted) return;
    HideResultLine();
    // An edit still pending in the history is a step of its own, before the preset's.
    panels_->CommitStep();
    ApplyPreset(model, preset);
    panels_->ShowEditedValues();
    state().unsavedChanges = true;
  });
}

void MainForm::SaveValuesAsPreset() {
  RunAction([this] {
    if (!PresetsUsable()) return;
    // A name refused is asked for again, as typed, with the reason above the field.
    QString typed;
    QString refusal;
    std::string name;
    // Left in two ways: by break with a name that passed the check, or by return when the player
    // cancels. Each round makes a new dialog.
    for (;;) {
      QInputDialog dialog(this);
      dialog.setObjectName(QStringLiteral("PresetNameDialog"));
      dialog.setWindowTitle(tr("Voreinstellung speichern"));
      const QString ask = tr("Name der Voreinstellung:");
      dialog.setLabelText(refusal.isEmpty() ? ask : refusal + QStringLiteral("\n\n") + ask);
      dialog.setTextValue(typed);
      dialog.setOkButtonText(tr("Speichern"));
      dialog.setCancelButtonText(tr("Abbrechen"));
      // Sized by its title, which in every language is wider than the label: a window manager cuts a title
      // wider than its window ("Vorein…eichern"). Measured bold, as title bars set it, with room for their
      // icon and buttons. Set on the name's field, since the dialog's layout sets the dialog's own minimum.
      // A refusal's reason breaks into lines of that width.
      QFont titleFont = dialog.font();
      titleFont.setBold(true);
      // QInputDialog gives no access to its field, so it is looked up among the children. A title
      // 210 pixels wide gives the field a minimum of 210 + 140 = 350.
      if (auto* field = dialog.findChild<QLineEdit*>()) {
        field->setMinimumWidth(QFontMetrics(titleFont).horizontalAdvance(dialog.windowTitle()) +
                               kTitleBarRoom);
      }
      if (auto* label = dialog.findChild<QLabel*>()) label->setWordWrap(true);
      if (dialog.exec() != QDialog::Accepted) return;
      typed = dialog.textValue();
      // Only the name loses its outer blanks; `typed` keeps them, so a refused entry comes back
      // exactly as it was entered.
      name = typed.trimmed().toStdString();
      try {
        // Reports a bad name by throwing Error, so the break is reached only with a good one. The
        // catch keeps the reason for the next round's label and logs it.
        PresetStore::CheckNameToSave(name);
        break;
      } catch (const Error& error) {
        refusal = ErrorMessage(error);
        ProgramLog().Write("refused", error.what());
      }
    }
    const PresetStore presets = Presets();
    // Has to be asked before Save, after which the name exists in either case. The answer decides
    // both the question and the wording of the final note.
    const bool replaces = presets.Exists(name);
    if (replaces && !Confirm(tr("Voreinstellung speichern"),
                             tr("Die Voreinstellung „%1“ gibt es schon; sie wird durch die aktuellen Werte "
                                "ersetzt.")
                                 .arg(Text(presets.KeptName(name))),
                             tr("Ersetzen"))) {
      return;
    }
    const std::string kept = presets.KeptName(name);
    presets.Save(name, editor_.model());
    RefreshPresetMenu();
    // The command line's words for the same outcome.
    ShowResultNote(Message(
        replaces ? TranslatableText("CommandLine", "Voreinstellung „%1“ durch die aktuellen Werte ersetzt.")
                 : TranslatableText("CommandLine", "Voreinstellung „%1“ gespeichert."),
        {kept}));
  });
}

// Reached from the entries of the delete submenu, which holds the player's own presets only; the
// name can therefore be shown untranslated. The store is changed only after the player confirms.
void MainForm::DeletePresetNamed(const QString& name) {
  RunAction([this, name] {
    if (!Confirm(tr("Voreinstellung löschen"), tr("Die Voreinstellung „%1“ wird gelöscht.").arg(name),
                 tr("Löschen"))) {
      return;
    }
    Presets().Delete(name.toStdString());
    RefreshPresetMenu();
  });
}

void MainForm::ExportPresetNamed(const QString& name) {
  RunAction([this, name] {
    if (!PresetsUsable()) return;
    QFileDialog dialog(this, tr("Voreinstellung exportieren"));
    dialog.setObjectName(QStringLiteral("PresetFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(tr("Voreinstellungen (*.quaystead)"));
    // Added when the player types a name without an ending: "Insel" becomes "Insel.quaystead".
    dialog.setDefaultSuffix(QStringLiteral("quaystead"));
    dialog.selectFile(name + QString::fromLatin1(kPresetExtension.data()));
    // The second test protects front() below, which must not be called on an empty list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    Presets().Export(name.toStdString(), PathFromUtf8(dialog.selectedFiles().front().toStdString()),
                     editor_.model());
  });
}

void MainForm::ImportPresetFromDialog() {
  RunAction([this] {
    QFileDialog dialog(this, tr("Voreinstellung importieren"));
    dialog.setObjectName(QStringLiteral("PresetFileDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(tr("Voreinstellungen (*.quaystead)"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    // ImportPresetFile wraps itself in RunAction because dropEvent calls it directly; coming from
    // this dialog, the two calls are nested.
    ImportPresetFile(PathFromUtf8(dialog.selectedFiles().front().toStdString()));
  });
}

// Shared by the dialog and by dropping. It only adds the preset to the store and tells the name
// that Import returned; the values in the window change when the player applies it.
void MainForm::ImportPresetFile(const std::filesystem::path& file) {
  RunAction([this, file] {
    const std::string name = Presets().Import(file);
    RefreshPresetMenu();
    Notify(tr("Voreinstellung importieren"),
           tr("Die Voreinstellung „%1“ steht jetzt unter „Voreinstellungen“ bereit.").arg(Text(name)));
  });
}

// One preset file among those dragged is enough. If the event is not accepted here, Qt delivers no
// drop to the window.
void MainForm::dragEnterEvent(QDragEnterEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  if (std::any_of(urls.cbegin(), urls.cend(), IsPresetFile)) event->acceptProposedAction();
}

void MainForm::dropEvent(QDropEvent* event) {
  const QList<QUrl> urls = event->mimeData()->urls();
  bool any = false;
  for (const QUrl& url : urls) {
    // Other files in a mixed drop are passed over: two presets and a picture lead to two imports,
    // and the drop still counts as accepted.
    if (!IsPresetFile(url)) continue;
    any = true;
    ImportPresetFile(PathFromUtf8(url.toLocalFile().toStdString()));
  }
  if (any) event->acceptProposedAction();
}

}  // namespace quaystead
