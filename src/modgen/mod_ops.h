#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/editor_values.h"
#include "settings/buildings_document.h"

namespace quaystead {

// Where the text of an element of a ModOp comes from.
enum class ModOpText {
  kFixed,           // the table's own text
  kRowNumber,       // the row's number as the window shows it: the place the game keeps the row's value
  kRowNumberTimes,  // the row's number times `factor` (the kontor's higher levels)
  kItemFamilies,    // the item families the building accepts, its own first ("Townhall;GuildHouse")
  kItemScope,       // the building's radius, or the whole island ("SocketScope" "Area") when island-wide
};

// One node of a ModOp's content: an element with a text, an element with child nodes, or a comment.
struct ModOpNode {
  bool comment = false;
  std::string name;  // the element's name; a comment's text
  std::string text;  // an element's text, when it has no children
  ModOpText source = ModOpText::kFixed;
  int factor = 1;  // of kRowNumberTimes
  std::vector<ModOpNode> children;
  bool operator==(const ModOpNode&) const = default;
};

// The settings row whose value a ModOp writes: its `Type` and its index among the rows of that type (the
// public-service rows by `Pos`).
struct ModOpRow {
  std::string_view type;
  int index = 0;
  bool operator==(const ModOpRow&) const = default;
};

// One operation of assets.xml, as data.
struct ModOp {
  ModOpRow row;
  std::vector<std::string> comments;  // the comments before it, each the text between "<!--" and "-->"
  std::string type;                   // "merge" or "replace"
  std::string guids;                  // the `GUID` attribute: the assets, separated by commas
  std::string path;                   // the `Path` attribute: "/Values/ItemContainer"
  std::vector<ModOpNode> content;
  bool changed = false;  // the row's value differs from the game's: only then is the ModOp written
  bool operator==(const ModOp&) const = default;
};

// Every ModOp the mod can hold, in the order of assets.xml: the item buildings (trade union, town hall,
// harbourmaster's office, Arctic lodge), the public-service rows 0 to 31, the goods values (kontor storage,
// loading ramps, pier speed, depot, oil depot and oil harbour storage, harbour area). Each carries the
// editor's value and whether it changed; the ordinary public-service rows take their `Name` (for the comment)
// and `GUID` from the settings document. An Error when the kontor storage of a changed value is not a whole
// number, or the settings document lacks a public-service row.
std::vector<ModOp> ModOpsOf(const EditorValues& values, const BuildingsDocument& settings);

// The same for every value changed (radii not island-wide, no foreign item families): every ModOp the
// generator can write, with every place of a value.
std::vector<ModOp> EveryModOp(const BuildingsDocument& settings);
std::vector<ModOp> EveryModOp(const std::filesystem::path& settingsFile);

// A hash of the shape of EveryModOp(settings): every operation with its row, comments, type, GUIDs, path and
// elements, each element's text where it is fixed and its source where it is a value. It changes exactly when
// that shape does, and is taken without making the list: start-up asks it of every cache.
std::uint64_t ModOpsShapeHash(const BuildingsDocument& settings);

// The assets of the `GUID` attribute in its order, each piece as it stands (the game splits at commas and
// trims nothing); empty pieces left out.
std::vector<std::string> GuidsOf(const ModOp& op);

// assets.xml: the header's comment lines, then the `ModOps` element with the ModOps that changed, indented
// by two spaces a level, each line ended by CR LF, UTF-8 without byte order mark. Texts are written so that
// none can add or remove an element or an attribute.
std::string AssetsXmlText(const std::vector<std::string>& headerLines, const std::vector<ModOp>& ops);

// Text that may stand inside an XML comment. "--" is not allowed there, so a run of hyphens is broken up by
// spaces ("a--b" becomes "a- -b"); control characters become spaces; bytes that are no valid UTF-8 and
// characters XML forbids (U+FFFE) become U+FFFD. Used for every text a comment takes from the player's
// machine or the settings document (login name, date, a row's `Name`).
std::string CommentSafe(std::string_view text);

}  // namespace quaystead
