#include <array>
#include <string_view>

#include "modgen/mod_sections.h"

namespace quaystead {
namespace {

struct FurtherFamily {
  bool ItemBuildingValues::*accepted;
  std::string_view token;
};

struct ItemBuildingForm {
  const ItemBuildingValues& values;
  std::string_view sectionHeading;  // empty on all but the first building
  std::string_view comment;
  std::string_view guids;
  std::string_view ownFamily;
  std::array<FurtherFamily, 3> furtherFamilies;
};

void AppendItemBuilding(ModOpsLines& lines, const ItemBuildingForm& form) {
  if (!form.values.radiusDotVisible) return;

  // The own family always comes first; the box for it is not consulted. The others keep their fixed order.
  std::string allocation(form.ownFamily);
  for (const FurtherFamily& family : form.furtherFamilies) {
    if (form.values.*family.accepted) allocation += family.token;
  }

  if (!form.sectionHeading.empty()) lines.emplace_back(form.sectionHeading);
  lines.emplace_back(form.comment);
  lines.push_back(ModOpStartTag("replace", form.guids, "/Values/ItemContainer"));
  lines.emplace_back("<ItemContainer>");
  if (form.values.useAreaValue) {
    lines.push_back(TextElement("SocketScope", "Area"));
  } else {
    lines.push_back(TextElement("SocketScopeRadius", form.values.radiusText));
  }
  lines.push_back(TextElement("SocketCount", "4"));
  lines.push_back(TextElement("UnsocketSound", "247106"));
  lines.push_back(TextElement("SocketAllocation", allocation));
  lines.emplace_back("</ItemContainer>");
  lines.emplace_back("</ModOp>");
}

}  // namespace

void WriteItemBuildingOps(ModOpsLines& lines, const EditorValues& values) {
  using V = ItemBuildingValues;
  // The first comment heads the whole section but belongs to the trade union's block: written only with it.
  AppendItemBuilding(lines, {values.guildHouse,
                             "<!-- Modifkationen der ausgewählten Itemgebäude -->",
                             "<!-- alle Handelskammern -->",
                             "1010516,101284,117858",
                             "GuildHouse",
                             {{{&V::useTownhallItems, ";Townhall"},
                               {&V::useHarbourItems, ";HarborOffice"},
                               {&V::useLodgeItems, ";Lodge"}}}});
  AppendItemBuilding(lines, {values.townHall,
                             {},
                             "<!-- alle Rathäuser -->",
                             "100415,101285,117859",
                             "Townhall",
                             {{{&V::useGuildhouseItems, ";GuildHouse"},
                               {&V::useHarbourItems, ";HarborOffice"},
                               {&V::useLodgeItems, ";Lodge"}}}});
  AppendItemBuilding(lines, {values.harbourOffice,
                             {},
                             "<!-- alle Hafenmeistereien -->",
                             "100586,101286,117860",
                             "HarborOffice",
                             {{{&V::useGuildhouseItems, ";GuildHouse"},
                               {&V::useTownhallItems, ";Townhall"},
                               {&V::useLodgeItems, ";Lodge"}}}});
  AppendItemBuilding(lines, {values.lodge,
                             {},
                             "<!-- Quartier (Arktis) -->",
                             "112678",
                             "Lodge",
                             {{{&V::useGuildhouseItems, ";GuildHouse"},
                               {&V::useTownhallItems, ";Townhall"},
                               {&V::useHarbourItems, ";HarborOffice"}}}});
}

}  // namespace quaystead
