#pragma once

// The command line: `quaystead COMMAND ...` without a window (and `quaystead-cli.exe COMMAND ...` on
// Windows).

#include <QStringList>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quaystead::cli {

// The exit codes of every command.
inline constexpr int kSucceeded = 0;
inline constexpr int kFailed = 1;      // a failure the output explains
inline constexpr int kWrongUsage = 2;  // an unknown command or option, a missing or surplus argument

// Whether the program's arguments ask for the command line rather than the window: anything but none, the
// toolkit's own one-dash options for the window (`-platform offscreen`) and `demo` (but `demo --help` and
// `demo --version`). Decided before any application object exists, so that the command line never needs a
// display.
bool WantsCommandLine(int argc, char** argv);

// What the window's arguments say: `--language CODE` (or `--language=CODE`), before or after `demo` or alone,
// and the others in their order.
struct WindowArguments {
  std::optional<std::string> language;
  bool demo = false;
  std::vector<std::string_view> rest;
};
WindowArguments ReadWindowArguments(int argc, char** argv);

// Gives the window its language: the one --language names for this start (the record's choice stays as it
// is), else the record's, else the system's. False, after the command line's message on the error output,
// for a language the window does not speak.
bool UseWindowLanguage(int argc, char** argv);

// Runs the command the arguments name (the program's name first); a QCoreApplication exists. Its output goes
// to the standard output, its failures to the standard error output. Returns the exit code.
int RunCommandLine(const QStringList& arguments);

}  // namespace quaystead::cli
