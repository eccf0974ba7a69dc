#include "editor/template_unpacking.h"

#include <exception>
#include <optional>
#include <string_view>
#include <system_error>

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

TemplateUnpacking UnpackTemplate(const std::filesystem::path& programFolder, const TemplateArchive& archive) {
  const std::filesystem::path archiveFile = programFolder / "xmlg.zip";
  TemplateUnpacking unpacking;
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
  // Even after a failed write: an older archive file may still be there. Unpacked beside XMLG and renamed
  // into place.
  const std::filesystem::path staging = TemplateStagingFolder(programFolder);
  std::optional<std::filesystem::path> unpacked;
  try {
    platform::DeleteFolderTree(staging);
    platform::CreateRealFolders(programFolder, staging.filename());
    archive.extract(archiveFile, staging);
    if (!platform::FolderExists(staging / "XMLG")) {
      throw Error(TranslatableText("ProgramServices", "Das Vorlagenarchiv enthält keinen Ordner XMLG."), {});
    }
    unpacked = staging / "XMLG";
  } catch (const std::exception& error) {
    unpacking.failures.push_back(UnpackFailure(error));
  }
  // The archive goes before XMLG comes: a start killed in between finds no XMLG and unpacks again, and one
  // killed later leaves no archive beside the finished template.
  const bool archiveRemoved = platform::RemoveFile(archiveFile);
  if (unpacked) {
    try {
      // A full reset has removed the old XMLG before; should one still be there, it is swapped out whole.
      platform::SwapInFolder(*unpacked, programFolder / "XMLG");
    } catch (const std::exception& error) {
      unpacking.failures.push_back(UnpackFailure(error));
    }
  }
  platform::DeleteFolderTree(staging);
  if (!archiveRemoved) {
    throw Error(TranslatableText("ProgramServices", "Die Datei „%1“ kann nicht gelöscht werden."),
                {PathToUtf8(archiveFile)});
  }
  return unpacking;
}

}  // namespace quaystead
