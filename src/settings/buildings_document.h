#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <pugixml.hpp>

#include "core/error.h"

namespace quaystead {

// One parsed settings or original document: the root `Buildings` with its `Building` rows in file order.
// Documents are never cached: every operation that needs one loads it afresh from its file.
struct BuildingsDocument {
  pugi::xml_document xml;
  std::filesystem::path file;
};

// A `Building` row of a document. Its attributes are addressed by their 0-based position, never by name.
struct BuildingRow {
  pugi::xml_node node;
  const BuildingsDocument* document = nullptr;
};

// The fixed attribute positions of every row; the value attributes follow from position 3 on.
inline constexpr int kTypePosition = 0;
inline constexpr int kNamePosition = 1;
inline constexpr int kIconPosition = 2;
inline constexpr int kFirstValuePosition = 3;

// An error about one document: what the program needs from the file is missing or unreadable there. The
// message is the player's; `file` says which document it concerns, so that a caller can tell the settings
// document from the original one.
struct DocumentError : Error {
  DocumentError(std::filesystem::path documentFile, Message message)
      : Error(std::move(message)), file(std::move(documentFile)) {}
  std::filesystem::path file;
};

// A settings or original document is two levels deep (`Buildings`, `Building`); one deeper than this is
// refused.
inline constexpr int kDeepestSettingsNesting = 8;
// The shipped documents are a few kilobytes; one larger than this is no settings document.
inline constexpr std::size_t kLargestSettingsDocument = 4u << 20;

// Loads the document; a DocumentError with a German message naming the file (and line and column) when it is
// missing or unreadable, not well-formed, not valid UTF-8, holds a character XML 1.0 forbids (also as a
// character reference), is nested deeper than kDeepestSettingsNesting, or has no root `Buildings`.
BuildingsDocument LoadBuildingsDocument(const std::filesystem::path& file);

// Replaces the file atomically: either the whole new document is on disk or the old file is left as it was.
// Writes the layout the shipped documents use (declaration, one row per line indented by a tab, CRLF).
void SaveBuildingsDocument(const BuildingsDocument& document, const std::filesystem::path& file);

// The row lookups and attribute accesses below throw a DocumentError of the row's document.

// The first row whose `Type` equals the code exactly; an Error when there is none.
BuildingRow RowByType(const BuildingsDocument& document, std::string_view type);

// The first row whose `Pos` is exactly the decimal text of the number ("07" is not "7"); an Error when there
// is none.
BuildingRow RowByPos(const BuildingsDocument& document, int pos);

// All rows whose `Type` equals the code, in document order.
std::vector<BuildingRow> RowsOfType(const BuildingsDocument& document, std::string_view type);

// The index-th row (from 0) of RowsOfType; an Error when the document has fewer such rows.
BuildingRow RowOfTypeAt(const BuildingsDocument& document, std::string_view type, int index);

// The text of the attribute at the position; an Error when the row has no attribute there.
std::string AttributeAt(const BuildingRow& row, int position);

// Replaces the value of the attribute at the position, keeping its name and place; an Error when there is
// none.
void SetAttributeAt(const BuildingRow& row, int position, std::string_view text);

// How many value attributes a row of the type carries; -1 for a type the format does not know.
int ValueAttributeCount(std::string_view type);
// Where `Pos` and `GUID` stand in a row of the type: right after its value attributes; -1 for an unknown
// type.
int PosPosition(std::string_view type);
int GuidPosition(std::string_view type);

// A number reads true unless it is zero; otherwise "True" and "False" in any letter case. Anything else is an
// Error "'%s' ist kein gültiger boolescher Wert".
bool TextToFlag(std::string_view text);
std::string FlagToText(bool flag);

// A decimal integer with an optional sign; anything else is an Error "'%s' ist kein gültiger Integerwert".
int TextToInt(std::string_view text);

// TextToInt and TextToFlag of the attribute at the position, with the same messages, thrown as a
// DocumentError of the row's document.
int IntAt(const BuildingRow& row, int position);
bool FlagAt(const BuildingRow& row, int position);

}  // namespace quaystead
