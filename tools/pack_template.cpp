// Packs the template files into xmlg.zip: pack_template OUTPUT BASE_DIR ENTRY...
// An entry ending in "/" is a folder entry; every other entry is the file BASE_DIR/ENTRY, deflated. Every
// entry carries the same fixed time, so the archive's bytes depend on the files' contents alone.
#include <zip.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// 2026-01-01 00:00:00 as zip's DOS date and time, given as such so that no time zone can shift it.
constexpr zip_uint16_t kFixedDosDate = ((2026 - 1980) << 9) | (1 << 5) | 1;
constexpr zip_uint16_t kFixedDosTime = 0;

int Fail(const std::string& what, zip_t* archive) {
  std::fprintf(stderr, "pack_template: %s: %s\n", what.c_str(), archive ? zip_strerror(archive) : "");
  if (archive != nullptr) zip_discard(archive);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: pack_template OUTPUT BASE_DIR ENTRY...\n");
    return 2;
  }
  const std::string output = argv[1];
  const std::string base = argv[2];
  std::remove(output.c_str());
  int error = 0;
  zip_t* archive = zip_open(output.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return Fail("cannot create " + output, nullptr);

  // libzip keeps the buffers until zip_close, so they must live until then.
  std::vector<std::string> contents;
  contents.reserve(static_cast<size_t>(argc));
  for (int arg = 3; arg < argc; ++arg) {
    const std::string entry = argv[arg];
    zip_int64_t index = 0;
    if (entry.back() == '/') {
      index = zip_dir_add(archive, entry.substr(0, entry.size() - 1).c_str(), ZIP_FL_ENC_UTF_8);
      if (index < 0) return Fail("cannot add folder " + entry, archive);
    } else {
      std::ifstream input(base + "/" + entry, std::ios::binary);
      if (!input) return Fail("cannot read " + base + "/" + entry, archive);
      contents.emplace_back(std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>());
      zip_source_t* source = zip_source_buffer(archive, contents.back().data(), contents.back().size(), 0);
      if (source == nullptr) return Fail("cannot buffer " + entry, archive);
      index = zip_file_add(archive, entry.c_str(), source, ZIP_FL_ENC_UTF_8);
      if (index < 0) {
        zip_source_free(source);
        return Fail("cannot add " + entry, archive);
      }
      if (zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, 9) < 0) {
        return Fail("cannot set compression of " + entry, archive);
      }
    }
    if (zip_file_set_dostime(archive, static_cast<zip_uint64_t>(index), kFixedDosTime, kFixedDosDate, 0) <
        0) {
      return Fail("cannot set the time of " + entry, archive);
    }
  }
  if (zip_close(archive) < 0) return Fail("cannot write " + output, archive);
  return 0;
}
