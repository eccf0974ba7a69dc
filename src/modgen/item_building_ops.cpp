#include <array>
#include <string_view>

#include "modgen/mod_sections.h"

namespace quaystead {
namespace {

// What one building's block is made of; the families' tokens are indexed like the buildings.
struct ItemBuildingForm {
  std::string_view sectionHeading;  // empty on all but the first building
  std::string_view comment;
  std::string_view guids;
};

constexpr PerItemBuilding<std::string_view> kFamilyTokens = {
    {"GuildHouse", "Townhall", "HarborOffice", "Lodge"}};

// The first comment heads the whole section but belongs to the trade union's block: written only with it.
constexpr PerItemBuilding<ItemBuildingForm> kForms = {{{
    {"<!-- Modifkationen der ausgewählten Itemgebäude -->", "<!-- alle Handelskammern -->",
     "1010516,101284,117858"},
    {{}, "<!-- alle Rathäuser -->", "100415,101285,117859"},
    {{}, "<!-- alle Hafenmeistereien -->", "100586,101286,117860"},
    {{}, "<!-- Quartier (Arktis) -->", "112678"},
}}};

void AppendItemBuilding(ModOpsLines& lines, ItemBuilding building, const ItemBuildingValues& values) {
  if (!values.changed) return;
  const ItemBuildingForm& form = kForms[building];

  // The own family always comes first; the box for it is not consulted. The others keep their fixed order.
  std::string allocation(kFamilyTokens[building]);
  for (ItemBuilding family : kItemBuildingOrder) {
    if (family != building && values.acceptedFamilies[family]) {
      allocation += ';';
      allocation += kFamilyTokens[family];
    }
  }

  if (!form.sectionHeading.empty()) lines.emplace_back(form.sectionHeading);
  lines.emplace_back(form.comment);
  lines.push_back(ModOpStartTag("replace", form.guids, "/Values/ItemContainer"));
  lines.emplace_back("<ItemContainer>");
  if (values.islandWide) {
    lines.push_back(TextElement("SocketScope", "Area"));
  } else {
    lines.push_back(TextElement("SocketScopeRadius", values.radiusText));
  }
  lines.push_back(TextElement("SocketCount", "4"));
  lines.push_back(TextElement("UnsocketSound", "247106"));
  lines.push_back(TextElement("SocketAllocation", allocation));
  lines.emplace_back("</ItemContainer>");
  lines.emplace_back("</ModOp>");
}

}  // namespace

void WriteItemBuildingOps(ModOpsLines& lines, const EditorValues& values) {
  for (ItemBuilding building : kItemBuildingOrder)
    AppendItemBuilding(lines, building, values.itemBuildings[building]);
}

}  // namespace quaystead
