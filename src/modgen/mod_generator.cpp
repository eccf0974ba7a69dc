#include "modgen/mod_generator.h"

#include <algorithm>
#include <cstdint>
#include <system_error>

#include <functional>

#include "core/error.h"
#include "core/text.h"
#include "environment/mod_manifest.h"
#include "platform/platform.h"
#include "settings/template_files.h"

namespace quaystead {
namespace {

constexpr size_t kHeaderTextWidth = 119;
constexpr std::string_view kCreatorContact = "https://www.larchwick.example/quaystead";

// Characters, not bytes: a login name with umlauts pads like any other.
size_t CharacterCount(std::string_view utf8) {
  size_t count = 0;
  for (const char byte : utf8) count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

std::string HeaderTextLine(std::string text) {
  const size_t length = CharacterCount(text);
  if (length < kHeaderTextWidth) text.append(kHeaderTextWidth - length, ' ');
  return text + "* -->";
}

std::string JoinedWithCrLf(const std::vector<std::string>& lines) {
  size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 2;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) text.append(line).append("\r\n");
  return text;
}

}  // namespace

ModGenerationSeams SystemGenerationSeams() {
  return {platform::CurrentUserName, [] { return std::chrono::system_clock::now(); },
          platform::LocalDateTimeText};
}

std::filesystem::path ModFolderPath(const std::filesystem::path& modsFolder) {
  return modsFolder / kModFolderName;
}

std::filesystem::path AssetFolderPath(const std::filesystem::path& modFolder) {
  return modFolder / "data" / "config" / "export" / "main" / "asset";
}

int ChangedValueCount(const EditorValues& values) {
  int count = 0;
  for (const ItemBuildingValues& building : values.itemBuildings.items) count += building.changed ? 1 : 0;
  for (const PublicServiceRowValues& row : values.publicService) count += row.changed ? 1 : 0;
  count += values.allBuildingsChanged ? 1 : 0;
  for (const GoodsValue& goods : values.goods.items) count += goods.changed ? 1 : 0;
  return count;
}

std::vector<std::string> ModHeaderLines(std::string_view dateTimeText, std::string_view userName) {
  const std::string frame = "<!-- " + std::string(115, '*') + " -->";
  // A "--" in the login name would end the comment's validity and with it the whole file's.
  return {frame, HeaderTextLine("<!-- * Quaystead Modifikation"),
          HeaderTextLine("<!-- * erzeugt am : " + CommentSafe(dateTimeText)),
          HeaderTextLine("<!-- * by: " + CommentSafe(TrimBlanksAndControls(userName))),
          // A fixed text of the mod (the mod's version and the game update it was made for), not the
          // program's version: it stays when the program's version changes, as the manifest's "Version" does.
          HeaderTextLine("<!-- * Quaystead Version 18.7.3.40 - GU17.21"), frame};
}

std::string Base64Text(std::string_view bytes) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string text((bytes.size() + 2) / 3 * 4, '=');
  const auto byte = [&bytes](size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at]));
  };
  size_t out = 0;
  size_t index = 0;
  for (; index + 3 <= bytes.size(); index += 3) {
    const unsigned group = byte(index) << 16 | byte(index + 1) << 8 | byte(index + 2);
    text[out++] = kAlphabet[group >> 18 & 63];
    text[out++] = kAlphabet[group >> 12 & 63];
    text[out++] = kAlphabet[group >> 6 & 63];
    text[out++] = kAlphabet[group & 63];
  }
  const size_t rest = bytes.size() - index;
  if (rest > 0) {
    // The '=' padding is already in place.
    const unsigned group = byte(index) << 16 | (rest == 2 ? byte(index + 1) << 8 : 0u);
    text[out++] = kAlphabet[group >> 18 & 63];
    text[out++] = kAlphabet[group >> 12 & 63];
    if (rest == 2) text[out] = kAlphabet[group >> 6 & 63];
  }
  return text;
}

// A picture for the manifest is a few kilobytes.
constexpr std::size_t kLargestPicture = 64u << 20;

std::string FileToBase64(const std::filesystem::path& file) {
  return Base64Text(platform::ReadFileBytes(file, kLargestPicture));
}

std::string ModInfoText(std::string_view imageBase64) {
  const std::string laterLanguagesNull[] = {"\"French\": null,", "\"Italian\": null,", "\"Polish\": null,"};
  std::vector<std::string> lines;
  // The loader names a mod by its English texts and calls them mandatory, so they repeat the German ones.
  const auto languageBlock = [&lines, &laterLanguagesNull](std::string_view german, std::string_view english,
                                                           bool lastInList) {
    lines.push_back("\"German\": " + std::string(german) + ",");
    lines.push_back("\"English\": " + std::string(english) + ",");
    for (const std::string& language : laterLanguagesNull) lines.push_back(language);
    lines.emplace_back("\"Russian\": null");
    lines.emplace_back(lastInList ? "}" : "},");
  };
  lines.emplace_back("{");
  lines.emplace_back("\"Anno\": 7,");
  lines.push_back("\"Version\": \"" + std::string(kManifestVersion) + "\",");
  lines.push_back("\"ModID\": \"" + std::string(kModId) + "\",");
  lines.emplace_back("\"IncompatibleIds\": null,");
  lines.emplace_back("\"ModDependencies\": null,");
  // "*" puts the mod into the loader's last group, after every mod that does not name it; the folder name
  // alone orders it only among the mods without LoadAfterIds.
  lines.emplace_back("\"LoadAfterIds\": [\"*\"],");
  lines.emplace_back("\"Category\": {");
  languageBlock("\"Quaystead\"", "\"Quaystead\"", false);
  lines.emplace_back("\"ModName\": {");
  languageBlock("\"Values\"", "\"Values\"", false);
  lines.emplace_back("\"Description\": {");
  languageBlock(
      "\"Universelle Modifikation für Gebäudereichweiten und Lagerkapazitäten erzeugt mit dem Anno 1800 "
      "Quaystead Editor. Der Name der Modifikation soll sicherstellen, das diese Modifikation als letzte "
      "geladen wird.\"",
      "\"Universal modification for building ranges and storage capacities, created with the Anno 1800 "
      "Quaystead editor. The name of the modification is meant to make sure that this modification is loaded "
      "last.\"",
      false);
  lines.emplace_back("\"KnownIssues\": [");
  lines.emplace_back("{");
  languageBlock("null", "null", true);
  lines.emplace_back("],");
  lines.emplace_back("\"DLCDependencies\": null,");
  lines.emplace_back("\"CreatorName\": null,");
  lines.push_back("\"CreatorContact\": \"" + std::string(kCreatorContact) + "\",");
  // Older loaders and mod managers show the picture from here; today's loader reads banner.png.
  lines.push_back("  \"Image\": \"" + std::string(imageBase64) + "\"");
  lines.emplace_back("}");
  return JoinedWithCrLf(lines);
}

namespace {

// The folder a run prepares the new mod in, beside the mod folder in the same mods folder, so that the new
// files reach their places by renames. Whatever a killed run left there is removed by the next one.
std::filesystem::path StagingFolderPath(const std::filesystem::path& modsFolder) {
  return modsFolder / (".quaystead-" + std::string(kModFolderName) + ".partial");
}

// The asset folder's path inside the mod folder.
const std::filesystem::path& AssetFolderInMod() {
  static const std::filesystem::path path = AssetFolderPath("");
  return path;
}

// Where a removed mod folder goes before it is deleted: a name the loader skips (it starts with ".").
// Whatever could not be deleted there is removed by the next run.
std::filesystem::path RemovedFolderPath(const std::filesystem::path& modsFolder) {
  return modsFolder / (".quaystead-" + std::string(kModFolderName) + ".removed");
}

// A folder of the mods folder that the program deletes: only a real one, never a link in its place.
void DeleteRealFolder(const std::filesystem::path& folder) {
  if (platform::IsLink(folder)) {
    throw Error(TranslatableText("modgen",
                                 "An der Stelle des Ordners „%1“ steht eine Verknüpfung. Quaystead folgt ihr "
                                 "nicht; bitte entfernen Sie sie."),
                {PathToUtf8(folder)});
  }
  platform::DeleteFolderTree(folder);
}

}  // namespace

namespace {

bool IsLinkOrFolder(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, error);
  return !error && (std::filesystem::is_symlink(status) || std::filesystem::is_directory(status));
}

// After the mod changed: the loader's cache, which would otherwise keep what it read from the old mod, and
// the copies in the player's own mods folder.
void FinishRun(const ModGenerationInput& input, ModGenerationResult& result) {
  const std::filesystem::path cache = input.modsFolder / kModLoaderCacheName;
  if (IsLinkOrFolder(cache)) {
    platform::DeleteFolderTree(cache);
    std::error_code ignored;
    result.cacheLeft = std::filesystem::exists(std::filesystem::symlink_status(cache, ignored));
  }
  if (!input.documentsModsFolder.empty()) {
    result.otherCopies = OtherModCopies(input.documentsModsFolder, result.modFolder);
  }
}

bool SameFolder(const std::filesystem::path& one, const std::filesystem::path& other) {
  std::error_code error;
  const bool same = std::filesystem::equivalent(one, other, error);
  return !error && same;
}

}  // namespace

void RemoveRunLeftovers(const std::filesystem::path& modsFolder) noexcept {
  if (modsFolder.empty()) return;
  platform::DeleteFolderTree(StagingFolderPath(modsFolder));
  platform::DeleteFolderTree(RemovedFolderPath(modsFolder));
  platform::RemovePartialFiles(modsFolder);
  // Never through a link in the mod folder's place or on the way to its asset folder.
  const std::filesystem::path modFolder = ModFolderPath(modsFolder);
  if (platform::IsLink(modFolder)) return;
  platform::RemovePartialFiles(modFolder);
  std::filesystem::path folder = modFolder;
  for (const std::filesystem::path& part : AssetFolderInMod()) {
    folder /= part;
    if (platform::IsLink(folder)) return;
  }
  platform::RemovePartialFiles(folder);
}

bool RemoveModFolder(const std::filesystem::path& modsFolder) {
  const std::filesystem::path modFolder = ModFolderPath(modsFolder);
  const std::filesystem::path removed = RemovedFolderPath(modsFolder);
  platform::DeleteFolderTree(removed);
  if (platform::IsLink(modFolder)) {
    if (!platform::RemoveFile(modFolder)) {
      throw Error(TranslatableText("modgen", "Die Verknüpfung „%1“ konnte nicht gelöscht werden."),
                  {PathToUtf8(modFolder)});
    }
    return true;
  }
  if (!platform::FolderExists(modFolder)) return false;
  try {
    platform::RenameEntry(modFolder, removed);
  } catch (const Error& error) {
    throw Error(TranslatableText("modgen", "Die Modifikation „%1“ konnte nicht entfernt werden. %2"),
                {PathToUtf8(modFolder), error.text});
  }
  // Whatever cannot be deleted now stays under a name the game skips, and goes at the next run.
  platform::DeleteFolderTree(removed);
  return true;
}

std::vector<std::filesystem::path> OtherModCopies(const std::filesystem::path& documentsModsFolder,
                                                  const std::filesystem::path& modFolder) {
  std::vector<std::filesystem::path> copies;
  std::error_code walk;
  for (std::filesystem::directory_iterator entries(documentsModsFolder, walk), end; !walk && entries != end;
       entries.increment(walk)) {
    const std::filesystem::directory_entry& entry = *entries;
    const std::u8string name = entry.path().filename().u8string();
    if (name.empty() || name.front() == u8'-' || name.front() == u8'.') continue;
    std::error_code error;
    if (!entry.is_directory(error)) continue;
    bool ours = std::string_view(reinterpret_cast<const char*>(name.data()), name.size()) == kModFolderName;
    if (!ours) ours = environment::ModIdOfModFolder(entry.path()) == kModId;
    if (ours && !SameFolder(entry.path(), modFolder)) copies.push_back(entry.path());
  }
  std::sort(copies.begin(), copies.end());
  return copies;
}

ModGenerationResult GenerateMod(const EditorValues& values, const ModGenerationInput& input) {
  const std::filesystem::path staging = StagingFolderPath(input.modsFolder);
  // A run that was killed half-way left its staging folder: the mod itself is the old one or the new one.
  RemoveRunLeftovers(input.modsFolder);
  DeleteRealFolder(input.modsFolder / kOlderModFolderName);
  ModGenerationResult result;
  result.modFolder = ModFolderPath(input.modsFolder);
  result.changedValues = ChangedValueCount(values);
  if (result.changedValues == 0) {
    // Nothing differs from the game: a mod of an earlier run would go on applying values the window no
    // longer shows.
    result.outcome = RemoveModFolder(input.modsFolder) ? ModGenerationResult::Outcome::Removed
                                                       : ModGenerationResult::Outcome::NothingThere;
    FinishRun(input, result);
    return result;
  }

  const ModGenerationSeams& seams = input.seams;
  const std::vector<std::string> header =
      ModHeaderLines(seams.localDateTimeText(seams.now()), seams.currentUserName());
  const std::string assetsText =
      AssetsXmlText(header, ModOpsOf(values, LoadBuildingsDocument(SettingsFile(input.templateFolder))));

  const std::filesystem::path& modFolder = result.modFolder;
  const std::filesystem::path assetFolder = AssetFolderPath(modFolder);
  const std::string manifest = ModInfoText(Base64Text(input.allImagePng));

  // Everything new is written in the staging folder first: a full disk stops the run there, with the old
  // mod untouched. Only then is it renamed into place. The first mod goes in as a whole folder in one rename:
  // a manifest in place before its assets would be a mod the loader lists and loads with nothing in it. Over
  // an earlier mod the manifest comes first (it names the mod and its picture, never a value, so the loader
  // still sees the old mod whole), then the asset folder in one exchange.
  platform::CreateFolders(input.modsFolder);
  std::error_code absent;
  const bool firstMod = !std::filesystem::exists(std::filesystem::symlink_status(modFolder, absent));
  const std::filesystem::path stagedMod = staging / "mod";
  const std::filesystem::path stagedAssets = firstMod ? AssetFolderPath(stagedMod) : staging / "asset";
  const std::filesystem::path stagedFiles = firstMod ? stagedMod : staging;
  try {
    platform::CreateRealFolders(input.modsFolder,
                                staging.filename() / stagedAssets.lexically_relative(staging));
    platform::WriteFileBytes(stagedAssets / "assets.xml", assetsText);
    platform::WriteFileBytes(stagedFiles / "modinfo.json", manifest);
    // Today's loader shows banner.png where older ones showed the manifest's Image.
    platform::WriteFileBytes(stagedFiles / "banner.png", input.allImagePng);
    if (firstMod) {
      platform::RenameEntry(stagedMod, modFolder);
    } else {
      platform::CreateRealFolders(input.modsFolder, kModFolderName / AssetFolderInMod().parent_path());
      platform::RenameEntry(staging / "banner.png", modFolder / "banner.png");
      platform::RenameEntry(staging / "modinfo.json", modFolder / "modinfo.json");
      platform::SwapInFolder(stagedAssets, assetFolder);
    }
  } catch (const Error& failure) {
    platform::DeleteFolderTree(staging);
    // The staging folder is hidden and gone again: a failure the system gives a reason for is told as the
    // mod folder's, the one the player knows, with the reason (no permission, a full disk).
    if (failure.reasonText.empty()) throw;
    throw Error(TranslatableText("modgen", "Die Modifikation „%1“ konnte nicht geschrieben werden: %2"),
                {PathToUtf8(modFolder), failure.reasonText}, failure.reasonText);
  }
  // What was the asset folder is now in the staging folder.
  platform::DeleteFolderTree(staging);
  result.outcome = ModGenerationResult::Outcome::Written;
  FinishRun(input, result);

  // The mod is complete. The template's side files follow: the test copy, and Active.png, the trace of the
  // picture that the manifest took from memory, written and deleted again. Both are written beside and
  // renamed into place, so a link of either name is replaced, never written through. A failure with them is
  // reported after the mod, never instead of it.
  Message sideFaults;
  const auto addFault = [&sideFaults](Message fault) {
    sideFaults = sideFaults.empty() ? std::move(fault) : JoinedLines(sideFaults, fault);
  };
  const auto sideStep = [&addFault](const std::function<void()>& step) {
    try {
      step();
    } catch (const Error& error) {
      addFault(error.text);
    }
  };
  const std::filesystem::path activeImage = input.templateFolder / "Active.png";
  sideStep([&] { platform::WriteFileBytes(input.templateFolder / "ModTestFile.xml", assetsText); });
  sideStep([&] { platform::WriteFileBytes(activeImage, input.allImagePng); });
  // Active.png must not outlive a run, not even a leftover of an earlier one.
  if (!platform::RemoveFile(activeImage)) {
    addFault(Message(TranslatableText("modgen", "Die Datei „%1“ konnte nicht gelöscht werden."),
                     {PathToUtf8(activeImage)}));
  }
  if (!sideFaults.empty()) throw Error(std::move(sideFaults));
  return result;
}

}  // namespace quaystead
