/*
 * Decides between the window and the command line, and runs one command from a single table that
 * also feeds the help and the option checks. The decision reads the raw argv; a command run reads
 * Qt's argument list in two passes. The first pass only finds the language, so that the second can
 * build its help and errors translated. Then come the refusals, the help and the version, and last
 * the command's function, which gets its options and remaining words through a CommandRun. Wrong
 * calls detected here end before the log is opened.
 */
#include "app/command_line.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "app/commands.h"
#include "app/program_services.h"
#include "core/error.h"
#include "editor/event_log.h"
#include "platform/platform.h"
#include "ui/translation.h"

namespace quaystead::cli {
namespace {

// One command: its name, what it takes and does (for the help), the options of its own, and its function.
struct Command {
  // Matched exactly, case included, and printed in the help as it stands.
  const char* name;
  // The arguments' syntax in the help: the words the player replaces in the language of the error lines that
  // name them ("NAME=WERT...", "NAME=VALUE..."); a syntax of options alone, without a context, as it stands.
  SourceText arguments;
  // Unlike the syntax, this goes through Translated unconditionally in the help, so each row gives
  // it a context.
  SourceText summary;
  // A function instead of a list, because it is called both before and after the language is
  // chosen: texts translated inside it come out right on the later call.
  std::vector<QCommandLineOption> (*options)();
  // Returns the exit code. A UsageError thrown from it becomes kWrongUsage, another std::exception
  // becomes kFailed.
  int (*run)(CommandRun& run);
};

// The null context is the mark HelpDescription tests to print the text without translating it.
constexpr SourceText Untranslated(const char* text) {
  return {nullptr, text};
}

// Fills the options column of commands that have none, so the pointer can be called without a null
// check.
std::vector<QCommandLineOption> NoOptions() {
  return {};
}

// The commands in the order the help lists them. A new command is a function in commands.h and one row here.
const std::vector<Command>& Commands() {
  // Built once and kept until the program ends, so the pointers FindCommand returns stay valid.
  static const std::vector<Command> commands = {
      {"values", Untranslated("[--json]"),
       TranslatableText("CommandLine",
                        "Zeigt jeden Wert mit Namen, aktuellem Wert, Spielwert, Bereich und ob er abweicht."),
       [] { return std::vector<QCommandLineOption>{JsonOption()}; }, ValuesCommand},
      {"set", TranslatableText("CommandLine", "NAME=WERT..."),
       TranslatableText("CommandLine", "Setzt Werte und speichert sie."), NoOptions, SetCommand},
      {"reset", TranslatableText("CommandLine", "NAME...|--all"),
       TranslatableText("CommandLine", "Setzt Werte auf die des Spiels zurück und speichert sie."),
       [] { return std::vector<QCommandLineOption>{AllOption()}; }, ResetCommand},
      {"create-mod", Untranslated("[--write-anyway]"),
       TranslatableText("CommandLine",
                        "Speichert und erzeugt die Modifikation, wie „Modifikation erzeugen“ im Fenster."),
       [] { return std::vector<QCommandLineOption>{WriteAnywayOption()}; }, CreateModCommand},
      {"check", Untranslated(""),
       TranslatableText("CommandLine",
                        "Prüft Dokumente, Vorlagenordner, Spielordner, die Änderungen gegen das installierte "
                        "Spiel und das Urteil des Mod-Loaders; eine Zeile je Befund."),
       NoOptions, CheckCommand},
      {"status", Untranslated(""),
       TranslatableText("CommandLine",
                        "Zeigt Spielordner, Modifikation, ob das Spiel läuft, und das Protokoll."),
       NoOptions, StatusCommand},
      {"preset",
       TranslatableText(
           "CommandLine",
           "list|save NAME|apply NAME|DATEI [--dry-run]|export NAME DATEI|import DATEI|delete NAME"),
       TranslatableText(
           "CommandLine",
           "Voreinstellungen: auflisten, die aktuellen Werte speichern, übernehmen und speichern (mit "
           "--dry-run nur zeigen), exportieren, importieren, löschen."),
       [] { return std::vector<QCommandLineOption>{DryRunOption()}; }, PresetCommand},
      {"install-desktop-entry", Untranslated(""),
       TranslatableText("CommandLine",
                        "Legt für den angemeldeten Benutzer den Menüeintrag und das Symbol an, die dieses "
                        "Programm starten (für das portable Linux-Programm)."),
       NoOptions, InstallDesktopEntryCommand},
      {"remove-desktop-entry", Untranslated(""),
       TranslatableText("CommandLine", "Entfernt den Menüeintrag und das Symbol wieder."), NoOptions,
       RemoveDesktopEntryCommand},
  };
  return commands;
}

// Returns nullptr for an unknown name; the caller must turn that into the usage error before it
// uses the result.
const Command* FindCommand(const QString& name) {
  for (const Command& command : Commands()) {
    if (name == QLatin1String(command.name)) return &command;
  }
  return nullptr;
}

// The codes of every language the window speaks: "de, en, fr, ...".
std::string LanguageCodes() {
  QStringList codes;
  for (Language language : Languages()) codes << LanguageCode(language);
  return codes.join(QStringLiteral(", ")).toStdString();
}

// The value name at the end makes the option take a value, so in `--language en` the second word
// belongs to it and is not taken for the command.
QCommandLineOption LanguageOption() {
  return QCommandLineOption(
      QStringLiteral("language"),
      Translated(Message(TranslatableText("CommandLine", "Sprache der Ausgabe: %1."), {LanguageCodes()})),
      QStringLiteral("CODE"));
}

// The help's option of our own: the toolkit's (addHelpOption) brings a --help-all along, which lists the
// window toolkit's options that no command takes. -? is the Windows habit, so it is taken without being
// listed.
QCommandLineOption HelpOption() {
  return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")},
                            Translated(TranslatableText("CommandLine", "Zeigt diese Hilfe an.")));
}

// An option of its own, since the hidden flag covers a whole option and would hide -h and --help
// too. RunCommandLine therefore has to ask for both.
QCommandLineOption QuestionMarkHelpOption() {
  QCommandLineOption option(QStringLiteral("?"));
  option.setFlags(QCommandLineOption::HiddenFromHelp);
  return option;
}

// The parser knows options but no commands, so their list is built into the description. `values`
// gives the line "  values [--json]" with its summary indented below.
QString HelpDescription() {
  QString description = Translated(
      TranslatableText("CommandLine",
                       "Quaystead ohne Fenster. Ohne Befehl öffnet sich das Fenster; „demo“ öffnet es auf "
                       "einem Beispielspielordner.\n\nBefehle:"));
  for (const Command& command : Commands()) {
    QString line = QStringLiteral("  ") + QLatin1String(command.name);
    const SourceText& syntax = command.arguments;
    // An empty syntax adds nothing, not even the blank: `check` stays "  check".
    if (*syntax.text != '\0')
      line += QLatin1Char(' ') +
              (syntax.context != nullptr ? Translated(syntax) : QString::fromUtf8(syntax.text));
    // Both texts go in with one arg call, so a percent sign and digit inside the first is not
    // taken for the second's place.
    description += QStringLiteral("\n%1\n      %2").arg(line, Translated(command.summary));
  }
  description += QLatin1Char('\n');
  description += Translated(TranslatableText(
      "CommandLine", "\nExit-Status: 0 Erfolg, 1 ein Fehler, den die Ausgabe erklärt, 2 falscher Aufruf."));
  return description;
}

// Flushed after each text, so that lines written in turn to the output and the error stream keep
// their order on a console.
void Write(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8();
  std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
  std::fflush(stream);
}

QString WrongLanguageText(const std::string& code) {
  return Translated(
      Message(TranslatableText("CommandLine", "Die Sprache „%1“ gibt es nicht; möglich sind: %2."),
              {code, LanguageCodes()}));
}

// Returns the exit code so that a refusal can be written as one return statement.
int WrongUsage(const QString& message) {
  Write(stderr, message + QLatin1Char('\n'));
  Write(stderr, Translated(TranslatableText("CommandLine", "„quaystead --help“ zeigt alle Befehle.")) +
                    QLatin1Char('\n'));
  return kWrongUsage;
}

// The language the texts come in: the option's, else the record's, else the system's.
bool ChooseLanguage(const QStringList& arguments, QString& wrongCode) {
  QCommandLineParser languageOnly;
  // The option counts after the command's name too, as in `status --language en`.
  languageOnly.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
  languageOnly.addOption(LanguageOption());
  // Everything else is parsed afterwards, in the chosen language; here only the language counts.
  for (const Command& command : Commands()) {
    // With the commands' options known here, their words are split as the full parse will split
    // them.
    for (const QCommandLineOption& option : command.options()) languageOnly.addOption(option);
  }
  languageOnly.addOption(HelpOption());
  languageOnly.addOption(QuestionMarkHelpOption());
  languageOnly.addVersionOption();
  // The result is ignored on purpose: an error shows up again in the full parse, where it is
  // reported in the chosen language.
  languageOnly.parse(arguments);
  Language language = StartupLanguage();
  if (languageOnly.isSet(QStringLiteral("language"))) {
    const QString code = languageOnly.value(QStringLiteral("language"));
    if (!ParseLanguage(code, language)) wrongCode = code;
  }
  UseLanguage(language);
  return wrongCode.isEmpty();
}

}  // namespace

// The entries of rest are views into argv, which must outlive the result; the language is a copy.
// When --language is repeated, the last one counts.
WindowArguments ReadWindowArguments(int argc, char** argv) {
  WindowArguments window;
  for (int at = 1; at < argc; ++at) {
    const std::string_view argument = argv[at];
    // A final --language without a code falls through to rest. Standing alone it then leads to the
    // command line, whose parser reports the missing value.
    if (argument == "--language" && at + 1 < argc) {
      window.language = argv[++at];
    } else if (argument.starts_with("--language=")) {
      window.language = std::string(argument.substr(std::strlen("--language=")));
    } else {
      window.rest.push_back(argument);
    }
  }
  // Only the first word left over counts: `--language en demo` is the demo, `status demo` is not.
  window.demo = !window.rest.empty() && window.rest.front() == "demo";
  return window;
}

bool WantsCommandLine(int argc, char** argv) {
  const WindowArguments window = ReadWindowArguments(argc, argv);
  // Also reached with `--language en` alone, which opens the window in that language.
  if (window.rest.empty()) return false;
  const std::string_view first = window.rest.front();
  if (window.demo) {
    // `demo --help` asks for the help as any command's --help does; the demo window takes no options.
    return std::any_of(window.rest.begin() + 1, window.rest.end(), [](std::string_view option) {
      return option == "-h" || option == "--help" || option == "-?" || option == "-v" ||
             option == "--version";
    });
  }
  // The toolkit's own options for the window have one dash; -h and -v are the command line's.
  if (first.size() > 1 && first[0] == '-' && first[1] != '-')
    return first == "-h" || first == "-v" || first == "-?";
  // Unknown words and two-dash options end here as well, so that the parser can refuse them with a
  // message.
  return true;
}

bool UseWindowLanguage(int argc, char** argv) {
  Language language = StartupLanguage();
  // Set before the option is looked at, so that a message about a wrong code already comes in the
  // startup language.
  UseLanguage(language);
  const std::optional<std::string> code = ReadWindowArguments(argc, argv).language;
  if (!code) return true;
  if (!ParseLanguage(QString::fromStdString(*code), language)) {
    WrongUsage(WrongLanguageText(*code));
    return false;
  }
  UseLanguage(language);
  return true;
}

void CommandRun::Print(const QString& line) {
  Write(stdout, line + QLatin1Char('\n'));
}

// Kept off the standard output, so that what Print writes can be piped on its own.
void CommandRun::Warn(const QString& line) {
  Write(stderr, line + QLatin1Char('\n'));
}

void CommandRun::Warn(const Message& message) {
  QString text = Translated(message);
  // The pair goes first: replacing the single "\r" before it would turn each "\r\n" into two line
  // breaks.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  Warn(text.trimmed());
}

void CommandRun::Warn(const std::exception& failure) {
  Warn(MessageOf(failure));
}

int RunCommandLine(const QStringList& arguments) {
  // Comes before any output, since Write sends UTF-8 bytes.
  platform::UseUtf8Console();
  QCoreApplication::setApplicationName(QStringLiteral("quaystead"));
  QCoreApplication::setApplicationVersion(VersionString());
  QString wrongCode;
  const bool languageChosen = ChooseLanguage(arguments, wrongCode);

  // Created only after the language is chosen, because the descriptions are translated as the
  // options are built.
  QCommandLineParser parser;
  parser.setApplicationDescription(HelpDescription());
  parser.addOption(HelpOption());
  parser.addOption(QuestionMarkHelpOption());
  const QCommandLineOption version = parser.addVersionOption();
  parser.addOption(LanguageOption());
  // The first names of all commands' options, for refusing those that belong to another command.
  std::vector<QString> commandOptions;
  for (const Command& command : Commands()) {
    for (const QCommandLineOption& option : command.options()) {
      parser.addOption(option);
      commandOptions.push_back(option.names().constFirst());
    }
  }
  // Only describes the word in the help; the parser does not enforce it, so a missing command is
  // checked below.
  parser.addPositionalArgument(Translated(TranslatableText("CommandLine", "BEFEHL")),
                               Translated(TranslatableText("CommandLine", "Der Befehl, siehe oben.")));

  // parse, not process, which would print Qt's own message and end the program itself.
  if (!parser.parse(arguments)) {
    // The toolkit's words quote an unknown option as 'bogus', without its dashes; ours name it as typed.
    const QStringList unknown = parser.unknownOptionNames();
    if (unknown.isEmpty()) return WrongUsage(parser.errorText());
    const QString& option = unknown.constFirst();
    // One letter gets one dash, a longer name two: "x" becomes "-x", "bogus" becomes "--bogus".
    const QString typed = (option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + option;
    return WrongUsage(Translated(
        Message(TranslatableText("CommandLine", "Eine Option „%1“ gibt es nicht."), {typed.toStdString()})));
  }
  if (!languageChosen) {
    return WrongUsage(WrongLanguageText(wrongCode.toStdString()));
  }
  // Asked before the command is looked up, so `bogus --help` prints the help and succeeds.
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("?"))) {
    // The toolkit's usage line names the program as it was started (a whole path, "Z:\...\quaystead-cli.exe"
    // under Wine); the help names it by its file's name, as the other lines do ("quaystead --help").
    QString help = parser.helpText();
    const QString started = arguments.value(0);
    const qsizetype at = help.indexOf(started);
    // Only a match in the first line, the usage line, is replaced; the description below stays
    // untouched.
    if (!started.isEmpty() && at >= 0 && at < help.indexOf(QLatin1Char('\n')))
      help.replace(at, started.size(), QFileInfo(started).fileName());
    Write(stdout, help);
    return kSucceeded;
  }
  if (parser.isSet(version)) {
    Write(stdout, QStringLiteral("Quaystead %1\n").arg(VersionString()));
    return kSucceeded;
  }
  QStringList positional = parser.positionalArguments();
  if (positional.isEmpty()) {
    return WrongUsage(Translated(TranslatableText("CommandLine", "Es fehlt der Befehl.")));
  }
  // Taking the name out leaves the command its own arguments: `set A=1 B=2` passes on A=1 and B=2.
  const QString name = positional.takeFirst();
  const Command* command = FindCommand(name);
  if (command == nullptr) {
    return WrongUsage(Translated(
        Message(TranslatableText("CommandLine", "Einen Befehl „%1“ gibt es nicht."), {name.toStdString()})));
  }
  // An option of another command is wrong here.
  const std::vector<QCommandLineOption> own = command->options();
  for (const QString& option : commandOptions) {
    const bool owned = std::any_of(own.begin(), own.end(), [&option](const QCommandLineOption& candidate) {
      return candidate.names().constFirst() == option;
    });
    // `status --json` is refused here. The language option is not in the list, so it passes with
    // any command.
    if (!owned && parser.isSet(option)) {
      return WrongUsage(
          Translated(Message(TranslatableText("CommandLine", "Der Befehl „%1“ kennt die Option --%2 nicht."),
                             {name.toStdString(), option.toStdString()})));
    }
  }

  CommandRun run(parser, positional);
  // Opened only now, so that help, version and the calls refused above leave no entry.
  OpenProgramLogAndRecordTheStart();
  ProgramLog().Write("command", arguments.mid(1).join(QLatin1Char(' ')).toStdString());
  try {
    return command->run(run);
  } catch (const UsageError& usage) {
    return WrongUsage(usage.message);
  } catch (const std::exception& failure) {
    // The log gets the GermanText form whatever language was chosen; the player's line below is
    // translated.
    ProgramLog().Write("command", "failed: " + GermanText(MessageOf(failure)));
    CommandRun::Warn(failure);
    return kFailed;
  }
}

}  // namespace quaystead::cli
