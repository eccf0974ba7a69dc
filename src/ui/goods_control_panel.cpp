#include "ui/goods_control_panel.h"

#include <string>

#include <QLabel>
#include <QWidget>

#include "ui/clickable_image.h"
#include "ui/image_collection.h"
#include "ui/number_box.h"
#include "ui/panel_widgets.h"

namespace quaystead {
namespace {

using Value = GoodsControlPanel::Value;

constexpr std::array<Value, GoodsControlPanel::kValueCount> kValueOrder = {
    Value::kKontorStorage,   Value::kLogisticRamp, Value::kPierLoadingSpeed,    Value::kDepotStorage,
    Value::kOilStorageDepot, Value::kOilStorage,   Value::kHarbourBuildingRange};

struct Layout {
  const char* type;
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
const std::array<Layout, GoodsControlPanel::kValueCount> kLayouts = {{
    {"KON",
     "KontorStorageLabel",
     TranslatableText("GoodsControlPanel", "Lagerkapazität Kontore"),
     81,
     "KontorStorageImage",
     105,
     "icon_kontor_main",
     "KontorStorageValue",
     "KontorStorageDot",
     "KontorStorageResetImg",
     125,
     {75, 5000, 1, 25, 4, 75}},
    {"MAG",
     "LogisticRampLabel",
     TranslatableText("GoodsControlPanel", "Laderampen"),
     180,
     "LogisticRampImage",
     204,
     "icon_ramps",
     "LogisticRampValue",
     "LogisticRampDot",
     "LogisticRampResetImg",
     222,
     {2, 6, 1, 10, 1, 6}},
    {"ANL",
     "PierLoadingSpeedLabel",
     TranslatableText("GoodsControlPanel", "Pierladegeschwindigkeit  "),
     280,
     "PierLoadingSpeedImage",
     304,
     "icon_speed",
     "PierLoadingSpeedValue",
     "PierLoadingDot",
     "PierLoadingSpeedResetImg",
     323,
     {2, 100, 1, 10, 3, 4}},
    {"DEP",
     "DepotStorageLabel",
     TranslatableText("GoodsControlPanel", "Lagerkapazität Warendepots"),
     585,
     "DepotStorageImage",
     609,
     "icon_depot",
     "DepotStorageValue",
     "DepotStorageDot",
     "DepotStorageResetImg",
     627,
     {50, 1000, 50, 10, 4, 50}},
    {"DOL",
     "OilStorageDepotLabel",
     TranslatableText("GoodsControlPanel", "Lagerkapazität Öldepots"),
     483,
     "OilStorageDepotImage",
     507,
     "icon_oil_depot",
     "OilStorageDepotValue",
     "OilStorageDepotDot",
     "OilStorageDepotValueResetImg",
     527,
     {200, 5000, 50, 100, 4, 500}},
    {"OEL",
     "OilHarbourStorageLabel",
     TranslatableText("GoodsControlPanel", "Lagerkapazität Ölhäfen"),
     383,
     "OilharbourStorageImage",
     406,
     "icon_oil_harbour",
     "OilStorageValue",
     "OilHarbourStorageDot",
     "OilHarbourStorageResetImg",
     426,
     {500, 5000, 50, 100, 4, 500}},
    {"HAB",
     "HarbourBuildingRangeLabel",
     TranslatableText("GoodsControlPanel", "Hafenbaubereich"),
     686,
     "HarbourBuildingRangeImage",
     710,
     "icon_harbour_buildings",
     "HarbourBuildingRange",
     "HarbourBuildingRangeDot",
     "HarbourBuildingRangeResetImg",
     728,
     {45, 90, 1, 5, 2, 45}},
}};

constexpr int kCaptionLeft = 1226;
constexpr int kImageLeft = 1226;
constexpr int kBoxLeft = 1296;
constexpr int kDotLeft = 1379;
constexpr int kResetLeft = 1405;
constexpr QSize kIconSize{64, 64};
constexpr QSize kMarkerSize{23, 23};

QString Name(const char* text) {
  return QString::fromLatin1(text);
}

int Index(Value value) {
  return static_cast<int>(value);
}

}  // namespace

GoodsControlPanel::GoodsControlPanel(QWidget* form, const ImageCollection& images, EditorState& state,
                                     panel::ErrorBox showError)
    : form_(form), images_(images), state_(state), showError_(std::move(showError)) {
  auto* heading =
      panel::MakeLabel(form_, QStringLiteral("KontorPanelLabel"),
                       TranslatableText("GoodsControlPanel", "Warensteuerung"), QRect(1226, 26, 150, 17));
  panel::SetFontPixels(heading, 15);
  panel::SetTextColour(heading, Qt::black);

  for (Value value : kValueOrder) {
    const Layout& layout = kLayouts[Index(value)];
    Controls& controls = Of(value);
    controls.caption = panel::MakeLabel(form_, Name(layout.captionName), layout.caption,
                                        QRect(kCaptionLeft, layout.captionTop, 200, 17));
    panel::SetFontPixels(controls.caption, 15);
    // The dots of a capital umlaut ("Ölhäfen") rise above the font's ascent: centred in the label's 17 pixels
    // they would be cut off at its top, standing at its bottom they fit.
    controls.caption->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    controls.image = panel::MakeImage(form_, Name(layout.image), QRect(kImageLeft, layout.imageTop, 65, 64));
    controls.image->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    controls.box = panel::MakeNumberBox(form_, Name(layout.box), QRect(kBoxLeft, layout.valueTop, 81, 23),
                                        layout.settings, panel::kValueBackground);
    controls.dot =
        panel::MakeImage(form_, Name(layout.dot), QRect(QPoint(kDotLeft, layout.valueTop), kMarkerSize));
    panel::ShowPicture(controls.dot, images_, Name(panel::kMarkerPicture), kMarkerSize);
    controls.dot->hide();
    controls.reset = panel::MakeResetImage(
        form_, Name(layout.reset), QRect(QPoint(kResetLeft, layout.valueTop), kMarkerSize), images_, true);

    QObject::connect(controls.box, &NumberBox::changed, form_, [this, value] { ValueChanged(value); });
    QObject::connect(controls.reset, &ClickableImage::clicked, form_, [this, value] { ResetClicked(value); });
  }
}

void GoodsControlPanel::LoadGoodsControlPanel() {
  for (Value value : kValueOrder) {
    panel::ShowPicture(Of(value).image, images_, Name(kLayouts[Index(value)].picture), kIconSize);
  }
  ReadGoodsControlValues();
  for (Value value : kValueOrder) CheckGoodsValue(value);
}

void GoodsControlPanel::ReadGoodsControlValues() {
  const BuildingsDocument settings = LoadBuildingsDocument(panel::SettingsFile(state_.templateFolder));
  const BuildingsDocument original = LoadBuildingsDocument(panel::OriginalFile(state_.templateFolder));
  std::array<QString, kValueCount> originals;
  for (Value value : kValueOrder) {
    originals[Index(value)] =
        panel::ToQString(AttributeAt(RowByType(original, kLayouts[Index(value)].type), kFirstValuePosition));
  }
  std::array<int, kValueCount> shown{};
  for (Value value : kValueOrder) {
    shown[Index(value)] = IntAt(RowByType(settings, kLayouts[Index(value)].type), kFirstValuePosition);
  }
  for (Value value : kValueOrder) Of(value).original = originals[Index(value)];
  for (Value value : kValueOrder) Of(value).box->setValue(shown[Index(value)]);
}

void GoodsControlPanel::CheckGoodsValue(Value value) {
  Controls& controls = Of(value);
  controls.dot->setVisible(controls.box->text() != controls.original);
}

void GoodsControlPanel::ResetGoodsValue(Value value) {
  const BuildingsDocument original = LoadBuildingsDocument(panel::OriginalFile(state_.templateFolder));
  Of(value).box->setValue(IntAt(RowByType(original, kLayouts[Index(value)].type), kFirstValuePosition));
}

void GoodsControlPanel::WriteGoodsControlValues(BuildingsDocument& settings) const {
  // The number the box shows within its bounds: its text, except while the player is still typing in it.
  for (Value value : kValueOrder) {
    SetAttributeAt(RowByType(settings, kLayouts[Index(value)].type), kFirstValuePosition,
                   std::to_string(Of(value).box->value()));
  }
}

void GoodsControlPanel::ValueChanged(Value value) {
  CheckGoodsValue(value);
  state_.unsavedChanges = true;
}

void GoodsControlPanel::ResetClicked(Value value) {
  panel::RunHandler(showError_, form_, [this, value] {
    ResetGoodsValue(value);
    // The oil depot's reset sets the flag only through the change event its reset causes.
    if (value != Value::kOilStorageDepot) state_.unsavedChanges = true;
  });
}

void GoodsControlPanel::SetEditable(bool editable) {
  for (Controls& controls : values_) {
    controls.box->setEnabled(editable);
    controls.reset->setEnabled(editable);
    if (!editable) controls.dot->hide();
  }
}

GoodsValue GoodsControlPanel::Snapshot(Value value) const {
  const Controls& controls = Of(value);
  // The number the box stands for, also while the player is still typing ("0350" is 350).
  return GoodsValue{std::to_string(controls.box->value()), !controls.dot->isHidden()};
}

void GoodsControlPanel::TakeValues(EditorValues& values) const {
  values.kontorStorage = Snapshot(Value::kKontorStorage);
  values.logisticRamp = Snapshot(Value::kLogisticRamp);
  values.pierLoadingSpeed = Snapshot(Value::kPierLoadingSpeed);
  values.depotStorage = Snapshot(Value::kDepotStorage);
  values.oilStorageDepot = Snapshot(Value::kOilStorageDepot);
  values.oilStorage = Snapshot(Value::kOilStorage);
  values.harbourBuildingRange = Snapshot(Value::kHarbourBuildingRange);
}

}  // namespace quaystead
