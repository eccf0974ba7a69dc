/*
 * Looks up a value through an asset's inheritance, over elements that were each parsed on their
 * own. Each level tries its own XML, then recurses into its base, and turns to its own template
 * only when that yields nothing, so a base's template wins over the asset's own. The resolver
 * holds references to both maps, which must outlive it.
 */
#include "gamedata/asset_resolver.h"

#include "core/text.h"

namespace quaystead::gamedata {
namespace {

std::optional<std::string> Text(pugi::xml_node node) {
  // An empty node still gives an empty string, which counts as found and ends the lookup.
  if (node.first_child().type() == pugi::node_element) return std::nullopt;  // a container, no value
  return std::string(TrimXmlBlanks(node.child_value()));
}

}  // namespace

std::unique_ptr<ParsedElement> ParseElement(std::string_view text) {
  auto parsed = std::make_unique<ParsedElement>();
  if (!parsed->document.load_buffer(text.data(), text.size())) return nullptr;
  parsed->root = parsed->document.document_element();
  return parsed;
}

std::string ChildText(const ParsedElement& element, const char* name) {
  return std::string(TrimXmlBlanks(element.root.child(name).child_value()));
}

std::optional<std::string> AssetResolver::Value(const std::string& guid, const std::string& path,
                                                int depth) const {
  const auto asset = assets_.find(guid);
  // Depth 0 is the asset asked about, so at most 17 assets are visited.
  if (asset == assets_.end() || depth > kDeepestBaseAsset) return std::nullopt;
  const pugi::xml_node root = asset->second->root;
  if (const pugi::xml_node own = root.first_element_by_path(path.c_str())) return Text(own);
  const std::string base = ChildText(*asset->second, "BaseAssetGUID");
  if (!base.empty()) {
    if (auto inherited = Value(base, path, depth + 1)) return inherited;
  }
  const std::string name = ChildText(*asset->second, "Template");
  const auto found = templates_.find(name);
  if (found == templates_.end() || !path.starts_with("Values/")) return std::nullopt;
  // "Values/" is 7 characters long: "Values/A/B" becomes "Properties/A/B".
  const std::string inTemplate = "Properties/" + path.substr(7);
  if (const pugi::xml_node fallback = found->second->root.first_element_by_path(inTemplate.c_str())) {
    return Text(fallback);
  }
  return std::nullopt;
}

}  // namespace quaystead::gamedata
