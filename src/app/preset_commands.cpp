// quaystead preset list|save NAME|apply NAME|FILE [--dry-run]|export NAME FILE|import FILE|delete NAME: the
// presets kept beside the template folder, the same the window's "Voreinstellungen" keeps.

#include <QFileInfo>
#include <QString>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "app/command_line.h"
#include "app/command_session.h"
#include "app/commands.h"
#include "app/program_services.h"
#include "core/error.h"
#include "core/text.h"
#include "editor/preset_store.h"
#include "model/preset.h"
#include "ui/translation.h"

namespace quaystead::cli {
namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

PresetStore Store(CommandSession& session) {
  return PresetStore(session.editor().state().programFolder, VersionString().toStdString());
}

// The arguments after the sub-command, exactly `count` of them; else wrong usage.
void TakeArguments(const CommandRun& run, qsizetype count) {
  if (run.arguments().size() != count + 1) {
    const std::string action = run.arguments().front().toStdString();
    throw UsageError{Translated(
        count == 1 ? Message(TranslatableText("CommandLine", "„preset %1“ braucht ein Argument."), {action})
                   : Message(TranslatableText("CommandLine", "„preset %1“ braucht %2 Argumente."),
                             {action, std::to_string(count)}))};
  }
}

// A preset named, or a preset file given by its path: a path with a folder, or one with the preset's
// extension that stands there or names no kept preset. A file that is missing is told as such, not as a name
// no preset can carry.
Preset PresetOf(CommandSession& session, const QString& argument) {
  const PresetStore store = Store(session);
  const std::string text = argument.toStdString();
  const bool hasFolder = argument.contains(QLatin1Char('/')) || argument.contains(QLatin1Char('\\'));
  const bool hasExtension =
      argument.endsWith(QString::fromLatin1(kPresetExtension.data()), Qt::CaseInsensitive);
  if (hasFolder || (hasExtension && (QFileInfo::exists(argument) || !store.Exists(text)))) {
    return ReadPresetFile(PathFromUtf8(text));
  }
  return store.Load(text, session.model());
}

int List(CommandSession& session) {
  for (const std::string& name : Store(session).Names()) CommandRun::Print(Text(name));
  return kSucceeded;
}

int Apply(CommandRun& run, CommandSession& session, const QString& argument) {
  const bool dryRun = run.isSet(QStringLiteral("dry-run"));
  if (!dryRun) session.LockForWriting();
  session.Load(dryRun ? NotLoadedAction::kStartup : NotLoadedAction::kSave);
  const Preset preset = PresetOf(session, argument);
  if (const std::optional<Message> note = PresetNote(preset, VersionString().toStdString()))
    CommandRun::Warn(*note);
  const std::vector<PresetChange> changes = PresetChanges(session.model(), preset);
  for (const PresetChange& change : changes)
    CommandRun::Print(ChangeLine(change.value->name, change.before, change.after));
  if (dryRun) {
    CommandRun::Print(Translated(TranslatableText("CommandLine", "Probelauf: es wurde nichts geschrieben.")));
    return kSucceeded;
  }
  ApplyPreset(session.model(), preset);
  session.editor().Save();
  CommandRun::Print(changes.empty() ? Translated(TranslatableText(
                                          "CommandLine", "Kein Wert hat sich geändert; gespeichert."))
                                    : Translated(TranslatableText("CommandLine", "Gespeichert.")));
  return kSucceeded;
}

}  // namespace

QCommandLineOption DryRunOption() {
  return QCommandLineOption(
      QStringLiteral("dry-run"),
      Translated(TranslatableText("CommandLine", "preset apply: nur zeigen, was sich ändern würde.")));
}

int PresetCommand(CommandRun& run) {
  const QString action = run.arguments().value(0);
  CommandSession session;
  if (action == QLatin1String("list")) {
    TakeArguments(run, 0);
    return List(session);
  }
  if (action == QLatin1String("apply")) {
    TakeArguments(run, 1);
    return Apply(run, session, run.arguments().at(1));
  }
  if (action == QLatin1String("save")) {
    TakeArguments(run, 1);
    session.LockForWriting();
    session.Load(NotLoadedAction::kStartup);
    const PresetStore store = Store(session);
    const std::string name = run.arguments().at(1).toStdString();
    PresetStore::CheckName(name);
    // The window asks before it replaces a preset; the command line, which asks nothing, says that it did.
    const bool replaced = !PresetStore::IsBuiltIn(name) && store.Exists(name);
    // Replaced under the name it has, "Koop" for `save koop`.
    const std::string kept = store.KeptName(name);
    store.Save(name, session.model());
    CommandRun::Print(Translated(Message(
        replaced ? TranslatableText("CommandLine", "Voreinstellung „%1“ durch die aktuellen Werte ersetzt.")
                 : TranslatableText("CommandLine", "Voreinstellung „%1“ gespeichert."),
        {kept})));
    return kSucceeded;
  }
  if (action == QLatin1String("export")) {
    TakeArguments(run, 2);
    session.Load(NotLoadedAction::kStartup);
    const std::filesystem::path file = PathFromUtf8(run.arguments().at(2).toStdString());
    // The command line asks nothing before it writes over a file; it says that it replaced one.
    std::error_code error;
    const bool replaced = std::filesystem::exists(file, error);
    Store(session).Export(run.arguments().at(1).toStdString(), file, session.model());
    // Said as install-desktop-entry says what it wrote: the player sees where the file went.
    CommandRun::Print(Translated(Message(replaced ? TranslatableText("CommandLine", "Ersetzt: %1")
                                                  : TranslatableText("CommandLine", "Geschrieben: %1"),
                                         {PathToUtf8(file)})));
    return kSucceeded;
  }
  if (action == QLatin1String("import")) {
    TakeArguments(run, 1);
    session.LockForWriting();
    const std::string name = Store(session).Import(PathFromUtf8(run.arguments().at(1).toStdString()));
    CommandRun::Print(
        Translated(Message(TranslatableText("CommandLine", "Voreinstellung „%1“ gespeichert."), {name})));
    return kSucceeded;
  }
  if (action == QLatin1String("delete")) {
    TakeArguments(run, 1);
    session.LockForWriting();
    const PresetStore store = Store(session);
    const std::string name = run.arguments().at(1).toStdString();
    // Taken before it is gone: the file of the name in the letter case it is kept in.
    const std::filesystem::path file = store.FileOf(name);
    store.Delete(name);
    CommandRun::Print(
        Translated(Message(TranslatableText("CommandLine", "Entfernt: %1"), {PathToUtf8(file)})));
    return kSucceeded;
  }
  throw UsageError{
      Translated(TranslatableText("CommandLine",
                                  "„preset“ braucht list, save NAME, apply NAME|DATEI, export NAME DATEI, "
                                  "import DATEI oder delete NAME."))};
}

}  // namespace quaystead::cli
