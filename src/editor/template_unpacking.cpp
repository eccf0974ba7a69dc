#include "editor/template_unpacking.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/error.h"
#include "core/text.h"
#include "platform/platform.h"

namespace quaystead {

namespace {

Message UnpackFailure(const std::exception& error) {
  Message failure(std::string("%1%2"));
  failure.arguments = {Message(ErrorTypeName(error)), MessageOf(error)};
  return failure;
}

}  // namespace

std::filesystem::path TemplateStagingFolder(const std::filesystem::path& programFolder) {
  return programFolder / ".quaystead-XMLG.partial";
}

std::filesystem::path RemovedTemplateFolder(const std::filesystem::path& programFolder) {
  return programFolder / ".quaystead-XMLG.removed";
}

void RemoveTemplateLeftovers(const std::filesystem::path& programFolder) noexcept {
  platform::RemoveFile(programFolder / "xmlg.zip");
  platform::RemovePartialFiles(programFolder);
  platform::DeleteFolderTree(TemplateStagingFolder(programFolder));
  platform::DeleteFolderTree(RemovedTemplateFolder(programFolder));
}

StagedTemplate StageTemplate(const std::filesystem::path& programFolder, const TemplateArchive& archive) {
  const std::filesystem::path archiveFile = programFolder / "xmlg.zip";
  StagedTemplate staged;
  TemplateUnpacking& unpacking = staged.unpacking;
  // The name is the program's own scratch file: a folder of that name (left by an unpacking tool, say) is
  // removed as the file would be, without following a link.
  std::error_code ignored;
  if (std::filesystem::is_directory(std::filesystem::symlink_status(archiveFile, ignored))) {
    platform::DeleteFolderTree(archiveFile);
    if (std::filesystem::exists(std::filesystem::symlink_status(archiveFile, ignored))) {
      throw Error(TranslatableText("ProgramServices",
                                   "Im Programmordner steht ein Ordner „%1“, der nicht gelöscht "
                                   "werden kann; er verhindert das Entpacken der Vorlage. Bitte den "
                                   "Ordner löschen oder umbenennen."),
                  {PathToUtf8(archiveFile)});
    }
  }
  try {
    const std::string bytes = archive.bytes ? archive.bytes() : std::string();
    if (bytes.empty()) {
      throw Error(TranslatableText("ProgramServices", "Das Vorlagenarchiv fehlt im Programm."), {});
    }
    platform::WriteFileBytes(archiveFile, bytes);
  } catch (const std::exception& error) {
    unpacking.failures.push_back(UnpackFailure(error));
  }
  // Even after a failed write: an older archive file may still be there. Unpacked beside XMLG, to be renamed
  // into place.
  const std::filesystem::path staging = TemplateStagingFolder(programFolder);
  try {
    platform::DeleteFolderTree(staging);
    platform::CreateRealFolders(programFolder, staging.filename());
    archive.extract(archiveFile, staging);
    if (!platform::FolderExists(staging / "XMLG")) {
      throw Error(TranslatableText("ProgramServices", "Das Vorlagenarchiv enthält keinen Ordner XMLG."), {});
    }
    staged.folder = staging / "XMLG";
  } catch (const std::exception& error) {
    unpacking.failures.push_back(UnpackFailure(error));
  }
  // The archive goes before XMLG comes: a start killed in between finds no XMLG and unpacks again, and one
  // killed later leaves no archive beside the finished template.
  staged.archiveLeft = !platform::RemoveFile(archiveFile);
  if (!staged.folder) platform::DeleteFolderTree(staging);
  return staged;
}

void ThrowWhenArchiveLeft(const std::filesystem::path& programFolder, const StagedTemplate& staged) {
  if (staged.archiveLeft) {
    throw Error(TranslatableText("ProgramServices", "Die Datei „%1“ kann nicht gelöscht werden."),
                {PathToUtf8(programFolder / "xmlg.zip")});
  }
}

bool IsProgramsOwnTemplateFile(const std::filesystem::path& name) {
  const std::string text = PathToUtf8(name);
  if (text == "Info.txt") return true;
  // Info.<code>.txt: a language code of letters and an underscore ("pt_BR").
  constexpr std::string_view kStart = "Info.";
  constexpr std::string_view kEnd = ".txt";
  if (text.size() <= kStart.size() + kEnd.size() || !text.starts_with(kStart) || !text.ends_with(kEnd))
    return false;
  const std::string_view code =
      std::string_view(text).substr(kStart.size(), text.size() - kStart.size() - kEnd.size());
  return std::all_of(code.begin(), code.end(),
                     [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; });
}

std::vector<Message> RefreshProgramsOwnFiles(const std::filesystem::path& templateFolder,
                                             const TemplateArchive& archive) {
  std::vector<Message> failures;
  if (!archive.files) return failures;
  std::vector<TemplateFile> files;
  try {
    const std::string bytes = archive.bytes ? archive.bytes() : std::string();
    if (bytes.empty()) return failures;
    files = archive.files(bytes);
  } catch (const std::exception& error) {
    failures.push_back(MessageOf(error));
    return failures;
  }
  for (const TemplateFile& file : files) {
    if (file.path.parent_path() != "XMLG" || !IsProgramsOwnTemplateFile(file.path.filename())) continue;
    const std::filesystem::path target = templateFolder / file.path.filename();
    try {
      // No further than the program's own text: a larger file differs anyway. Whatever cannot be read as a
      // file of that size is written anew.
      std::optional<std::string> present;
      try {
        present = platform::ReadFileBytes(target, file.bytes.size());
      } catch (const Error&) {
        present.reset();
      }
      if (present == file.bytes) continue;
      platform::WriteFileBytes(target, file.bytes);
    } catch (const std::exception& error) {
      failures.push_back(MessageOf(error));
    }
  }
  return failures;
}

TemplateUnpacking UnpackTemplate(const std::filesystem::path& programFolder, const TemplateArchive& archive) {
  StagedTemplate staged = StageTemplate(programFolder, archive);
  if (staged.folder) {
    try {
      // Should an XMLG be there after all, it is swapped out whole and goes with the staging folder.
      platform::SwapInFolder(*staged.folder, programFolder / "XMLG");
    } catch (const std::exception& error) {
      staged.unpacking.failures.push_back(UnpackFailure(error));
    }
  }
  platform::DeleteFolderTree(TemplateStagingFolder(programFolder));
  ThrowWhenArchiveLeft(programFolder, staged);
  return std::move(staged.unpacking);
}

}  // namespace quaystead
