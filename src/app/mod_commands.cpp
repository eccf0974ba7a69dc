// The commands on the mod and the setup: create-mod, check, status, install-desktop-entry,
// remove-desktop-entry.

#include <QCoreApplication>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_session.h"
#include "app/commands.h"
#include "app/desktop_entry.h"
#include "core/error.h"
#include "core/text.h"
#include "editor/editor.h"
#include "editor/event_log.h"
#include "environment/mod_loader_log.h"
#include "modgen/mod_fingerprint.h"
#include "ui/image_collection.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

namespace quaystead::cli {
namespace {

// The manifest's picture, the same bytes the window's "Modifikation erzeugen" writes. From a collection of
// the program's pictures without the prepared ones: the command decodes no picture.
std::string BannerPng() {
  const QByteArray bytes = ImageCollection(ImageCollection::ProgramEntries(), nullptr)
                               .SourceBytes(QStringLiteral("All"), 128, 128);
  // The length is passed along because PNG data contains zero bytes, at which a plain C string
  // would end.
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// The co-op code of the mod in that folder: players of one game compare it to know they run the same mod.
void PrintCoopCode(const std::filesystem::path& modFolder) {
  // A failure here is only a warning: the mod itself is already in place, so the calling command
  // goes on and keeps its exit code. A folder that yields no code prints nothing.
  try {
    if (const std::optional<std::string> code = ModFingerprint(modFolder))
      CommandRun::Print(
          Translated(Message(TranslatableText("quaystead::MainForm", "Koop-Code: %1"), {*code})));
  } catch (const std::exception& failure) {
    CommandRun::Warn(failure);
  }
}

// What happened goes to the standard output, what the player still has to look after to the
// standard error output. The warnings do not depend on the outcome and do not change the exit
// code. modsFolder is needed only to name the loader's cache, since the result just says that it
// was left.
void PrintResult(const ModGenerationResult& result, const std::filesystem::path& modsFolder) {
  switch (result.outcome) {
    case ModGenerationResult::Outcome::Written:
      // The window's words, one value told apart from several.
      CommandRun::Print(
          Translated(result.changedValues == 1
                         ? Message(TranslatableText("quaystead::MainForm",
                                                    "Modifikation geschrieben: ein geänderter Wert in „%1“."),
                                   {PathToUtf8(result.modFolder)})
                         : Message(TranslatableText("quaystead::MainForm",
                                                    "Modifikation geschrieben: %1 geänderte Werte in „%2“."),
                                   {std::to_string(result.changedValues), PathToUtf8(result.modFolder)})));
      // Only a written mod has a code to compare; after the other two outcomes there is no mod of
      // this program's making to compute one from.
      PrintCoopCode(result.modFolder);
      break;
    case ModGenerationResult::Outcome::Removed:
      CommandRun::Print(Translated(TranslatableText(
          "quaystead::MainForm",
          "Keine Änderungen: die Modifikation wurde entfernt. Das Spiel verwendet seine eigenen Werte.")));
      break;
    case ModGenerationResult::Outcome::NothingThere:
      CommandRun::Print(Translated(TranslatableText("quaystead::MainForm",
                                                    "Keine Änderungen: es gibt keine Modifikation zu "
                                                    "schreiben. Das Spiel verwendet seine eigenen Werte.")));
      break;
  }
  // One warning for each copy, also when the mod was just removed.
  for (const std::filesystem::path& copy : result.otherCopies) {
    CommandRun::Warn(
        Message(TranslatableText("CommandLine",
                                 "Eine ältere Kopie der Modifikation liegt in „%1“; das Spiel lädt "
                                 "von zwei Kopien nur die mit der höheren Version. Quaystead lässt "
                                 "sie unverändert."),
                {PathToUtf8(copy)}));
  }
  if (result.cacheLeft) {
    CommandRun::Warn(
        Message(TranslatableText("CommandLine",
                                 "Der Zwischenspeicher des Mod-Loaders „%1“ konnte nicht gelöscht "
                                 "werden. Löschen Sie ihn vor dem nächsten Spielstart."),
                {PathToUtf8(modsFolder / kModLoaderCacheName)}));
  }
}

// Shared by check and status, so both name a verdict in the same words. Unknown leaves the switch
// for the text at the end. Without a default label, a compiler that warns about unhandled
// enumerators can point here when a state is added.
QString VerdictText(const environment::ModLoaderVerdict& verdict) {
  using State = environment::ModLoaderVerdict::State;
  switch (verdict.state) {
    case State::Loaded:
      // None and one have sentences of their own because the counted text is a plural: 3 warnings
      // give "Vom Spiel geladen, 3 Warnungen".
      if (verdict.warnings == 0)
        return Translated(TranslatableText("quaystead::MainForm", "Vom Spiel geladen"));
      if (verdict.warnings == 1)
        return Translated(TranslatableText("quaystead::MainForm", "Vom Spiel geladen, 1 Warnung"));
      return Translated(Message(TranslatableText("quaystead::MainForm", "Vom Spiel geladen, %1 Warnungen"),
                                {std::to_string(verdict.warnings)}));
    case State::NotLoaded:
      return Translated(TranslatableText("quaystead::MainForm", "Nicht geladen"));
    case State::DisabledByPlayer:
      return Translated(TranslatableText("quaystead::MainForm", "Vom Spieler abgeschaltet"));
    case State::Unknown:
      break;
  }
  return Translated(TranslatableText(
      "CommandLine", "unbekannt (das Protokoll des Mod-Loaders nennt die Modifikation nicht)"));
}

// Says where the game folder came from, for the bracket after the folder in status. kPicked takes
// the return after the switch, which also gives the function a result for a value outside the
// enumeration.
QString FoundByText(environment::GameFolders::Source source) {
  using Source = environment::GameFolders::Source;
  switch (source) {
    case Source::kRecord:
      return Translated(TranslatableText("CommandLine", "aus dem Eintrag des Programms"));
    case Source::kInstallerKey:
      return Translated(TranslatableText("CommandLine", "aus dem Registrierungsschlüssel des Spiels"));
    case Source::kLauncherKey:
      return Translated(TranslatableText("CommandLine", "aus dem Schlüssel von Ubisoft Connect"));
    case Source::kStore:
      return Translated(TranslatableText("CommandLine", "aus den Verzeichnissen der Spieleplattformen"));
    case Source::kPicked:
      break;
  }
  return Translated(TranslatableText("CommandLine", "vom Spieler gewählt"));
}

// The lines of `check`: each finding as it is or as wrong.
class Findings {
 public:
  // The label is padded to eight characters, as wide as the one in Wrong, so that the findings
  // line up.
  void Fine(const QString& text) {
    CommandRun::Print(Translated(TranslatableText("CommandLine", "ok:     ")) + text);
  }
  // Also printed on the standard output, so that the findings stay in one sequence. A single call
  // settles the outcome of the whole check, since nothing resets wrong_.
  void Wrong(const QString& text) {
    wrong_ = true;
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    // Further lines of a message are indented by eight blanks, the width of "FEHLER: ", so they
    // stand under the first line's text.
    line.replace(QLatin1Char('\n'), QStringLiteral("\n        "));
    CommandRun::Print(Translated(TranslatableText("CommandLine", "FEHLER: ")) + line);
  }
  bool anyWrong() const { return wrong_; }

 private:
  bool wrong_ = false;
};

// Each command here calls this first, so a wrong call ends with UsageError before a session is
// made or a file is touched.
void NoArguments(const CommandRun& run, const char* command) {
  if (!run.arguments().isEmpty()) {
    throw UsageError{Translated(
        Message(TranslatableText("CommandLine", "„%1“ nimmt keine Argumente."), {std::string(command)}))};
  }
}

}  // namespace

// The name has to stay the same as the one CreateModCommand passes to isSet.
QCommandLineOption WriteAnywayOption() {
  return QCommandLineOption(
      QStringLiteral("write-anyway"),
      Translated(TranslatableText(
          "CommandLine", "create-mod: auch Änderungen schreiben, die das installierte Spiel nicht findet.")));
}

// Locks for writing before it locates the game and loads the values, then lets the editor create
// the mod. Any step may throw, which ends the command; reaching the end means that the editor
// returned a result, not necessarily that a mod was written, since without changes it may have
// been removed instead.
int CreateModCommand(CommandRun& run) {
  NoArguments(run, "create-mod");
  CommandSession session;
  session.LockForWriting();
  session.LocateGame();
  session.Load(NotLoadedAction::kCreateMod);
  const bool writeAnyway = run.isSet(QStringLiteral("write-anyway"));
  // The editor calls this with the changes that have no target in the game, and the answer decides
  // whether it writes all the same. The list is printed either way, so --write-anyway does not
  // hide what will have no effect.
  const auto askAboutMissing = [writeAnyway](const std::vector<std::string>& missing) {
    // The placeholder is filled with an empty text because the changes follow on lines of their
    // own.
    CommandRun::Warn(Translated(
        Message(TranslatableText("quaystead::MainForm", "Diese Änderungen findet das Spiel nicht: %1"),
                {std::string()})));
    for (const std::string& line : missing)
      CommandRun::Warn(QStringLiteral("  ") + QString::fromStdString(line));
    return writeAnyway;
  };
  const std::optional<ModGenerationResult> result = session.editor().CreateMod(BannerPng(), askAboutMissing);
  // No result means that the mod was not written after the question above. It is thrown as an
  // Error so that a script sees kFailed and not a success.
  if (!result) {
    throw Error(TranslatableText("CommandLine",
                                 "Die Werte sind gespeichert, die Modifikation wurde nicht geschrieben; "
                                 "--write-anyway schreibt sie trotzdem."),
                {});
  }
  PrintResult(*result, session.editor().state().modsFolder);
  // The game reads its mods at its start only: a running game keeps what it loaded, as the window warns.
  if (Editor::IsGameRunning()) {
    CommandRun::Warn(Translated(TranslatableText(
        "quaystead::MainForm",
        "Das Spiel ist aktiv. Änderungen an den Modifikationen zeigen erst Wirkung nach einem erneuten "
        "Spielstart.")));
  }
  return kSucceeded;
}

// Goes through the setup and collects findings instead of stopping at the first problem, so one
// run shows as much as possible. Each later step runs only when what it needs is there: the parts
// need the template folder, the targets need all parts loaded, and the verdict needs the game.
// Unlike create-mod it does not lock for writing.
int CheckCommand(CommandRun& run) {
  NoArguments(run, "check");
  Findings findings;
  CommandSession session;
  Editor& editor = session.editor();
  bool gameFound = false;
  // Caught here because the template folder can be checked without the game. gameFound is set
  // after the call, so it stays false when LocateGame throws.
  try {
    session.LocateGame();
    gameFound = true;
    findings.Fine(Translated(Message(TranslatableText("CommandLine", "Spielordner „%1“"),
                                     {PathToUtf8(editor.state().gameLocation)})));
  } catch (const std::exception& failure) {
    findings.Wrong(Translated(MessageOf(failure)));
  }
  const QString templateFolder = PathText(editor.state().templateFolder);
  if (editor.TemplateFolderExists()) {
    findings.Fine(Translated(
        Message(TranslatableText("CommandLine", "Vorlagenordner „%1“"), {templateFolder.toStdString()})));
    session.PrepareGameValues();
    // A failure with the game's values is kept as a message, and an empty one means there was
    // none. The parts are loaded in both cases, so their findings still appear.
    if (!editor.gameValues().failure().empty()) findings.Wrong(Translated(editor.gameValues().failure()));
    editor.Load();
    // Each part gets its own line, so one that failed does not hide the state of the others.
    for (EditorPart part : kEditorParts) {
      const PartLoadState& state = editor.loadState(part);
      if (state.loaded) {
        findings.Fine(Translated(Message(TranslatableText("CommandLine", "%1: geladen"),
                                         {Translated(PartName(part)).toStdString()})));
      } else {
        findings.Wrong(Translated(PartName(part)) + QStringLiteral(": ") + Translated(state.failure));
      }
    }
  } else {
    findings.Wrong(
        Translated(Message(TranslatableText("CommandLine",
                                            "Der Vorlagenordner „%1“ fehlt; der nächste Start oder "
                                            "Befehl, der schreibt, entpackt ihn."),
                           {templateFolder.toStdString()})));
  }
  // Skipped while a part is not loaded. Such a part is already listed as wrong above, so the exit
  // code is kFailed even without this comparison.
  if (editor.AllLoaded()) {
    const std::vector<std::string> missing = editor.MissingTargets(editor.model().TakeEditorValues());
    for (const std::string& line : missing) {
      findings.Wrong(Translated(
          Message(TranslatableText("CommandLine", "Diese Änderung findet das Spiel nicht: %1"), {line})));
    }
    if (missing.empty())
      findings.Fine(Translated(TranslatableText("CommandLine", "Jede Änderung findet ihr Ziel im Spiel")));
  }
  if (gameFound) {
    const environment::ModLoaderVerdict verdict = editor.ReadVerdict();
    const QString line =
        Translated(TranslatableText("CommandLine", "Urteil des Mod-Loaders: ")) + VerdictText(verdict);
    // A mod that is not loaded is wrong only when there is one in the folder. Warnings count in
    // any state: loaded with 1 warning is wrong, while switched off by the player with 0 warnings
    // is fine, and so is an unknown verdict without warnings.
    const bool wrong =
        (verdict.state == environment::ModLoaderVerdict::State::NotLoaded && editor.ModPresent()) ||
        verdict.warnings > 0;
    if (wrong) {
      findings.Wrong(line);
    } else {
      findings.Fine(line);
    }
  }
  return findings.anyWrong() ? kFailed : kSucceeded;
}

// Reports the setup without judging it: the exit code is the same whether or not there is a mod,
// the loader took it or the game is running.
int StatusCommand(CommandRun& run) {
  NoArguments(run, "status");
  CommandSession session;
  Editor& editor = session.editor();
  // Not caught, unlike in check: without a game folder there is nothing to report on, so the
  // failure ends the command.
  session.LocateGame();
  const EditorState& state = editor.state();
  CommandRun::Print(
      Translated(Message(TranslatableText("CommandLine", "Spielordner: %1 (%2)"),
                         {PathToUtf8(state.gameLocation), FoundByText(state.gameFoundBy).toStdString()})));
  CommandRun::Print(Translated(
      Message(TranslatableText("CommandLine", "Mods-Ordner: %1"), {PathToUtf8(state.modsFolder)})));
  if (editor.ModPresent()) {
    CommandRun::Print(Translated(Message(TranslatableText("CommandLine", "Modifikation: vorhanden, „%1“"),
                                         {PathToUtf8(editor.ModFolder())})));
    // A code that cannot be computed gives only a warning, and the remaining lines still follow.
    PrintCoopCode(editor.ModFolder());
  } else {
    CommandRun::Print(Translated(TranslatableText("CommandLine", "Modifikation: keine")));
  }
  CommandRun::Print(Translated(TranslatableText("CommandLine", "Urteil des Mod-Loaders: ")) +
                    VerdictText(editor.ReadVerdict()));
  CommandRun::Print(Editor::IsGameRunning()
                        ? Translated(TranslatableText("CommandLine", "Spiel: läuft"))
                        : Translated(TranslatableText("CommandLine", "Spiel: läuft nicht")));
  CommandRun::Print(Translated(
      Message(TranslatableText("CommandLine", "Protokoll: %1"), {PathToUtf8(ProgramLog().file())})));
  return kSucceeded;
}

// The entry names the program by the absolute path it is running from now. After the program has
// been moved, the command has to be run again from the new place.
int InstallDesktopEntryCommand(CommandRun& run) {
  NoArguments(run, "install-desktop-entry");
  const std::filesystem::path executable =
      PathFromUtf8(QCoreApplication::applicationFilePath().toStdString());
  // The loop starts only when InstallDesktopEntry has returned, so after a failure no file is
  // reported as written, even if some icons already are.
  for (const std::filesystem::path& file : InstallDesktopEntry(executable)) {
    CommandRun::Print(
        Translated(Message(TranslatableText("CommandLine", "Geschrieben: %1"), {PathToUtf8(file)})));
  }
  ProgramLog().Write("desktop entry", "installed for " + PathToUtf8(executable));
  return kSucceeded;
}

// Finding nothing to remove is a success too, so the command can be repeated. When a file cannot
// be deleted, the Error comes before any line is printed; a later run skips the files already gone
// and goes on with the rest.
int RemoveDesktopEntryCommand(CommandRun& run) {
  NoArguments(run, "remove-desktop-entry");
  const std::vector<std::filesystem::path> removed = RemoveDesktopEntry();
  if (removed.empty()) {
    CommandRun::Print(
        Translated(TranslatableText("CommandLine", "Es gibt keinen Menüeintrag von Quaystead.")));
  }
  for (const std::filesystem::path& file : removed) {
    CommandRun::Print(
        Translated(Message(TranslatableText("CommandLine", "Entfernt: %1"), {PathToUtf8(file)})));
  }
  ProgramLog().Write("desktop entry", "removed");
  return kSucceeded;
}

}  // namespace quaystead::cli
