/*
 * Turns the changed public service rows of the editor into ModOps blocks, appended line by line to
 * the caller's list. The write loop takes the rows in ascending order, formats each changed value
 * as decimal text and looks the row up in a table of special forms. A hit calls that entry's
 * writer, which carries its asset identifiers as literals and needs nothing from the settings; a
 * miss goes to the ordinary writer, which reads name and identifier from the buildings document. A
 * second function walks the same rows with the same lookup and returns just the document text
 * those ordinary blocks depend on.
 */
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "modgen/mod_sections.h"
#include "settings/buildings_document.h"

namespace quaystead {
namespace {

// Attributes are fetched by position here, so this offset must follow the order in which the
// settings document holds them.
constexpr int kPublicServiceGuidPosition = kFirstValuePosition + 2;  // after `Distance` and `Pos`

// Both distances get the same value. With "PublicService" and "40" it adds four entries: the
// opening tag, two distances of 40 and the closing tag. The element name goes into the tags as it
// is, so it must be a plain XML name.
void AppendSatisfactionDistances(ModOpsLines& lines, std::string_view element, const std::string& value) {
  lines.push_back(std::string("<").append(element).append(">"));
  lines.push_back(TextElement("FullSatisfactionDistance", value));
  lines.push_back(TextElement("NoSatisfactionDistance", value));
  lines.push_back(std::string("</").append(element).append(">"));
}

// Forms P and D: name and asset identifier come from the settings document's row.
void AppendOrdinary(ModOpsLines& lines, const BuildingsDocument& document, int row,
                    const std::string& value) {
  const BuildingRow building = RowByPos(document, row);
  const std::string name = AttributeAt(building, kNamePosition);
  const std::string guid = AttributeAt(building, kPublicServiceGuidPosition);
  // Decides two things below: the mark in the comment and the name of the element that holds the
  // distances. It rests on the order of the enumerators, so a new row must be put on the right
  // side of this boundary.
  const bool gameUpdate16 = row >= Index(PublicServiceRow::kFirstOfGameUpdate16);
  // The name is text from the settings document, and XML forbids two hyphens in a row inside a
  // comment, hence the detour through CommentSafe.
  lines.push_back("<!-- Neue Einflussreichweite " + CommentSafe(name) +
                  (gameUpdate16 ? " (GU16.1) -->" : " -->"));
  // The path stops at /Values, so the content has to bring its own enclosing element.
  lines.push_back(ModOpStartTag("merge", guid, "/Values"));
  AppendSatisfactionDistances(lines, gameUpdate16 ? "PublicServiceData" : "PublicService", value);
  lines.emplace_back("</ModOp>");
}

// Here the path already reaches into Palace, so the two ranges stand without an enclosing element.
// Only the base range follows the editor; the addition per module stays 5 for every value.
void AppendPalace(ModOpsLines& lines, const std::string& value) {
  lines.emplace_back("<!-- Neue Einflussreichweite Palast (inkl.Addition) -->");
  lines.push_back(ModOpStartTag("merge", "249947", "/Values/Palace"));
  lines.push_back(TextElement("BaseStreetRange", value));
  lines.push_back(TextElement("AdditionalStreetRangePerModule", "5"));
  lines.emplace_back("</ModOp>");
}

// Serves the three kinds of stores. `comment` is appended unchanged and must include its XML
// delimiters; `guids` is a comma-separated list, so one block covers all the assets named in it.
void AppendBuffFactory(ModOpsLines& lines, std::string_view comment, std::string_view guids,
                       const std::string& value) {
  lines.emplace_back(comment);
  lines.push_back(ModOpStartTag("merge", guids, "/Values/BuffFactory"));
  AppendSatisfactionDistances(lines, "PublicServiceData", value);
  lines.emplace_back("</ModOp>");
}

// One row yields two blocks for the same pair of assets, because the value belongs in two separate
// nodes: the service distances and the industrialization distance. Each replace names the node
// itself, so the content repeats that node as its outer element.
void AppendPowerPlants(ModOpsLines& lines, const std::string& value) {
  lines.push_back(ModOpStartTag("replace", "100780,117547", "/Values/PublicService"));
  lines.emplace_back("<!-- Neue Einflussreichweiten Kraftwerke (Öl und Gas) -->");
  AppendSatisfactionDistances(lines, "PublicService", value);
  lines.emplace_back("</ModOp>");
  lines.push_back(ModOpStartTag("replace", "100780,117547", "/Values/Powerplant"));
  lines.emplace_back("<Powerplant>");
  lines.push_back(TextElement("IndustrializationDistance", value));
  lines.emplace_back("</Powerplant>");
  lines.emplace_back("</ModOp>");
}

// The block replaces the whole HeatProvider node, so the constants have to be restated next to the
// range; only HeatRange comes from the editor.
void AppendHeating(ModOpsLines& lines, const std::string& value) {
  lines.push_back(ModOpStartTag("replace", "114751", "/Values/HeatProvider"));
  lines.emplace_back("<!-- Neue Einflussreichweite Heizofen -->");
  lines.emplace_back("<HeatProvider>");
  lines.push_back(TextElement("ProvidesHeat", "1"));
  lines.push_back(TextElement("HeatRange", value));
  lines.push_back(TextElement("MinProductivityPercentToProvideHeat", "1"));
  lines.push_back(TextElement("MissingHeatNotification", "115008"));
  lines.emplace_back("</HeatProvider>");
  lines.emplace_back("</ModOp>");
}

// The value reaches only the first block. The second is constant but has to go out with it each
// time.
void AppendPostOffice(ModOpsLines& lines, const std::string& value) {
  lines.emplace_back("<!-- Neue Einflussreichweite(n) Poststelle Arktis (Die Passage!) -->");
  lines.push_back(ModOpStartTag("merge", "112684", "/Values"));
  AppendSatisfactionDistances(lines, "PublicService", value);
  lines.emplace_back("</ModOp>");
  // The game applies the post office's range only while asset 4260 has socket radius 0, whatever the value.
  lines.emplace_back("<!-- Neue Einflussreichweite(n) Postamt Arktis (Reich der Lüfte!) -->");
  lines.emplace_back("<!-- So erforderlich um die Reichweite der Poststelle anzuwenden  -->");
  lines.push_back(ModOpStartTag("merge", "4260", "/Values/ItemContainer"));
  lines.emplace_back("<ItemContainer>");
  lines.push_back(TextElement("SocketScopeRadius", "0"));
  lines.emplace_back("</ItemContainer>");
  lines.emplace_back("</ModOp>");
}

// Merging keeps the container's other settings, unlike the replace in AppendPostboxes. The value
// becomes a socket radius here, not a pair of satisfaction distances.
void AppendPostOffices(ModOpsLines& lines, const std::string& value) {
  lines.emplace_back("<!-- Neue Einflussreichweite Postämter -->");
  lines.push_back(ModOpStartTag("merge", "3741,3761", "/Values"));
  lines.emplace_back("<ItemContainer>");
  lines.push_back(TextElement("SocketScopeRadius", value));
  lines.push_back(TextElement("SocketScopeRadiusOverlapCategory", "Postbox"));
  lines.emplace_back("</ItemContainer>");
  lines.emplace_back("</ModOp>");
}

void AppendPostboxes(ModOpsLines& lines, const std::string& value) {
  lines.emplace_back("<!-- Neue Einflussreichweite Briefkästen -->");
  lines.push_back(ModOpStartTag("replace", "538,3661", "/Values/ItemContainer"));
  lines.emplace_back("<ItemContainer>");
  lines.push_back(TextElement("SocketScopeRadius", value));
  lines.emplace_back("</ItemContainer>");
  lines.emplace_back("</ModOp>");
}

// `oldWorld` picks the comment, the owner, the module and one extra element: true gives owner
// 101331 with module 101332, false gives 1010561 with 100524. Owner and module must stay paired.
void AppendRefinery(ModOpsLines& lines, bool oldWorld, const std::string& value) {
  lines.emplace_back(oldWorld ? "<!-- Neue Einflussreichweite Ölraffinerie Alte Welt -->"
                              : "<!-- Neue Einflussreichweite Ölraffinerie Neue Welt -->");
  lines.push_back(ModOpStartTag("replace", oldWorld ? "101331" : "1010561", "/Values/ModuleOwner"));
  lines.emplace_back("<ModuleOwner>");
  if (oldWorld) lines.push_back(TextElement("ModulesRequiredForFullProductivity", "1"));
  lines.emplace_back("<ConstructionOptions>");
  lines.emplace_back("<Item>");
  lines.push_back(TextElement("ModuleGUID", oldWorld ? "101332" : "100524"));
  lines.emplace_back("</Item>");
  lines.emplace_back("</ConstructionOptions>");
  lines.push_back(TextElement("ModuleBuildRadius", value));
  lines.emplace_back("</ModuleOwner>");
  lines.emplace_back("</ModOp>");
}

void AppendWarehouseDistrict(ModOpsLines& lines, const std::string& value) {
  lines.emplace_back("<!-- Neue Einflussreichweite Speicherstadt -->");
  lines.push_back(ModOpStartTag("replace", "601470", "/Values/ItemContainer"));
  lines.emplace_back("<ItemContainer>");
  // The three allocations in the next element, separated by semicolons, match this count; change
  // them together.
  lines.push_back(TextElement("SocketCount", "3"));
  lines.push_back(TextElement("SocketAllocation", "RadiusBuilding;HarborOffice;Dockland"));
  lines.push_back(TextElement("SocketScope", "Radius"));
  lines.push_back(TextElement("SocketScopeRadius", value));
  lines.push_back(TextElement("SocketScopeRadiusOverlapCategory", "HarborOffice"));
  lines.emplace_back("</ItemContainer>");
  lines.emplace_back("</ModOp>");
}

// The water pump's value is a number of canal elements, not a distance.
void AppendWaterPump(ModOpsLines& lines, const std::string& value) {
  lines.emplace_back("<!-- Neue Einflussreichweite Wasserpumpe Enbesa -->");
  lines.push_back(ModOpStartTag("replace", "114544", "/Values/IrrigationSource"));
  lines.emplace_back("<IrrigationSource>");
  // Passed on unscaled: an editor value of 200 becomes a capacity of 200.
  lines.push_back(TextElement("PipeFillCapacity", value));
  lines.push_back(TextElement("TooManyPipesInfolayerIcon", "125037"));
  lines.emplace_back("</IrrigationSource>");
  lines.emplace_back("</ModOp>");
}

// The rows whose block is not the ordinary one, each with its writer.
struct SpecialForm {
  PublicServiceRow row;
  // A plain function pointer keeps the table constexpr; lambdas convert to it only while they
  // capture nothing.
  void (*write)(ModOpsLines& lines, const std::string& value);
};

// The order of entries does not affect the output, since the rows drive the loop, but a row listed
// twice would use its first entry only. Keep the size equal to the number of entries: a larger one
// compiles and leaves an entry with a null writer.
constexpr std::array<SpecialForm, 13> kSpecialForms = {{
    {PublicServiceRow::kPalace, AppendPalace},
    {PublicServiceRow::kDepartmentStores,
     [](ModOpsLines& lines, const std::string& value) {
       // The lambda supplies the comment and the five assets, so that a writer with four
       // parameters fits the table's two-parameter signature.
       AppendBuffFactory(lines, "<!-- Neue Einflussreichweite Kaufhäuser -->",
                         "135103,135187,135188,135189,135190", value);
     }},
    {PublicServiceRow::kDrugstores,
     [](ModOpsLines& lines, const std::string& value) {
       AppendBuffFactory(lines, "<!-- Neue Einflussreichweite Drogerien -->",
                         "134631,135191,135192,135193,135194", value);
     }},
    {PublicServiceRow::kFurnitureStores,
     [](ModOpsLines& lines, const std::string& value) {
       AppendBuffFactory(lines, "<!-- Neue Einflussreichweite Einrichtungshäuser -->",
                         "135105,135121,135120,135122,135123", value);
     }},
    {PublicServiceRow::kPowerPlants, AppendPowerPlants},
    {PublicServiceRow::kHeating, AppendHeating},
    {PublicServiceRow::kArcticPostStation, AppendPostOffice},
    {PublicServiceRow::kPostOffices, AppendPostOffices},
    {PublicServiceRow::kPostboxes, AppendPostboxes},
    {PublicServiceRow::kOldWorldRefinery,
     [](ModOpsLines& lines, const std::string& value) { AppendRefinery(lines, true, value); }},
    {PublicServiceRow::kNewWorldRefinery,
     [](ModOpsLines& lines, const std::string& value) { AppendRefinery(lines, false, value); }},
    {PublicServiceRow::kWarehouseDistrict, AppendWarehouseDistrict},
    {PublicServiceRow::kWaterPump, AppendWaterPump},
}};

}  // namespace

// Loads the document on every call, even if no ordinary row has changed.
void WritePublicServiceOps(ModOpsLines& lines, const EditorValues& values,
                           const std::filesystem::path& settingsFile) {
  WritePublicServiceOps(lines, values, LoadBuildingsDocument(settingsFile));
}

// Gives one line per ordinary row, changed or not: row 3 named Markt with identifier 77 becomes 3,
// tab, Markt, tab, 77, newline. Editor values are not part of it.
std::string PublicServiceOpsInputs(const BuildingsDocument& settings) {
  std::string inputs;
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    // Must stay the same test as in WritePublicServiceOps; otherwise the text would miss a row
    // whose block reads the document, or include one that does not.
    if (std::ranges::find(kSpecialForms, row, [](const SpecialForm& form) { return Index(form.row); }) !=
        kSpecialForms.end()) {
      continue;
    }
    const BuildingRow building = RowByPos(settings, row);
    inputs += std::to_string(row) + '\t' + AttributeAt(building, kNamePosition) + '\t' +
              AttributeAt(building, kPublicServiceGuidPosition) + '\n';
  }
  return inputs;
}

void WritePublicServiceOps(ModOpsLines& lines, const EditorValues& values,
                           const BuildingsDocument& document) {
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    // The row number indexes the editor's values, is matched against the special forms and serves
    // as the document's position, so all three must number the rows alike.
    const PublicServiceRowValues& service = values.publicService[static_cast<size_t>(row)];
    if (!service.changed) continue;
    const std::string value = std::to_string(service.value);
    const auto special =
        std::ranges::find(kSpecialForms, row, [](const SpecialForm& form) { return Index(form.row); });
    if (special != kSpecialForms.end()) {
      special->write(lines, value);
    } else {
      AppendOrdinary(lines, document, row, value);  // rows 0 to 10 and 15 to 22
    }
  }
}

}  // namespace quaystead
