#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace quaystead {

// The path below the destination folder that an archive entry names, or nothing when the entry would land
// outside it: an absolute path, a drive letter, a ".." step ("\" counts as a folder separator as well).
std::optional<std::filesystem::path> SafeEntryPath(std::string_view entryName);

// Extracts every entry of the zip archive `archive` below `destination`, keeping their relative paths and
// overwriting files of the same names. Every entry name is checked before anything is written: an archive
// with one entry that would land outside `destination` is refused as a whole, and so is one that would unpack
// to more than 8 MiB in all. Failures are thrown as quaystead::Error.
void ExtractArchive(const std::filesystem::path& archive, const std::filesystem::path& destination);

}  // namespace quaystead
