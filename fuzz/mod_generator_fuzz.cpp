// The generator fed with hostile texts: the login name, the date text, and the names and GUIDs of the
// public-service rows in the settings document (the input's parts, split at zero bytes). Whatever they hold,
// assets.xml must parse with Qt's strict XML reader and keep the element structure the same run with plain
// texts gives: no text can add or remove an element or an attribute.

#include <QString>
#include <QXmlStreamReader>
#include <string>
#include <vector>

#include "core/error.h"
#include "fuzz_support.h"
#include "modgen/mod_generator.h"
#include "platform/platform.h"
#include "settings/buildings_document.h"
#include "support/shipped_values.h"

namespace {

using namespace quaystead;
namespace fs = std::filesystem;

constexpr int kRows = 4;  // the public-service rows (Pos 0 to 3) that get hostile texts

// Element names and attribute names in document order, or nothing when the strict reader refuses the text.
std::optional<std::string> Structure(const std::string& text) {
  QXmlStreamReader reader(QByteArray::fromStdString(text));
  std::string structure;
  while (!reader.atEnd()) {
    switch (reader.readNext()) {
      case QXmlStreamReader::StartElement:
        structure += "<" + reader.name().toString().toStdString();
        for (const QXmlStreamAttribute& attribute : reader.attributes()) {
          structure += " " + attribute.name().toString().toStdString();
        }
        structure += ">";
        break;
      case QXmlStreamReader::EndElement:
        structure += "</>";
        break;
      default:
        break;
    }
  }
  if (reader.hasError()) return std::nullopt;
  return structure;
}

// Runs the generator with these texts; the text of assets.xml, or nothing when the run was refused.
std::optional<std::string> Generate(const std::string& userName, const std::string& dateText,
                                    const std::vector<std::string>& rowTexts) {
  const fs::path root = fuzz::ScratchFolder() / "run";
  std::error_code ignored;
  fs::remove_all(root, ignored);
  fs::create_directories(root / "XMLG", ignored);
  const fs::path settings = root / "XMLG" / "BuildingsShort.xml";
  fs::copy_file(fs::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG/BuildingsShort.xml", settings,
                ignored);
  EditorValues values = test::ShippedValues();
  values.itemBuildings[ItemBuilding::kTownHall].radiusText = "40";
  values.itemBuildings[ItemBuilding::kTownHall].changed = true;
  try {
    BuildingsDocument document = LoadBuildingsDocument(settings);
    for (int row = 0; row < kRows; ++row) {
      const BuildingRow building = RowByPos(document, row);
      SetAttributeAt(building, kNamePosition, rowTexts[2 * row]);
      SetAttributeAt(building, kFirstValuePosition + 2, rowTexts[2 * row + 1]);
      values.publicService[row] = {values.publicService[row].value + 1, true};
    }
    SaveBuildingsDocument(document, settings);
    const auto moment = std::chrono::system_clock::time_point{};
    GenerateMod(values, {root / "mods",
                         root / "XMLG",
                         "png",
                         {[&] { return userName; }, [moment] { return moment; },
                          [&](std::chrono::system_clock::time_point) { return dateText; }},
                         {}});
  } catch (const Error&) {
    return std::nullopt;  // a document the loader refuses: refused with a message, as it should be
  }
  return platform::ReadFileBytes(AssetFolderPath(ModFolderPath(root / "mods")) / "assets.xml", 1u << 30);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> parts(2 + 2 * kRows);
  size_t part = 0;
  for (const char byte : fuzz::Bytes(data, size)) {
    if (byte == '\0') {
      if (++part == parts.size()) break;
    } else {
      parts[part] += byte;
    }
  }
  const std::vector<std::string> rowTexts(parts.begin() + 2, parts.end());
  const std::optional<std::string> hostile = Generate(parts[0], parts[1], rowTexts);
  if (!hostile) return 0;
  static const std::string plain = [] {
    const std::optional<std::string> text =
        Generate("spieler", "20.12.2026", std::vector<std::string>(2 * kRows, "x"));
    if (!text) fuzz::Finding("the plain run failed");
    const std::optional<std::string> structure = Structure(*text);
    if (!structure) fuzz::Finding("the plain run's assets.xml does not parse");
    return *structure;
  }();
  const std::optional<std::string> structure = Structure(*hostile);
  if (!structure) fuzz::Finding("assets.xml does not parse with a strict XML reader");
  if (*structure != plain) fuzz::Finding("a text changed the element structure of assets.xml");
  return 0;
}
