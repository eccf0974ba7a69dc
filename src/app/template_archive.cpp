#include "app/template_archive.h"

#include <zip.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/error.h"
#include "core/text.h"
#include "platform/platform.h"

namespace quaystead {

namespace {

// Far above the shipped template (some 12 KB unpacked); keeps a damaged or tampered archive from filling the
// disk, one entry or all of them together.
constexpr zip_uint64_t kLargestTotal = 8u << 20;

// libzip's reason in the player's words where it is one of the common ones, else libzip's own.
Message ZipReason(zip_error_t* error) {
  switch (zip_error_code_zip(error)) {
    case ZIP_ER_NOZIP:
      return Message(TranslatableText("template", "Es ist kein Zip-Archiv."));
    case ZIP_ER_INCONS:
    case ZIP_ER_CRC:
    case ZIP_ER_ZLIB:
    case ZIP_ER_EOF:
      return Message(TranslatableText("template", "Es ist beschädigt."));
    case ZIP_ER_MEMORY:
      return Message(TranslatableText("template", "Der Arbeitsspeicher reicht nicht aus."));
    default:
      return Message(std::string(zip_error_strerror(error)));
  }
}

Message ArchiveError(zip_t* archive) {
  return ZipReason(zip_get_error(archive));
}

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

}  // namespace

std::optional<std::filesystem::path> SafeEntryPath(std::string_view entryName) {
  if (entryName.empty()) return std::nullopt;
  if (entryName.front() == '/' || entryName.front() == '\\') return std::nullopt;
  std::filesystem::path relative;
  size_t start = 0;
  while (start <= entryName.size()) {
    const size_t end = std::min(entryName.find_first_of("/\\", start), entryName.size());
    const std::string_view part = entryName.substr(start, end - start);
    // A colon names a drive ("C:x") or a Windows stream; neither belongs in the template.
    if (part == ".." || part.find(':') != std::string_view::npos) return std::nullopt;
    if (!part.empty() && part != ".") relative /= PathFromUtf8(part);
    start = end + 1;
  }
  if (relative.empty()) return std::nullopt;
  return relative;
}

namespace {

// Opens the archive held in `stored` and checks every entry's name and size before anything is read; then
// hands each entry to `take` in the archive's order: its path below the folder it unpacks into, whether it is
// a folder, and its bytes (read to the end, which also checks its checksum).
void ReadEntries(std::string_view stored, const std::string& archiveText,
                 const std::function<void(const std::filesystem::path&, bool, std::string)>& take) {
  zip_error_t error;
  zip_error_init(&error);
  zip_source_t* source = zip_source_buffer_create(stored.data(), stored.size(), 0, &error);
  std::unique_ptr<zip_t, ArchiveCloser> archive(
      source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr);
  if (!archive) {
    if (source != nullptr) zip_source_free(source);
    const Message reason = ZipReason(&error);
    zip_error_fini(&error);
    throw Error(TranslatableText("template", "Das Archiv „%1“ kann nicht geöffnet werden: %2"),
                {archiveText, reason});
  }
  zip_error_fini(&error);

  struct Entry {
    zip_uint64_t index;
    std::filesystem::path relative;
    bool folder;
  };
  std::vector<Entry> entries;
  zip_uint64_t total = 0;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
      throw Error(TranslatableText("template", "Das Archiv „%1“ kann nicht gelesen werden: %2"),
                  {archiveText, ArchiveError(archive.get())});
    }
    const std::string_view name = stat.name;
    const std::optional<std::filesystem::path> relative = SafeEntryPath(name);
    if (!relative) {
      throw Error(
          TranslatableText("template",
                           "Das Archiv „%1“ enthält den Eintrag „%2“, der außerhalb des Programmordners "
                           "landen würde; es wird nichts entpackt."),
          {archiveText, std::string(name)});
    }
    if (stat.size > kLargestTotal - total) {
      throw Error(TranslatableText("template",
                                   "Der Eintrag „%1“ des Archivs „%2“ ist zu groß; es wird nichts entpackt."),
                  {std::string(name), archiveText});
    }
    total += stat.size;
    const bool folder = name.back() == '/' || name.back() == '\\';
    entries.push_back({static_cast<zip_uint64_t>(index), *relative, folder});
  }

  // The sizes in the directory are the archive's own word: what is unpacked is counted again.
  zip_uint64_t unpacked = 0;
  for (const Entry& entry : entries) {
    if (entry.folder) {
      take(entry.relative, true, {});
      continue;
    }
    std::unique_ptr<zip_file_t, EntryCloser> file(zip_fopen_index(archive.get(), entry.index, 0));
    if (!file) {
      throw Error(TranslatableText("template", "Das Archiv „%1“ kann nicht gelesen werden: %2"),
                  {archiveText, ArchiveError(archive.get())});
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
      const zip_int64_t read = zip_fread(file.get(), buffer, sizeof buffer);
      if (read < 0) {
        throw Error(TranslatableText("template", "Das Archiv „%1“ kann nicht gelesen werden: %2"),
                    {archiveText, ZipReason(zip_file_get_error(file.get()))});
      }
      if (read == 0) break;
      bytes.append(buffer, static_cast<size_t>(read));
      unpacked += static_cast<zip_uint64_t>(read);
      if (unpacked > kLargestTotal) {
        throw Error(TranslatableText("template", "Das Archiv „%1“ ist beschädigt."), {archiveText});
      }
    }
    take(entry.relative, false, std::move(bytes));
  }
}

}  // namespace

void ExtractArchive(const std::filesystem::path& archivePath, const std::filesystem::path& destination) {
  // Read by the platform, as every file is (without waiting for a pipe, only a regular file, and no more
  // than an archive of the largest template can hold), and handed to libzip in memory: libzip never opens a
  // file by name.
  const std::string stored = platform::ReadFileBytes(archivePath, kLargestTotal);
  ReadEntries(stored, PathToUtf8(archivePath),
              [&destination](const std::filesystem::path& relative, bool folder, std::string bytes) {
                const std::filesystem::path target = destination / relative;
                if (folder) {
                  platform::CreateFolders(target);
                  return;
                }
                platform::CreateFolders(target.parent_path());
                platform::WriteFileBytes(target, bytes);
              });
}

std::vector<TemplateFile> ReadArchiveFiles(std::string_view bytes, const std::string& archiveName) {
  std::vector<TemplateFile> files;
  ReadEntries(bytes, archiveName,
              [&files](const std::filesystem::path& relative, bool folder, std::string content) {
                if (!folder) files.push_back({relative, std::move(content)});
              });
  return files;
}

}  // namespace quaystead
