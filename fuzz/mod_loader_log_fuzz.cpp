// The mod loader's log reader on any bytes, fed in pieces whose sizes the input's first byte chooses: the
// verdict must not depend on how the log was cut into pieces, an error about the mod always means it was not
// loaded, and the kept lines stay within their bounds, valid UTF-8 without control characters.

#include <string>
#include <vector>

#include "environment/mod_loader_log.h"
#include "fuzz_support.h"

namespace {

using quaystead::environment::ModLoaderLogScanner;
using quaystead::environment::ModLoaderVerdict;

const quaystead::environment::ModInTheLog kMod = {"[ZZZ Quaystead] Ranges and Capacities",
                                                  "Quaystead Ranges and Capacities", "[Quaystead] Values"};

ModLoaderVerdict Scan(std::string_view log, std::size_t piece) {
  ModLoaderLogScanner scanner(kMod);
  for (std::size_t at = 0; at < log.size(); at += piece) scanner.Feed(log.substr(at, piece));
  return scanner.Finish();
}

bool ValidUtf8WithoutControls(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || at + length > text.size() || lead < 0x20 || lead == 0x7F) return false;
    for (std::size_t next = 1; next < length; ++next) {
      if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) return false;
    }
    at += length;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::size_t piece = 1 + data[0] % 64;
  const std::string_view log = quaystead::fuzz::Bytes(data + 1, size - 1);
  const ModLoaderVerdict whole = Scan(log, log.size() + 1);
  const ModLoaderVerdict pieces = Scan(log, piece);
  if (whole.state != pieces.state || whole.warnings != pieces.warnings || whole.errors != pieces.errors ||
      whole.lines != pieces.lines || whole.linesLeftOut != pieces.linesLeftOut) {
    quaystead::fuzz::Finding("the verdict depends on the pieces the log came in");
  }
  if (whole.lines.size() > ModLoaderVerdict::kKeptLines) quaystead::fuzz::Finding("too many lines kept");
  // An error about the mod's file means none of its operations was applied, whatever else the log says.
  if (whole.errors > 0 && whole.state != ModLoaderVerdict::State::NotLoaded)
    quaystead::fuzz::Finding("errors about the mod and yet a verdict other than not loaded");
  for (const std::string& line : whole.lines) {
    // The cut adds "…" (three bytes) after at most kKeptLineLength bytes.
    if (line.size() > ModLoaderVerdict::kKeptLineLength + 3)
      quaystead::fuzz::Finding("a kept line is too long");
    if (!ValidUtf8WithoutControls(line)) quaystead::fuzz::Finding("a kept line is no clean UTF-8");
  }
  return 0;
}
