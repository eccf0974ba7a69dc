#include "editor/editor.h"

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "core/error.h"
#include "core/text.h"
#include "editor/event_log.h"
#include "environment/process_monitor.h"
#include "platform/platform.h"
#include "settings/buildings_document.h"
#include "settings/template_files.h"

namespace quaystead {

namespace {

// How the game's folder was found, in the log's words.
std::string FoundByText(environment::GameFolders::Source source) {
  switch (source) {
    case environment::GameFolders::Source::kRecord:
      return "from the record";
    case environment::GameFolders::Source::kInstallerKey:
      return "from the game's installer key";
    case environment::GameFolders::Source::kLauncherKey:
      return "from the launcher's install key";
    case environment::GameFolders::Source::kStore:
      return "found in a store's records";
    case environment::GameFolders::Source::kPicked:
      break;
  }
  return "chosen by the player";
}

constexpr SourceText kItemBuildingsPart = TranslatableText("editor", "Itemgebäude");
constexpr SourceText kPublicServicePart = TranslatableText("editor", "Gebäude Einflussbereiche");
constexpr SourceText kGoodsControlPart = TranslatableText("editor", "Warensteuerung");
constexpr SourceText kNeverLoaded = TranslatableText("editor", "Der Start wurde vor dem Laden abgebrochen.");
constexpr SourceText kBrokenDocument = TranslatableText("editor", "Fehlerhaftes Dokument: „%1“");
constexpr SourceText kNotLoaded = TranslatableText("editor", "Nicht geladen: %1.");
constexpr SourceText kLockedAtStartup = TranslatableText(
    "editor", "Diese Bereiche bleiben gesperrt; es wird nichts gespeichert und keine Modifikation erzeugt.");
constexpr SourceText kNothingSaved = TranslatableText("editor", "Es wurde nichts gespeichert.");
constexpr SourceText kNothingSavedNoMod =
    TranslatableText("editor", "Es wurde nichts gespeichert und keine Modifikation erzeugt.");
constexpr SourceText kResetNotLoaded = TranslatableText(
    "editor",
    "Die Vorlage wurde neu entpackt, aber nicht alle Werte ließen sich laden; es wurde nichts gespeichert.");
constexpr SourceText kFullResetHelps =
    TranslatableText("editor", "„Alles zurücksetzen“ stellt die Werte des Spiels wieder her.");
constexpr SourceText kModsFolderUnknown = TranslatableText(
    "editor",
    "Der Mods-Ordner des Spiels ist nicht bekannt, weil der Start abgebrochen wurde; es wurde keine "
    "Modifikation erzeugt. Bitte das Programm neu starten.");
constexpr SourceText kGameNotFound = TranslatableText(
    "editor",
    "Das Spiel Anno 1800 wurde nicht gefunden: weder der Eintrag des Programms noch die Schlüssel des Spiels "
    "oder die Verzeichnisse der Spieleplattformen nennen seinen Ordner. Bitte das Programm einmal mit "
    "Fenster "
    "starten und den Ordner wählen oder GameLocation im Eintrag setzen.");

constexpr SourceText kNotReset = TranslatableText("editor", "Die Einstellungen wurden nicht zurückgesetzt.");
constexpr SourceText kNotDeleted =
    TranslatableText("editor", "Der Ordner „%1“ konnte nicht gelöscht werden.");
constexpr SourceText kAllBack = TranslatableText(
    "editor", "Alles bereits Gelöschte wurde wiederhergestellt; der Ordner ist wie vorher. %1");
constexpr SourceText kNotUnpacked = TranslatableText("editor", "Die Vorlage konnte nicht entpackt werden.");
constexpr SourceText kFolderBack =
    TranslatableText("editor", "Der bisherige Vorlagenordner wurde wiederhergestellt. %1");

// The messages in one line, separated by commas.
Message JoinedList(std::vector<Message> items) {
  if (items.empty()) return Message();
  Message joined = std::move(items.front());
  for (std::size_t item = 1; item < items.size(); ++item) {
    Message pair(std::string("%1, %2"));
    pair.arguments = {std::move(joined), std::move(items[item])};
    joined = std::move(pair);
  }
  return joined;
}

// The line that says the old template folder is as it was, and the settings were not reset.
Message KeptLine(SourceText kept) {
  return Message(kept, {Message(kNotReset)});
}

bool Contains(const std::vector<Message>& messages, const Message& message) {
  const std::string text = GermanText(message);
  for (const Message& present : messages) {
    if (GermanText(present) == text) return true;
  }
  return false;
}

// The names under which the loader's log speaks of the mod.
environment::ModInTheLog ModNamesInTheLog() {
  return {std::string(kModFolderName), std::string(kModId), std::string(kModLoaderName)};
}

}  // namespace

SourceText PartName(EditorPart part) {
  switch (part) {
    case EditorPart::kItemBuildings:
      return kItemBuildingsPart;
    case EditorPart::kPublicService:
      return kPublicServicePart;
    case EditorPart::kGoodsControl:
      break;
  }
  return kGoodsControlPart;
}

Editor::Editor(std::filesystem::path programFolder) {
  if (!programFolder.empty()) SetProgramFolder(std::move(programFolder));
}

void Editor::SetProgramFolder(std::filesystem::path programFolder) {
  state_.programFolder = std::move(programFolder);
  SetTemplateFolder(state_.programFolder / "XMLG" / "");
}

void Editor::SetTemplateFolder(std::filesystem::path templateFolder) {
  state_.templateFolder = std::move(templateFolder);
  // Partial files of writes that a killed run left beside the settings, the cache or the test copy.
  platform::RemovePartialFiles(state_.templateFolder);
  model_.SetTemplateFolder(state_.templateFolder);
}

bool Editor::LocateGame(const std::string& version, const environment::GameLocationDialogs& dialogs) {
  std::optional<environment::GameFolders> folders;
  try {
    folders = environment::LocateGame(PathToUtf8(state_.programFolder), version, dialogs);
  } catch (const std::exception& error) {
    ProgramLog().Write("game", "search failed: " + GermanText(MessageOf(error)));
    throw;
  }
  if (!folders) {
    ProgramLog().Write("game", "not found");
    return false;
  }
  ProgramLog().Write("game", folders->gameLocation + " (" + FoundByText(folders->foundBy) + ")");
  state_.gameLocation = PathFromUtf8(folders->gameLocation);
  state_.modsFolder = PathFromUtf8(folders->modsFolder);
  state_.documentsFolder = PathFromUtf8(folders->documentsFolder);
  state_.gameFoundBy = folders->foundBy;
  // A run of an earlier start that was killed half-way may have left its files in the mods folder.
  RemoveRunLeftovers(state_.modsFolder);
  return true;
}

std::optional<Message> Editor::LocateGameWithoutAsking(const std::string& version) {
  environment::GameLocationDialogs nobodyAsked;
  nobodyAsked.pickFolder = [](const std::string&) { return std::optional<std::string>(); };
  nobodyAsked.showError = [](const std::string&, const std::string&) {};
  if (LocateGame(version, nobodyAsked)) return std::nullopt;
  return Message(kGameNotFound);
}

bool Editor::IsGameRunning() {
  return environment::IsProcessRunning(environment::kGameExecutable);
}

bool Editor::TemplateFolderExists() const {
  std::error_code ignored;
  return std::filesystem::is_directory(state_.templateFolder, ignored);
}

TemplateUnpacking Editor::PrepareTemplateFolder(const TemplateArchive& archive) {
  if (TemplateFolderExists()) return {};
  return UnpackTemplate(state_.programFolder, archive);
}

bool Editor::Load() {
  for (EditorPart part : kEditorParts) LoadPart(part);
  LogLoad("load");
  return AllLoaded();
}

void Editor::LogLoad(std::string_view event) const {
  if (AllLoaded()) {
    ProgramLog().Write(event, "all parts loaded from " + PathToUtf8(state_.templateFolder));
  } else {
    ProgramLog().Write(event, "failed: " + GermanText(NotLoadedMessage(NotLoadedAction::kStartup)));
  }
}

bool Editor::LoadPart(EditorPart part) {
  switch (part) {
    case EditorPart::kItemBuildings:
      return LoadPart(part, [this] { model_.LoadItemBuildings(); });
    case EditorPart::kPublicService:
      return LoadPart(part, [this] { model_.LoadPublicService(); });
    case EditorPart::kGoodsControl:
      break;
  }
  return LoadPart(part, [this] { model_.LoadGoods(); });
}

bool Editor::ReloadAfterReset() {
  LoadPart(EditorPart::kItemBuildings);
  LoadPart(EditorPart::kPublicService, [this] {
    // Rows that never loaded come from the settings document first; the reset's values follow.
    if (!model_.publicServiceEverLoaded()) model_.LoadPublicService();
    model_.ResetPublicService();
  });
  LoadPart(EditorPart::kGoodsControl);
  // Nothing from before the reset can be undone.
  model_.ClearHistory();
  LogLoad("full reset");
  return AllLoaded();
}

bool Editor::LoadPart(EditorPart part, const std::function<void()>& load) {
  PartLoadState& state = loadStates_[Index(part)];
  state = PartLoadState{};
  state.attempted = true;
  try {
    load();
  } catch (const DocumentError& error) {
    state.brokenDocument = error.file;
    state.failure = error.text;
  } catch (const std::exception& error) {
    state.failure = MessageOf(error);
  }
  // Loaded is what the model says after its load.
  state.loaded = PartLoaded(part);
  return state.loaded;
}

bool Editor::PartLoaded(EditorPart part) const {
  switch (part) {
    case EditorPart::kItemBuildings:
      return model_.itemBuildingsLoaded();
    case EditorPart::kPublicService:
      return model_.publicServiceLoaded();
    case EditorPart::kGoodsControl:
      break;
  }
  return model_.goodsLoaded();
}

Message Editor::NotLoadedMessage(NotLoadedAction action) const {
  std::vector<Message> failures;
  std::vector<std::filesystem::path> documents;
  std::vector<Message> notLoaded;
  for (EditorPart part : kEditorParts) {
    const PartLoadState& state = loadState(part);
    if (state.loaded) continue;
    notLoaded.emplace_back(PartName(part));
    const Message failure = state.attempted ? state.failure : Message(kNeverLoaded);
    if (!Contains(failures, failure)) failures.push_back(failure);
    if (!state.brokenDocument.empty() &&
        std::find(documents.begin(), documents.end(), state.brokenDocument) == documents.end()) {
      documents.push_back(state.brokenDocument);
    }
  }
  std::vector<Message> lines = failures;
  for (const std::filesystem::path& document : documents)
    lines.emplace_back(kBrokenDocument, std::vector<Message>{Message(PathToUtf8(document))});
  lines.emplace_back(kNotLoaded, std::vector<Message>{JoinedList(std::move(notLoaded))});
  switch (action) {
    case NotLoadedAction::kStartup:
      lines.emplace_back(kLockedAtStartup);
      break;
    case NotLoadedAction::kSave:
      lines.emplace_back(kNothingSaved);
      break;
    case NotLoadedAction::kCreateMod:
      lines.emplace_back(kNothingSavedNoMod);
      break;
    case NotLoadedAction::kFullReset:
      lines.emplace_back(kResetNotLoaded);
      return JoinedLines(std::move(lines));
  }
  lines.emplace_back(kFullResetHelps);
  return JoinedLines(std::move(lines));
}

void Editor::FullReset(const TemplateArchive& archive) {
  ReplaceTemplateFolder(archive);
  gameValues_.RewriteAfterReset();
  const bool loaded = ReloadAfterReset();
  if (afterReload_) afterReload_();
  if (!loaded) throw Error(NotLoadedMessage(NotLoadedAction::kFullReset));
  Save();
  state_.unsavedChanges = false;
}

namespace {

// What was XMLG is in the staging folder after the swap; it goes aside under a name of its own, so that
// nothing of it that cannot be deleted now (a locked file) lands in a later unpacking. Where an earlier
// reset's old folder still stands there (a file in it could not be deleted), this one goes into it.
void MoveOldTemplateAside(const std::filesystem::path& programFolder) {
  const std::filesystem::path staging = TemplateStagingFolder(programFolder);
  const std::filesystem::path removed = RemovedTemplateFolder(programFolder);
  std::vector<std::filesystem::path> places{removed};
  for (int earlier = 1; earlier <= 9; ++earlier)
    places.push_back(removed / ("XMLG." + std::to_string(earlier)));
  for (const std::filesystem::path& place : places) {
    try {
      platform::RenameEntry(staging, place);
      return;
    } catch (const Error& error) {
      ProgramLog().Write("reset", "old template not moved aside: " + GermanText(error.text));
    }
  }
  platform::DeleteFolderTree(staging);
}

}  // namespace

void Editor::ReplaceTemplateFolder(const TemplateArchive& archive) {
  // Without its trailing delimiter, so that a template folder that is a link is removed as the link and the
  // folder it points to is left alone.
  std::filesystem::path templateFolder = state_.templateFolder;
  if (!templateFolder.has_filename()) templateFolder = templateFolder.parent_path();
  const std::filesystem::path programFolder = templateFolder.parent_path();

  // The new template is unpacked beside the old one and swapped in whole: a kill at any moment leaves the old
  // folder or the new one (the next start removes what lies beside it), and the old folder is moved aside,
  // never read into memory.
  StagedTemplate staged = StageTemplate(programFolder, archive);
  std::vector<Message> failures = std::move(staged.unpacking.failures);
  if (!failures.empty() || !staged.folder) {
    failures.emplace_back(kNotUnpacked);
    failures.push_back(KeptLine(kFolderBack));
    throw Error(JoinedLines(std::move(failures)));
  }
  const std::filesystem::path removed = RemovedTemplateFolder(programFolder);
  try {
    platform::DeleteFolderTree(removed);
    if (platform::IsLink(templateFolder)) {
      // A link is no folder of the program's: it goes itself, and what it points to stays as it is.
      platform::RemoveFile(templateFolder);
      platform::RenameEntry(*staged.folder, templateFolder);
    } else {
      platform::SwapInFolder(*staged.folder, templateFolder);
    }
  } catch (const Error& error) {
    platform::DeleteFolderTree(TemplateStagingFolder(programFolder));
    throw Error(JoinedLines(Message(kNotDeleted, {Message(PathToUtf8(templateFolder))}),
                            JoinedLines(error.text, KeptLine(kAllBack))));
  }
  // The new template is in: what follows cannot undo the reset, so nothing of it is a failure to report.
  MoveOldTemplateAside(programFolder);
  platform::DeleteFolderTree(removed);
  ThrowWhenArchiveLeft(programFolder, staged);
}

void Editor::Save() {
  try {
    // Parts that did not load hold values the player never chose: nothing is written from them.
    if (!AllLoaded()) throw Error(NotLoadedMessage(NotLoadedAction::kSave));
    model_.Save();
  } catch (const std::exception& error) {
    ProgramLog().Write("save", "failed: " + GermanText(MessageOf(error)));
    throw;
  }
  ProgramLog().Write("save", PathToUtf8(SettingsFile(state_.templateFolder)));
  if (afterSave_) afterSave_();
}

std::optional<ModGenerationResult> Editor::CreateMod(std::string bannerPng,
                                                     const WriteDespiteMissingTargets& writeAnyway,
                                                     ModGenerationSeams seams) {
  try {
    std::optional<ModGenerationResult> result =
        CreateModUnlogged(std::move(bannerPng), writeAnyway, std::move(seams));
    if (!result) {
      ProgramLog().Write("create mod",
                         "not written: the player declined the changes the game would not find");
    } else if (result->outcome == ModGenerationResult::Outcome::Written) {
      // One value told as one, as the window and the command line tell it.
      const std::string values = result->changedValues == 1
                                     ? std::string("1 changed value")
                                     : std::to_string(result->changedValues) + " changed values";
      ProgramLog().Write("create mod", "written with " + values + ": " + PathToUtf8(result->modFolder));
    } else if (result->outcome == ModGenerationResult::Outcome::Removed) {
      ProgramLog().Write("create mod",
                         "nothing differs from the game: removed " + PathToUtf8(result->modFolder));
    } else {
      ProgramLog().Write("create mod", "nothing differs from the game, and no mod was there");
    }
    return result;
  } catch (const std::exception& error) {
    ProgramLog().Write("create mod", "failed: " + GermanText(MessageOf(error)));
    throw;
  }
}

std::optional<ModGenerationResult> Editor::CreateModUnlogged(std::string bannerPng,
                                                             const WriteDespiteMissingTargets& writeAnyway,
                                                             ModGenerationSeams seams) {
  if (!AllLoaded()) throw Error(NotLoadedMessage(NotLoadedAction::kCreateMod));
  // The start-up ended before the game was found: there is no folder to write the mod into.
  if (state_.modsFolder.empty()) throw Error(Message(kModsFolderUnknown));
  Save();
  state_.unsavedChanges = false;
  const EditorValues values = model_.TakeEditorValues();
  // Checked against the installed game before anything is written: a ModOp that finds nothing does nothing.
  const std::vector<std::string> missing = MissingTargets(values);
  if (!missing.empty() && !(writeAnyway && writeAnyway(missing))) return std::nullopt;
  ModGenerationInput input;
  input.modsFolder = state_.modsFolder;
  if (!state_.documentsFolder.empty())
    input.documentsModsFolder = state_.documentsFolder / "Anno 1800" / "mods";
  input.templateFolder = state_.templateFolder;
  input.allImagePng = std::move(bannerPng);
  input.seams = std::move(seams);
  ModGenerationResult result = GenerateMod(values, input);
  state_.unsavedChanges = false;
  return result;
}

std::filesystem::path Editor::ModFolder() const {
  return ModFolderPath(state_.modsFolder);
}

bool Editor::ModPresent() const {
  if (state_.modsFolder.empty()) return false;
  std::error_code ignored;
  return std::filesystem::is_directory(ModFolder(), ignored);
}

std::filesystem::path Editor::ModLoaderLogFile() const {
  if (state_.documentsFolder.empty()) return {};
  return environment::ModLoaderLogPath(state_.documentsFolder);
}

environment::ModLoaderVerdict Editor::ReadVerdict() const {
  if (state_.documentsFolder.empty()) return {};
  return environment::ReadModLoaderVerdict(ModLoaderLogFile(), ModFolder(), ModNamesInTheLog());
}

}  // namespace quaystead
