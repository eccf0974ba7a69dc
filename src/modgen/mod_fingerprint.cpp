/*
 * Reduces the ModOp elements of an assets.xml to a short comparable code. ModFingerprint reads the
 * file, ModOpsHash parses it and walks the elements through one running hash, and FingerprintCode
 * folds the result into text. Players compare these codes, so a change to the order or the markers
 * fed to the hash gives the same mod a different code.
 */
#include "modgen/mod_fingerprint.h"

#include <cstdio>
#include <pugixml.hpp>
#include <system_error>

#include "core/error.h"
#include "core/text.h"
#include "modgen/mod_generator.h"
#include "platform/platform.h"

namespace quaystead {
namespace {

// assets.xml of every value changed is some 20 kB; a file far beyond that is not the program's.
constexpr std::size_t kLargestAssetsFile = 16 * 1024 * 1024;

class Fnv1a {
 public:
  void Add(std::string_view bytes) {
    // Unsigned arithmetic wraps at 64 bits, as FNV expects. Without the cast a signed char above
    // 0x7F would be sign-extended and change the upper bits too.
    for (const char c : bytes) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    // Each piece ends with a byte no text holds, so that "ab"+"c" and "a"+"bc" differ.
    hash_ = (hash_ ^ 0xFFu) * 1099511628211ull;
  }
  std::uint64_t hash() const { return hash_; }

 private:
  std::uint64_t hash_ = 14695981039346656037ull;
};

// The "<" and ">" pieces enclose the children, so that a nested element and a following sibling
// hash differently.
void AddElement(Fnv1a& hash, const pugi::xml_node& element) {
  hash.Add("<");
  hash.Add(element.name());
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    hash.Add(attribute.name());
    hash.Add(attribute.value());
  }
  for (const pugi::xml_node& child : element.children()) {
    switch (child.type()) {
      case pugi::node_element:
        AddElement(hash, child);
        break;
      case pugi::node_pcdata:
      case pugi::node_cdata:
        hash.Add("#");
        hash.Add(child.value());
        break;
      default:  // comments, processing instructions
        break;
    }
  }
  hash.Add(">");
}

}  // namespace

std::uint64_t ModOpsHash(std::string_view assetsXml) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(assetsXml.data(), assetsXml.size());
  const pugi::xml_node root = document.document_element();
  if (!parsed || std::string_view(root.name()) != "ModOps") {
    throw Error(TranslatableText("modgen", "Der Text ist kein XML-Dokument mit dem Element ModOps."), {});
  }
  Fnv1a hash;
  // A root without ModOp elements is valid and leaves the hash at its starting value.
  for (const pugi::xml_node& modOp : root.children("ModOp")) AddElement(hash, modOp);
  return hash.hash();
}

std::string FingerprintCode(std::uint64_t hash) {
  // For example 0x1234567800000001 folds to 0x12345679 and prints as "1234-5679", nine characters
  // plus the terminator.
  const auto folded = static_cast<unsigned>((hash >> 32) ^ (hash & 0xFFFFFFFFu));
  char text[10];
  std::snprintf(text, sizeof text, "%04X-%04X", folded >> 16, folded & 0xFFFFu);
  return text;
}

std::optional<std::string> ModFingerprint(const std::filesystem::path& modFolder) {
  const std::filesystem::path assets = AssetFolderPath(modFolder) / "assets.xml";
  std::error_code error;
  if (!std::filesystem::exists(std::filesystem::symlink_status(assets, error))) return std::nullopt;
  const std::string text = platform::ReadFileBytes(assets, kLargestAssetsFile);
  try {
    return FingerprintCode(ModOpsHash(text));
  } catch (const Error& broken) {
    throw Error(TranslatableText("modgen", "Die Datei „%1“ der Modifikation ist beschädigt: %2"),
                {PathToUtf8(assets), broken.text});
  }
}

}  // namespace quaystead
