/*
 * Turns the editor's values into a preset's XML text and back, and lays a preset over the model.
 * Reading passes from the file's bytes through checks of size, structure and format to the single
 * values, and throws before a Preset is handed out when a check fails. A Preset holds pointers
 * into the table behind NamedValues(), which supplies the names, bounds and text forms used here.
 * Applying starts from the model's current edited values, overwrites those the preset sets and
 * hands the result back in one call.
 */
#include "model/preset.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <pugixml.hpp>
#include <set>

#include "core/crlf_writer.h"
#include "core/error.h"
#include "core/text.h"
#include "core/xml_text.h"
#include "platform/platform.h"

namespace quaystead {
namespace {

using Part = ValueAddress::Part;

constexpr std::string_view kRootName = "QuaysteadPreset";
constexpr std::string_view kValueName = "Value";
// The root and its values: two levels; anything deeper is no preset.
constexpr int kDeepestPresetNesting = 2;

[[noreturn]] void Refuse(std::string_view fileName, const Message& why) {
  throw Error(TranslatableText("model", "Die Voreinstellung „%1“ wurde nicht übernommen: %2"),
              {std::string(fileName), why});
}

// offset_debug() counts from the start of the buffer pugixml parsed, so `text` must be the very
// text the node's document was loaded from.
int LineOf(std::string_view text, const pugi::xml_node& node) {
  return LineAndColumn(text, node.offset_debug()).line;
}

// A refusal at a line of the file, naming the value where there is one.
[[noreturn]] void RefuseAt(std::string_view fileName, std::string_view text, const pugi::xml_node& node,
                           const Message& why) {
  Refuse(fileName,
         Message(TranslatableText("model", "Zeile %1: %2"), {std::to_string(LineOf(text, node)), why}));
}

// Whether the version text (four numbers joined by points) stands after ours; a text that is no version is
// not newer.
bool IsNewerVersion(std::string_view theirs, std::string_view ours) {
  const auto numbers = [](std::string_view text) {
    std::vector<long> parts;
    while (!text.empty()) {
      long number = 0;
      const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), number);
      if (fault != std::errc()) return std::vector<long>{};
      parts.push_back(number);
      text.remove_prefix(static_cast<std::size_t>(end - text.data()));
      if (!text.empty() && text.front() != '.') return std::vector<long>{};
      if (!text.empty()) text.remove_prefix(1);
    }
    return parts;
  };
  return numbers(theirs) > numbers(ours);
}

void SetEdited(EditedValues& edited, const NamedValue& value, const ValueSetting& setting) {
  const ValueAddress& address = value.address;
  switch (address.part) {
    case Part::kRadius: {
      // The text and the number are separate fields and must be set together, or the radius shown
      // and the radius held would part.
      const int radius = std::get<int>(setting);
      edited.items[address.building].radius = radius;
      edited.items[address.building].radiusText = std::to_string(radius);
      break;
    }
    case Part::kIslandWide:
      edited.items[address.building].islandWide = std::get<bool>(setting);
      break;
    case Part::kItems:
      edited.items[address.building].families = std::get<PerItemBuilding<bool>>(setting);
      break;
    case Part::kPublicService:
      edited.rows[static_cast<std::size_t>(address.row)] = std::get<int>(setting);
      break;
    case Part::kAllBuildingsValue:
      edited.allBuildingsValue = std::get<int>(setting);
      break;
    case Part::kAllBuildingsUse:
      // The rows carry what the tick gave them: it is in force as stored, its marker as after ticking.
      edited.allBuildingsTicked = std::get<bool>(setting);
      edited.allBuildingsInForce = edited.allBuildingsTicked;
      break;
    case Part::kGoods: {
      const int number = std::get<int>(setting);
      edited.goods[address.setting] = {.shownText = std::to_string(number), .number = number};
      break;
    }
  }
}

}  // namespace

Preset PresetOfModel(const EditorModel& model) {
  Preset preset;
  for (const NamedValue& value : NamedValues())
    preset.values.emplace_back(&value, CurrentValue(model, value));
  return preset;
}

Preset GamePreset(const EditorModel& model) {
  Preset preset;
  for (const NamedValue& value : NamedValues()) preset.values.emplace_back(&value, GameValueOf(model, value));
  return preset;
}

// Only `values` is written: the preset's unknown names are dropped, and its own programVersion
// gives way to the one passed in.
std::string PresetText(const Preset& preset, std::string_view programVersion) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "UTF-8";
  pugi::xml_node root = document.append_child(std::string(kRootName).c_str());
  root.append_attribute("format") = kPresetFormat;
  root.append_attribute("program") = XmlSafeText(programVersion).c_str();
  for (const auto& [value, setting] : preset.values) {
    pugi::xml_node element = root.append_child(std::string(kValueName).c_str());
    element.append_attribute("name") = value->name.c_str();
    element.text() = ValueText(*value, setting).c_str();
  }
  CrLfWriter writer;
  document.save(writer, "  ", pugi::format_indent, pugi::encoding_utf8);
  return writer.text();
}

// The order of the checks matters: the size limit comes before any scan of the text, the structure
// check before pugixml builds its tree, the values last. `fileName` serves the messages only;
// nothing is opened here.
Preset ParsePreset(std::string_view text, std::string_view fileName) {
  if (text.size() > kLargestPresetFile) {
    Refuse(fileName, Message(TranslatableText("model", "Die Datei ist größer als %1 Bytes."),
                             {std::to_string(kLargestPresetFile)}));
  }
  if (const std::optional<XmlDocumentFault> fault = FindXmlDocumentFault(text, kDeepestPresetNesting)) {
    throw Error(XmlDocumentFaultMessage(*fault, text, fileName));
  }
  pugi::xml_document document;
  // parse_default leaves out comments, processing instructions and text that is only white space,
  // so the indentation between the values does not turn up as text nodes in the loop below.
  const pugi::xml_parse_result parsed = document.load_buffer(
      text.data(), text.size(), pugi::parse_default | pugi::parse_declaration, pugi::encoding_utf8);
  if (!parsed) {
    const TextPosition position = LineAndColumn(text, parsed.offset);
    Refuse(fileName,
           Message(TranslatableText("model", "Sie ist kein gültiges XML-Dokument (Zeile %1, Spalte %2)."),
                   {std::to_string(position.line), std::to_string(position.column)}));
  }
  const pugi::xml_node root = document.document_element();
  if (std::string_view(root.name()) != kRootName) {
    Refuse(fileName,
           Message(TranslatableText("model", "Ihr Wurzelelement ist nicht „%1“."), {std::string(kRootName)}));
  }
  const std::string_view format = root.attribute("format").value();
  int formatNumber = 0;
  const auto [formatEnd, formatFault] =
      std::from_chars(format.data(), format.data() + format.size(), formatNumber);
  // The whole attribute must be one number from 1 up: a missing attribute, "1x", 0 and a number
  // too large for int are refused. A number above kPresetFormat passes.
  if (format.empty() || formatFault != std::errc() || formatEnd != format.data() + format.size() ||
      formatNumber < 1) {
    RefuseAt(
        fileName, text, root,
        Message(TranslatableText("model", "Das Format „%1“ ist keine Formatnummer."), {std::string(format)}));
  }

  Preset preset;
  preset.programVersion = root.attribute("program").value();
  // One slot for each name of the table. A slot already filled gives away a repeated name, and
  // reading the slots in order at the end puts the values in table order, however the file orders
  // them.
  std::vector<std::optional<ValueSetting>> found(NamedValues().size());
  std::set<std::string> unknown;
  for (const pugi::xml_node& node : root.children()) {
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
      RefuseAt(fileName, text, node, Message(TranslatableText("model", "Text außerhalb eines Werts.")));
    }
    if (node.type() != pugi::node_element) continue;
    if (std::string_view(node.name()) != kValueName) {
      RefuseAt(fileName, text, node,
               Message(TranslatableText("model", "Ein Element „%1“ gehört nicht in eine Voreinstellung."),
                       {std::string(node.name())}));
    }
    const pugi::xml_attribute nameAttribute = node.attribute("name");
    const std::string name = nameAttribute.value();
    if (!nameAttribute || name.empty()) {
      RefuseAt(fileName, text, node, Message(TranslatableText("model", "Ein Wert ohne Namen.")));
    }
    const NamedValue* value = FindNamedValue(name);
    if (value == nullptr) {
      // Unknown names are compared with their letter case, known ones without it: Foo.X and foo.x
      // count as two different unknown names.
      if (!unknown.insert(name).second) {
        RefuseAt(fileName, text, node,
                 Message(TranslatableText("model", "Der Wert %1 steht zweimal darin."), {name}));
      }
      preset.unknownNames.push_back(name);
      continue;
    }
    // FindNamedValue returns an element of the vector that NamedValues() holds, which is what
    // makes this subtraction a valid index. guildhouse.radius and GuildHouse.Radius lead to the
    // same slot, so the second of them is refused.
    const std::size_t index = static_cast<std::size_t>(value - NamedValues().data());
    if (found[index]) {
      RefuseAt(fileName, text, node,
               Message(TranslatableText("model", "Der Wert %1 steht zweimal darin."), {value->name}));
    }
    try {
      // An element without text gives an empty string: for a list of item buildings that means
      // none, while a number or a yes/no value is refused.
      found[index] = ParseValue(*value, node.text().get());
    } catch (const Error& wrong) {
      // ParseValue knows the value but not the file, so its message is passed on with the file and
      // line added.
      RefuseAt(fileName, text, node, wrong.text);
    }
  }
  for (std::size_t index = 0; index < found.size(); ++index) {
    if (found[index]) preset.values.emplace_back(&NamedValues()[index], *found[index]);
  }
  return preset;
}

Preset ReadPresetFile(const std::filesystem::path& file) {
  return ParsePreset(platform::ReadFileBytes(file, kLargestPresetFile), PathToUtf8(file));
}

// Leaves the model as it is. A value the preset does not name keeps what the model holds, so a
// preset with few values changes just those.
EditedValues PresetApplied(const EditorModel& model, const Preset& preset) {
  EditedValues edited = model.CurrentEditedValues();
  for (const auto& [value, setting] : preset.values) SetEdited(edited, *value, setting);
  return edited;
}

void ApplyPreset(EditorModel& model, const Preset& preset) {
  model.ApplyEditedValues(PresetApplied(model, preset));
}

std::vector<PresetChange> PresetChanges(const EditorModel& model, const Preset& preset) {
  std::vector<PresetChange> changes;
  for (const auto& [value, setting] : preset.values) {
    // Both sides are written by ValueText, so the file's spelling makes no difference: "Lodge,
    // guildhouse" and "GuildHouse,Lodge" come out as the same text and count as no change.
    std::string before = ValueText(*value, CurrentValue(model, *value));
    std::string after = ValueText(*value, setting);
    if (before != after) changes.push_back({value, std::move(before), std::move(after)});
  }
  return changes;
}

std::optional<Message> PresetNote(const Preset& preset, std::string_view programVersion) {
  if (preset.unknownNames.empty()) return std::nullopt;
  // A hostile file may hold thousands of names, or one of a megabyte: the first few are enough to tell.
  constexpr std::size_t kNamesTold = 10;
  constexpr std::size_t kLongestNameTold = 64;
  std::string names;
  for (std::size_t index = 0; index < preset.unknownNames.size() && index < kNamesTold; ++index) {
    const std::string& name = preset.unknownNames[index];
    if (!names.empty()) names += ", ";
    names += name.size() > kLongestNameTold ? name.substr(0, kLongestNameTold) + "…" : name;
  }
  if (preset.unknownNames.size() > kNamesTold) names += ", …";
  // The version only picks the wording. A version text that cannot be read gives an empty list and
  // so leads to the general sentence below.
  if (IsNewerVersion(preset.programVersion, programVersion)) {
    return Message(
        TranslatableText("model",
                         "Die Voreinstellung stammt von der neueren Version %1 und enthält Werte, die "
                         "diese Version nicht kennt; sie wurden ausgelassen: %2"),
        {preset.programVersion, names});
  }
  return Message(
      TranslatableText(
          "model", "Die Voreinstellung enthält Werte, die Quaystead nicht kennt; sie wurden ausgelassen: %1"),
      {names});
}

}  // namespace quaystead
