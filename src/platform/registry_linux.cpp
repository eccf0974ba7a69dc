// The registry on Linux: one XML file a player can read and edit, replaced whole on every change.

#include "platform/platform.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

#include <cerrno>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/error.h"
#include "core/text.h"
#include "core/xml_text.h"
#include "platform/linux_support.h"
#include "platform/shared.h"

namespace quaystead::platform {

namespace {

constexpr std::string_view kRegistryRoot = "Registry";

std::string_view HiveName(RegistryHive hive) {
  return hive == RegistryHive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

std::string_view WithoutLeadingBackslashes(std::string_view path) {
  while (!path.empty() && path.front() == '\\') path.remove_prefix(1);
  return path;
}

bool SamePath(std::string_view a, std::string_view b) {
  return EqualsIgnoringAsciiCase(WithoutLeadingBackslashes(a), WithoutLeadingBackslashes(b));
}

// True for the key itself and for every key below it.
bool SameOrBelow(std::string_view candidate, std::string_view key) {
  candidate = WithoutLeadingBackslashes(candidate);
  key = WithoutLeadingBackslashes(key);
  if (candidate.size() < key.size()) return false;
  if (!EqualsIgnoringAsciiCase(candidate.substr(0, key.size()), key)) return false;
  return candidate.size() == key.size() || candidate[key.size()] == '\\';
}

enum class RegistryFileState { Missing, Read, Broken };

// The registry file is three levels deep (`Registry`, `Key`, `Value`); a deeper one is no such file.
constexpr int kDeepestRegistryNesting = 8;
// A record of a few values with the game's keys beside it is a few kilobytes.
constexpr std::size_t kLargestRegistryFile = 4u << 20;

// What the file system says of the registry file, enough to tell that it is still the file read last: the
// program replaces it whole (a new file), a player's editor writes it anew or in place (a new size or change
// time).
struct FileLook {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  timespec changed{};

  bool operator==(const FileLook& other) const {
    return device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
           changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
  }
};

// The look of what `lstat` told; nothing for a link, whose target may change unseen.
std::optional<FileLook> LookOf(const struct stat& status) {
  if (S_ISLNK(status.st_mode)) return std::nullopt;
  return FileLook{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

// The registry file's look; nothing when it is not there to look at or a link.
std::optional<FileLook> LookOf(const std::filesystem::path& file) {
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) return std::nullopt;
  return LookOf(status);
}

// The registry file as this process last read or wrote it. A start asks it for a dozen values, and each
// would read and parse the file again: the text is read again only once the file looks different, so a
// change made by the player or another instance is seen at the next read.
struct KnownRegistryFile {
  std::filesystem::path file;
  FileLook look;
  std::string text;
};
std::mutex knownRegistryMutex;
std::optional<KnownRegistryFile> knownRegistry;

void Remember(const std::filesystem::path& file, const std::string& text) {
  const std::optional<FileLook> look = LookOf(file);
  const std::lock_guard<std::mutex> lock(knownRegistryMutex);
  if (look) {
    knownRegistry = KnownRegistryFile{file, *look, text};
  } else {
    knownRegistry.reset();
  }
}

// The registry file's text as it is now (`status` told by lstat just before): the one read last while the
// file looks the same.
std::string RegistryFileText(const std::filesystem::path& file, const struct stat& status) {
  const std::optional<FileLook> look = LookOf(status);
  if (look) {
    const std::lock_guard<std::mutex> lock(knownRegistryMutex);
    if (knownRegistry && knownRegistry->file == file && knownRegistry->look == *look)
      return knownRegistry->text;
  }
  std::string text = ReadFileBytes(file, kLargestRegistryFile);
  // Taken only when the file did not change while it was read.
  if (look && LookOf(file) == look) Remember(file, text);
  return text;
}

// Loads the registry file into `document`; a missing or broken file leaves it empty.
RegistryFileState LoadRegistryFile(pugi::xml_document& document) {
  const std::filesystem::path file = RegistryFilePath();
  struct stat status {};
  if (::lstat(file.c_str(), &status) != 0) return RegistryFileState::Missing;
  std::string text;
  try {
    text = RegistryFileText(file, status);
  } catch (const Error&) {
    return RegistryFileState::Broken;
  }
  // Checked before parsing: elements nested thousands deep once cost seconds and gigabytes, and a byte that
  // is no UTF-8 or a character XML forbids would be written back into every later file.
  if (FindXmlDocumentFault(text, kDeepestRegistryNesting)) return RegistryFileState::Broken;
  // Comments and the declaration are kept, so that a rewrite leaves what the player wrote in the file.
  const pugi::xml_parse_result parsed = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_comments | pugi::parse_declaration,
      pugi::encoding_utf8);
  if (!parsed || std::string_view(document.document_element().name()) != kRegistryRoot) {
    document.reset();
    return RegistryFileState::Broken;
  }
  return RegistryFileState::Read;
}

// Writes `document` as the new registry file. A broken file that would be replaced is kept first, as
// registry.xml.broken, or registry.xml.broken.2 and so on when earlier copies are there: whatever the player
// wrote in any of them stays readable.
void SaveRegistryFile(const pugi::xml_document& document, RegistryFileState previous) {
  const std::filesystem::path file = RegistryFilePath();
  CreateFolders(file.parent_path());
  if (previous == RegistryFileState::Broken) {
    for (int number = 1;; ++number) {
      std::filesystem::path kept = file;
      kept += number == 1 ? std::string(".broken") : ".broken." + std::to_string(number);
      FileSystemStep("rename", kept);
      if (::renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0) break;
      const int failure = errno;
      if (failure == EEXIST && number < 10000) continue;
      throw Error(TranslatableText(
                      "platform",
                      "Die unlesbare Registrierungsdatei „%1“ konnte nicht nach „%2“ verschoben werden: %3"),
                  {PathToUtf8(file), PathToUtf8(kept), SystemErrorText(failure)});
    }
  }
  std::ostringstream text;
  document.save(text, "  ", pugi::format_default, pugi::encoding_utf8);
  const std::string written = text.str();
  try {
    WriteFileBytes(file, written);
  } catch (...) {
    // What is there now is not known: the next read reads it.
    const std::lock_guard<std::mutex> lock(knownRegistryMutex);
    knownRegistry.reset();
    throw;
  }
  Remember(file, written);
}

// A value's whole text: every text and CDATA part, with comments inside it passed over.
std::string ValueText(pugi::xml_node value) {
  std::string text;
  for (pugi::xml_node part : value.children()) {
    if (part.type() == pugi::node_pcdata || part.type() == pugi::node_cdata) text += part.value();
  }
  return text;
}

// Replaces a value's text; comments inside it stay where they are, before the new text.
void SetValueText(pugi::xml_node value, const std::string& text) {
  std::vector<pugi::xml_node> parts;
  for (pugi::xml_node part : value.children()) {
    if (part.type() != pugi::node_comment) parts.push_back(part);
  }
  for (pugi::xml_node part : parts) value.remove_child(part);
  value.append_child(pugi::node_pcdata).set_value(text.c_str());
}

pugi::xml_node EnsureRegistryRoot(pugi::xml_document& document) {
  pugi::xml_node root = document.document_element();
  if (!root) {
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    root = document.append_child(std::string(kRegistryRoot).c_str());
  }
  return root;
}

pugi::xml_node FindKey(const pugi::xml_document& document, RegistryHive hive, std::string_view path) {
  for (pugi::xml_node key : document.document_element().children("Key")) {
    if (EqualsIgnoringAsciiCase(key.attribute("hive").value(), HiveName(hive)) &&
        SamePath(key.attribute("path").value(), path)) {
      return key;
    }
  }
  return {};
}

pugi::xml_node FindValue(pugi::xml_node key, std::string_view name) {
  for (pugi::xml_node value : key.children("Value")) {
    if (EqualsIgnoringAsciiCase(value.attribute("name").value(), name)) return value;
  }
  return {};
}

pugi::xml_node AppendKey(pugi::xml_document& document, RegistryHive hive, std::string_view path) {
  pugi::xml_node key = EnsureRegistryRoot(document).append_child("Key");
  key.append_attribute("hive") = std::string(HiveName(hive)).c_str();
  key.append_attribute("path") = std::string(WithoutLeadingBackslashes(path)).c_str();
  return key;
}

}  // namespace

RegistryKey::RegistryKey(RegistryHive hive, std::string path, RegistryAccess access, bool create)
    : hive_(hive), path_(std::move(path)), access_(access) {
  if (!create) return;
  if (access_ != RegistryAccess::Full) {
    ThrowReadOnlyKey(path_);
  }
  pugi::xml_document document;
  const RegistryFileState state = LoadRegistryFile(document);
  if (FindKey(document, hive_, path_)) return;
  AppendKey(document, hive_, path_);
  SaveRegistryFile(document, state);
}

RegistryKey::~RegistryKey() = default;

std::string RegistryKey::ReadString(const std::string& name) const {
  pugi::xml_document document;
  LoadRegistryFile(document);
  // A value written by hand may stand on a line of its own; line breaks and tabs around it are layout.
  const std::string whole = ValueText(FindValue(FindKey(document, hive_, path_), name));
  std::string_view text = whole;
  while (!text.empty() && (text.front() == '\n' || text.front() == '\r' || text.front() == '\t'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '\t'))
    text.remove_suffix(1);
  return std::string(text);
}

void RegistryKey::WriteString(const std::string& name, const std::string& text) {
  WriteStrings({{name, text}});
}

void RegistryKey::WriteStrings(const std::vector<std::pair<std::string, std::string>>& values) {
  if (access_ != RegistryAccess::Full) {
    const std::string name = values.empty() ? std::string() : values.front().first;
    ThrowReadOnlyValue(path_, name, ValueChange::Write);
  }
  pugi::xml_document document;
  const RegistryFileState state = LoadRegistryFile(document);
  pugi::xml_node key = FindKey(document, hive_, path_);
  if (!key) key = AppendKey(document, hive_, path_);
  for (const auto& [name, text] : values) {
    pugi::xml_node value = FindValue(key, name);
    if (!value) {
      value = key.append_child("Value");
      value.append_attribute("name") = name.c_str();
    }
    SetValueText(value, XmlSafeText(text));
  }
  SaveRegistryFile(document, state);
}

void RegistryKey::DeleteValue(const std::string& name) {
  if (access_ != RegistryAccess::Full) {
    ThrowReadOnlyValue(path_, name, ValueChange::Delete);
  }
  pugi::xml_document document;
  const RegistryFileState state = LoadRegistryFile(document);
  pugi::xml_node key = FindKey(document, hive_, path_);
  pugi::xml_node value = FindValue(key, name);
  if (!value) return;
  key.remove_child(value);
  SaveRegistryFile(document, state);
}

bool RegistryKeyExists(RegistryHive hive, const std::string& path) {
  pugi::xml_document document;
  LoadRegistryFile(document);
  return static_cast<bool>(FindKey(document, hive, path));
}

void DeleteRegistryKey(RegistryHive hive, const std::string& path) {
  pugi::xml_document document;
  const RegistryFileState state = LoadRegistryFile(document);
  std::vector<pugi::xml_node> doomed;
  for (pugi::xml_node key : document.document_element().children("Key")) {
    if (EqualsIgnoringAsciiCase(key.attribute("hive").value(), HiveName(hive)) &&
        SameOrBelow(key.attribute("path").value(), path)) {
      doomed.push_back(key);
    }
  }
  if (doomed.empty()) return;
  for (pugi::xml_node key : doomed) document.document_element().remove_child(key);
  SaveRegistryFile(document, state);
}

std::filesystem::path RegistryFilePath() {
  return UserBaseFolder("XDG_CONFIG_HOME", ".config") / "Quaystead" / "registry.xml";
}

}  // namespace quaystead::platform
