/*
 * Puts the program into the current user's desktop menu and takes it out again. One list of paths,
 * the entry first and then one icon per size, serves both directions: installing matches its
 * positions to the icon sizes, removing walks it from the front. The entry itself is a text
 * embedded in the program, whose Exec line is exchanged for the quoted path of the executable.
 * Failures leave as an Error, and files already written or removed by then stay that way.
 */
#include "app/desktop_entry.h"

#include <QFile>
#include <QString>
#include <string>

#include "app/program_services.h"
#include "core/error.h"
#include "core/text.h"
#include "platform/platform.h"

namespace quaystead {

namespace {

// The position counts: the size at index i belongs to entry i + 1 of DesktopEntryFiles, and each
// size needs an embedded picture of its own.
constexpr int kIconSizes[] = {48, 128, 256};

QByteArray Embedded(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    throw Error(TranslatableText("DesktopEntry", "Die eingebettete Datei „%1“ fehlt im Programm."),
                {path.toStdString()});
  }
  return file.readAll();
}

// The executable as one argument of the entry's Exec key: in double quotes, with the characters the key
// reserves escaped, then the value's own escapes (a backslash written twice).
std::string ExecArgument(const std::string& path) {
  std::string quoted = "\"";
  for (const char c : path) {
    // A single percent sign would start a field code such as %f, so it is doubled.
    if (c == '%') {
      quoted += "%%";
      continue;
    }
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    quoted += c;
  }
  quoted += '"';
  std::string value;
  // Runs over the finished quoted text, so the first pass's escapes are doubled too: a$b becomes
  // "a\$b" and then "a\\$b".
  for (const char c : quoted) value += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return value;
}

}  // namespace

std::vector<std::filesystem::path> DesktopEntryFiles() {
  const std::filesystem::path data = platform::UserDataFolder();
  if (data.empty()) {
    throw Error(TranslatableText("DesktopEntry",
                                 "Einen Menüeintrag für den Benutzer legt nur das Linux-Programm an."),
                {});
  }
  std::vector<std::filesystem::path> files = {data / "applications" /
                                              (std::string(kDesktopFileName) + ".desktop")};
  for (const int size : kIconSizes) {
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    files.push_back(data / "icons" / "hicolor" / folder / "apps" / (std::string(kDesktopFileName) + ".png"));
  }
  return files;
}

std::vector<std::filesystem::path> InstallDesktopEntry(const std::filesystem::path& executable) {
  const std::string path = PathToUtf8(executable);
  // ExecArgument does not escape line breaks, and one would end the Exec line early.
  if (path.find_first_of("\r\n") != std::string::npos || !executable.is_absolute()) {
    throw Error(TranslatableText("DesktopEntry", "Der Pfad „%1“ kann in keinem Menüeintrag stehen."), {path});
  }
  std::string entry = Embedded(QStringLiteral(":/desktop/%1.desktop").arg(kDesktopFileName)).toStdString();
  // The leading line break keeps a TryExec key from matching.
  const std::string exec = "\nExec=quaystead\n";
  const std::size_t at = entry.find(exec);
  if (at == std::string::npos) {
    throw Error(TranslatableText("DesktopEntry", "Die eingebettete Datei „%1“ fehlt im Programm."),
                {std::string(kDesktopFileName) + ".desktop"});
  }
  entry.replace(at, exec.size(), "\nExec=" + ExecArgument(path) + "\n");

  const std::vector<std::filesystem::path> files = DesktopEntryFiles();
  for (std::size_t index = 0; index < std::size(kIconSizes); ++index) {
    const QByteArray icon = Embedded(QStringLiteral(":/icon/quaystead_%1.png").arg(kIconSizes[index]));
    platform::CreateFolders(files[index + 1].parent_path());
    platform::WriteFileBytes(files[index + 1],
                             std::string_view(icon.constData(), static_cast<size_t>(icon.size())));
  }
  platform::CreateFolders(files.front().parent_path());
  platform::WriteFileBytes(files.front(), entry);
  return files;
}

std::vector<std::filesystem::path> RemoveDesktopEntry() {
  std::vector<std::filesystem::path> removed;
  for (const std::filesystem::path& file : DesktopEntryFiles()) {
    std::error_code error;
    // symlink_status looks at the link itself, so a link whose target is gone is still found and
    // removed.
    const bool there = std::filesystem::exists(std::filesystem::symlink_status(file, error));
    if (!there) continue;
    if (!platform::RemoveFile(file)) {
      throw Error(TranslatableText("DesktopEntry", "Die Datei „%1“ kann nicht gelöscht werden."),
                  {PathToUtf8(file)});
    }
    removed.push_back(file);
  }
  return removed;
}

}  // namespace quaystead
