#pragma once

#include <QByteArray>
#include <QFont>
#include <QString>
#include <optional>
#include <string>

#include "editor/template_unpacking.h"
#include "ui/main_form.h"
#include "ui/translation.h"

namespace quaystead {

inline constexpr SourceText kAbortCaption = TranslatableText("ProgramServices", "Programmabbruch");
inline constexpr SourceText kAlreadyRunning =
    TranslatableText("ProgramServices", "Das Programm <Quaystead> läuft bereits!");
inline constexpr SourceText kFontReplaced =
    TranslatableText("ProgramServices", "Die Anzeigeschriftart wurde geändert.");
inline constexpr SourceText kDataFolderElsewhere = TranslatableText(
    "ProgramServices",
    "Quaystead darf in seinem Ordner „%1“ nicht schreiben. Seine Dateien (der Ordner XMLG mit "
    "den Einstellungen) liegen deshalb in „%2“.");
inline constexpr char kTemplateArchiveResource[] = ":/template/xmlg.zip";
// The lock the window and the command's writes take (platform::TakeSingleInstanceLock).
inline constexpr char kSingleInstanceName[] = "Quaystead";

// The menu entry's name (resources/linux), which Wayland takes as the program's app id.
inline constexpr char kDesktopFileName[] = "net.larchwick.Quaystead";

// How the desktop knows the program, set before the first window: the name "Quaystead", which is the class
// part of every window's WM_CLASS and the menu entry's StartupWMClass; the menu entry's name. Qt's file
// dialog keeps its state in a settings file of the toolkit's own ("QtProject.conf"): it goes into the
// program's own config folder, beside the registry file, not among the user's other programs' settings.
void PresentToDesktop();

// The program's icon on every window, the menu entry's pictures at its sizes (once; a window made later is
// made with it). The main window gets it right after its first paint (OpenMainWindow), as only the window
// system shows it: decoding its pictures and handing them to the window system is not what the player waits
// for. A box shown before that sets it first.
void SetProgramIcon();

// Opens the program's log (editor/event_log.h) in the platform's log folder and writes the start's line: the
// version and the system. The game's search, the actions and the boxes add theirs.
void OpenProgramLogAndRecordTheStart();

// The program's own version, set once for the whole build: "18.7.3.4".
QString VersionString();

// The language the window opens in: the player's last choice, kept in the record as value Language ("de" or
// "en"), else the system's.
Language StartupLanguage();

// While the main window's controls are made, the application's font (the one a new QFont names) is the
// window's face at the system font's size. The toolkit lays out each new line edit's empty text in the
// application's font before the edit takes its parent's: in the system's font the first number box asks the
// font configuration for that family's fallback and opens the face found, which the window never draws a
// text in. The system's font is back once this ends, and for the time of every box shown meanwhile.
class WindowFontWhileMaking {
 public:
  explicit WindowFontWhileMaking(const QString& family);
  ~WindowFontWhileMaking();
  WindowFontWhileMaking(const WindowFontWhileMaking&) = delete;
  WindowFontWhileMaking& operator=(const WindowFontWhileMaking&) = delete;

  // The system's font, when the window's is lent now.
  static const QFont* SystemFont();

 private:
  QFont systemFont_;
};

// The window's services as the program block gives them, with the start's steps over files: the executable's
// folder, the single-instance lock, the game's location in the registry record, the embedded template and
// font, and real modal boxes.
//
// Test seam: with the environment variable QUAYSTEAD_TEST_BOXES=stderr every box writes its caption and text
// as one line to the standard error output and returns at once, as if OK had been clicked, and the folder
// picker answers as if cancelled. Tests that start the real program set it so that no box waits for a click.
// Tests inside one process override the protected members below instead.
class ProgramServices : public WindowServices {
 public:
  // ---- The start's steps over files (app/startup.h) ----
  // The folder the program keeps its files in, ending in a path delimiter: the running executable's, or the
  // user's data folder where it may not write there (platform::ProgramDataFolder).
  virtual std::filesystem::path ProgramFolder();
  // False when another instance runs: the error box has been shown and the process told to end.
  virtual bool EnsureSingleInstance();
  // Finds the game through the editor (Editor::LocateGame, with the program's folder picker and error box),
  // which sets the game's folders in its state, makes sure the mods folder exists and writes the registry
  // record. False when no folder holds the game: the error box has been shown and the process told to end. A
  // registry value that cannot be written is thrown as quaystead::Error.
  virtual bool LocateGame(Editor& editor);
  // Writes the shipped template archive as programFolder/xmlg.zip, unpacks it there through the editor
  // (TemplateFolder then holds BuildingsShort.xml, BuildingsShortOrg.xml and the help texts) and deletes the
  // archive file. False when writing or unpacking failed; each failed step has been shown in a
  // "Programmabbruch" box. An archive file that cannot be deleted afterwards is thrown as quaystead::Error.
  virtual bool UnpackTemplate(const std::filesystem::path& programFolder);
  // Brings the program's own files in an existing template folder (the help texts) to this version's, as
  // RefreshProgramsOwnFiles does; a file that cannot be written goes to the program's log, and the help then
  // shows the folder's text.
  void RefreshTemplate(const std::filesystem::path& templateFolder);

  // ---- What the window needs ----
  quaystead::TemplateArchive Template() override;
  bool LoadDisplayFont(QWidget& window) override;
  // Registers the embedded display font's two faces for this process, once per services: before the window's
  // controls are made, so that each label is measured in the face it shows (the window's font names that
  // face from the start). False when the regular face is refused; LoadDisplayFont then tells the player.
  bool RegisterDisplayFont();
  QString VersionString() override;
  void ShowError(const QString& message) override;
  void RememberLanguage(Language language) override;

 protected:
  // The single-instance lock's name (platform::TakeSingleInstanceLock).
  virtual const char* InstanceName() const { return kSingleInstanceName; }
  // The folder the program keeps its files in, given its executable's folder (platform::ProgramDataFolder).
  // On Windows a player who unpacked the program where it may not write is told once, before the template is
  // first unpacked in the other place, where the files are.
  std::filesystem::path DataFolderFor(const std::filesystem::path& executableFolder);
  // The directory dialog with the instruction: the chosen folder, nothing when the player cancels.
  virtual std::optional<std::string> PickFolder(const QString& instruction);
  // A modal box with the error icon and one OK button.
  virtual void ShowErrorBox(const QString& text, const QString& caption);
  // The plain message dialog: no icon, one OK button, centred on the screen.
  virtual void ShowPlainMessage(const QString& text);
  // Ends the process at once with exit status 0.
  virtual void EndProcess();
  // The embedded template archive and display font.
  virtual QByteArray TemplateArchive();
  virtual QByteArray DisplayFont();

 private:
  bool toldOfDataFolder_ = false;
  std::optional<bool> displayFontRegistered_;
};

}  // namespace quaystead
