#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/template_unpacking.h"

namespace quaystead {

// The path below the destination folder that an archive entry names, or nothing when the entry would land
// outside it: an absolute path, a drive letter, a ".." step ("\" counts as a folder separator as well).
std::optional<std::filesystem::path> SafeEntryPath(std::string_view entryName);

// Extracts every entry of the zip archive `archive` below `destination`, keeping their relative paths and
// overwriting files of the same names. Every entry name is checked before anything is written: an archive
// with one entry that would land outside `destination` is refused as a whole, and so is one that would unpack
// to more than 8 MiB in all. Failures are thrown as quaystead::Error.
void ExtractArchive(const std::filesystem::path& archive, const std::filesystem::path& destination);

// The files of the zip archive held in `bytes`, each by its path in the archive, checked as ExtractArchive
// checks them; nothing is written. `archiveName` names the archive in the failures (quaystead::Error).
std::vector<TemplateFile> ReadArchiveFiles(std::string_view bytes, const std::string& archiveName);

}  // namespace quaystead
