/*
 * Shows and edits the values of 32 public buildings in two columns, with a value and a tick box
 * above them for all buildings at once. The model holds the values: a change in a box is written
 * to it, and the markers then show what it answers. The first load creates the rows and later
 * loads refill them, so code that may run earlier checks rowsCreated_. Setting a box from code can
 * raise the same handlers as typing, so values are copied from the model before the first box
 * changes. Until ready_ is set, the all-buildings controls report to the model but leave the rows
 * alone.
 */
#include "ui/public_service_panel.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QWidget>
#include <cstddef>
#include <string>
#include <utility>

#include "settings/row_types.h"
#include "ui/clickable_image.h"
#include "ui/image_collection.h"
#include "ui/number_box.h"
#include "ui/panel_widgets.h"
#include "ui/translation.h"

namespace quaystead {
namespace {

// CreateColumn runs twice and makes rows 0 to 31, while the other loops run to kRowCount, so
// kRowCount has to stay twice this number.
constexpr int kRowsPerColumn = 16;
constexpr int kSlotHeight = 44;
constexpr int kIconTop = 116;   // images and names
constexpr int kValueTop = 119;  // boxes, markers, frames and reset images
constexpr QSize kIconSize{32, 32};
constexpr QSize kMarkerSize{23, 23};
constexpr int kNamePixels = 13;

// The left edges and the name width of one column, in the form's pixels. The right column lies 310
// pixels further right up to the names; its names are 5 pixels narrower (100, not 105), so from
// the number box on the distance is 305.
struct Column {
  int iconLeft;
  int nameLeft;
  int nameWidth;
  int valueLeft;
  int dotLeft;
  int resetLeft;
};
constexpr Column kLeftColumn{
    .iconLeft = 560, .nameLeft = 602, .nameWidth = 105, .valueLeft = 709, .dotLeft = 791, .resetLeft = 816};
constexpr Column kRightColumn{.iconLeft = 870,
                              .nameLeft = 912,
                              .nameWidth = 100,
                              .valueLeft = 1014,
                              .dotLeft = 1096,
                              .resetLeft = 1121};

// The names the shipped settings document gives the rows. A row shows its document name translated by this
// table's translations; a name the player has changed in the document is shown as it stands.
constexpr std::array<SourceText, PublicServicePanel::kRowCount> kShippedRowNames = {{
    TranslatableText("PublicServicePanel", "Marktplatz AW"),
    TranslatableText("PublicServicePanel", "Marktplatz NW"),
    TranslatableText("PublicServicePanel", "Bazaar Afrika"),
    TranslatableText("PublicServicePanel", "Wirtshaus"),
    TranslatableText("PublicServicePanel", "Kirche"),
    TranslatableText("PublicServicePanel", "Schule"),
    TranslatableText("PublicServicePanel", "Varieté"),
    TranslatableText("PublicServicePanel", "Universität"),
    TranslatableText("PublicServicePanel", "Clubhaus"),
    TranslatableText("PublicServicePanel", "Bankhaus"),
    TranslatableText("PublicServicePanel", "Funkturm"),
    TranslatableText("PublicServicePanel", "Palast"),
    TranslatableText("PublicServicePanel", "Kaufhaus"),
    TranslatableText("PublicServicePanel", "Drogerie"),
    TranslatableText("PublicServicePanel", "Einrichtungshaus"),
    TranslatableText("PublicServicePanel", "Kapelle"),
    TranslatableText("PublicServicePanel", "Boxkampfarena"),
    TranslatableText("PublicServicePanel", "Podium"),
    TranslatableText("PublicServicePanel", "Kloster"),
    TranslatableText("PublicServicePanel", "Kantine"),
    TranslatableText("PublicServicePanel", "Samba Schule"),
    TranslatableText("PublicServicePanel", "Strand"),
    TranslatableText("PublicServicePanel", "Kino"),
    TranslatableText("PublicServicePanel", "Kraftwerke"),
    TranslatableText("PublicServicePanel", "Heizofen"),
    TranslatableText("PublicServicePanel", "Poststelle"),
    TranslatableText("PublicServicePanel", "Postamt"),
    TranslatableText("PublicServicePanel", "Briefkasten"),
    TranslatableText("PublicServicePanel", "Raffinerie AW"),
    TranslatableText("PublicServicePanel", "Raffinerie NW"),
    TranslatableText("PublicServicePanel", "Speicherstadt"),
    TranslatableText("PublicServicePanel", "Wasserpumpe"),
}};

constexpr SourceText kAllBuildingsCaption = TranslatableText("PublicServicePanel", "für alle Gebäude auf ");

// A name keeps this many pixels from the number box beside it; a long one ("Einrichtungshaus") may start up
// to kNameShiftLimit pixels earlier, in the gap after the icon.
constexpr int kNameClearance = 4;
// The icon ends at 560 + 32 = 592 and the name starts at 602, so a name moved by the full 6 pixels
// still stays 4 away from the icon.
constexpr int kNameShiftLimit = 6;

// Shows the row's name, translated when the shipped document gives it.
void ShowRowName(QLabel* label, const std::string& name) {
  // Every entry of the table has the same translation context, so the first entry's serves for
  // whatever name is given.
  SetTranslatedText(label, {kShippedRowNames.front().context, name.c_str()});
  panel::FitLongText(label);
}

// Builds the widget's object name from the row's number, counted from 0 across both columns:
// "PSBValue" and 17 give "PSBValue17".
QString RowName(const char* prefix, int row) {
  return QString::fromLatin1(prefix) + QString::number(row);
}

// The remainder starts the second column at the top again: row 18 is in slot 2, so its icon is at
// 116 + 44 * 2 = 204 and its number box at 119 + 88 = 207.
int SlotTop(int top, int row) {
  return top + kSlotHeight * (row % kRowsPerColumn);
}

}  // namespace

// Makes just the controls above the rows; the rows wait for the first load, as their names, icons
// and values come from the model.
PublicServicePanel::PublicServicePanel(const PanelContext& context)
    : PanelBase(context, {.name = "PublicBuildingsInfluenceLabel",
                          .caption = TranslatableText("PublicServicePanel", "Gebäude Einflussbereiche"),
                          .geometry = QRect(544, 26, 200, 17)}) {
  useForAll_ = panel::MakeCheckBox(form_, QStringLiteral("PSBUseForAll"), kAllBuildingsCaption,
                                   QRect(546, 65, 149, 22));
  panel::SetTextColour(useForAll_, panel::kControlTextColour);
  useForAllValue_ = panel::MakeNumberBox(form_, QStringLiteral("PSBUseForAllValue"), QRect(709, 65, 80, 23),
                                         {.minimum = kPublicServiceBounds.minimum,
                                          .maximum = kPublicServiceBounds.maximum,
                                          .smallStep = 1,
                                          .largeStep = 10,
                                          .maxCharacters = 3,
                                          .value = 15},
                                         panel::kValueBackground);
  useForAllBlank_ =
      panel::MakeImage(form_, QStringLiteral("PSBUseForAllBlank"), QRect(QPoint(791, 65), kMarkerSize),
                       images_, QString::fromLatin1(panel::kMarkerFramePicture));
  useForAllDot_ =
      panel::MakeImage(form_, QStringLiteral("PsbUseForAllDot"), QRect(QPoint(791, 65), kMarkerSize), images_,
                       QString::fromLatin1(panel::kMarkerPicture));
  useForAllDot_->hide();
  allResetImage_ = panel::MakeResetImage(form_, QStringLiteral("PSBAllResetImg"),
                                         QRect(QPoint(816, 65), kMarkerSize), images_, false);

  // form_ is the context object, so Qt drops these connections when it is destroyed. The lambdas
  // hold a plain pointer to the panel, which must therefore live as long as form_ can deliver
  // signals.
  QObject::connect(useForAll_, &QCheckBox::toggled, form_, [this] { OnAllBuildingsTicked(); });
  QObject::connect(useForAllValue_, &NumberBox::changed, form_, [this] { OnAllBuildingsValueChanged(); });
  QObject::connect(allResetImage_, &ClickableImage::clicked, form_,
                   [this] { panel::RunHandler(showError_, form_, [this] { OnAllBuildingsReset(); }); });
}

// The model loads first, so if that throws, no widget has been touched.
void PublicServicePanel::LoadPublicServicePanel() {
  model_.LoadPublicService();
  ShowLoadedPublicService();
}

void PublicServicePanel::ShowLoadedPublicService() {
  ShowAllBuildings();
  if (rowsCreated_) {
    // The rows live for the whole run; loading again only gives them the model's texts and values.
    const std::array<int, kRowCount> values = model_.RowValues();
    // Changing row 0's box makes OnRowValueChanged write all the boxes to the model, including the
    // old numbers still in rows 1 to 31. The copy read beforehand still has the loaded values, and
    // each later row puts its own back.
    for (int row = 0; row < kRowCount; ++row) FillRow(row, values[row]);
  } else {
    CreateColumn(0);
    CreateColumn(kRowsPerColumn);
    rowsCreated_ = true;
  }
  // New rows have their markers hidden and have raised no handler, so this call is what first
  // shows the markers of rows that differ.
  CheckPublicServiceRows();
}

void PublicServicePanel::ShowAllBuildings() {
  // Taken whole before a control changes: each change reports both controls back to the model.
  const int value = model_.AllBuildingsValue();
  // Say the model has 20 and ticked while the controls show 15 and unticked: setting 20 reports 20
  // together with the old, unticked box. The tick read here beforehand still sets the box, and
  // that change reports the right pair.
  const bool ticked = model_.AllBuildingsTicked();
  useForAllValue_->setValue(value);
  useForAll_->setChecked(ticked);
}

// Callers check rowsCreated_ first, since there are no boxes before CreateColumn has run.
void PublicServicePanel::ShowRowValues(const std::array<int, kRowCount>& values) {
  // Each change reports every row back to the model, so the values are given whole.
  for (int row = 0; row < kRowCount; ++row) rows_[row].value->setValue(values[row]);
}

// Takes 0 or kRowsPerColumn; anything but 0 is placed in the right column. Widgets are made kind
// by kind, and their order matters: later siblings are drawn over earlier ones, and Qt's default
// tab order follows creation.
void PublicServicePanel::CreateColumn(int firstRow) {
  const std::array<int, kRowCount> values = model_.RowValues();
  const Column& column = firstRow == 0 ? kLeftColumn : kRightColumn;
  const int endRow = firstRow + kRowsPerColumn;

  for (int row = firstRow; row < endRow; ++row) {
    QLabel* image = panel::MakeImage(form_, RowName("PSBImage", row),
                                     QRect(QPoint(column.iconLeft, SlotTop(kIconTop, row)), kIconSize),
                                     images_, panel::ToQString(model_.RowIcon(row)));
    // Qt keeps a child hidden when it is added to a parent already on screen, so each row widget
    // is shown explicitly.
    image->show();
    rows_[row].image = image;
  }
  for (int row = firstRow; row < endRow; ++row) {
    QLabel* name = panel::MakeLabel(form_, RowName("PSBName", row), QString(),
                                    QRect(column.nameLeft, SlotTop(kIconTop, row), column.nameWidth, 32));
    name->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // A name longer than the line (in some languages, or as the game names it) takes a second line, which
    // keeps the same distance from the number box.
    name->setWordWrap(true);
    name->setContentsMargins(0, 0, kNameClearance, 0);
    panel::SetFontPixels(name, kNamePixels);
    panel::LetLongTextStartEarlier(name, kNameClearance, kNameShiftLimit);
    // Stored before ShowName, which finds the label through rows_. The text comes after the font,
    // margins and wrapping, so it is fitted to the label's final form.
    rows_[row].name = name;
    ShowName(row);
    name->show();
  }
  for (int row = firstRow; row < endRow; ++row) {
    // Limits are asked for row by row, unlike the box for all buildings, which uses
    // kPublicServiceBounds.
    NumberBox* value = panel::MakeNumberBox(form_, RowName("PSBValue", row),
                                            QRect(column.valueLeft, SlotTop(kValueTop, row), 80, 28),
                                            {.minimum = EditorModel::RowBounds(row).minimum,
                                             .maximum = EditorModel::RowBounds(row).maximum,
                                             .smallStep = 1,
                                             .largeStep = 10,
                                             .maxCharacters = 0,
                                             .value = values[row]},
                                            panel::kRowValueBackground);
    value->show();
    rows_[row].value = value;
    // Attached after the text is set, so creating a row raises no handler.
    QObject::connect(value, &NumberBox::changed, form_, [this] { OnRowValueChanged(); });
    QObject::connect(value, &NumberBox::clicked, form_, [this, row] { OnRowBoxClicked(row); });
  }
  // The marker and the empty frame stand in the same place.
  const auto markerImage = [&](const char* prefix, int row, const char* picture) {
    return panel::MakeImage(form_, RowName(prefix, row),
                            QRect(QPoint(column.dotLeft, SlotTop(kValueTop, row)), kMarkerSize), images_,
                            QString::fromLatin1(picture));
  };
  for (int row = firstRow; row < endRow; ++row) {
    rows_[row].dot = markerImage("PSBDot", row, panel::kMarkerPicture);
    rows_[row].dot->hide();
  }
  for (int row = firstRow; row < endRow; ++row) {
    // Created after the marker, so the empty frame is drawn over it and the red ball shows through.
    rows_[row].frame = markerImage("PSBFrame", row, panel::kMarkerFramePicture);
    rows_[row].frame->show();
  }
  for (int row = firstRow; row < endRow; ++row) {
    ClickableImage* reset = panel::MakeResetImage(
        form_, RowName("PSBReset", row),
        QRect(QPoint(column.resetLeft, SlotTop(kValueTop, row)), kMarkerSize), images_, true);
    reset->show();
    rows_[row].reset = reset;
    // The row is captured by value, because the loop variable is gone by the time of a click.
    QObject::connect(reset, &ClickableImage::clicked, form_,
                     [this, row] { panel::RunHandler(showError_, form_, [this, row] { OnRowReset(row); }); });
  }
}

// The game's name is used only while the document still has the shipped name. Row 3 ships as
// "Wirtshaus": with that name the label takes the game's name if there is one, but a row renamed
// in the document keeps its new name.
void PublicServicePanel::ShowName(int row) {
  QLabel* label = rows_[row].name;
  const auto gameName = gameNames_.find({std::string(row_type::kPublicService), row});
  if (gameName != gameNames_.end() &&
      model_.RowName(row) == kShippedRowNames[static_cast<std::size_t>(row)].text) {
    SetUntranslatedText(label, QString::fromStdString(gameName->second));
    panel::FitLongText(label);
  } else {
    ShowRowName(label, model_.RowName(row));
  }
}

// Replaces the whole map and shows every row's name again, so a row without an entry in the new
// map goes back to its document name.
void PublicServicePanel::ShowGameNames(std::map<std::pair<std::string, int>, std::string> names) {
  gameNames_ = std::move(names);
  // Rows not made yet (their load failed) take the names when they are.
  if (!rowsCreated_) return;
  for (int row = 0; row < kRowCount; ++row) ShowName(row);
}

void PublicServicePanel::FillRow(int row, int value) {
  ShowName(row);
  panel::ShowPicture(rows_[row].image, images_, panel::ToQString(model_.RowIcon(row)), kIconSize);
  rows_[row].value->setValue(value);
}

// A row out of range, or a call before the rows exist, does nothing.
void PublicServicePanel::CheckPublicServiceRow(int row) {
  if (!rowsCreated_ || row < 0 || row >= kRowCount) return;
  // Reports the row's value to the model and shows the marker the model asks for.
  model_.EditRow(row, rows_[row].value->value());
  // Asked after EditRow, so the answer is about the number now in the box.
  rows_[row].dot->setVisible(model_.RowDiffers(row));
}

// Runs after a change to any one box, so giving all 32 boxes new values can lead to 32 * 32 = 1024
// row checks.
void PublicServicePanel::CheckPublicServiceRows() {
  for (int row = 0; row < kRowCount; ++row) CheckPublicServiceRow(row);
}

// The value is read right after ResetRow, before any handler can write the box's old number back
// to the model. The closing check sets the marker without relying on the box to report a change.
void PublicServicePanel::ResetPublicServiceRow(int row) {
  if (!rowsCreated_ || row < 0 || row >= kRowCount) return;
  model_.ResetRow(row);
  rows_[row].value->setValue(model_.RowValue(row));
  CheckPublicServiceRow(row);
}

// Runs when the tick is removed as well as when it is set; the model decides which values the rows
// get. The row boxes then raise their own handlers, which update the row markers.
void PublicServicePanel::ApplyPublicServiceAll() {
  if (!rowsCreated_) return;
  const std::array<int, kRowCount> values = model_.ApplyAllBuildings();
  useForAllDot_->setVisible(model_.AllBuildingsChanged());
  ShowRowValues(values);
}

void PublicServicePanel::ResetPublicServicePanel() {
  model_.ResetPublicService();
  ShowResetPublicService();
}

// Only shows what the model already holds, so it also suits a caller that has reset the model
// itself. ShowAllBuildings comes last and does not block signals: once ready_ is set, a change
// there applies the value to the rows again and marks unsaved changes.
void PublicServicePanel::ShowResetPublicService() {
  useForAllDot_->setVisible(model_.AllBuildingsChanged());
  if (rowsCreated_) {
    ShowRowValues(model_.RowValues());
    CheckPublicServiceRows();
  }
  ShowAllBuildings();
}

void PublicServicePanel::ShowEditedValues() {
  if (!rowsCreated_) return;
  {
    // The rows carry what the all-buildings value gave them: showing it must not give it again.
    const QSignalBlocker valueBlocker(useForAllValue_);
    const QSignalBlocker tickBlocker(useForAll_);
    useForAllValue_->setValue(model_.AllBuildingsValue());
    useForAll_->setChecked(model_.AllBuildingsTicked());
  }
  // With the signals blocked no handler has set this marker, so it is set here.
  useForAllDot_->setVisible(model_.AllBuildingsChanged());
  // The blockers ended with the braces above, so a row whose number changes still reaches
  // OnRowValueChanged and marks unsaved changes.
  ShowRowValues(model_.RowValues());
  CheckPublicServiceRows();
}

// There is no ready_ check here, so numbers set by code count as unsaved changes too. A caller
// that wants the flag clear after a load or reset has to clear it afterwards.
void PublicServicePanel::OnRowValueChanged() {
  CheckPublicServiceRows();
  state_.unsavedChanges = true;
}

// A click changes no value, so the row is reported and its marker refreshed without marking
// unsaved changes.
void PublicServicePanel::OnRowBoxClicked(int row) {
  CheckPublicServiceRow(row);
}

void PublicServicePanel::OnRowReset(int row) {
  ResetPublicServiceRow(row);
  state_.unsavedChanges = true;
}

// Sends both controls each time, so a change of one carries the present state of the other with
// it.
void PublicServicePanel::ReportAllBuildings() {
  model_.EditAllBuildings(useForAllValue_->value(), useForAll_->isChecked());
}

// The model is told even before ready_ is set; only the rows and the unsaved mark wait for it.
void PublicServicePanel::OnAllBuildingsTicked() {
  ReportAllBuildings();
  if (!ready_) return;
  ApplyPublicServiceAll();
  state_.unsavedChanges = true;
}

void PublicServicePanel::OnAllBuildingsValueChanged() {
  ReportAllBuildings();
  if (!ready_) return;
  ApplyPublicServiceAll();
  state_.unsavedChanges = true;
}

// Both values are read before a control changes, because the first change reports the other
// control's old state. The last change reports the final pair. ApplyPublicServiceAll is then
// called directly, so the rows follow even when neither control had to change.
void PublicServicePanel::OnAllBuildingsReset() {
  model_.ResetAllBuildings();
  const int value = model_.AllBuildingsValue();
  const bool ticked = model_.AllBuildingsTicked();
  useForAll_->setChecked(ticked);
  useForAllValue_->setValue(value);
  ApplyPublicServiceAll();
  state_.unsavedChanges = true;
}

// Translates the document's name alone; names given to ShowGameNames play no part here.
QString PublicServicePanel::RowCaption(const std::string& documentName) {
  return Translated(SourceText{kShippedRowNames.front().context, documentName.c_str()});
}

SourceText PublicServicePanel::AllBuildingsCaption() {
  return kAllBuildingsCaption;
}

// Before the first load this reaches only the controls above the rows, so it has to be called
// again once the rows exist.
void PublicServicePanel::SetEditable(bool editable) {
  panel::EnableEdits({useForAll_, useForAllValue_, allResetImage_}, useForAllDot_, editable);
  if (!rowsCreated_) return;
  for (Row& row : rows_) panel::EnableEdits({row.value, row.reset}, row.dot, editable);
}

}  // namespace quaystead
