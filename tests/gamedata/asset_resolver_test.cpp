#include "gamedata/asset_resolver.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quaystead::gamedata {
namespace {

constexpr char kStorage[] = "Values/Warehouse/WarehouseStorage/StorageMax";

// An asset with its GUID, its base (none when empty), its template (none when empty) and its own storage
// (none when empty).
struct Asset {
  std::string guid;
  std::string base;
  std::string templateName;
  std::string storage;
};

ParsedElements Parsed(const std::vector<Asset>& assets) {
  ParsedElements parsed;
  for (const Asset& asset : assets) {
    std::string xml = "<Asset>";
    if (!asset.base.empty()) xml += "<BaseAssetGUID> " + asset.base + " </BaseAssetGUID>";
    if (!asset.templateName.empty()) xml += "<Template>" + asset.templateName + "</Template>";
    xml += "<Values><Standard><GUID>" + asset.guid + "</GUID></Standard>";
    if (!asset.storage.empty()) {
      xml += "<Warehouse><WarehouseStorage><StorageMax>" + asset.storage +
             "</StorageMax></WarehouseStorage></Warehouse>";
    }
    xml += "</Values></Asset>";
    auto element = ParseElement(xml);
    EXPECT_NE(element, nullptr) << xml;
    parsed.emplace(asset.guid, std::move(element));
  }
  return parsed;
}

ParsedElements Templates() {
  ParsedElements templates;
  templates.emplace("Warehouse",
                    ParseElement("<Template><Name>Warehouse</Name><Properties><Warehouse><WarehouseStorage>"
                                 "<StorageMax>30</StorageMax></WarehouseStorage></Warehouse></Properties>"
                                 "</Template>"));
  return templates;
}

// A chain of `length` assets, 1000 based on 1001 and so on, of which only the last states its storage.
std::vector<Asset> Chain(int length) {
  std::vector<Asset> chain;
  for (int link = 0; link < length; ++link) {
    const bool last = link + 1 == length;
    chain.push_back(
        {std::to_string(1000 + link), last ? "" : std::to_string(1001 + link), "", last ? "7" : ""});
  }
  return chain;
}

TEST(AssetResolver, TheAssetsOwnValueComesBeforeItsBasesAndTheirsBeforeTheTemplate) {
  const ParsedElements assets = Parsed({{"1", "", "Warehouse", "10"},
                                        {"2", "1", "Warehouse", ""},
                                        {"3", "", "Warehouse", ""},
                                        {"4", "1", "", "40"},
                                        {"5", "3", "", ""},
                                        {"6", "99", "", ""}});
  const ParsedElements templates = Templates();
  const AssetResolver resolver(assets, templates);
  struct Case {
    std::string guid;
    std::string path;
    std::optional<std::string> value;
  };
  const std::vector<Case> cases = {
      {"1", kStorage, "10"},                    // its own
      {"2", kStorage, "10"},                    // its base's before its template's
      {"3", kStorage, "30"},                    // its template's
      {"4", kStorage, "40"},                    // its own before its base's
      {"5", kStorage, "30"},                    // its base's template
      {"6", kStorage, std::nullopt},            // a base nobody read, and no template
      {"7", kStorage, std::nullopt},            // an asset nobody read
      {"1", "Values/Warehouse", std::nullopt},  // a container holds no value
      {"3", "Properties/Warehouse/WarehouseStorage/StorageMax",
       std::nullopt},  // templates answer Values/ only
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.guid + " " + c.path);
    EXPECT_EQ(resolver.Value(c.guid, c.path), c.value);
  }
}

// A chain of bases that loops back (an asset its own base, or two each other's) ends: the template of the
// last asset looked at answers, and an answer without one is none.
TEST(AssetResolver, ABaseAssetCycleEnds) {
  const ParsedElements assets = Parsed({{"1", "1", "Warehouse", ""},
                                        {"2", "3", "Warehouse", ""},
                                        {"3", "2", "", ""},
                                        {"4", "5", "", ""},
                                        {"5", "4", "", ""},
                                        {"6", "7", "", ""},
                                        {"7", "6", "", "70"}});
  const ParsedElements templates = Templates();
  const AssetResolver resolver(assets, templates);
  EXPECT_EQ(resolver.Value("1", kStorage), "30");
  EXPECT_EQ(resolver.Value("2", kStorage), "30");
  EXPECT_EQ(resolver.Value("3", kStorage), "30");
  EXPECT_EQ(resolver.Value("4", kStorage), std::nullopt);
  // A value along the loop is found before the loop runs out.
  EXPECT_EQ(resolver.Value("6", kStorage), "70");
}

// A value is looked for up to kDeepestBaseAsset bases away from the asset asked about, and no further.
TEST(AssetResolver, InheritanceReachesTheDeepestBaseAssetAndNoFurther) {
  for (const int bases : {1, kDeepestBaseAsset - 1, kDeepestBaseAsset, kDeepestBaseAsset + 1}) {
    SCOPED_TRACE(bases);
    const ParsedElements assets = Parsed(Chain(bases + 1));
    const ParsedElements templates;
    const AssetResolver resolver(assets, templates);
    EXPECT_EQ(resolver.Value("1000", kStorage),
              bases <= kDeepestBaseAsset ? std::optional<std::string>("7") : std::nullopt);
    // From one link further along the chain, the value is one base nearer.
    EXPECT_EQ(resolver.Value("1001", kStorage), "7");
  }
}

TEST(AssetResolver, AnElementThatIsNoXmlIsNotParsed) {
  EXPECT_EQ(ParseElement("<Asset><Values></Asset>"), nullptr);
  const auto parsed = ParseElement("<Asset><Template>\n Warehouse\t</Template></Asset>");
  ASSERT_NE(parsed, nullptr);
  EXPECT_EQ(ChildText(*parsed, "Template"), "Warehouse");
  EXPECT_EQ(ChildText(*parsed, "BaseAssetGUID"), "");
}

}  // namespace
}  // namespace quaystead::gamedata
