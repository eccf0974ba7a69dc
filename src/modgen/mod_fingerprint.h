#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quaystead {

// The co-op fingerprint: a short code of what the mod changes, so that players of one game can tell at a
// glance whether they run the same mod. It is taken over the ModOp elements of assets.xml alone (their names,
// attributes and texts, in order): the header, the comments (which carry the rows' names) and the white space
// between elements are no part of it, so neither the players' row names, their language, the date nor the
// program's version changes it. It is no security: two players with equal values see equal codes.

// FNV-1a (64 bits) over the ModOp elements of an assets.xml text; an Error when the text is no XML document
// whose root is ModOps.
std::uint64_t ModOpsHash(std::string_view assetsXml);

// The hash folded to 32 bits as 8 upper-case hexadecimal digits in two groups of four: "3F2A-91C0".
std::string FingerprintCode(std::uint64_t hash);

// The code of the mod in that folder (its data/config/export/main/asset/assets.xml); nothing when the folder
// holds no such file; an Error when it cannot be read or is broken.
std::optional<std::string> ModFingerprint(const std::filesystem::path& modFolder);

}  // namespace quaystead
