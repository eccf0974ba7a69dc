#include "app/template_archive.h"

#include <zip.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#ifdef QUAYSTEAD_LIBZIP_SONAME
#include <QLibrary>
#include <QString>
#endif

#include "core/error.h"
#include "core/text.h"
#include "platform/platform.h"

namespace quaystead {

namespace {

// Far above the shipped template (some 12 KB unpacked); keeps a damaged or tampered archive from filling the
// disk, one entry or all of them together.
constexpr zip_uint64_t kLargestTotal = 8u << 20;

// The libzip functions the unpacking uses.
struct LibZip {
  decltype(&::zip_open) open = nullptr;
  decltype(&::zip_discard) discard = nullptr;
  decltype(&::zip_get_num_entries) getNumEntries = nullptr;
  decltype(&::zip_stat_index) statIndex = nullptr;
  decltype(&::zip_fopen_index) fopenIndex = nullptr;
  decltype(&::zip_fread) fread = nullptr;
  decltype(&::zip_fclose) fclose = nullptr;
  decltype(&::zip_get_error) getError = nullptr;
  decltype(&::zip_file_get_error) fileGetError = nullptr;
  decltype(&::zip_error_init_with_code) errorInitWithCode = nullptr;
  decltype(&::zip_error_strerror) errorStrerror = nullptr;
  decltype(&::zip_error_fini) errorFini = nullptr;
};

#ifdef QUAYSTEAD_LIBZIP_SONAME
// Only a start that unpacks the template (the first) needs libzip, so the program does not link it: every
// later start is spared loading it and the libraries it pulls in (libcrypto among them), some 3 ms.
const LibZip& Zip() {
  static const LibZip loaded = [] {
    QLibrary library(QStringLiteral(QUAYSTEAD_LIBZIP_SONAME));
    if (!library.load()) {
      throw Error(TranslatableText("template", "Die Bibliothek %1 kann nicht geladen werden: %2"),
                  {std::string(QUAYSTEAD_LIBZIP_SONAME), library.errorString().toStdString()});
    }
    LibZip zip;
    const auto resolve = [&library](auto& function, const char* name) {
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(library.resolve(name));
      if (function == nullptr) {
        throw Error(TranslatableText("template", "Der Bibliothek %1 fehlt die Funktion %2."),
                    {std::string(QUAYSTEAD_LIBZIP_SONAME), std::string(name)});
      }
    };
    resolve(zip.open, "zip_open");
    resolve(zip.discard, "zip_discard");
    resolve(zip.getNumEntries, "zip_get_num_entries");
    resolve(zip.statIndex, "zip_stat_index");
    resolve(zip.fopenIndex, "zip_fopen_index");
    resolve(zip.fread, "zip_fread");
    resolve(zip.fclose, "zip_fclose");
    resolve(zip.getError, "zip_get_error");
    resolve(zip.fileGetError, "zip_file_get_error");
    resolve(zip.errorInitWithCode, "zip_error_init_with_code");
    resolve(zip.errorStrerror, "zip_error_strerror");
    resolve(zip.errorFini, "zip_error_fini");
    return zip;  // the library stays loaded for the life of the process
  }();
  return loaded;
}
#else
const LibZip& Zip() {
  static const LibZip linked{
      zip_open,           zip_discard,   zip_get_num_entries, zip_stat_index,     zip_fopen_index,
      zip_fread,          zip_fclose,    zip_get_error,       zip_file_get_error, zip_error_init_with_code,
      zip_error_strerror, zip_error_fini};
  return linked;
}
#endif

std::string ArchiveError(zip_t* archive) {
  return Zip().errorStrerror(Zip().getError(archive));
}

struct ArchiveCloser {
  void operator()(zip_t* archive) const { Zip().discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { Zip().fclose(entry); }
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

void ExtractArchive(const std::filesystem::path& archivePath, const std::filesystem::path& destination) {
  const std::string archiveText = PathToUtf8(archivePath);
  const LibZip& zip = Zip();
  int openError = 0;
  // libzip takes the path as UTF-8 on every system (on Windows path::c_str() would be a wide string).
  const std::string archiveName = PathToUtf8(archivePath);
  std::unique_ptr<zip_t, ArchiveCloser> archive(zip.open(archiveName.c_str(), ZIP_RDONLY, &openError));
  if (!archive) {
    zip_error_t error;
    zip.errorInitWithCode(&error, openError);
    const std::string reason = zip.errorStrerror(&error);
    zip.errorFini(&error);
    throw Error(TranslatableText("template", "Das Archiv „%1“ kann nicht geöffnet werden: %2"),
                {archiveText, reason});
  }

  struct Entry {
    zip_uint64_t index;
    std::filesystem::path target;
    bool folder;
  };
  std::vector<Entry> entries;
  zip_uint64_t total = 0;
  const zip_int64_t count = zip.getNumEntries(archive.get(), 0);
  for (zip_int64_t index = 0; index < count; ++index) {
    zip_stat_t stat;
    if (zip.statIndex(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) != 0) {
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
    entries.push_back({static_cast<zip_uint64_t>(index), destination / *relative, folder});
  }

  // The sizes in the directory are the archive's own word: what is unpacked is counted again.
  zip_uint64_t unpacked = 0;
  for (const Entry& entry : entries) {
    if (entry.folder) {
      platform::CreateFolders(entry.target);
      continue;
    }
    platform::CreateFolders(entry.target.parent_path());
    std::unique_ptr<zip_file_t, EntryCloser> file(zip.fopenIndex(archive.get(), entry.index, 0));
    if (!file) {
      throw Error(TranslatableText("template", "Das Archiv „%1“ kann nicht gelesen werden: %2"),
                  {archiveText, ArchiveError(archive.get())});
    }
    std::string bytes;
    char buffer[65536];
    for (;;) {
      // Reading to the end also checks the entry's checksum.
      const zip_int64_t read = zip.fread(file.get(), buffer, sizeof buffer);
      if (read < 0) {
        throw Error(TranslatableText("template", "Das Archiv „%1“ kann nicht gelesen werden: %2"),
                    {archiveText, std::string(zip.errorStrerror(zip.fileGetError(file.get())))});
      }
      if (read == 0) break;
      bytes.append(buffer, static_cast<size_t>(read));
      unpacked += static_cast<zip_uint64_t>(read);
      if (unpacked > kLargestTotal) {
        throw Error(TranslatableText("template", "Das Archiv „%1“ ist beschädigt."), {archiveText});
      }
    }
    platform::WriteFileBytes(entry.target, bytes);
  }
}

}  // namespace quaystead
