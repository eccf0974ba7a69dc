#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace quaystead::environment {

// The ModID of a modinfo.json text, empty when the text is no JSON object or has no string ModID. The
// loader accepts comments in a manifest, and so does this.
std::string ModIdOfManifest(std::string_view manifest);

// The ModID of a mod folder's manifest file (folder/modinfo.json); empty when there is none, when it cannot
// be read or is larger than kLargestManifest, or names no ModID.
std::string ModIdOfModFolder(const std::filesystem::path& folder);

// Manifests of other mods are read only this far: a manifest with its picture is well below it.
inline constexpr std::size_t kLargestManifest = 16u << 20;

}  // namespace quaystead::environment
