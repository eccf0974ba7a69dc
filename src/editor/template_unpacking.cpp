#include "editor/template_unpacking.h"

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
