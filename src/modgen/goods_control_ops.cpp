/*
 * Turns the changed goods-control values into mod operations, as lines of XML text appended to the
 * caller's ModOpsLines. WriteGoodsControlOps tests the change flags and passes a value's text on
 * together with fixed GUID lists; storage, ramp and speed blocks have one writer each, which puts
 * comment, start tag, content and end tags in order. No state is kept between calls, so the order
 * of the calls is the order of the operations.
 */
#include <cstdint>
#include <string>
#include <string_view>

#include "modgen/mod_sections.h"
#include "settings/buildings_document.h"

namespace quaystead {
namespace {

// What differs between two blocks of the same form. Both members are views, so the text behind
// them must outlive the call, as the string literals used below do.
struct Operation {
  std::string_view comment;
  std::string_view guids;
};

// The operation merges into /Values, so the content has to spell out the path from Warehouse down
// to StorageMax. Nothing here checks the nesting: an element added to the block needs its own
// closing line in the right place.
void AppendWarehouseStorage(ModOpsLines& lines, const Operation& operation, std::string_view value) {
  lines.emplace_back(operation.comment);
  lines.push_back(ModOpStartTag("merge", operation.guids, "/Values"));
  lines.emplace_back("<Warehouse>");
  lines.emplace_back("<WarehouseStorage>");
  lines.push_back(TextElement("StorageMax", value));
  lines.emplace_back("</WarehouseStorage>");
  lines.emplace_back("</Warehouse>");
  lines.emplace_back("</ModOp>");
}

// Unlike the storage block this one replaces, and its Path names LogisticNode itself. The content
// therefore has to bring the whole element again; a child that is not written here does not
// survive in the listed assets.
void AppendLoadingRamps(ModOpsLines& lines, const Operation& operation, std::string_view value) {
  lines.emplace_back(operation.comment);
  lines.push_back(ModOpStartTag("replace", operation.guids, "/Values/LogisticNode"));
  lines.emplace_back("<LogisticNode>");
  lines.emplace_back("<QueueConfiguration>");
  lines.push_back(TextElement("ProcessingQueueParallelCount", value));
  lines.emplace_back("</QueueConfiguration>");
  lines.emplace_back("</LogisticNode>");
  lines.emplace_back("</ModOp>");
}

// Takes bare GUIDs instead of an Operation, because the comment is the same for every list.
void AppendLoadingSpeed(ModOpsLines& lines, std::string_view guids, std::string_view value) {
  lines.emplace_back(
      "<!-- Anpassung der Kontor/Pierladegeschwindigkeit (alle Entwicklungsstufen, alle Regionen) -->");
  lines.push_back(ModOpStartTag("merge", guids, "/Values"));
  lines.emplace_back("<LoadingPier>");
  lines.push_back(TextElement("LoadingSpeed", value));
  lines.emplace_back("</LoadingPier>");
  lines.emplace_back("</ModOp>");
}

// Levels 2 to 4 hold a multiple of the level-1 storage; the text is read back as a whole number for that.
std::string Multiple(std::string_view storage, int factor) {
  // Widened to 64 bits before the multiplication, so that the product may exceed 32 bits:
  // "1000000000" with factor 3 gives "3000000000".
  return std::to_string(static_cast<std::int64_t>(TextToInt(storage)) * factor);
}

// With "500" as the value, levels 1 to 4 get 500, 1000, 1500 and 2000, and the Postdienst block
// gets 500 again. Level 1 and Postdienst take the text unchanged, while the others go through a
// number and back. A GUID moved to another list therefore also changes its factor.
void AppendKontorStorage(ModOpsLines& lines, const std::string& storage) {
  AppendWarehouseStorage(lines,
                         {"<!-- Anpassung der Kontorlagerkapazitaet Ausbaustufe 1 -->",
                          "1010517,1010540,101290,101293,112659,114626,114629,112865,112726"},
                         storage);
  AppendWarehouseStorage(lines,
                         {"<!-- Anpassung der Kontorlagerkapazitaet Ausbaustufe 2 -->",
                          "100510,100514,101291,101294,112660,112866,114627,114630,601470,116003"},
                         Multiple(storage, 2));
  AppendWarehouseStorage(lines,
                         {"<!-- Anpassung der Kontorlagerkapazitaet Ausbaustufe 3 -->",
                          "100511,100515,101292,101295,112661,112867,114628,114631,116004"},
                         Multiple(storage, 3));
  AppendWarehouseStorage(lines,
                         {"<!-- Anpassung der Kontorlagerkapazitaet Ausbaustufe 4 -->", "269867,269879"},
                         Multiple(storage, 4));
  AppendWarehouseStorage(
      lines, {"<!-- Anpassung der Kontorlagerkapazitaet Postdienst -->", "538,3661,3741,3761,966,2276,4259"},
      storage);
}

// The same number goes to all four groups: T1 to T4 only divide the GUIDs and, unlike the storage
// levels, scale nothing.
void AppendRamps(ModOpsLines& lines, const std::string& ramps) {
  // Two spaces after "Warenhauslagerampenanzahl", and none before the end of the fourth comment.
  AppendLoadingRamps(lines,
                     {"<!-- Anpassung der Kontor/Warenhauslagerampenanzahl  (alle Entwicklungsstufen, alle "
                      "Regionen) T1 -->",
                      "1010517,100510,100511,269867,1010540,100514,100515,269879"},
                     ramps);
  AppendLoadingRamps(lines,
                     {"<!-- Anpassung der Kontor/Warenhauslagerampenanzahl  (alle Entwicklungsstufen, alle "
                      "Regionen) T2 -->",
                      "100516,100517,269869,114626,114627,114628,114629,114630"},
                     ramps);
  AppendLoadingRamps(lines,
                     {"<!-- Anpassung der Kontor/Warenhauslagerampenanzahl  (alle Entwicklungsstufen, alle "
                      "Regionen) T3 -->",
                      "101290,101291,101292,101293,101294,101295,101323,101324,101325"},
                     ramps);
  AppendLoadingRamps(lines,
                     {"<!-- Anpassung der Kontor/Warenhauslagerampenanzahl  (alle Entwicklungsstufen, alle "
                      "Regionen) T4-->",
                      "112656,112657,112658,114509,114537,114635,1010371,114631"},
                     ramps);
}

// One speed for four GUID lists. The calls differ in nothing else, so the mod carries the same
// comment line four times when this value is changed.
void AppendPierSpeed(ModOpsLines& lines, const std::string& speed) {
  AppendLoadingSpeed(lines, "1010517,100510,100511,269867,1010540,100514,100515,269879,601470,601460", speed);
  AppendLoadingSpeed(lines, "101290,101291,101292,101293,101294,101295,112659,112660,112661,112865", speed);
  AppendLoadingSpeed(lines, "112866,112867,112726,116003,116004,962,963,4258,114626,114627,114628", speed);
  AppendLoadingSpeed(lines, "114629,114630,114631,100519,125028,101344,125191,116030,125192,117871,125193",
                     speed);
}

void AppendHarbourArea(ModOpsLines& lines, const std::string& radius) {
  // No enclosing element: the `Path` already ends in the element itself.
  lines.emplace_back("<!-- Anpassung der Größe des bebaubaren Hafenbereichs -->");
  lines.push_back(
      ModOpStartTag("merge", "2001241", "/Values/BuildingBaseTiles/HarbourConstructionAreaRadius"));
  lines.push_back(TextElement("HarbourConstructionAreaRadius", radius));
  lines.emplace_back("</ModOp>");
}

}  // namespace

// Appends behind whatever the lines already hold, in the window's order of the goods values. A
// value without its change flag writes nothing, so the mod leaves the game's own number alone;
// with no flag set the lines stay as they were.
void WriteGoodsControlOps(ModOpsLines& lines, const EditorValues& values) {
  using enum GoodsSetting;
  const auto& goods = values.goods;
  if (goods[kKontorStorage].changed) AppendKontorStorage(lines, goods[kKontorStorage].text);
  if (goods[kLogisticRamp].changed) AppendRamps(lines, goods[kLogisticRamp].text);
  if (goods[kPierLoadingSpeed].changed) AppendPierSpeed(lines, goods[kPierLoadingSpeed].text);
  if (goods[kDepotStorage].changed) {
    // GUID 601470 also stands in the level-2 Kontor list. When both values are changed, this block
    // comes after that one for the same StorageMax, so swapping the two conditions would change
    // the order in which the asset is set.
    AppendWarehouseStorage(lines,
                           {"<!-- Anpassung der Depotlagerkapazitaet (Waren), alle Regionen -->",
                            "1010519,101278,112670,117870,601470"},
                           goods[kDepotStorage].text);
  }
  if (goods[kOilStorageDepot].changed) {
    AppendWarehouseStorage(
        lines, {"<!-- Anpassung der Depotlagerkapazitaet (Öl), alle Regionen -->", "100784,101330,119034"},
        goods[kOilStorageDepot].text);
  }
  if (goods[kOilStorage].changed) {
    // One value feeds all three blocks, unscaled.
    const std::string& storage = goods[kOilStorage].text;
    AppendWarehouseStorage(
        lines, {"<!-- Anpassung des Ölhafens, Alte Welt -->", "100783,101403,101404,119259"}, storage);
    AppendWarehouseStorage(
        lines, {"<!-- Anpassung des Ölhafens , Neue Welt -->", "101329,101405,101406,119281"}, storage);
    // The Africa block repeats the New World's GUIDs on purpose: the mod has always carried it so, and the
    // game sets the same value on the same assets twice, which changes nothing. Players compare their mods
    // with earlier ones, so the block stays as it is.
    AppendWarehouseStorage(lines, {"<!-- Anpassung des Ölhafens, Africa -->", "101329,101405,101406,119281"},
                           storage);
  }
  if (goods[kHarbourBuildingRange].changed) AppendHarbourArea(lines, goods[kHarbourBuildingRange].text);
}

}  // namespace quaystead
