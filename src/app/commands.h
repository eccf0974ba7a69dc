#pragma once

// The commands of the command line. A command is a function taking a CommandRun and one row of the table in
// command_line.cpp (its name, what it takes, what it does, its own options); everything else (the parser,
// the help, the language, the exit codes) is the command line's.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <exception>
#include <string>
#include <vector>

#include "core/message.h"

namespace quaystead::cli {

// What a running command has: its arguments and options, and where it writes.
class CommandRun {
 public:
  CommandRun(const QCommandLineParser& parser, QStringList arguments)
      : parser_(parser), arguments_(std::move(arguments)) {}

  // The arguments after the command's name.
  const QStringList& arguments() const { return arguments_; }
  bool isSet(const QString& option) const { return parser_.isSet(option); }

  // A line on the standard output.
  static void Print(const QString& line);
  // A line on the standard error output, for failures and warnings.
  static void Warn(const QString& line);
  // The message in the language of the run, one line for each of its lines, on the standard error output.
  static void Warn(const Message& message);
  static void Warn(const std::exception& failure);

 private:
  const QCommandLineParser& parser_;
  QStringList arguments_;
};

// A command's wrong usage (a bad argument): its message goes to the standard error output and the exit code
// is kWrongUsage.
struct UsageError {
  QString message;
};

// A value's text as the people's table shows it: an empty item list as a dash.
QString ShownValue(const std::string& text);
// One line for a value whose text changes: "GuildHouse.Radius: 15 → 20", the texts shown as in the table.
QString ChangeLine(const std::string& name, const std::string& before, const std::string& after);

// The commands; each returns its exit code and throws quaystead::Error for a failure (kFailed) or UsageError.
int ValuesCommand(CommandRun& run);
int SetCommand(CommandRun& run);
int ResetCommand(CommandRun& run);
int CreateModCommand(CommandRun& run);
int CheckCommand(CommandRun& run);
int StatusCommand(CommandRun& run);
int PresetCommand(CommandRun& run);
int InstallDesktopEntryCommand(CommandRun& run);
int RemoveDesktopEntryCommand(CommandRun& run);

// The options the commands take besides the common ones.
QCommandLineOption JsonOption();
QCommandLineOption AllOption();
QCommandLineOption WriteAnywayOption();
QCommandLineOption DryRunOption();

}  // namespace quaystead::cli
