// The commands on the values by their names: values, set, reset.

#include <QString>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_session.h"
#include "app/commands.h"
#include "core/error.h"
#include "model/value_names.h"
#include "settings/template_files.h"
#include "ui/translation.h"

namespace quaystead::cli {

// An empty text becomes a dash, so that a table cell or one side of a change line is never blank.
// The JSON output does not pass through here.
QString ShownValue(const std::string& text) {
  return text.empty() ? QStringLiteral("-") : QString::fromStdString(text);
}

// All three texts go into one arg call, which fills the placeholders in a single pass: a "%1"
// inside a value stays as it is. An empty text before and "20" after give "Name: - → 20".
QString ChangeLine(const std::string& name, const std::string& before, const std::string& after) {
  return QStringLiteral("%1: %2 → %3")
      .arg(QString::fromStdString(name), ShownValue(before), ShownValue(after));
}

namespace {

QString Text(const std::string& text) {
  return QString::fromStdString(text);
}

// Every value's text, in the table's order.
std::vector<std::string> ValueTexts(const EditorModel& model) {
  // The position in this list is the only link back to the value's name, so PrintChanges must walk
  // the same table.
  std::vector<std::string> texts;
  for (const NamedValue& value : NamedValues()) texts.push_back(ValueText(value, CurrentValue(model, value)));
  return texts;
}

// One line for each value whose text changed: "GuildHouse.Radius: 15 → 20".
void PrintChanges(const std::vector<std::string>& before, const std::vector<std::string>& after) {
  // Both lists must come from ValueTexts, one text for each entry of the table, because the index
  // is used on all three without a check.
  const std::vector<NamedValue>& values = NamedValues();
  int changed = 0;
  for (std::size_t index = 0; index < values.size(); ++index) {
    if (before[index] == after[index]) continue;
    ++changed;
    CommandRun::Print(ChangeLine(values[index].name, before[index], after[index]));
  }
  // Printed in either case, and truthful only because ChangeAndSave calls this after the save has
  // returned.
  CommandRun::Print(
      changed == 0 ? Translated(TranslatableText("CommandLine", "Kein Wert hat sich geändert; gespeichert."))
                   : Translated(TranslatableText("CommandLine", "Gespeichert.")));
}

// Pads on the right and never cuts: a text longer than the width comes back whole.
QString Padded(const QString& text, int width) {
  return text.leftJustified(width, QLatin1Char(' '));
}

// The rows are collected before anything is printed, because a column's width is known only once
// its longest text has been seen. The headings are a row like the others and so count towards the
// widths.
void PrintTable(const EditorModel& model) {
  struct Row {
    QString name, value, game, bounds, differs;
  };
  std::vector<Row> rows;
  rows.push_back({Translated(TranslatableText("CommandLine", "Name")),
                  Translated(TranslatableText("CommandLine", "Wert")),
                  Translated(TranslatableText("CommandLine", "Spielwert")),
                  Translated(TranslatableText("CommandLine", "Bereich")),
                  Translated(TranslatableText("CommandLine", "Abweichend"))});
  const QString yes = Translated(TranslatableText("CommandLine", "ja"));
  for (const NamedValue& value : NamedValues()) {
    // A number with the bounds 1 and 50 shows "1-50"; the other forms have no range to show.
    const QString bounds = value.form == ValueForm::kNumber
                               ? QStringLiteral("%1-%2").arg(value.bounds.minimum).arg(value.bounds.maximum)
                               : QStringLiteral("-");
    rows.push_back({Text(value.name), ShownValue(ValueText(value, CurrentValue(model, value))),
                    ShownValue(ValueText(value, GameValueOf(model, value))), bounds,
                    ValueDiffers(model, value) ? yes : QString()});
  }
  // Four widths for five columns: the last column is not padded, as nothing follows it.
  int widths[4] = {};
  for (const Row& row : rows) {
    widths[0] = std::max(widths[0], static_cast<int>(row.name.size()));
    widths[1] = std::max(widths[1], static_cast<int>(row.value.size()));
    widths[2] = std::max(widths[2], static_cast<int>(row.game.size()));
    widths[3] = std::max(widths[3], static_cast<int>(row.bounds.size()));
  }
  for (const Row& row : rows) {
    // Where the last column is empty, the line would end in padding and the two-space gap; the
    // loop below cuts these off.
    QString line = Padded(row.name, widths[0]) + QStringLiteral("  ") + Padded(row.value, widths[1]) +
                   QStringLiteral("  ") + Padded(row.game, widths[2]) + QStringLiteral("  ") +
                   Padded(row.bounds, widths[3]) + QStringLiteral("  ") + row.differs;
    while (line.endsWith(QLatin1Char(' '))) line.chop(1);
    CommandRun::Print(line);
  }
}

// A value as JSON: a number (as the command line writes it), true or false, or the item buildings' names as
// an array.
std::string Json(const NamedValue& value, const ValueSetting& setting) {
  // The item buildings leave the switch by the break and are put together below; the other forms
  // return at once.
  switch (value.form) {
    case ValueForm::kNumber:
      return ValueText(value, setting);
    case ValueForm::kYesNo:
      return std::get<bool>(setting) ? "true" : "false";
    case ValueForm::kItemBuildings:
      break;
  }
  std::string names;
  const auto& families = std::get<PerItemBuilding<bool>>(setting);
  for (ItemBuilding family : kItemBuildingOrder) {
    if (!families[family]) continue;
    // The separator is written before each name but the first. Two chosen buildings A and B give
    // ["A", "B"], none gives [].
    names += names.empty() ? "\"" : ", \"";
    names += std::string(ItemBuildingName(family)) + "\"";
  }
  return "[" + names + "]";
}

void PrintJson(const EditorModel& model) {
  // Written by hand, so that the names keep the table's order.
  std::string json = "{";
  const std::vector<NamedValue>& values = NamedValues();
  for (std::size_t index = 0; index < values.size(); ++index) {
    const NamedValue& value = values[index];
    // Only a number has bounds. The other forms still get the keys "min" and "max", with null, so
    // that every entry has the same shape for a script.
    const bool number = value.form == ValueForm::kNumber;
    // The comma goes in front of every entry after the first, since JSON allows none after the
    // last.
    json += index == 0 ? "\n" : ",\n";
    json += "  \"" + value.name + "\": {\"value\": " + Json(value, CurrentValue(model, value)) +
            ", \"game\": " + Json(value, GameValueOf(model, value)) +
            ", \"min\": " + (number ? std::to_string(value.bounds.minimum) : "null") +
            ", \"max\": " + (number ? std::to_string(value.bounds.maximum) : "null") +
            ", \"differs\": " + (ValueDiffers(model, value) ? "true" : "false") + "}";
  }
  json += "\n}";
  CommandRun::Print(Text(json));
}

// Every argument's refusal, one below the other; nothing when all were taken.
void RefuseAll(const std::vector<Message>& refusals) {
  // Returning here is what lets the callers go on to ChangeAndSave; with even one refusal the
  // throw stops the whole command, including the arguments that were fine.
  if (refusals.empty()) return;
  throw Error(JoinedLines(JoinedLines(refusals),
                          Message(TranslatableText("CommandLine", "Es wurde nichts geschrieben."))));
}

// Under the lock: the values loaded, changed as `change` says and saved; every value whose text changed
// printed.
int ChangeAndSave(const std::function<void(EditorModel&)>& change) {
  // The lock comes before the load, so the values compared, changed and saved are all read under
  // it. An exception from any step skips those after it: a failing change is not saved, and a
  // failing save prints no changes.
  CommandSession session;
  session.LockForWriting();
  session.TryLocateGame();
  session.Load(NotLoadedAction::kSave);
  const std::vector<std::string> before = ValueTexts(session.model());
  change(session.model());
  session.editor().Save();
  PrintChanges(before, ValueTexts(session.model()));
  return kSucceeded;
}

}  // namespace

QCommandLineOption JsonOption() {
  return QCommandLineOption(QStringLiteral("json"),
                            Translated(TranslatableText("CommandLine", "values: als JSON, für Skripte.")));
}

QCommandLineOption AllOption() {
  return QCommandLineOption(QStringLiteral("all"),
                            Translated(TranslatableText("CommandLine", "reset: jeden Wert zurücksetzen.")));
}

// Only reads, so it takes no lock and loads with kStartup where the writing commands use kSave.
int ValuesCommand(CommandRun& run) {
  if (!run.arguments().isEmpty()) {
    throw UsageError{Translated(
        Message(TranslatableText("CommandLine", "„%1“ nimmt keine Argumente."), {std::string("values")}))};
  }
  CommandSession session;
  session.TryLocateGame();
  session.Load(NotLoadedAction::kStartup);
  if (run.isSet(QStringLiteral("json"))) {
    PrintJson(session.model());
  } else {
    PrintTable(session.model());
  }
  return kSucceeded;
}

int SetCommand(CommandRun& run) {
  if (run.arguments().isEmpty()) {
    throw UsageError{Translated(TranslatableText("CommandLine", "„set“ braucht mindestens ein NAME=WERT."))};
  }
  std::vector<NamedSetting> settings;
  std::vector<Message> refusals;
  for (const QString& argument : run.arguments()) {
    // Only the first equals sign splits: "A=b=c" sets A to "b=c". The test below catches a missing
    // sign (-1) and an empty name (0) alike, while "A=" goes on with an empty value. This error
    // ends the command at once; refusals inside the try are collected.
    const qsizetype equals = argument.indexOf(QLatin1Char('='));
    if (equals <= 0) {
      throw UsageError{Translated(Message(
          TranslatableText("CommandLine", "„%1“ hat nicht die Form NAME=WERT."), {argument.toStdString()}))};
    }
    try {
      const NamedValue& value = NamedValueOf(argument.left(equals).toStdString());
      // A name given twice (in any letter case) is a slip of the player's, not a choice of the last one.
      if (std::ranges::any_of(settings,
                              [&value](const NamedSetting& earlier) { return earlier.first == &value; })) {
        throw Error(TranslatableText("CommandLine", "Der Wert %1 ist zweimal angegeben."), {value.name});
      }
      // Reached only when name and value were both taken. A name whose value was refused is not in
      // the list, so its second mention is not reported as a duplicate.
      settings.emplace_back(&value, ParseValue(value, argument.mid(equals + 1).toStdString()));
    } catch (const Error& refusal) {
      refusals.push_back(refusal.text);
    }
  }
  // Before any session is opened, so a refused command has neither locked nor loaded anything.
  RefuseAll(refusals);
  return ChangeAndSave([&settings](EditorModel& model) { ApplySettings(model, settings); });
}

int ResetCommand(CommandRun& run) {
  const bool all = run.isSet(QStringLiteral("all"));
  if (!all && run.arguments().isEmpty()) {
    throw UsageError{Translated(TranslatableText("CommandLine", "„reset“ braucht Namen oder --all."))};
  }
  if (all && !run.arguments().isEmpty()) {
    throw UsageError{
        Translated(TranslatableText("CommandLine", "„reset“ braucht Namen oder --all, nicht beides."))};
  }
  std::vector<const NamedValue*> values;
  std::vector<Message> refusals;
  if (all) {
    // The loop variable must stay a reference: the addresses kept here are those of the table's
    // own entries, not of copies that end with each turn.
    for (const NamedValue& value : NamedValues()) values.push_back(&value);
  }
  // With --all there are no arguments left at this point, so this loop adds nothing. Unlike "set",
  // a name given twice is not refused; it is simply listed twice.
  for (const QString& name : run.arguments()) {
    try {
      values.push_back(&NamedValueOf(name.toStdString()));
    } catch (const Error& refusal) {
      refusals.push_back(refusal.text);
    }
  }
  RefuseAll(refusals);
  // The template documents are asked for inside the function, which runs only after the session
  // has loaded.
  return ChangeAndSave(
      [&values](EditorModel& model) { ResetValues(model, values, model.TemplateDocuments().original); });
}

}  // namespace quaystead::cli
