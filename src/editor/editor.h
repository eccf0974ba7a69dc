#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/message.h"
#include "editor/editor_state.h"
#include "editor/game_values_service.h"
#include "editor/template_unpacking.h"
#include "environment/game_location.h"
#include "environment/mod_loader_log.h"
#include "model/editor_model.h"
#include "modgen/mod_generator.h"

namespace quaystead {

// The three parts of the editor's values; each is loaded on its own.
enum class EditorPart { kItemBuildings, kPublicService, kGoodsControl };
inline constexpr std::array<EditorPart, 3> kEditorParts = {
    EditorPart::kItemBuildings, EditorPart::kPublicService, EditorPart::kGoodsControl};

// The part's name as the player reads it, its panel's heading ("Itemgebäude").
SourceText PartName(EditorPart part);

// How the last load of a part went.
struct PartLoadState {
  bool loaded = false;
  bool attempted = false;                // false while no load has run
  std::filesystem::path brokenDocument;  // the document the last load failed on, when its error named one
  Message failure;                       // the last load's error message
};

// The action that found a part not loaded: the message says what it left undone.
enum class NotLoadedAction { kStartup, kSave, kCreateMod, kFullReset };

// Asked before a mod is written whose changes the installed game would not all find (one line for each,
// "GUID 1010517: /Values/Warehouse"): true writes it all the same.
using WriteDespiteMissingTargets = std::function<bool(const std::vector<std::string>& missing)>;

// The editor as a program without a window: every action over files that the window and the command line
// share. It finds the game, prepares the template folder, loads the template's documents into the model,
// saves, creates the mod, and tells what the game made of the mod and whether the game runs. The model holds
// the values; a front end shows them and reports the player's edits to the model. Failures are thrown as
// quaystead::Error with a Message, which the front end shows in its language.
class Editor {
 public:
  // Works in the program folder given (ending in a path delimiter): its template folder is XMLG there.
  explicit Editor(std::filesystem::path programFolder = {});

  void SetProgramFolder(std::filesystem::path programFolder);
  // A template folder other than the program folder's (tests).
  void SetTemplateFolder(std::filesystem::path templateFolder);

  EditorState& state() { return state_; }
  const EditorState& state() const { return state_; }
  EditorModel& model() { return model_; }
  const EditorModel& model() const { return model_; }
  // The installed game's values: prepared at start-up, read on a worker after a game update.
  GameValuesService& gameValues() { return gameValues_; }
  const GameValuesService& gameValues() const { return gameValues_; }

  // ---- The game ----

  // Finds the game's folder (environment::LocateGame: the record, the game's keys, the stores, at last the
  // folder picker the dialogs give), makes sure its mods folder exists, writes the record and sets the game's
  // folders in the state. False when no folder holds the game: the dialogs have told the player.
  bool LocateGame(const std::string& version, const environment::GameLocationDialogs& dialogs);
  // The same without asking anyone: nothing is picked. The reason when the game was not found.
  std::optional<Message> LocateGameWithoutAsking(const std::string& version);

  // Whether a process of the game runs now.
  static bool IsGameRunning();

  // ---- The template folder ----

  bool TemplateFolderExists() const;
  // Unpacks the template when the template folder is missing; an existing one is used as it is, even when
  // files in it are missing. What the unpacking ended with (nothing failed when there was none).
  TemplateUnpacking PrepareTemplateFolder(const TemplateArchive& archive);

  // ---- Loading and saving ----

  // Loads the three parts from the template folder's documents, each on its own: one that fails is left not
  // loaded and the next one loads all the same. True when all three loaded.
  bool Load();
  bool LoadPart(EditorPart part);
  // The outcome of a load made part by part (a window loads each part as it shows its panel), in the log as
  // Load() writes it.
  void LogLoad(std::string_view event) const;
  // After the template was unpacked again: every part loaded afresh, the public service reset to the game's
  // values, and the undo history begun afresh. True when all three loaded.
  bool ReloadAfterReset();
  const PartLoadState& loadState(EditorPart part) const { return loadStates_[Index(part)]; }
  bool AllLoaded() const { return model_.AllLoaded(); }
  // What could not be loaded and why, naming the broken documents, and what the action left undone.
  Message NotLoadedMessage(NotLoadedAction action) const;

  // Every value into the settings document in one atomic write; then `afterSave` runs. An Error, writing
  // nothing, unless all three parts are loaded.
  void Save();
  // Runs after every save (also the one of CreateMod), so that a front end shows the values as saved: the
  // model's radius texts are then those written ("017" becomes "17").
  void SetAfterSave(std::function<void()> afterSave) { afterSave_ = std::move(afterSave); }

  // ---- The full reset ----

  // "Alles zurücksetzen": the template is unpacked beside the template folder and swapped in for it whole,
  // the old folder moved aside and deleted there (what cannot be deleted stays aside until a later start
  // removes it); then the installed game's values are written into it again, every part loaded afresh with
  // the game's values and saved; the model's history starts anew. When the unpacking fails or the swap
  // cannot be made, the folder stays as it was. Each such failure is an Error whose message says what failed,
  // what stayed and that the settings were not reset, one line each. A reload that leaves a part not loaded
  // is an Error too (the template is new then, and nothing was saved).
  void FullReset(const TemplateArchive& archive);
  // Runs after the full reset's reload, whatever it loaded, so that a front end shows what the model holds.
  void SetAfterReload(std::function<void()> afterReload) { afterReload_ = std::move(afterReload); }

  // ---- The mod ----

  // "Modifikation erzeugen": refuses unless all parts are loaded and the mods folder is known, saves, checks
  // the values against the installed game (when its values are known) and asks `writeAnyway` about the
  // changes the game would not find, then writes the mod (or removes it when nothing differs) and clears the
  // loader's cache. `bannerPng` is the manifest's picture. Nothing when `writeAnyway` said no: the values are
  // saved, no mod is written.
  std::optional<ModGenerationResult> CreateMod(std::string bannerPng,
                                               const WriteDespiteMissingTargets& writeAnyway,
                                               ModGenerationSeams seams = SystemGenerationSeams());
  // The changes of these values the installed game would not find (none while its values are not known).
  std::vector<std::string> MissingTargets(const EditorValues& values) const {
    return gameValues_.MissingTargets(values);
  }

  std::filesystem::path ModFolder() const;
  // Whether the mod's folder stands in the game's mods folder.
  bool ModPresent() const;
  // The loader's cache in the mods folder, which CreateMod removes.
  std::filesystem::path ModLoaderCacheFolder() const { return state_.modsFolder / kModLoaderCacheName; }
  // The game's loader log the verdict is read from; empty while the player's Documents folder is not known.
  std::filesystem::path ModLoaderLogFile() const;
  // What the game's mod loader made of the mod at the game's last start (Unknown while the player's
  // Documents folder is not known).
  environment::ModLoaderVerdict ReadVerdict() const;

 private:
  static std::size_t Index(EditorPart part) { return static_cast<std::size_t>(part); }
  bool LoadPart(EditorPart part, const std::function<void()>& load);
  // The full reset's files: unpack beside the template folder, swap in, delete the old folder aside.
  void ReplaceTemplateFolder(const TemplateArchive& archive);
  bool PartLoaded(EditorPart part) const;
  std::optional<ModGenerationResult> CreateModUnlogged(std::string bannerPng,
                                                       const WriteDespiteMissingTargets& writeAnyway,
                                                       ModGenerationSeams seams);

  EditorState state_;
  EditorModel model_;
  std::array<PartLoadState, kEditorParts.size()> loadStates_{};
  GameValuesService gameValues_{state_};
  std::function<void()> afterSave_;
  std::function<void()> afterReload_;
};

}  // namespace quaystead
