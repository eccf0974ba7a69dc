// A texts file of the game as the program meets it in the archives: whatever the bytes, the outcome is the
// wanted GUIDs' texts, none of them empty, or an Error naming the file.

#include <set>
#include <string>

#include "core/error.h"
#include "fuzz_support.h"
#include "gamedata/game_texts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace quaystead;
  const std::set<std::string> wanted = {"1010372", "6018", ""};
  try {
    for (const auto& [guid, text] : gamedata::ParseGameTexts(std::string(fuzz::Bytes(data, size)),
                                                             "data0.rda: texts_german.xml", wanted)) {
      if (!wanted.count(guid)) fuzz::Finding("a text of a GUID nobody asked for");
      if (text.empty()) fuzz::Finding("an empty text kept as a name");
    }
  } catch (const Error& error) {
    if (std::string(error.what()).find("texts_german.xml") == std::string::npos) {
      fuzz::Finding("a damaged texts file's error does not name it");
    }
  }
  return 0;
}
