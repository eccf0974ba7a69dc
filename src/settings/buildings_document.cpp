/*
 * Loads, searches, edits and saves XML documents made of `Building` rows, whose attributes are
 * found by position. A document is checked and parsed once on loading; the lookups then hand out
 * light rows that point back into it, and the attribute functions read or change the tree through
 * them. Changes stay in memory until the document is saved. Where the number and GUID of a row
 * stand depends on its type, so the table of value counts underlies those positions. Failures that
 * concern a known document carry its path.
 */
#include "settings/buildings_document.h"

#include <charconv>

#include "core/crlf_writer.h"
#include "core/text.h"
#include "core/xml_text.h"
#include "platform/platform.h"
#include "settings/row_types.h"

namespace quaystead {
namespace {

// "The row ... has no attribute at position N", naming the row's type and its document where it has them.
Message MissingAttributeMessage(const BuildingRow& row, int position) {
  const pugi::xml_attribute type = row.node.first_attribute();
  const std::string at = std::to_string(position);
  // A row may come without a document; the message then leaves out the file name.
  if (row.document == nullptr) {
    if (!type)
      return Message(TranslatableText("settings", "Die Zeile hat kein Attribut an Position %1."), {at});
    return Message(TranslatableText("settings", "Die Zeile mit Type „%1“ hat kein Attribut an Position %2."),
                   {std::string(type.value()), at});
  }
  const std::string file = PathToUtf8(row.document->file);
  if (!type) {
    return Message(
        TranslatableText("settings", "Die Zeile in der Datei „%1“ hat kein Attribut an Position %2."),
        {file, at});
  }
  return Message(
      TranslatableText("settings",
                       "Die Zeile mit Type „%1“ in der Datei „%2“ hat kein Attribut an Position %3."),
      {std::string(type.value()), file, at});
}

// A document without this root gives a null node, whose children are an empty range, so the
// lookups find no rows instead of failing.
pugi::xml_node Root(const BuildingsDocument& document) {
  return document.xml.child("Buildings");
}

// Position 0 takes no step, position 2 takes two. A negative position, or one past the last
// attribute, gives a null attribute, and the caller must test for it.
pugi::xml_attribute AttributeOrNull(const BuildingRow& row, int position) {
  if (position < 0) return {};
  pugi::xml_attribute attribute = row.node.first_attribute();
  for (int index = 0; attribute && index < position; ++index) attribute = attribute.next_attribute();
  return attribute;
}

pugi::xml_attribute AttributeAtPosition(const BuildingRow& row, int position) {
  if (!row.node)
    throw Error(TranslatableText("settings", "Es wurde keine Zeile des Dokuments angegeben."), {});
  const pugi::xml_attribute attribute = AttributeOrNull(row, position);
  if (!attribute) {
    Message message = MissingAttributeMessage(row, position);
    // Callers that tell documents apart need the DocumentError with its path; without a document
    // only a plain Error is possible.
    if (row.document != nullptr) throw DocumentError(row.document->file, std::move(message));
    throw Error(message);
  }
  return attribute;
}

// The rows come in file order. Each holds a node handle and the document's address, not a copy, so
// the document must outlive them and stay where it is.
template <typename Predicate>
std::vector<BuildingRow> RowsWhere(const BuildingsDocument& document, Predicate matches) {
  std::vector<BuildingRow> rows;
  for (pugi::xml_node node : Root(document).children("Building")) {
    if (matches(node)) rows.push_back(BuildingRow{node, &document});
  }
  return rows;
}

// The first attribute of a row is its type; rows are matched by position, as every other attribute is.
bool HasType(pugi::xml_node node, std::string_view type) {
  const pugi::xml_attribute attribute = node.first_attribute();
  return attribute && std::string_view(attribute.value()) == type;
}

}  // namespace

// The checks run from cheap to costly: existence, size-limited reading, scan for forbidden
// content, parsing, root element. Each failure leaves as a DocumentError for `file`, and a
// document is returned only when all have passed.
BuildingsDocument LoadBuildingsDocument(const std::filesystem::path& file) {
  BuildingsDocument document;
  document.file = file;
  // This selects the overload that does not throw. If the file's state cannot be determined, the
  // result is false and the player reads that the file was not found.
  std::error_code ignored;
  // Anything else there (a folder, a pipe, a device) is refused by the reader, with its own message.
  if (!std::filesystem::exists(file, ignored)) {
    throw DocumentError(file, Message(TranslatableText("settings", "Die Datei „%1“ wurde nicht gefunden."),
                                      {PathToUtf8(file)}));
  }
  std::string text;
  try {
    text = platform::ReadFileBytes(file, kLargestSettingsDocument);
  } catch (const Error& failure) {
    throw DocumentError(file, failure.text);
  }
  // A hostile document is refused before it is parsed: one nested thousands of levels deep would cost
  // seconds and gigabytes, and a character XML forbids would reach the mod.
  if (const std::optional<XmlDocumentFault> fault = FindXmlDocumentFault(text, kDeepestSettingsNesting)) {
    throw DocumentError(file, XmlDocumentFaultMessage(*fault, text, PathToUtf8(file)));
  }
  // The default flags drop the declaration and comments; adding them keeps both in the tree, so
  // that a later save writes them back. Naming the encoding turns off pugixml's guessing and keeps
  // its error offset in step with the bytes of `text`, on which the line and column rest.
  const pugi::xml_parse_result result = document.xml.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_declaration | pugi::parse_comments,
      pugi::encoding_utf8);
  if (!result) {
    // pugixml reports a byte offset; the player needs line and column to find the fault in an editor.
    const TextPosition position = LineAndColumn(text, result.offset);
    throw DocumentError(
        file, Message(TranslatableText(
                          "settings", "Die Datei „%1“ ist kein gültiges XML-Dokument (Zeile %2, Spalte %3)."),
                      {PathToUtf8(file), std::to_string(position.line), std::to_string(position.column)}));
  }
  if (!Root(document)) {
    throw DocumentError(
        file, Message(TranslatableText("settings", "Die Datei „%1“ enthält kein Element „Buildings“."),
                      {PathToUtf8(file)}));
  }
  return document;
}

// The whole document is first built in memory by the writer and then handed over in one piece, so
// the file is not touched while the tree is being written out. pugixml adds a declaration by
// itself if the tree has none.
void SaveBuildingsDocument(const BuildingsDocument& document, const std::filesystem::path& file) {
  CrLfWriter writer;
  document.xml.save(writer, "\t", pugi::format_indent, pugi::encoding_utf8);

  try {
    platform::WriteFileBytes(file, writer.text());
  } catch (const Error& failure) {
    throw Error(TranslatableText("settings", "Die Datei „%1“ konnte nicht gespeichert werden: %2"),
                {PathToUtf8(file), failure.reasonText}, failure.reasonText);
  }
}

BuildingRow RowByType(const BuildingsDocument& document, std::string_view type) {
  for (pugi::xml_node node : Root(document).children("Building")) {
    if (HasType(node, type)) return BuildingRow{node, &document};
  }
  throw DocumentError(
      document.file, Message(TranslatableText("settings", "In der Datei „%1“ fehlt die Zeile mit Type „%2“."),
                             {PathToUtf8(document.file), std::string(type)}));
}

// The position of the number is worked out anew for each row from its own type: a kWarehouse row
// has one value attribute, so it stands at position 4, but in a kKontor row at 5. Rows of an
// unknown type are skipped, as are rows too short to reach that position.
BuildingRow RowByPos(const BuildingsDocument& document, int pos) {
  const std::string wanted = std::to_string(pos);
  for (pugi::xml_node node : Root(document).children("Building")) {
    const BuildingRow row{node, &document};
    const int position = PosPosition(node.first_attribute().value());
    if (position < 0) continue;
    const pugi::xml_attribute attribute = AttributeOrNull(row, position);
    // `wanted` is a std::string, so this compares the characters, not pointers.
    if (attribute && attribute.value() == wanted) return row;
  }
  throw DocumentError(document.file,
                      Message(TranslatableText("settings", "In der Datei „%1“ fehlt die Zeile mit Pos „%2“."),
                              {PathToUtf8(document.file), wanted}));
}

std::vector<BuildingRow> RowsOfType(const BuildingsDocument& document, std::string_view type) {
  return RowsWhere(document, [type](pugi::xml_node node) { return HasType(node, type); });
}

BuildingRow RowOfTypeAt(const BuildingsDocument& document, std::string_view type, int index) {
  const std::vector<BuildingRow> rows = RowsOfType(document, type);
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    // The index counts from 0 but the message from 1: index 2 in a document with two such rows
    // reports row 3 as missing.
    throw DocumentError(
        document.file,
        Message(TranslatableText("settings", "In der Datei „%1“ fehlt die Zeile Nr. %2 mit Type „%3“."),
                {PathToUtf8(document.file), std::to_string(index + 1), std::string(type)}));
  }
  return rows[static_cast<size_t>(index)];
}

// PosPosition and GuidPosition build on these counts, so a changed count moves both for that type.
// The -1 for an unknown type is passed on by both.
int ValueAttributeCount(std::string_view type) {
  using namespace row_type;
  if (type == kTradeUnion || type == kTownHall || type == kHarbourOffice || type == kArcticLodge) return 6;
  if (type == kKontor || type == kAllBuildings) return 2;
  if (type == kHarbourArea || type == kWarehouse || type == kPier || type == kDepot || type == kOilDepot ||
      type == kOilHarbour || type == kPublicService) {
    return 1;
  }
  return -1;
}

// Six value attributes occupy positions 3 to 8, so this gives 9 and GuidPosition 10; with one
// value attribute they are 4 and 5.
int PosPosition(std::string_view type) {
  const int values = ValueAttributeCount(type);
  return values < 0 ? -1 : kFirstValuePosition + values;
}

int GuidPosition(std::string_view type) {
  const int pos = PosPosition(type);
  return pos < 0 ? -1 : pos + 1;
}

std::string AttributeAt(const BuildingRow& row, int position) {
  return AttributeAtPosition(row, position).value();
}

void SetAttributeAt(const BuildingRow& row, int position, std::string_view text) {
  // The attribute is a handle into the document's tree, so setting it changes the document
  // although `row` is const.
  pugi::xml_attribute attribute = AttributeAtPosition(row, position);
  // pugixml expects a closing null here, which a string_view does not promise; hence the temporary
  // string.
  attribute.set_value(std::string(text).c_str());
}

bool TextToFlag(std::string_view text) {
  // Any decimal number, with sign, fraction or exponent, is true when it is not zero; one too large or too
  // small to hold is not zero either.
  std::string_view number = text;
  // The sign does not matter for the test against zero, and from_chars would refuse a plus sign.
  if (!number.empty() && (number.front() == '+' || number.front() == '-')) number.remove_prefix(1);
  // Requiring a digit or a point keeps out "inf" and "nan", which from_chars would accept, and a
  // second sign as in "+-1".
  if (!number.empty() && ((number.front() >= '0' && number.front() <= '9') || number.front() == '.')) {
    double value = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    // The number must fill the whole text. "0.0" is false, "-1" true and "1e999" true as out of
    // range, while "12abc" stops early, matches neither word below and ends in the error.
    if (end == number.data() + number.size()) {
      if (error == std::errc()) return value != 0;
      if (error == std::errc::result_out_of_range) return true;
    }
  }
  if (EqualsIgnoringAsciiCase(text, "true")) return true;
  if (EqualsIgnoringAsciiCase(text, "false")) return false;
  throw Error(TranslatableText("settings", "'%1' ist kein gültiger boolescher Wert"), {std::string(text)});
}

// TextToFlag reads both texts back as the same flag.
std::string FlagToText(bool flag) {
  return flag ? "-1" : "0";
}

int TextToInt(std::string_view text) {
  // from_chars takes a minus sign but no plus sign; a plus sign followed by a minus is no number.
  std::string_view digits = text;
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  // The sizes differ only if a plus sign was removed: "+5" gives 5, but "+-5" leaves "-5", which
  // from_chars alone would accept.
  const bool signTwice = digits.size() != text.size() && !digits.empty() && digits.front() == '-';
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Besides text that is no number, this refuses a rest such as in "12 " or "2.5", and a value too
  // large for int, which from_chars reports as an error.
  if (digits.empty() || signTwice || error != std::errc() || end != digits.data() + digits.size()) {
    throw Error(TranslatableText("settings", "'%1' ist kein gültiger Integerwert"), {std::string(text)});
  }
  return number;
}

namespace {

// The conversion's error, thrown as one of the row's document.
template <typename Convert>
auto ConvertedAt(const BuildingRow& row, int position, Convert convert) {
  // This read stands outside the try because a missing attribute already throws the right kind of
  // error; only failures of the conversion are wrapped below.
  const std::string text = AttributeAt(row, position);
  try {
    return convert(text);
  } catch (const Error& error) {
    throw DocumentError(row.document != nullptr ? row.document->file : std::filesystem::path(), error.text);
  }
}

}  // namespace

int IntAt(const BuildingRow& row, int position) {
  return ConvertedAt(row, position, TextToInt);
}

// More lenient than IntAt: "2.5" reads as true here, but is an error there.
bool FlagAt(const BuildingRow& row, int position) {
  return ConvertedAt(row, position, TextToFlag);
}

}  // namespace quaystead
