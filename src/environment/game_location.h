#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/message.h"

namespace quaystead::environment {

// The program's own registry record (current user) and the game's two keys (local machine, read only).
inline constexpr char kRecordKeyPath[] = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Quaystead";
// The record's key in use: kRecordKeyPath, unless the program chose another (the demo keeps a record of its
// own, so that it never touches the player's).
const std::string& RecordKeyPath();
void UseRecordKeyPath(std::string keyPath);
inline constexpr char kInstallerKeyPath[] = "SOFTWARE\\WOW6432Node\\UbiSoft\\Anno 1800";
inline constexpr char kLauncherKeyPath[] = "SOFTWARE\\WOW6432Node\\Ubisoft\\Launcher\\Installs\\4553";
inline constexpr char kInstallDirValue[] = "InstallDir";
inline constexpr char kCompany[] = "Larchwick";
// The record's value after TimeStamp: the player's Documents folder as the game sees it, where the game
// keeps its log and its second mods folder.
inline constexpr char kDocumentsFolderValue[] = "DocumentsFolder";

// The search's own texts; the window shows them translated (context "environment").
inline constexpr SourceText kStartupErrorCaptionText = TranslatableText("environment", "Programmstartfehler");
inline constexpr SourceText kPickerInstructionText =
    TranslatableText("environment",
                     "Das Spiel Anno 1800 kann nicht gefunden werden\rWählen Sie aus der Liste das "
                     "Hauptverzeichnis des Spiels Anno 1800 aus.\r");
inline constexpr SourceText kNotTheGameFolderText = TranslatableText(
    "environment",
    "Das angegebene Verzeichnis ist nicht das Spieleverzeichnis.\r\rStarten Sie das Programm "
    "erneut und wählen Sie\reinen anderen Pfad aus");
inline constexpr const char* kStartupErrorCaption = kStartupErrorCaptionText.text;
inline constexpr const char* kPickerInstruction = kPickerInstructionText.text;
inline constexpr const char* kNotTheGameFolder = kNotTheGameFolderText.text;

// What the search asks of the window side. Texts are UTF-8 (one of the texts above, which the window
// translates in the context "environment"); line breaks are single carriage returns.
struct GameLocationDialogs {
  // The folder picker with this instruction: the chosen folder's full path, nothing when the player cancels.
  std::function<std::optional<std::string>(const std::string& instruction)> pickFolder;
  // A modal box with an error icon and one OK button.
  std::function<void(const std::string& text, const std::string& caption)> showError;
};

struct GameFolders {
  std::string gameLocation;  // the game's main folder, without a trailing delimiter unless its source had one
  std::string modsFolder;    // gameLocation + "/mods" (with the system's delimiter); made when it was missing
  // The player's Documents folder as the game sees it (Windows: the user's Documents folder; Linux: the one
  // in the game's Proton prefix when the game stands in a Steam library); empty when unknown.
  std::string documentsFolder;
  // Where the game's folder was found.
  enum class Source { kRecord, kInstallerKey, kLauncherKey, kStore, kPicked };
  Source foundBy = Source::kRecord;
};

// Finds the game's main folder: the program's own record (when the game's executable is there), the game's
// installer key, the launcher's install key, the stores' records (Steam, then Epic's store side: see
// game_stores.h; a folder counts only when it holds the executable), at last the player through the folder
// picker. Makes sure the mods folder exists and writes the record: GameLocation, PRGPath, MODPath, DPVer,
// Company, TimeStamp, in this order, then DocumentsFolder when it is known (else an earlier one is removed).
// A valid record reads no store. Nothing when no folder holds the game: the error box has been shown and no
// record is left; the caller ends the process. Errors of the registry (a value that cannot be written) and a
// mods folder whose path is malformed or on a drive that does not exist are thrown as quaystead::Error.
std::optional<GameFolders> LocateGame(const std::string& programFolder, const std::string& version,
                                      const GameLocationDialogs& dialogs);

// Today's date in the user's short date format (the TimeStamp of the record).
std::string TodayText();

}  // namespace quaystead::environment
