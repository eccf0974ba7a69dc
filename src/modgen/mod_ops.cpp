// The mod's operations as one table: for each row of the settings document, the ModOps that carry its value
// into the game. Everything that knows an operation (the writer of assets.xml, the questions to the installed
// game, where each row finds its installed value, the check before writing) reads this table.

#include "modgen/mod_ops.h"

#include <cstdint>
#include <string>
#include <utility>

#include "core/error.h"
#include "settings/row_types.h"

namespace quaystead {
namespace {

// The text is final here: FillTexts leaves nodes with the source `kFixed` as they are.
ModOpNode Fixed(std::string name, std::string text) {
  ModOpNode node;
  node.name = std::move(name);
  node.text = std::move(text);
  return node;
}

// The text stays empty until FillTexts puts the number in. `factor` has an effect only together
// with `kRowNumberTimes`.
ModOpNode Number(std::string name, ModOpText source = ModOpText::kRowNumber, int factor = 1) {
  ModOpNode node;
  node.name = std::move(name);
  node.source = source;
  node.factor = factor;
  return node;
}

ModOpNode Element(std::string name, std::vector<ModOpNode> children) {
  ModOpNode node;
  node.name = std::move(name);
  node.children = std::move(children);
  return node;
}

// A comment as it stands in the file, "<!-- text -->": its text between the delimiters.
std::string CommentText(std::string_view line) {
  // Seven is the length of "<!--" and "-->" together. The blanks inside stay, so "<!-- alle
  // Rathäuser -->" becomes " alle Rathäuser ". The line must carry both delimiters.
  return std::string(line.substr(4, line.size() - 7));
}

// The comment's text is kept in `name`, so code that walks the nodes has to test `comment` before
// it takes `name` for an element name.
ModOpNode Comment(std::string_view line) {
  ModOpNode node;
  node.comment = true;
  node.name = CommentText(line);
  return node;
}

// One entry of the constant table: a ModOp without its values, which ModOpsOf copies and
// completes.
struct Form {
  ModOp op;
  // An ordinary public-service row: its `GUID` and the comment's name come from the settings document.
  bool namedBySettings = false;
};

// `comments` are full comment lines and lose their delimiters here. `guids` is one comma-separated
// text that GuidsOf splits later.
Form Op(ModOpRow row, std::vector<std::string_view> comments, std::string type, std::string guids,
        std::string path, std::vector<ModOpNode> content) {
  Form form;
  form.op.row = row;
  for (const std::string_view comment : comments) form.op.comments.push_back(CommentText(comment));
  form.op.type = std::move(type);
  form.op.guids = std::move(guids);
  form.op.path = std::move(path);
  form.op.content = std::move(content);
  return form;
}

// Both distances take the same row number, so full satisfaction reaches exactly as far as any
// satisfaction does.
ModOpNode SatisfactionDistances(std::string element) {
  return Element(std::move(element), {Number("FullSatisfactionDistance"), Number("NoSatisfactionDistance")});
}

// The index is also the position in `EditorValues::publicService`, where RowValue reads the row's
// number.
ModOpRow Service(PublicServiceRow row) {
  return {row_type::kPublicService, Index(row)};
}

// These blocks replace the whole `ItemContainer`, so the fixed elements must be written along with
// the two variable ones. The radius element can still change its name: FillTexts turns it into
// `SocketScope` when the building works island-wide.
void ItemBuildings(std::vector<Form>& table) {
  const struct {
    std::string_view type;
    std::vector<std::string_view> comments;
    const char* guids;
  } buildings[] = {
      // The first comment heads the whole section but belongs to the trade union's block: written only with
      // it.
      {row_type::kTradeUnion,
       {"<!-- Modifkationen der ausgewählten Itemgebäude -->", "<!-- alle Handelskammern -->"},
       "1010516,101284,117858"},
      {row_type::kTownHall, {"<!-- alle Rathäuser -->"}, "100415,101285,117859"},
      {row_type::kHarbourOffice, {"<!-- alle Hafenmeistereien -->"}, "100586,101286,117860"},
      {row_type::kArcticLodge, {"<!-- Quartier (Arktis) -->"}, "112678"},
  };
  for (const auto& building : buildings) {
    table.push_back(Op({building.type, 0}, building.comments, "replace", building.guids,
                       "/Values/ItemContainer",
                       {Element("ItemContainer", {Number("SocketScopeRadius", ModOpText::kItemScope),
                                                  Fixed("SocketCount", "4"), Fixed("UnsocketSound", "247106"),
                                                  Number("SocketAllocation", ModOpText::kItemFamilies)})}));
  }
}

// The comment and the GUIDs stay empty here, because ModOpsOf takes them from the settings
// document. The rows from `kFirstOfGameUpdate16` on keep their distances in `PublicServiceData`,
// the earlier ones in `PublicService`.
void OrdinaryService(std::vector<Form>& table, int row) {
  const bool gameUpdate16 = row >= Index(PublicServiceRow::kFirstOfGameUpdate16);
  Form form = Op({row_type::kPublicService, row}, {}, "merge", "", "/Values",
                 {SatisfactionDistances(gameUpdate16 ? "PublicServiceData" : "PublicService")});
  form.namedBySettings = true;
  table.push_back(std::move(form));
}

// Adds the rows in index order, each with one or two ModOps. A row without a case of its own falls
// to the default and is treated as an ordinary service, so a new special row needs its own case.
void PublicService(std::vector<Form>& table) {
  using enum PublicServiceRow;
  // The path ends at `BuffFactory` and the content starts one level below, so the number lands in
  // "Values/BuffFactory/PublicServiceData/FullSatisfactionDistance" and its neighbour.
  const auto buffFactory = [&table](PublicServiceRow row, std::string_view comment, const char* guids) {
    table.push_back(Op(Service(row), {comment}, "merge", guids, "/Values/BuffFactory",
                       {SatisfactionDistances("PublicServiceData")}));
  };
  for (int row = 0; row < kPublicServiceRowCount; ++row) {
    switch (static_cast<PublicServiceRow>(row)) {
      case kPalace:
        // Only the base range follows the row. The addition per module is written as 5 whatever
        // the value.
        table.push_back(Op(Service(kPalace), {"<!-- Neue Einflussreichweite Palast (inkl.Addition) -->"},
                           "merge", "249947", "/Values/Palace",
                           {Number("BaseStreetRange"), Fixed("AdditionalStreetRangePerModule", "5")}));
        break;
      case kDepartmentStores:
        buffFactory(kDepartmentStores, "<!-- Neue Einflussreichweite Kaufhäuser -->",
                    "135103,135187,135188,135189,135190");
        break;
      case kDrugstores:
        buffFactory(kDrugstores, "<!-- Neue Einflussreichweite Drogerien -->",
                    "134631,135191,135192,135193,135194");
        break;
      case kFurnitureStores:
        buffFactory(kFurnitureStores, "<!-- Neue Einflussreichweite Einrichtungshäuser -->",
                    "135105,135121,135120,135122,135123");
        break;
      // One number goes to two nodes of the same assets, the service distances and
      // `IndustrializationDistance`. The two ModOps must stay next to each other, since
      // RowValueSourcesOf joins only neighbouring ModOps of a row. The comment is a node of the
      // content here, not an entry of the ModOp's comment list.
      case kPowerPlants:
        table.push_back(Op(Service(kPowerPlants), {}, "replace", "100780,117547", "/Values/PublicService",
                           {Comment("<!-- Neue Einflussreichweiten Kraftwerke (Öl und Gas) -->"),
                            SatisfactionDistances("PublicService")}));
        table.push_back(Op(Service(kPowerPlants), {}, "replace", "100780,117547", "/Values/Powerplant",
                           {Element("Powerplant", {Number("IndustrializationDistance")})}));
        break;
      // The node is replaced as a whole, so the three fixed elements have to stand beside
      // `HeatRange`.
      case kHeating:
        table.push_back(Op(Service(kHeating), {}, "replace", "114751", "/Values/HeatProvider",
                           {Comment("<!-- Neue Einflussreichweite Heizofen -->"),
                            Element("HeatProvider", {Fixed("ProvidesHeat", "1"), Number("HeatRange"),
                                                     Fixed("MinProductivityPercentToProvideHeat", "1"),
                                                     Fixed("MissingHeatNotification", "115008")})}));
        break;
      // Both ModOps belong to this row and so are marked changed together, although only the first
      // carries its number.
      case kArcticPostStation:
        table.push_back(Op(Service(kArcticPostStation),
                           {"<!-- Neue Einflussreichweite(n) Poststelle Arktis (Die Passage!) -->"}, "merge",
                           "112684", "/Values", {SatisfactionDistances("PublicService")}));
        // The game applies the post office's range only while asset 4260 has socket radius 0, whatever the
        // value.
        table.push_back(Op(Service(kArcticPostStation),
                           {"<!-- Neue Einflussreichweite(n) Postamt Arktis (Reich der Lüfte!) -->",
                            "<!-- So erforderlich um die Reichweite der Poststelle anzuwenden  -->"},
                           "merge", "4260", "/Values/ItemContainer",
                           {Element("ItemContainer", {Fixed("SocketScopeRadius", "0")})}));
        break;
      // A merge at "/Values", so the content has to name `ItemContainer` itself; the overlap
      // category is set together with the radius.
      case kPostOffices:
        table.push_back(Op(
            Service(kPostOffices), {"<!-- Neue Einflussreichweite Postämter -->"}, "merge", "3741,3761",
            "/Values",
            {Element("ItemContainer",
                     {Number("SocketScopeRadius"), Fixed("SocketScopeRadiusOverlapCategory", "Postbox")})}));
        break;
      // The same two assets also get a storage from the Kontor row. That one goes below
      // `Warehouse`, so the two rows write to different elements.
      case kPostboxes:
        table.push_back(Op(Service(kPostboxes), {"<!-- Neue Einflussreichweite Briefkästen -->"}, "replace",
                           "538,3661", "/Values/ItemContainer",
                           {Element("ItemContainer", {Number("SocketScopeRadius")})}));
        break;
      // `ModuleOwner` is replaced as a whole, so the module's GUID has to be written again next to
      // the radius. The New World block names another module and has no
      // `ModulesRequiredForFullProductivity`, so one block cannot serve for both.
      case kOldWorldRefinery:
        table.push_back(
            Op(Service(kOldWorldRefinery), {"<!-- Neue Einflussreichweite Ölraffinerie Alte Welt -->"},
               "replace", "101331", "/Values/ModuleOwner",
               {Element("ModuleOwner",
                        {Fixed("ModulesRequiredForFullProductivity", "1"),
                         Element("ConstructionOptions", {Element("Item", {Fixed("ModuleGUID", "101332")})}),
                         Number("ModuleBuildRadius")})}));
        break;
      case kNewWorldRefinery:
        table.push_back(
            Op(Service(kNewWorldRefinery), {"<!-- Neue Einflussreichweite Ölraffinerie Neue Welt -->"},
               "replace", "1010561", "/Values/ModuleOwner",
               {Element("ModuleOwner",
                        {Element("ConstructionOptions", {Element("Item", {Fixed("ModuleGUID", "100524")})}),
                         Number("ModuleBuildRadius")})}));
        break;
      // `SocketAllocation` is a fixed text here, not `kItemFamilies`: the families chosen for the
      // item buildings have no influence on it.
      case kWarehouseDistrict:
        table.push_back(
            Op(Service(kWarehouseDistrict), {"<!-- Neue Einflussreichweite Speicherstadt -->"}, "replace",
               "601470", "/Values/ItemContainer",
               {Element("ItemContainer", {Fixed("SocketCount", "3"),
                                          Fixed("SocketAllocation", "RadiusBuilding;HarborOffice;Dockland"),
                                          Fixed("SocketScope", "Radius"), Number("SocketScopeRadius"),
                                          Fixed("SocketScopeRadiusOverlapCategory", "HarborOffice")})}));
        break;
      case kWaterPump:
        // The water pump's value is a number of canal elements, not a distance.
        table.push_back(Op(Service(kWaterPump), {"<!-- Neue Einflussreichweite Wasserpumpe Enbesa -->"},
                           "replace", "114544", "/Values/IrrigationSource",
                           {Element("IrrigationSource", {Number("PipeFillCapacity"),
                                                         Fixed("TooManyPipesInfolayerIcon", "125037")})}));
        break;
      default:
        OrdinaryService(table, row);  // rows 0 to 10 and 15 to 22
    }
  }
}

// Factor 1 keeps the plain source `kRowNumber`, so the number is written just as the window holds
// it and the block counts as a place of the row's installed value. Any other factor makes it a
// computed number, which RowValueSourcesOf passes over.
Form WarehouseStorage(std::string_view type, std::string_view comment, const char* guids, int factor = 1) {
  return Op(
      {type, 0}, {comment}, "merge", guids, "/Values",
      {Element("Warehouse", {Element("WarehouseStorage",
                                     {Number("StorageMax",
                                             factor == 1 ? ModOpText::kRowNumber : ModOpText::kRowNumberTimes,
                                             factor)})})});
}

// Adds the seven goods-control values. The blocks of one value stand together, as
// RowValueSourcesOf needs them to.
void GoodsControl(std::vector<Form>& table) {
  using namespace row_type;
  // Levels 2 to 4 hold a multiple of the level-1 storage.
  table.push_back(WarehouseStorage(kKontor, "<!-- Anpassung der Kontorlagerkapazitaet Ausbaustufe 1 -->",
                                   "1010517,1010540,101290,101293,112659,114626,114629,112865,112726"));
  // With a level-1 storage of 100, this block writes 200 and the next two write 300 and 400.
  table.push_back(WarehouseStorage(kKontor, "<!-- Anpassung der Kontorlagerkapazitaet Ausbaustufe 2 -->",
                                   "100510,100514,101291,101294,112660,112866,114627,114630,601470,116003",
                                   2));
  table.push_back(WarehouseStorage(kKontor, "<!-- Anpassung der Kontorlagerkapazitaet Ausbaustufe 3 -->",
                                   "100511,100515,101292,101295,112661,112867,114628,114631,116004", 3));
  table.push_back(WarehouseStorage(kKontor, "<!-- Anpassung der Kontorlagerkapazitaet Ausbaustufe 4 -->",
                                   "269867,269879", 4));
  // The postal assets take the level-1 number itself, without a factor.
  table.push_back(WarehouseStorage(kKontor, "<!-- Anpassung der Kontorlagerkapazitaet Postdienst -->",
                                   "538,3661,3741,3761,966,2276,4259"));

  // Two spaces after "Warenhauslagerampenanzahl", and none before the end of the fourth comment.
  const std::pair<std::string_view, const char*> ramps[] = {
      {"<!-- Anpassung der Kontor/Warenhauslagerampenanzahl  (alle Entwicklungsstufen, alle Regionen) T1 -->",
       "1010517,100510,100511,269867,1010540,100514,100515,269879"},
      {"<!-- Anpassung der Kontor/Warenhauslagerampenanzahl  (alle Entwicklungsstufen, alle Regionen) T2 -->",
       "100516,100517,269869,114626,114627,114628,114629,114630"},
      {"<!-- Anpassung der Kontor/Warenhauslagerampenanzahl  (alle Entwicklungsstufen, alle Regionen) T3 -->",
       "101290,101291,101292,101293,101294,101295,101323,101324,101325"},
      {"<!-- Anpassung der Kontor/Warenhauslagerampenanzahl  (alle Entwicklungsstufen, alle Regionen) T4-->",
       "112656,112657,112658,114509,114537,114635,1010371,114631"},
  };
  // All four blocks belong to the one warehouse row, so they carry the same number and are changed
  // or unchanged together.
  for (const auto& [comment, guids] : ramps) {
    table.push_back(Op({kWarehouse, 0}, {comment}, "replace", guids, "/Values/LogisticNode",
                       {Element("LogisticNode",
                                {Element("QueueConfiguration", {Number("ProcessingQueueParallelCount")})})}));
  }

  // One value split over four GUID lists under the same comment; each list becomes a ModOp of its
  // own.
  for (const char* guids : {"1010517,100510,100511,269867,1010540,100514,100515,269879,601470,601460",
                            "101290,101291,101292,101293,101294,101295,112659,112660,112661,112865",
                            "112866,112867,112726,116003,116004,962,963,4258,114626,114627,114628",
                            "114629,114630,114631,100519,125028,101344,125191,116030,125192,117871,125193"}) {
    table.push_back(
        Op({kPier, 0},
           {"<!-- Anpassung der Kontor/Pierladegeschwindigkeit (alle Entwicklungsstufen, alle Regionen) -->"},
           "merge", guids, "/Values", {Element("LoadingPier", {Number("LoadingSpeed")})}));
  }

  table.push_back(WarehouseStorage(kDepot,
                                   "<!-- Anpassung der Depotlagerkapazitaet (Waren), alle Regionen -->",
                                   "1010519,101278,112670,117870,601470"));
  table.push_back(WarehouseStorage(
      kOilDepot, "<!-- Anpassung der Depotlagerkapazitaet (Öl), alle Regionen -->", "100784,101330,119034"));
  // All oil harbour blocks share one row and one number. AssetQueriesOf asks for a repeated asset
  // and path once, while the list of places in RowValueSourcesOf keeps the repetition.
  table.push_back(WarehouseStorage(kOilHarbour, "<!-- Anpassung des Ölhafens, Alte Welt -->",
                                   "100783,101403,101404,119259"));
  table.push_back(WarehouseStorage(kOilHarbour, "<!-- Anpassung des Ölhafens , Neue Welt -->",
                                   "101329,101405,101406,119281"));
  // The Africa block repeats the New World's GUIDs on purpose: the mod has always carried it so, and the game
  // sets the same value on the same assets twice, which changes nothing. Players compare their mods with
  // earlier ones, so the block stays as it is.
  table.push_back(WarehouseStorage(kOilHarbour, "<!-- Anpassung des Ölhafens, Africa -->",
                                   "101329,101405,101406,119281"));

  // No enclosing element: the `Path` already ends in the element itself.
  table.push_back(Op({kHarbourArea, 0}, {"<!-- Anpassung der Größe des bebaubaren Hafenbereichs -->"},
                     "merge", "2001241", "/Values/BuildingBaseTiles/HarbourConstructionAreaRadius",
                     {Number("HarbourConstructionAreaRadius")}));
}

// Built at the first call and constant from then on; ModOpsShapeHash relies on that when it keeps
// hashes by table position. The order here is the order in which ModOpsOf returns the operations,
// and all ModOps of a row must follow one another.
const std::vector<Form>& Table() {
  static const std::vector<Form> table = [] {
    std::vector<Form> forms;
    ItemBuildings(forms);
    PublicService(forms);
    GoodsControl(forms);
    return forms;
  }();
  return table;
}

// The names that go into `SocketAllocation`. They are looked up by ItemBuilding, so their order
// has to follow that enumeration.
constexpr PerItemBuilding<std::string_view> kFamilyTokens = {
    {"GuildHouse", "Townhall", "HarborOffice", "Lodge"}};

// Any type that is not one of the first three gives the lodge. Callers therefore ask only for item
// building rows, and a new building type needs a branch here and in IsItemBuilding.
ItemBuilding ItemBuildingOf(std::string_view type) {
  using namespace row_type;
  if (type == kTradeUnion) return ItemBuilding::kGuildHouse;
  if (type == kTownHall) return ItemBuilding::kTownHall;
  if (type == kHarbourOffice) return ItemBuilding::kHarbourOffice;
  return ItemBuilding::kLodge;
}

// The last return serves the harbour area, but it would also catch a goods type without a branch
// here and quietly give it the harbour area's number.
GoodsSetting GoodsSettingOf(std::string_view type) {
  using namespace row_type;
  using enum GoodsSetting;
  if (type == kKontor) return kKontorStorage;
  if (type == kWarehouse) return kLogisticRamp;
  if (type == kPier) return kPierLoadingSpeed;
  if (type == kDepot) return kDepotStorage;
  if (type == kOilDepot) return kOilStorageDepot;
  if (type == kOilHarbour) return kOilStorage;
  return kHarbourBuildingRange;
}

// RowValue asks this first, because ItemBuildingOf cannot reject a type that is no item building.
bool IsItemBuilding(std::string_view type) {
  using namespace row_type;
  return type == kTradeUnion || type == kTownHall || type == kHarbourOffice || type == kArcticLodge;
}

// The row's number as the window shows it, and whether it differs from the game's.
std::pair<std::string, bool> RowValue(const EditorValues& values, const ModOpRow& row) {
  // Item buildings and goods are found by their type alone. Only the public-service rows use the
  // index, which must lie within `EditorValues::publicService`.
  if (IsItemBuilding(row.type)) {
    const ItemBuildingValues& building = values.itemBuildings[ItemBuildingOf(row.type)];
    return {building.radiusText, building.changed};
  }
  if (row.type == row_type::kPublicService) {
    const PublicServiceRowValues& service = values.publicService[static_cast<std::size_t>(row.index)];
    return {std::to_string(service.value), service.changed};
  }
  // Everything that is neither an item building nor a public service is taken for a goods value.
  const GoodsValue& goods = values.goods[GoodsSettingOf(row.type)];
  return {goods.text, goods.changed};
}

// The own family always comes first; the box for it is not consulted. The others keep their fixed order.
std::string ItemFamilies(const EditorValues& values, ItemBuilding building) {
  // A town hall that accepts only the trade union's family besides its own gives
  // "Townhall;GuildHouse"; with no other family accepted it is just "Townhall".
  std::string allocation(kFamilyTokens[building]);
  for (const ItemBuilding family : kItemBuildingOrder) {
    if (family != building && values.itemBuildings[building].acceptedFamilies[family]) {
      allocation += ';';
      allocation += kFamilyTokens[family];
    }
  }
  return allocation;
}

// Fills a ModOp's copied nodes in place, at every depth. `op.changed` must be set before the call,
// since multiplied numbers are computed only for changed rows.
void FillTexts(std::vector<ModOpNode>& nodes, const EditorValues& values, const ModOp& op,
               const std::string& number) {
  for (ModOpNode& node : nodes) {
    FillTexts(node.children, values, op, number);
    switch (node.source) {
      case ModOpText::kFixed:
        break;
      case ModOpText::kRowNumber:
        node.text = number;
        break;
      case ModOpText::kRowNumberTimes:
        // A value that is not written need not be a number.
        if (op.changed)
          node.text = std::to_string(static_cast<std::int64_t>(TextToInt(number)) * node.factor);
        break;
      case ModOpText::kItemFamilies:
        node.text = ItemFamilies(values, ItemBuildingOf(op.row.type));
        break;
      case ModOpText::kItemScope:
        // Island-wide scope is another element, not another number: `SocketScopeRadius` becomes
        // `SocketScope` with the text "Area". This also changes the path that ValuePathsOf reports
        // for the node.
        if (values.itemBuildings[ItemBuildingOf(op.row.type)].islandWide) {
          node.name = "SocketScope";
          node.text = "Area";
        } else {
          node.text = number;
        }
        break;
    }
  }
}

// Must match the order of the attributes in the settings document; both ModOpsOf and
// ModOpsShapeHash read the GUIDs at this position.
constexpr int kPublicServiceGuidPosition = kFirstValuePosition + 2;  // after `Distance` and `Pos`

// The comment of an ordinary public-service row, with the row's `Name` from the settings document.
std::string OrdinaryComment(int row, std::string_view name) {
  const bool gameUpdate16 = row >= Index(PublicServiceRow::kFirstOfGameUpdate16);
  // The name comes from a file, so it is made fit for a comment first. The blanks at both ends
  // match what CommentText leaves: a row named "Markt" gives " Neue Einflussreichweite Markt ", or
  // " Neue Einflussreichweite Markt (GU16.1) " from `kFirstOfGameUpdate16` on.
  return " Neue Einflussreichweite " + CommentSafe(name) + (gameUpdate16 ? " (GU16.1) " : " ");
}

// FNV-1a over the pieces, each ended by a byte no text holds, so that "ab"+"c" and "a"+"bc" differ.
class ShapeHash {
 public:
  void Add(std::string_view piece) {
    for (const unsigned char c : piece) hash_ = (hash_ ^ c) * 1099511628211ull;
    hash_ = (hash_ ^ 0xFFu) * 1099511628211ull;
  }
  // Always eight bytes, lowest first and taken by shifting, so the hash does not depend on the
  // machine's byte order.
  void Add(std::uint64_t number) {
    char bytes[sizeof number];
    for (char& byte : bytes) {
      byte = static_cast<char>(number & 0xFF);
      number >>= 8;
    }
    Add(std::string_view(bytes, sizeof bytes));
  }
  void Add(const ModOpNode& node) {
    Add(node.comment ? "comment" : "element");
    Add(node.name);
    // A value is no part of the shape, only where it goes.
    if (node.source == ModOpText::kFixed) {
      Add(node.text);
    } else {
      // Where the number goes and how it is computed do count: changing a factor from 2 to 3 gives
      // another hash, changing the player's value does not.
      Add(static_cast<std::uint64_t>(node.source));
      Add(static_cast<std::uint64_t>(node.factor));
    }
    // The count comes before the children, so an element with a child differs from the same two
    // elements side by side.
    Add(node.children.size());
    for (const ModOpNode& child : node.children) Add(child);
  }
  // Everything of the operation but what the settings document gives an ordinary public-service row.
  void AddFixedParts(const ModOp& op) {
    Add(op.row.type);
    Add(static_cast<std::uint64_t>(op.row.index));
    Add(op.type);
    Add(op.path);
    Add(op.content.size());
    for (const ModOpNode& node : op.content) Add(node);
  }
  // For operations whose comments and GUIDs stand in the table itself.
  void AddSettingsParts(const std::vector<std::string>& comments, std::string_view guids) {
    for (const std::string& comment : comments) Add(comment);
    Add(guids);
  }
  // For ordinary public-service rows: takes the row's bare name, not the finished comment.
  void AddSettingsParts(std::string_view comment, std::string_view guids) {
    Add(comment);
    Add(guids);
  }
  std::uint64_t value() const { return hash_; }

 private:
  // The 64-bit FNV offset basis. Another start value, like any change in the order of the Add
  // calls, gives different keys for an unchanged table.
  std::uint64_t hash_ = 14695981039346656037ull;
};

}  // namespace

// Gives every operation of the table, also those whose row is unchanged; `changed` tells them
// apart, and a reader that wants only the changed ones has to test it, as TargetsMissingInGame
// does.
std::vector<ModOp> ModOpsOf(const EditorValues& values, const BuildingsDocument& settings) {
  std::vector<ModOp> ops;
  ops.reserve(Table().size());
  for (const Form& form : Table()) {
    // A copy, because the table is shared by all calls and the steps below overwrite texts and
    // even an element name.
    ModOp& op = ops.emplace_back(form.op);
    const auto [number, changed] = RowValue(values, op.row);
    // Has to come before FillTexts, which reads it to decide whether a multiplied number is
    // computed.
    op.changed = changed;
    if (form.namedBySettings) {
      // The row is looked up by its position number in the settings document, which has to agree
      // with the index in the table.
      const BuildingRow building = RowByPos(settings, op.row.index);
      op.comments = {OrdinaryComment(op.row.index, AttributeAt(building, kNamePosition))};
      op.guids = AttributeAt(building, kPublicServiceGuidPosition);
    }
    FillTexts(op.content, values, op, number);
  }
  return ops;
}

// Gives the whole table with every row marked changed, for readers that need the paths and not the
// values. The 20 never reaches the queries or row sources, but it has to be a number, since the
// Kontor storages of levels 2 to 4 are multiplied from it.
std::vector<ModOp> EveryModOp(const BuildingsDocument& settings) {
  EditorValues values;
  for (ItemBuildingValues& building : values.itemBuildings.items) {
    building.radiusText = "20";
    building.changed = true;
  }
  // The two fields are the number and the changed flag.
  for (PublicServiceRowValues& row : values.publicService) row = {20, true};
  for (GoodsValue& goods : values.goods.items) goods = {"20", true};
  return ModOpsOf(values, settings);
}

std::vector<ModOp> EveryModOp(const std::filesystem::path& settingsFile) {
  return EveryModOp(LoadBuildingsDocument(settingsFile));
}

// Hashes the table without building the ModOps, so a key costs only the lookups of the ordinary
// public-service rows. EditorValues take no part, which is why a changed value cannot change the
// key.
std::uint64_t ModOpsShapeHash(const BuildingsDocument& settings) {
  // The table's own parts are the same at every call: hashed once.
  static const std::vector<std::uint64_t> fixedParts = [] {
    std::vector<std::uint64_t> hashes;
    for (const Form& form : Table()) {
      ShapeHash hash;
      hash.AddFixedParts(form.op);
      hashes.push_back(hash.value());
    }
    return hashes;
  }();
  ShapeHash hash;
  for (std::size_t at = 0; at < Table().size(); ++at) {
    const Form& form = Table()[at];
    // `fixedParts` was filled in table order, so the same position belongs to the same operation.
    hash.Add(fixedParts[at]);
    if (form.namedBySettings) {
      const BuildingRow building = RowByPos(settings, form.op.row.index);
      // The comment follows from the row and its name alone.
      hash.AddSettingsParts(AttributeAt(building, kNamePosition),
                            AttributeAt(building, kPublicServiceGuidPosition));
    } else {
      // These do not depend on the settings document, yet they are part of the key: another GUID
      // in the table must give another one.
      hash.AddSettingsParts(form.op.comments, form.op.guids);
    }
  }
  return hash.value();
}

// Splits at the commas without trimming blanks. Empty pieces are dropped, so an empty text gives
// no GUIDs and a trailing comma adds none.
std::vector<std::string> GuidsOf(const ModOp& op) {
  std::vector<std::string> guids;
  std::size_t from = 0;
  // For "3741,3761" the first round ends at the comma in position 4 and the second starts at 5.
  // There no comma is left, so the rest is taken and the loop ends.
  while (from <= op.guids.size()) {
    const std::size_t comma = op.guids.find(',', from);
    std::string guid = op.guids.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
    if (!guid.empty()) guids.push_back(std::move(guid));
    if (comma == std::string::npos) break;
    from = comma + 1;
  }
  return guids;
}

}  // namespace quaystead
