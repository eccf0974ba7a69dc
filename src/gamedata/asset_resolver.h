#pragma once

// What a node of an asset holds once the asset's inheritance is resolved, as the game reads it: the asset's
// own XML first, then its base assets (BaseAssetGUID), then the defaults of its template.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <pugixml.hpp>

namespace quaystead::gamedata {

// One element picked out of a file, parsed on its own.
struct ParsedElement {
  pugi::xml_document document;
  pugi::xml_node root;
};

// The elements read, by their key (an asset's GUID, a template's name).
using ParsedElements = std::map<std::string, std::unique_ptr<ParsedElement>>;

// The element parsed; nothing when it is no well-formed XML.
std::unique_ptr<ParsedElement> ParseElement(std::string_view text);

// The text of the element's child `name` ("BaseAssetGUID", "Template") without the blanks around it; empty
// when it has none.
std::string ChildText(const ParsedElement& element, const char* name);

// How many base assets away from the asset asked about a value is still looked for. The game's chains are a
// few links long; a chain that loops back on itself ends here instead of running on.
inline constexpr int kDeepestBaseAsset = 16;

class AssetResolver {
 public:
  AssetResolver(const ParsedElements& assets, const ParsedElements& templates)
      : assets_(assets), templates_(templates) {}

  // The text of the node at `path` ("Values/Warehouse/WarehouseStorage/StorageMax") from the asset, else from
  // its bases, else from the template's "Properties/..." of the asset that names one; nothing when none of
  // them has it, the asset is unknown, or the node holds elements instead of a value.
  std::optional<std::string> Value(const std::string& guid, const std::string& path) const {
    return Value(guid, path, 0);
  }

 private:
  std::optional<std::string> Value(const std::string& guid, const std::string& path, int depth) const;

  const ParsedElements& assets_;
  const ParsedElements& templates_;
};

}  // namespace quaystead::gamedata
