#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/message.h"

namespace quaystead {

// One file of the template archive: its path in the archive ("XMLG/Info.txt") and its bytes.
struct TemplateFile {
  std::filesystem::path path;
  std::string bytes;
};

// The template archive the program carries, and how a zip archive is unpacked (the program holds libzip,
// which it loads only when it unpacks).
struct TemplateArchive {
  // The archive's bytes; empty when the program carries none.
  std::function<std::string()> bytes;
  // Extracts every entry of the archive below the destination; failures are thrown as quaystead::Error.
  std::function<void(const std::filesystem::path& archive, const std::filesystem::path& destination)> extract;
  // The files of the archive given as bytes, each by its path in the archive, read in memory; failures are
  // thrown as quaystead::Error. Unset: the program's own files of an existing template folder are left as
  // they are.
  std::function<std::vector<TemplateFile>(const std::string& bytes)> files;
};

// What an unpacking of the template ended with.
struct TemplateUnpacking {
  // Each step that failed, in order: the error's type name directly before its message ("Error" for
  // quaystead::Error), as the program's abort box shows it.
  std::vector<Message> failures;
  bool succeeded() const { return failures.empty(); }
};

// The folder beside XMLG that the template is unpacked into before it is renamed into place.
std::filesystem::path TemplateStagingFolder(const std::filesystem::path& programFolder);

// Where a full reset moves the old XMLG before it deletes it; whatever cannot be deleted stays there.
std::filesystem::path RemovedTemplateFolder(const std::filesystem::path& programFolder);

// Removes what a killed unpacking or full reset left beside XMLG: the archive file, the staging folder and
// the old XMLG moved aside (a link in any of these places as the link). Only while no other instance can be
// unpacking (with the single-instance lock held).
void RemoveTemplateLeftovers(const std::filesystem::path& programFolder) noexcept;

// What an unpacking into the staging folder ended with: each failed step (as TemplateUnpacking), and the
// unpacked XMLG inside the staging folder when there is one.
struct StagedTemplate {
  TemplateUnpacking unpacking;
  std::optional<std::filesystem::path> folder;
  bool archiveLeft = false;  // the archive file could not be deleted afterwards
};

// The first steps of UnpackTemplate: the archive written as programFolder/xmlg.zip, unpacked into the staging
// folder and deleted again; XMLG itself is not touched. A failure leaves no staging folder.
StagedTemplate StageTemplate(const std::filesystem::path& programFolder, const TemplateArchive& archive);

// The Error UnpackTemplate throws for an archive file left behind, once the rest is done.
void ThrowWhenArchiveLeft(const std::filesystem::path& programFolder, const StagedTemplate& staged);

// Writes the archive as programFolder/xmlg.zip, unpacks it into the staging folder, swaps the XMLG found
// there in for programFolder/XMLG, and deletes the archive file and the staging folder. A failed step is
// recorded and the later ones still run as far as they can: a kill or a full disk half-way leaves no half
// XMLG that a later start would take for the template, only the staging folder, which the next start
// removes. An archive file that cannot be deleted afterwards, or a folder at its name that cannot be
// removed before, is thrown as quaystead::Error.
TemplateUnpacking UnpackTemplate(const std::filesystem::path& programFolder, const TemplateArchive& archive);

// Whether a file of the template folder, by its name, is the program's own: the help texts (Info.txt and
// Info.<code>.txt), which only the program writes and the help window only reads. The two settings documents
// hold the player's values and the game's, and whatever else stands in the folder the player put there.
bool IsProgramsOwnTemplateFile(const std::filesystem::path& name);

// Brings the program's own files of an existing template folder to this program's: the folder is unpacked
// only once, and one unpacked by an earlier version would keep that version's help for good. Each that is
// missing or differs from the archive's is written, all or nothing (a link in its place is replaced, never
// written through); nothing else in the folder is touched. The failures, one message each: the help window
// then shows what the folder holds.
std::vector<Message> RefreshProgramsOwnFiles(const std::filesystem::path& templateFolder,
                                             const TemplateArchive& archive);

}  // namespace quaystead
