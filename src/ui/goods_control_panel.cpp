/*
 * Builds a column of seven logistics settings from one constant table and keeps their number boxes
 * in step with the model. An edit runs from the box's change signal to the model, then to the
 * marker, whose visibility the model decides, and last to the shared unsaved-changes flag. A reset
 * starts at the other end: the model restores its value, the box takes it over, and the box's
 * change signal then runs the edit path. The model has to hold its values before the boxes are
 * filled from it.
 */
#include "ui/goods_control_panel.h"

#include <string>

#include <QLabel>
#include <QWidget>

#include "ui/clickable_image.h"
#include "ui/image_collection.h"
#include "ui/number_box.h"
#include "ui/panel_widgets.h"
#include "ui/qt_text.h"

namespace quaystead {
namespace {

using Value = GoodsControlPanel::Value;

// In the order the panel reads, checks and writes them.
constexpr const auto& kValueOrder = kGoodsSettingOrder;

// One setting's row: object names, picture, vertical positions and number box settings. The tops
// are coordinates in the form, so the place on screen comes from them and not from the row's place
// in the table: the Warendepots row stands fourth here, but its captionTop of 585 puts it below
// the two oil rows at 383 and 483.
struct Layout {
  const char* captionName;
  SourceText caption;
  int captionTop;
  const char* image;
  int imageTop;
  const char* picture;
  const char* box;
  const char* dot;
  const char* reset;
  int valueTop;  // box, marker and reset image
  panel::NumberBoxSettings settings;
};

// In the order of Value. The goods depot's large step (Page Up and Down) is smaller than its small step.
const PerGoodsSetting<Layout> kLayouts = {{{
    {.captionName = "KontorStorageLabel",
     .caption = TranslatableText("GoodsControlPanel", "Lagerkapazität Kontore"),
     .captionTop = 81,
     .image = "KontorStorageImage",
     .imageTop = 105,
     .picture = "icon_kontor_main",
     .box = "KontorStorageValue",
     .dot = "KontorStorageDot",
     .reset = "KontorStorageResetImg",
     .valueTop = 125,
     .settings = {.minimum = EditorModel::GoodsBounds(GoodsSetting::kKontorStorage).minimum,
                  .maximum = EditorModel::GoodsBounds(GoodsSetting::kKontorStorage).maximum,
                  .smallStep = 1,
                  .largeStep = 25,
                  .maxCharacters = 4,
                  .value = 75}},
    {.captionName = "LogisticRampLabel",
     .caption = TranslatableText("GoodsControlPanel", "Laderampen"),
     .captionTop = 180,
     .image = "LogisticRampImage",
     .imageTop = 204,
     .picture = "icon_ramps",
     .box = "LogisticRampValue",
     .dot = "LogisticRampDot",
     .reset = "LogisticRampResetImg",
     .valueTop = 222,
     .settings = {.minimum = EditorModel::GoodsBounds(GoodsSetting::kLogisticRamp).minimum,
                  .maximum = EditorModel::GoodsBounds(GoodsSetting::kLogisticRamp).maximum,
                  .smallStep = 1,
                  .largeStep = 10,
                  .maxCharacters = 1,
                  .value = 6}},
    {.captionName = "PierLoadingSpeedLabel",
     .caption = TranslatableText("GoodsControlPanel", "Pierladegeschwindigkeit  "),
     .captionTop = 280,
     .image = "PierLoadingSpeedImage",
     .imageTop = 304,
     .picture = "icon_speed",
     .box = "PierLoadingSpeedValue",
     .dot = "PierLoadingDot",
     .reset = "PierLoadingSpeedResetImg",
     .valueTop = 323,
     .settings = {.minimum = EditorModel::GoodsBounds(GoodsSetting::kPierLoadingSpeed).minimum,
                  .maximum = EditorModel::GoodsBounds(GoodsSetting::kPierLoadingSpeed).maximum,
                  .smallStep = 1,
                  .largeStep = 10,
                  .maxCharacters = 3,
                  .value = 4}},
    {.captionName = "DepotStorageLabel",
     .caption = TranslatableText("GoodsControlPanel", "Lagerkapazität Warendepots"),
     .captionTop = 585,
     .image = "DepotStorageImage",
     .imageTop = 609,
     .picture = "icon_depot",
     .box = "DepotStorageValue",
     .dot = "DepotStorageDot",
     .reset = "DepotStorageResetImg",
     .valueTop = 627,
     .settings = {.minimum = EditorModel::GoodsBounds(GoodsSetting::kDepotStorage).minimum,
                  .maximum = EditorModel::GoodsBounds(GoodsSetting::kDepotStorage).maximum,
                  .smallStep = 50,
                  .largeStep = 10,
                  .maxCharacters = 4,
                  .value = 50}},
    {.captionName = "OilStorageDepotLabel",
     .caption = TranslatableText("GoodsControlPanel", "Lagerkapazität Öldepots"),
     .captionTop = 483,
     .image = "OilStorageDepotImage",
     .imageTop = 507,
     .picture = "icon_oil_depot",
     .box = "OilStorageDepotValue",
     .dot = "OilStorageDepotDot",
     .reset = "OilStorageDepotValueResetImg",
     .valueTop = 527,
     .settings = {.minimum = EditorModel::GoodsBounds(GoodsSetting::kOilStorageDepot).minimum,
                  .maximum = EditorModel::GoodsBounds(GoodsSetting::kOilStorageDepot).maximum,
                  .smallStep = 50,
                  .largeStep = 100,
                  .maxCharacters = 4,
                  .value = 500}},
    {.captionName = "OilHarbourStorageLabel",
     .caption = TranslatableText("GoodsControlPanel", "Lagerkapazität Ölhäfen"),
     .captionTop = 383,
     .image = "OilharbourStorageImage",
     .imageTop = 406,
     .picture = "icon_oil_harbour",
     .box = "OilStorageValue",
     .dot = "OilHarbourStorageDot",
     .reset = "OilHarbourStorageResetImg",
     .valueTop = 426,
     .settings = {.minimum = EditorModel::GoodsBounds(GoodsSetting::kOilStorage).minimum,
                  .maximum = EditorModel::GoodsBounds(GoodsSetting::kOilStorage).maximum,
                  .smallStep = 50,
                  .largeStep = 100,
                  .maxCharacters = 4,
                  .value = 500}},
    {.captionName = "HarbourBuildingRangeLabel",
     .caption = TranslatableText("GoodsControlPanel", "Hafenbaubereich"),
     .captionTop = 686,
     .image = "HarbourBuildingRangeImage",
     .imageTop = 710,
     .picture = "icon_harbour_buildings",
     .box = "HarbourBuildingRange",
     .dot = "HarbourBuildingRangeDot",
     .reset = "HarbourBuildingRangeResetImg",
     .valueTop = 728,
     .settings = {.minimum = EditorModel::GoodsBounds(GoodsSetting::kHarbourBuildingRange).minimum,
                  .maximum = EditorModel::GoodsBounds(GoodsSetting::kHarbourBuildingRange).maximum,
                  .smallStep = 1,
                  .largeStep = 5,
                  .maxCharacters = 2,
                  .value = 45}},
}}};

// The columns are spaced by hand to fit the widths used in the constructor: a box 81 wide at 1296
// ends at 1377, two pixels before the marker at 1379; the marker, 23 wide, ends at 1402, three
// before the reset image at 1405. Widening one of them means moving the columns to its right.
constexpr int kCaptionLeft = 1226;
constexpr int kImageLeft = 1226;
constexpr int kBoxLeft = 1296;
constexpr int kDotLeft = 1379;
constexpr int kResetLeft = 1405;
constexpr QSize kIconSize{64, 64};
constexpr QSize kMarkerSize{23, 23};

}  // namespace

GoodsControlPanel::GoodsControlPanel(const PanelContext& context)
    : PanelBase(context, {.name = "KontorPanelLabel",
                          .caption = TranslatableText("GoodsControlPanel", "Warensteuerung"),
                          .geometry = QRect(1226, 26, 150, 17)}) {
  // The row in kLayouts and the slot in values_ are looked up with the same value, so the controls
  // and their handlers belong to the same setting.
  for (Value value : kValueOrder) {
    const Layout& layout = kLayouts[value];
    Controls& controls = values_[value];
    controls.caption = panel::MakeLabel(form_, AsciiText(layout.captionName), layout.caption,
                                        QRect(kCaptionLeft, layout.captionTop, 200, 17));
    panel::SetFontPixels(controls.caption, 15);
    // The dots of a capital umlaut ("Ölhäfen") rise above the font's ascent: centred in the label's 17 pixels
    // they would be cut off at its top, standing at its bottom they fit.
    controls.caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    controls.image =
        panel::MakeImage(form_, AsciiText(layout.image), QRect(kImageLeft, layout.imageTop, 65, 64));
    controls.image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    AddIcon(controls.image, layout.picture, kIconSize);
    // The box starts with the design value from the table, for instance 75 for the Kontore. That
    // number stands only until ShowGoodsValues writes the model's text over it.
    controls.box =
        panel::MakeNumberBox(form_, AsciiText(layout.box), QRect(kBoxLeft, layout.valueTop, 81, 23),
                             layout.settings, panel::kValueBackground);
    controls.dot =
        panel::MakeImage(form_, AsciiText(layout.dot), QRect(QPoint(kDotLeft, layout.valueTop), kMarkerSize),
                         images_, AsciiText(panel::kMarkerPicture));
    // Hidden until CheckGoodsValue asks the model, since the design values say nothing about a
    // difference.
    controls.dot->hide();
    controls.reset =
        panel::MakeResetImage(form_, AsciiText(layout.reset),
                              QRect(QPoint(kResetLeft, layout.valueTop), kMarkerSize), images_, true);

    // Connected only after the box is built, so setting the design value does not reach the model
    // as an edit. The setting is captured by copy because the loop variable is gone when the
    // signal arrives. With form_ as context object, Qt drops the connection when the form is
    // destroyed.
    QObject::connect(controls.box, &NumberBox::changed, form_, [this, value] { ValueChanged(value); });
    QObject::connect(controls.reset, &ClickableImage::clicked, form_, [this, value] { ResetClicked(value); });
  }
}

// The load stands between the pictures and the boxes on purpose: when it throws, the pictures are
// already shown but ShowGoodsValues is not reached, so the boxes keep their earlier texts.
void GoodsControlPanel::LoadGoodsControlPanel() {
  ShowPictures();
  model_.LoadGoods();
  ShowGoodsValues();
}

void GoodsControlPanel::ShowGoodsValues() {
  // Taken whole first: each box's change reports its value back to the model.
  PerGoodsSetting<QString> texts;
  // With reading and writing in one loop, a box's change would run EditGoods while later texts
  // were still unread. Three separate passes keep the texts independent of what those edits do to
  // the model.
  for (Value value : kValueOrder) texts[value] = panel::ToQString(model_.ShownText(value));
  for (Value value : kValueOrder) values_[value].box->setText(texts[value]);
  // Run for the whole set at the end, so the markers are right even for a box that reports no
  // change. A change reported in the pass before also went through ValueChanged and set
  // unsavedChanges, so the flag may be set after this method.
  for (Value value : kValueOrder) CheckGoodsValue(value);
}

// Compares through the model and not the box, so a new number must be in the model before this is
// called.
void GoodsControlPanel::CheckGoodsValue(Value value) {
  values_[value].dot->setVisible(model_.Differs(value));
}

// The model goes first because the box is then set from its restored number. The marker is not
// updated here: that follows from the box's change signal through ValueChanged.
void GoodsControlPanel::ResetGoodsValue(Value value) {
  model_.ResetGoods(value);
  values_[value].box->setValue(model_.Number(value));
}

void GoodsControlPanel::ValueChanged(Value value) {
  // The number the box stands for, also while the player is still typing ("0350" is 350), and its text.
  const NumberBox* box = values_[value].box;
  // Text and number go together: the text keeps what was typed, such as leading zeros, while the
  // number is what it counts as. This must come before CheckGoodsValue, which would otherwise
  // judge the previous value.
  model_.EditGoods(value, panel::ToStdString(box->text()), box->value());
  CheckGoodsValue(value);
  state_.unsavedChanges = true;
}

void GoodsControlPanel::ResetClicked(Value value) {
  // The reset runs inside RunHandler with showError_ as its error callback. If the reset throws,
  // the lambda ends before the flag is set below.
  panel::RunHandler(showError_, form_, [this, value] {
    ResetGoodsValue(value);
    // The oil depot's reset sets the flag only through the change event its reset causes.
    if (value != Value::kOilStorageDepot) state_.unsavedChanges = true;
  });
}

// Reads only the constant table, so a caller needs no panel to name a setting.
SourceText GoodsControlPanel::Caption(Value value) {
  return kLayouts[value].caption;
}

// Covers the box and reset image of each setting; the marker is handed over separately, and
// caption and icon are left as they are.
void GoodsControlPanel::SetEditable(bool editable) {
  for (Controls& controls : values_.items)
    panel::EnableEdits({controls.box, controls.reset}, controls.dot, editable);
}

}  // namespace quaystead
