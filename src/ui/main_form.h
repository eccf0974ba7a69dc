#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "editor/editor.h"
#include "editor/editor_state.h"
#include "editor/preset_store.h"
#include "environment/mod_loader_log.h"
#include "model/preset.h"
#include "modgen/mod_generator.h"
#include "ui/editor_panels.h"
#include "ui/translation.h"

class QCloseEvent;
class QDragEnterEvent;
class QDropEvent;
class QPushButton;
class QEvent;
class QMouseEvent;
class QLabel;
class QMenu;
class QShowEvent;
class QTimer;

namespace quaystead {

class ClickableImage;
class FramePlacement;
class GameValuesSource;
class InfoForm;
class MessageForm;
class PresetPreviewForm;

// What the main window and its actions need from the program around the window. The program block passes
// the real services (app/program_services.h), which also take the start's steps over files before the window
// shows the values (app/startup.h); tests pass ones with a temporary program folder and boxes that record
// instead of waiting for a click.
class WindowServices {
 public:
  virtual ~WindowServices() = default;

  // The embedded template archive and its unpacking, for the editor's full reset.
  virtual TemplateArchive Template() = 0;

  // Registers the display font for this process and gives the window its font and text colour.
  virtual bool LoadDisplayFont(QWidget& window) = 0;

  // The program's version, four numbers joined by points.
  virtual QString VersionString() = 0;

  // The standard error box for an error that ends the start-up sequence or an event handler; the program
  // keeps running.
  virtual void ShowError(const QString& message) = 0;

  // Keeps the player's choice of language in the record (value Language), so that the next start opens in
  // it. A value that cannot be written is thrown as quaystead::Error.
  virtual void RememberLanguage(Language language) = 0;

  // The process monitor's question, asked at every tick: whether a process of the game runs.
  virtual bool IsGameRunning();
};

// The program's only working window, on an editor that the program block owns and prepares (app/startup.h):
// the window shows its model, and every action over files is the editor's.
class MainForm : public QWidget {
  Q_OBJECT

 public:
  // The outer size: the window with its frame.
  static constexpr int kWidth = 1510;
  static constexpr int kHeight = 940;
  // The part of the client area the layout uses, from its top-left corner: every control with a text lies in
  // it, and the client area is never made smaller, whatever frame the window gets (the row of actions ends
  // at x 1454, y 887).
  static constexpr int kUsedWidth = 1454;
  static constexpr int kUsedHeight = 887;
  static constexpr int kTimerInterval = 1000;

  // The editor outlives the window.
  MainForm(Editor& editor, WindowServices& services, QWidget* parent = nullptr);
  ~MainForm() override;

  // The window's steps of the start, once the program block has taken those over files: on a prepared editor
  // the display font, the labels sized to their texts in it, the panels loaded, the background, the outer
  // size, the version and the loader's verdict; on an editor whose preparation failed (its error has been
  // shown) the window opens as far as it is made, its panels disabled until the full reset loads them.
  void FinishStartup(bool editorPrepared);

  // Before the window is made: on a screen that scales it down, the pictures an earlier start at this scale
  // kept in the program's folder, which the window then takes instead of scaling them (and where it keeps
  // those it scales). An empty folder, or a window at full size, keeps none.
  static void OpenKeptPictures(const std::filesystem::path& programFolder);
  // `work` runs once, right after the window's next paint is on the screen: what only the window system
  // needs waits no longer, and the window is not kept from showing by it.
  void AfterFirstPaint(std::function<void()> work);

  EditorState& state() { return editor_.state(); }
  const EditorState& state() const { return editor_.state(); }
  // Every action over files: the window shows its results and asks the player what it needs to know.
  Editor& editor() { return editor_; }
  WindowServices& services() { return services_; }
  // The item-building, public-service and goods-control panels.
  EditorPanels& panels() { return *panels_; }
  // Where the game's own values come from (GameValuesLabel says it).
  GameValuesSource& gameValues() { return *gameValues_; }

  // ---- The window's actions (main_form_actions.cpp) ----
  // The confirmation and help windows the program block made; a window left without them makes its own.
  void setAuxiliaryWindows(MessageForm* messageForm, InfoForm* infoForm);
  // The editor's save of every value; always true. An Error, writing nothing, when a panel did not load.
  bool SaveAll();
  void SaveBtnClick();       // "Modifikationen speichern"
  void CreateModBtnClick();  // "Modifikation erzeugen"
  void FullResetImgClick();  // "Alles zurücksetzen"
  void HelpImgClick();
  void CloseBtnClick();  // "Beenden": closes exactly as the title bar's close box does
  // The language choice: every text of the window changes at once, and the choice is kept in the record.
  void SwitchLanguage(Language language);

  // ---- Undo and redo (main_form_history.cpp) ----
  // Ctrl+Z, and Ctrl+Y or Ctrl+Shift+Z: the player's last action undone or redone, an edit to be saved again.
  // While a number box is being edited, the keys are its own text undo.
  void UndoEdit();
  void RedoEdit();

  // ---- Presets (main_form_presets.cpp) ----
  // "Voreinstellungen": applying one shows what would change and asks first; the values applied are edits
  // until they are saved. A preset file dropped onto the window is imported.
  void ApplyPresetNamed(const QString& name);
  void SaveValuesAsPreset();
  void DeletePresetNamed(const QString& name);
  void ExportPresetNamed(const QString& name);
  void ImportPresetFromDialog();
  void ImportPresetFile(const std::filesystem::path& file);

 protected:
  // FormShow: "Beenden" takes the keyboard focus. (The first showing centres the window: FramePlacement.)
  void showEvent(QShowEvent* event) override;
  // FormClose: every way of closing the window comes here.
  void closeEvent(QCloseEvent* event) override;
  // A new language: every text is shown again in it.
  void changeEvent(QEvent* event) override;
  // A click on the window's background (or a label or picture on it) ends the edit of a number box: the box
  // loses the focus, so it takes its value and shows it bounded.
  void mousePressEvent(QMouseEvent* event) override;
  // Every key, click and wheel turn the player gives the window ends an action, recorded once it is handled.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // Where the game warning stands in the left column, and the game's verdict on the mod while the game does
  // not run.
  static constexpr QRect kWarningArea{25, 672, 200, 69};

  // The display font, and the labels sized to their texts in it.
  void LoadFont();
  // The panels loaded from the editor's model.
  void LoadPanels();
  // The buildings as the installed game names them in the window's language, where it does.
  void ShowGameNames();
  // The background, the outer size, the arrow cursor and the version. The full reset runs them, and the
  // font's step, when an error ended the start-up before them.
  void CompleteWindow();
  // The process monitor's tick: AnnoLabel shows while the game runs; when the game has ended, the game's
  // verdict on the mod is read afresh.
  void OnProcessTimer();

  // ---- The mod as the game sees it (main_form_mod_state.cpp) ----
  // ModResultLabel above the actions and ModVerdictLabel where AnnoLabel stands.
  void CreateModStateControls();
  // What "Modifikation erzeugen" did: the line above the actions, and the message window when the mod was
  // removed, a copy lies in the player's own mods folder or the loader's cache could not be removed.
  void ShowCreateResult(const ModGenerationResult& result);
  // The line above the actions for the last result, in the current language; the next action over files
  // hides it. Once a value differs from those the mod was made from, the line says that the mod has the
  // previous values (an undo back to them brings the result back: it is true again).
  void ShowResultLine();
  void HideResultLine();
  // The line above the actions for another action's outcome (a preset saved), in place of a result.
  void ShowResultNote(Message note);
  // Reads the loader's log and shows its verdict on the mod while the game does not run.
  void UpdateModVerdict();
  // ModVerdictLabel for the verdict last read, in the current language.
  void ShowModVerdict();
  // ModVerdictLabel clicked: the log's lines about the mod in the message window.
  void ShowModVerdictLines();
  // The message window with the header, the warning picture, the message and only an OK button.
  void Notify(const QString& header, const QString& message);

  // ---- Presets (main_form_presets.cpp) ----
  void CreatePresetControls();
  // The menu's lists of presets as the presets folder holds them now, in the current language.
  void ShowPresetMenu();
  // The same once the action that changed the presets has ended.
  void RefreshPresetMenu();
  PresetStore Presets() const;
  // "Rathaus: Radius 17 → 40".
  QString ChangeLine(const PresetChange& change) const;
  // False, telling the player why, while a part of the values is not loaded.
  bool PresetsUsable();

  // ---- Undo and redo (main_form_history.cpp) ----
  void CreateEditHistory();
  // Records the values as a step, unless a number box is still being edited: its edit is one step, recorded
  // when it loses the focus.
  void CommitFinishedAction();

  // ---- The window's actions (main_form_actions.cpp) ----
  // The logos and the row of actions along the bottom.
  void CreateActionControls();
  // The language choice below the version label: the name of the language shown; a click lists them all.
  void CreateLanguageSwitch();
  void ShowLanguageSwitch();
  void FormClose(QCloseEvent* event);
  // The message window with the header, the warning picture, the message, the OK caption and "Abbrechen";
  // true only for its OK button.
  bool Confirm(const QString& header, const QString& message, const QString& okCaption);
  // Runs a handler; an error ends it where it was raised and goes to the standard error box.
  void RunAction(const std::function<void()>& action);
  // Installed values read while the player had unsaved changes apply after a save: the panels load again.
  void ApplyPendingGameValues();

  WindowServices& services_;
  Editor& editor_;
  EditorState& state_;
  std::unique_ptr<EditorPanels> panels_;
  GameValuesSource* gameValues_ = nullptr;
  QLabel* gameValuesLabel_ = nullptr;
  QLabel* backImage_ = nullptr;
  QLabel* version_ = nullptr;
  QLabel* annoLabel_ = nullptr;
  QLabel* languageChoice_ = nullptr;
  QMenu* languageMenu_ = nullptr;
  QLabel* modResult_ = nullptr;
  ClickableImage* modVerdict_ = nullptr;
  std::optional<ModGenerationResult> shownResult_;  // what ModResultLabel tells of
  QString shownFingerprint_;                  // the co-op code of the mod written, when it could be read
  std::optional<EditorValues> resultValues_;  // the values the shown result was made from
  std::optional<Message> resultNote_;         // what ModResultLabel tells instead of a result
  environment::ModLoaderVerdict verdict_;
  bool gameWasRunning_ = false;
  QTimer* prozessTimer_ = nullptr;
  bool commitPending_ = false;
  QPushButton* presetsButton_ = nullptr;
  PresetPreviewForm* presetPreview_ = nullptr;
  bool arrowCursorOverride_ = false;
  bool fontLoaded_ = false;
  bool windowCompleted_ = false;
  FramePlacement* placement_ = nullptr;
  MessageForm* messageForm_ = nullptr;
  InfoForm* infoForm_ = nullptr;
};

}  // namespace quaystead
