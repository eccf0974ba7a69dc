#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "model/editor_model.h"
#include "model/preset.h"

namespace quaystead {

// The built-in preset: the game's own values. Always there, never a file, never deleted or overwritten.
inline constexpr std::string_view kGameValuesPresetName = "Spielwerte";
// A preset's name is its file's name without ".quaystead"; longer names are refused.
inline constexpr std::size_t kLongestPresetName = 64;

// The presets the player keeps: the folder `presets` beside the template folder XMLG in the program's
// folder, one NAME.quaystead each. The full reset, which replaces XMLG, leaves them alone. Every write
// replaces a whole file (never half written, never through a link planted there).
class PresetStore {
 public:
  // `programFolder` holds XMLG; `programVersion` goes into every file written.
  PresetStore(std::filesystem::path programFolder, std::string programVersion);

  std::filesystem::path folder() const { return programFolder_ / "presets"; }
  // The file of the kept preset of that name in any letter case (Windows keeps "Koop" and "koop" as one
  // file), else the file a preset of that name would be written to.
  std::filesystem::path FileOf(std::string_view name) const;
  // The name the kept preset matching `name` in any letter case carries, else `name` itself.
  std::string KeptName(std::string_view name) const;

  // The built-in first, then the kept ones in the order of their names.
  std::vector<std::string> Names() const;
  static bool IsBuiltIn(std::string_view name);
  bool Exists(std::string_view name) const;
  // An Error naming it when a file cannot carry the name: empty, longer than kLongestPresetName, a character
  // < > : " / \ | ? * or a control character, a point or blank at its start or end, a name Windows keeps for
  // devices (CON, NUL, COM1 ...).
  static void CheckName(std::string_view name);
  // CheckName, and an Error too for the built-in's name, which no save overwrites: the refusals of Save
  // before it writes, for a dialog that asks again.
  static void CheckNameToSave(std::string_view name);

  // The model's values as the preset of that name, replacing one there was in any letter case under the name
  // it had. An Error for the built-in's
  // name, a name a file cannot carry, and when it cannot be written.
  void Save(std::string_view name, const EditorModel& model) const;
  // The preset of that name, read all or nothing (ReadPresetFile); the built-in from the model's game values.
  Preset Load(std::string_view name, const EditorModel& model) const;
  // An Error for the built-in and for a name that is not there.
  void Delete(std::string_view name) const;
  // The preset's file as it is (the built-in written afresh) into `file`, replacing what was there.
  void Export(std::string_view name, const std::filesystem::path& file, const EditorModel& model) const;
  // Reads the file all or nothing and keeps it as it is under its own name (the file's name without
  // ".quaystead"), or, when a preset of that name is there, the first free "NAME 2", "NAME 3" ...; returns
  // the name. An Error, keeping nothing, when it is no preset or its name cannot be a preset's.
  std::string Import(const std::filesystem::path& file) const;

 private:
  std::filesystem::path programFolder_;
  std::string programVersion_;
};

}  // namespace quaystead
