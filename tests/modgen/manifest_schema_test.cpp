// modinfo.json against the rules of the modding community's manifest schema, for every field the generator
// writes: the field's JSON types, the required fields, the version's pattern and the localized texts.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "test_support.h"

namespace quaystead::test {
namespace {

enum class Kind {
  Integer,
  String,
  StringOrNull,
  StringListOrNull,
  Localized,
  LocalizedList,
  ObjectListOrNull
};

struct FieldRule {
  const char* name;
  Kind kind;
  bool required;
};

// The README's manifest section, field by field.
const FieldRule kFieldRules[] = {
    {"Anno", Kind::Integer, false},
    {"Version", Kind::String, true},
    {"ModID", Kind::String, true},
    {"IncompatibleIds", Kind::StringListOrNull, false},
    {"ModDependencies", Kind::StringListOrNull, false},
    {"LoadAfterIds", Kind::StringListOrNull, false},
    {"Category", Kind::Localized, true},
    {"ModName", Kind::Localized, true},
    {"Description", Kind::Localized, false},
    {"KnownIssues", Kind::LocalizedList, false},
    {"DLCDependencies", Kind::ObjectListOrNull, false},
    {"CreatorName", Kind::StringOrNull, false},
    {"CreatorContact", Kind::StringOrNull, false},
    {"Image", Kind::StringOrNull, false},
};

const QStringList kLanguages = {"Chinese", "English", "French",  "German",  "Italian",
                                "Korean",  "Polish",  "Russian", "Spanish", "Taiwanese"};

// The schema's pattern for `Version`: two or three numeric parts.
bool IsSchemaVersion(const QString& version) {
  static const QRegularExpression pattern(QStringLiteral("^([0-9]+\\.)?[0-9]+\\.[0-9]+$"));
  return pattern.match(version).hasMatch();
}

// What is wrong with a localized text block: a language the game does not know, or a text that is neither a
// string nor null. Empty when nothing is.
std::string LocalizedFault(const QJsonValue& value) {
  if (!value.isObject()) return "no object";
  const QJsonObject texts = value.toObject();
  for (auto text = texts.begin(); text != texts.end(); ++text) {
    if (!kLanguages.contains(text.key())) return "unknown language " + text.key().toStdString();
    if (!text.value().isString() && !text.value().isNull()) return text.key().toStdString() + " no text";
  }
  return {};
}

// What is wrong with the value of a field of this kind; empty when nothing is.
std::string Fault(Kind kind, const QJsonValue& value) {
  const auto stringList = [](const QJsonValue& list) {
    if (!list.isArray()) return false;
    for (const QJsonValue item : list.toArray()) {
      if (!item.isString()) return false;
    }
    return true;
  };
  switch (kind) {
    case Kind::Integer:
      return value.isDouble() && std::floor(value.toDouble()) == value.toDouble() ? "" : "no integer";
    case Kind::String:
      return value.isString() ? "" : "no string";
    case Kind::StringOrNull:
      return value.isString() || value.isNull() ? "" : "neither string nor null";
    case Kind::StringListOrNull:
      return stringList(value) || value.isNull() ? "" : "neither a list of strings nor null";
    case Kind::Localized:
      return LocalizedFault(value);
    case Kind::LocalizedList:
      if (!value.isArray()) return "no list";
      for (const QJsonValue item : value.toArray()) {
        if (const std::string fault = LocalizedFault(item); !fault.empty()) return fault;
      }
      return "";
    case Kind::ObjectListOrNull:
      if (value.isNull()) return "";
      if (!value.isArray()) return "neither a list nor null";
      for (const QJsonValue item : value.toArray()) {
        if (!item.isObject()) return "a list item is no object";
      }
      return "";
  }
  return "unknown kind";
}

QJsonObject WrittenManifest() {
  const ModFolders folders;
  EditorValues values = ShippedValues();
  values.itemBuildings[ItemBuilding::kTownHall] = {"40", false, {}, true};
  GenerateMod(values, folders.Input());
  QJsonParseError error;
  const QJsonDocument json = QJsonDocument::fromJson(
      QByteArray::fromStdString(ReadBytes(folders.modFolder() / "modinfo.json")), &error);
  EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
  EXPECT_TRUE(json.isObject());
  return json.object();
}

TEST(ManifestSchema, EveryFieldWrittenHasTheSchemasTypeAndTheRequiredOnesAreThere) {
  const QJsonObject manifest = WrittenManifest();
  for (const FieldRule& rule : kFieldRules) {
    SCOPED_TRACE(rule.name);
    if (!manifest.contains(rule.name)) {
      EXPECT_FALSE(rule.required) << "a required field is missing";
      continue;
    }
    EXPECT_EQ(Fault(rule.kind, manifest.value(rule.name)), "");
  }
  for (const QString& key : manifest.keys()) {
    const bool listed = std::any_of(std::begin(kFieldRules), std::end(kFieldRules),
                                    [&key](const FieldRule& rule) { return key == rule.name; });
    EXPECT_TRUE(listed) << key.toStdString() << " is not in the README's manifest section";
  }
  // Mod managers fall back on the English text, so the required blocks carry one.
  for (const char* block : {"Category", "ModName"}) {
    EXPECT_TRUE(manifest.value(block).toObject().value("English").isString()) << block;
  }
}

TEST(ManifestSchema, TheVersionHasThreePartsAboveTheOneEveryEarlierManifestCarried) {
  const QString version = WrittenManifest().value("Version").toString();
  EXPECT_EQ(version.toStdString(), std::string(kManifestVersion));
  EXPECT_TRUE(IsSchemaVersion(version)) << version.toStdString();
  const QStringList parts = version.split('.');
  ASSERT_EQ(parts.size(), 3) << "the loader reads major.minor.patch and drops a fourth part";
  // The loader's order, part by part as numbers, against the 18.7.3 it read from every earlier manifest: a
  // new copy must win over an old one.
  std::vector<int> numbers;
  for (const QString& part : parts) numbers.push_back(part.toInt());
  EXPECT_GT(numbers, (std::vector<int>{18, 7, 3}));
}

// The rules themselves: the program's own four-part version is what the schema refuses.
TEST(ManifestSchema, ThePatternRefusesAFourthPartAndText) {
  const struct {
    const char* version;
    bool valid;
  } cases[] = {{"18.7.4", true},  {"1.0", true},    {"18.7.3.4", false}, {"18", false},
               {"18.7.a", false}, {"18..7", false}, {"v18.7.4", false},  {"18.7.4 ", false}};
  for (const auto& example : cases) {
    EXPECT_EQ(IsSchemaVersion(QString::fromLatin1(example.version)), example.valid) << example.version;
  }
  EXPECT_NE(Fault(Kind::Localized, QJsonObject{{"Klingon", "x"}}), "");
  EXPECT_NE(Fault(Kind::StringListOrNull, QJsonArray{1}), "");
  EXPECT_NE(Fault(Kind::Integer, QJsonValue(7.5)), "");
}

}  // namespace
}  // namespace quaystead::test
