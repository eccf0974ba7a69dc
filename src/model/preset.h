#pragma once

// A preset: every value of the editor by its stable name, kept in a small XML file (*.quaystead) that players
// keep, pass on and apply to their own settings, whatever their rows are called:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <QuaysteadPreset format="1" program="18.7.3.4">
//     <Value name="GuildHouse.Radius">15</Value>
//     ...
//   </QuaysteadPreset>

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/editor_model.h"
#include "model/value_names.h"

namespace quaystead {

inline constexpr int kPresetFormat = 1;
inline constexpr std::string_view kPresetExtension = ".quaystead";
// A preset of every value is some 3 kB; a file beyond this is refused unread.
inline constexpr std::size_t kLargestPresetFile = 1024 * 1024;

struct Preset {
  // The values it sets, each name once, in the order of the names' table.
  std::vector<NamedSetting> values;
  // Names this program does not know (a newer program's): skipped.
  std::vector<std::string> unknownNames;
  // The program version that wrote it, as the file says.
  std::string programVersion;
};

// Every value as the model holds it now.
Preset PresetOfModel(const EditorModel& model);
// Every value as the game has it: the built-in preset "Spielwerte".
Preset GamePreset(const EditorModel& model);

// The file's text: the format, the program's version and every value of the preset.
std::string PresetText(const Preset& preset, std::string_view programVersion);

// Reads a preset's text all or nothing: an Error naming the file (`fileName`), and where it can the line
// and the value's name, when the text is larger than kLargestPresetFile, not valid UTF-8, holds a character
// XML forbids, is nested deeper than a preset is, is no well-formed XML, has another root, a format that is
// no number, an element other than Value, a Value without a name, a name twice, or a value that is not of its
// form or lies outside its bounds. A name this program does not know is skipped and listed.
Preset ParsePreset(std::string_view text, std::string_view fileName);
// The same for a file, which must be a regular file of at most kLargestPresetFile.
Preset ReadPresetFile(const std::filesystem::path& file);

// The model's edited values with the preset's set: the all-buildings value and tick as stored, without
// giving the rows its value (the rows carry what it gave them), as a load of the settings document does; a
// stored tick counts as in force, as after the player's tick.
EditedValues PresetApplied(const EditorModel& model, const Preset& preset);
// Applies it to the model as one step of the undo history.
void ApplyPreset(EditorModel& model, const Preset& preset);

// What applying it would change: each value whose text differs, with the texts now and after.
struct PresetChange {
  const NamedValue* value = nullptr;
  std::string before;
  std::string after;
};
std::vector<PresetChange> PresetChanges(const EditorModel& model, const Preset& preset);

// What the player is told besides the changes: the names a preset held that this program does not know (from
// a newer version, when its version says so), which were left out. Nothing when it had none.
std::optional<Message> PresetNote(const Preset& preset, std::string_view programVersion);

}  // namespace quaystead
