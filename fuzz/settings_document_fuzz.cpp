// The settings document as the program meets it: loaded from a file, every row and attribute read the ways
// the panels and the generator read them, saved, and loaded again. A document that loads must save, and what
// it saved must load back with the same rows and values.

#include <string>
#include <vector>

#include "fuzz_support.h"
#include "settings/buildings_document.h"

namespace {

using namespace quaystead;

struct Row {
  std::vector<std::pair<std::string, std::string>> attributes;
};

std::vector<Row> Rows(const BuildingsDocument& document) {
  std::vector<Row> rows;
  for (pugi::xml_node node : document.xml.child("Buildings").children("Building")) {
    Row row;
    for (pugi::xml_attribute attribute : node.attributes()) {
      row.attributes.emplace_back(attribute.name(), attribute.value());
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

void ReadEverything(const BuildingsDocument& document) {
  static const char* const kTypes[] = {"GHR", "TOR", "HAR", "LOR", "KON", "ALL", "HAB",
                                       "MAG", "ANL", "DEP", "DOL", "OEL", "PSB", ""};
  for (const char* type : kTypes) {
    try {
      (void)RowByType(document, type);
    } catch (const Error&) {
    }
    const std::vector<BuildingRow> rows = RowsOfType(document, type);
    for (int index = 0; index <= static_cast<int>(rows.size()); ++index) {
      try {
        const BuildingRow row = RowOfTypeAt(document, type, index);
        for (int position = -1; position <= GuidPosition(type) + 1; ++position) {
          const std::string text = AttributeAt(row, position);
          try {
            (void)TextToInt(text);
          } catch (const Error&) {
          }
          try {
            (void)TextToFlag(text);
          } catch (const Error&) {
          }
        }
      } catch (const Error&) {
      }
    }
  }
  for (int pos = -1; pos <= 40; ++pos) {
    try {
      (void)RowByPos(document, pos);
    } catch (const Error&) {
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path file = fuzz::WriteScratchFile("BuildingsShort.xml", fuzz::Bytes(data, size));
  BuildingsDocument document;
  try {
    document = LoadBuildingsDocument(file);
  } catch (const Error&) {
    return 0;  // refused with a message: what a hostile document should get
  }
  ReadEverything(document);
  // A change as the panels make one, then the save and the reload.
  for (BuildingRow row : RowsOfType(document, "PSB")) {
    try {
      SetAttributeAt(row, kFirstValuePosition, "42");
    } catch (const Error&) {
    }
  }
  const std::filesystem::path saved = fuzz::ScratchFolder() / "saved.xml";
  SaveBuildingsDocument(document, saved);
  BuildingsDocument reloaded;
  try {
    reloaded = LoadBuildingsDocument(saved);
  } catch (const Error& error) {
    fuzz::Finding(error.what());
  }
  if (Rows(reloaded).size() != Rows(document).size()) fuzz::Finding("the saved document lost rows");
  const std::vector<Row> before = Rows(document);
  const std::vector<Row> after = Rows(reloaded);
  for (size_t index = 0; index < before.size(); ++index) {
    if (before[index].attributes != after[index].attributes) fuzz::Finding("a saved row reads back changed");
  }
  ReadEverything(reloaded);
  return 0;
}
