/*
 * Keeps presets as files in one folder and answers the built-in one from the model instead. The
 * object holds just the program folder and version; names are looked up by listing the folder
 * afresh, so files added or removed by hand count at once. Saving, loading, deleting, exporting
 * and importing check a name before it becomes part of a path. FileOf then maps it through
 * KeptName to the file already there in another letter case. Refusals are thrown as Error, before
 * anything is written.
 */
#include "editor/preset_store.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "core/error.h"
#include "core/text.h"
#include "platform/platform.h"

namespace quaystead {
namespace {

constexpr std::string_view kForbiddenCharacters = "<>:\"/\\|?*";

bool SameLetters(std::string_view first, std::string_view second) {
  return EqualsIgnoringAsciiCase(first, second);
}

// The part before the first point decides: "con.old" gives "con" and is refused, as is "lpt9".
// "COM0" and "COM10" pass, since exactly one digit from 1 to 9 must follow the prefix.
bool IsDeviceName(std::string_view name) {
  // Windows keeps these for devices, also with an extension.
  const std::string_view stem = name.substr(0, name.find('.'));
  for (std::string_view device : {"CON", "PRN", "AUX", "NUL"}) {
    if (SameLetters(stem, device)) return true;
  }
  if (stem.size() == 4 && stem[3] >= '1' && stem[3] <= '9') {
    const std::string_view prefix = stem.substr(0, 3);
    return SameLetters(prefix, "COM") || SameLetters(prefix, "LPT");
  }
  return false;
}

// The name cut to `room` bytes at a character's start, with no blank or point left at its end: a name of the
// longest length still takes a number after it.
std::string Shortened(const std::string& name, std::size_t room) {
  if (name.size() <= room) return name;
  // name[cut] is the first byte dropped. While it continues a UTF-8 sequence the cut moves back:
  // with room 62 and a two-byte letter at bytes 61 and 62, the cut ends at 61 and the letter goes
  // whole.
  std::size_t cut = room;
  while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  std::string shortened = name.substr(0, cut);
  while (!shortened.empty() && (shortened.back() == ' ' || shortened.back() == '.')) shortened.pop_back();
  return shortened;
}

[[noreturn]] void NoSuchPreset(std::string_view name) {
  throw Error(TranslatableText("editor", "Eine Voreinstellung „%1“ gibt es nicht."), {std::string(name)});
}

}  // namespace

PresetStore::PresetStore(std::filesystem::path programFolder, std::string programVersion)
    : programFolder_(std::move(programFolder)), programVersion_(std::move(programVersion)) {}

std::filesystem::path PresetStore::FileOf(std::string_view name) const {
  // The extension is appended, not replaced, so "v1.2" becomes "v1.2.quaystead" and stem() gives
  // "v1.2" back when the folder is listed.
  return folder() / PathFromUtf8(KeptName(name) + std::string(kPresetExtension));
}

std::string PresetStore::KeptName(std::string_view name) const {
  // Read off the folder's listing, never off the file a name opens: on Windows "koop.quaystead" opens
  // "Koop.quaystead", whose name is still "Koop".
  std::error_code error;
  // The one of exactly that name; of several that differ only in letter case (Linux) the first by name.
  std::optional<std::string> kept;
  // A missing folder sets the error and yields no entries, so the name comes back unchanged.
  for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != kPresetExtension) continue;
    std::error_code notRegular;
    if (!entry.is_regular_file(notRegular)) continue;
    std::string stem = PathToUtf8(file.stem());
    if (stem == name) return stem;
    // The listing has no fixed order, so the smallest match by bytes is kept: with "KOOP" and
    // "Koop" there, "koop" gives "KOOP".
    if (SameLetters(stem, name) && (!kept || stem < *kept)) kept = std::move(stem);
  }
  return kept.value_or(std::string(name));
}

bool PresetStore::IsBuiltIn(std::string_view name) {
  return SameLetters(name, kGameValuesPresetName);
}

void PresetStore::CheckName(std::string_view name) {
  // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed and count
  // as a control character.
  const bool control =
      std::ranges::any_of(name, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
  const bool forbidden = name.find_first_of(kForbiddenCharacters) != std::string_view::npos;
  const auto edge = [](char c) { return c == ' ' || c == '.'; };
  if (IsDeviceName(name)) {
    // Within every rule of the other message: it would not say why.
    throw Error(
        TranslatableText("editor",
                         "„%1“ kann nicht der Name einer Voreinstellung sein: Windows hält ihn für ein "
                         "Gerät frei (wie CON, PRN, AUX, NUL, COM1 und LPT1)."),
        {std::string(name)});
  }
  // The test for an empty name must stay ahead of the edge tests: front() and back() of an empty
  // view are undefined.
  if (name.empty() || name.size() > kLongestPresetName || control || forbidden || edge(name.front()) ||
      edge(name.back())) {
    throw Error(
        TranslatableText("editor",
                         "„%1“ kann nicht der Name einer Voreinstellung sein: 1 bis %2 Zeichen, ohne "
                         "< > : \" / \\ | ? * und Steuerzeichen, ohne Punkt oder Leerzeichen am Anfang "
                         "oder Ende."),
        {std::string(name), std::to_string(kLongestPresetName)});
  }
}

std::vector<std::string> PresetStore::Names() const {
  std::vector<std::string> kept;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder(), error)) {
    const std::filesystem::path& file = entry.path();
    if (file.extension() != kPresetExtension) continue;
    std::error_code notRegular;
    if (!entry.is_regular_file(notRegular)) continue;
    const std::string name = PathToUtf8(file.stem());
    try {
      CheckName(name);
    } catch (const Error&) {
      continue;  // no file the program would have written
    }
    // A file named like the built-in is left out, because Load and Export answer that name with
    // the game's values.
    if (!IsBuiltIn(name)) kept.push_back(name);
  }
  std::ranges::sort(kept);
  // Inserted after the sort, so it stays first whatever the other names are.
  kept.insert(kept.begin(), std::string(kGameValuesPresetName));
  return kept;
}

// Does not run CheckName itself; the methods here that call it have checked the name before.
bool PresetStore::Exists(std::string_view name) const {
  if (IsBuiltIn(name)) return true;
  std::error_code error;
  return std::filesystem::is_regular_file(FileOf(name), error);
}

void PresetStore::CheckNameToSave(std::string_view name) {
  CheckName(name);
  if (IsBuiltIn(name)) {
    throw Error(TranslatableText("editor",
                                 "Die Voreinstellung „%1“ ist eingebaut und kann weder überschrieben noch "
                                 "gelöscht werden."),
                {std::string(name)});
  }
}

void PresetStore::Save(std::string_view name, const EditorModel& model) const {
  // Checked before the folder is made, so a refused name leaves nothing behind.
  CheckNameToSave(name);
  platform::CreateRealFolders(programFolder_, "presets");
  // Saving "koop" while "Koop" is kept writes Koop.quaystead, because FileOf takes the kept name.
  platform::WriteFileBytes(FileOf(name), PresetText(PresetOfModel(model), programVersion_));
}

Preset PresetStore::Load(std::string_view name, const EditorModel& model) const {
  if (IsBuiltIn(name)) return GamePreset(model);
  CheckName(name);
  if (!Exists(name)) NoSuchPreset(name);
  return ReadPresetFile(FileOf(name));
}

void PresetStore::Delete(std::string_view name) const {
  if (IsBuiltIn(name)) {
    throw Error(TranslatableText("editor",
                                 "Die Voreinstellung „%1“ ist eingebaut und kann weder überschrieben noch "
                                 "gelöscht werden."),
                {std::string(name)});
  }
  CheckName(name);
  if (!Exists(name)) NoSuchPreset(name);
  if (!platform::RemoveFile(FileOf(name))) {
    throw Error(TranslatableText("ProgramServices", "Die Datei „%1“ kann nicht gelöscht werden."),
                {PathToUtf8(FileOf(name))});
  }
}

void PresetStore::Export(std::string_view name, const std::filesystem::path& file,
                         const EditorModel& model) const {
  if (IsBuiltIn(name)) {
    platform::WriteFileBytes(file, PresetText(GamePreset(model), programVersion_));
    return;
  }
  CheckName(name);
  if (!Exists(name)) NoSuchPreset(name);
  // The bytes are parsed only to refuse a damaged preset and then written unchanged, so `file` is
  // not touched when the parse throws.
  const std::string text = platform::ReadFileBytes(FileOf(name), kLargestPresetFile);
  (void)ParsePreset(text, PathToUtf8(FileOf(name)));
  platform::WriteFileBytes(file, text);
}

std::string PresetStore::Import(const std::filesystem::path& file) const {
  const std::string text = platform::ReadFileBytes(file, kLargestPresetFile);
  (void)ParsePreset(text, PathToUtf8(file));
  std::string stem = PathToUtf8(file.stem());
  CheckName(stem);
  std::string name = stem;
  // Each try starts again from the stem: with "Koop" and "Koop 2" kept, the result is "Koop 3".
  // The built-in's name counts as taken, so "Spielwerte" is imported as "Spielwerte 2".
  for (int number = 2; Exists(name); ++number) {
    // Built by appending: GCC 12 at -O3 takes `" " + std::to_string(number)` for an overlapping copy and
    // stops the release build with -Werror=restrict.
    std::string suffix(1, ' ');
    suffix += std::to_string(number);
    // A stem of 64 bytes is cut to 62 for " 2", so the name is again no longer than 64.
    name = Shortened(stem, kLongestPresetName - suffix.size()) + suffix;
  }
  CheckName(name);
  platform::CreateRealFolders(programFolder_, "presets");
  // The loop ended on a name no kept preset matches, so FileOf gives a new file here.
  platform::WriteFileBytes(FileOf(name), text);
  return name;
}

}  // namespace quaystead
