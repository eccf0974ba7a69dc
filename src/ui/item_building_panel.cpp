/*
 * Builds and runs the controls of four item buildings, one set each, from a table of names and
 * places. Values travel from the model to the controls in ShowItemBuilding and back in
 * EvaluateItemBuilding, which also decides whether the building's marker shows. User input enters
 * through BuildingChanged or ResetClicked, and both raise the shared unsavedChanges flag. The same
 * signals fire when code changes a control, so filling the panel from the model can raise the flag
 * too, and a caller that loads has to clear it afterwards. The controls exist from construction
 * on, but show the model's values only after a load.
 */
#include "ui/item_building_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QWidget>

#include "ui/clickable_image.h"
#include "ui/image_collection.h"
#include "ui/number_box.h"
#include "ui/panel_widgets.h"
#include "ui/qt_text.h"
#include "ui/translation.h"

namespace quaystead {
namespace {

constexpr const auto& kBuildingOrder = kItemBuildingOrder;

// The window designer's names and places of one building's controls.
struct Layout {
  // The const char* fields, apart from picture, are Qt object names. Qt compares those exactly,
  // case included, so spellings such as TownHall and Townhall are not interchangeable in a lookup.
  const char* nameLabel;
  SourceText caption;
  // A position only: CreateControls passes no size with it.
  QPoint nameAt;
  const char* image;
  const char* picture;
  QPoint imageAt;
  const char* groupBox;
  // In the form's coordinates, while the two radio buttons inside are placed relative to this box.
  QRect groupBoxAt;
  const char* useRadius;
  int useRadiusLeft;
  const char* useArea;
  const char* radius;
  QPoint radiusAt;
  const char* dot;
  QRect dotAt;
  const char* reset;
  QPoint resetAt;
  const char* itemsLabel;
  QPoint itemsLabelAt;
  // In the order of the item families, the same as kItemCaptions, so the entry at the building's
  // own index is its own family.
  std::array<const char*, 4> items;
  QPoint firstItemAt;
  int secondItemTop;  // the town hall's second check box stands 24 below its first, the others 23
};

// Rows are found by Index(building), so their order must follow the buildings' indices; a swapped
// row would give a building another one's caption, picture and places.
const std::array<Layout, ItemBuildingPanel::kBuildingCount> kLayouts = {{
    {.nameLabel = "GuildHouseLabel1",
     .caption = TranslatableText("ItemBuildingPanel", "Handelskammer"),
     .nameAt = {25, 65},
     .image = "GuildHouseImage",
     .picture = "icon_guildhouse",
     .imageAt = {25, 105},
     .groupBox = "GuildHouseGroupBox",
     .groupBoxAt = {101, 105, 101, 72},
     .useRadius = "GuildHouseUseRadiusValue",
     .useRadiusLeft = 14,
     .useArea = "GuildHouseUseAreaValue",
     .radius = "GuildHouseRadius",
     .radiusAt = {206, 116},
     .dot = "GuildHouseRadiusDot",
     .dotAt = {289, 116, 23, 23},
     .reset = "GuildHouseResetImage",
     .resetAt = {321, 116},
     .itemsLabel = "Label2",
     .itemsLabelAt = {356, 99},
     .items = {"GuildHouseUseGuildhouseItems", "GuildHouseUseTownhallItems", "GuildHouseUseHarbourItems",
               "GuildHouseUseLodgeItems"},
     .firstItemAt = {355, 119},
     .secondItemTop = 142},
    {.nameLabel = "TownhallLabel1",
     .caption = TranslatableText("ItemBuildingPanel", "Rathaus"),
     .nameAt = {25, 224},
     .image = "TownhallImage",
     .picture = "icon_townhall",
     .imageAt = {25, 267},
     .groupBox = "TownHallGroupBox",
     .groupBoxAt = {96, 267, 105, 72},
     .useRadius = "TownhallUseRadiusValue",
     .useRadiusLeft = 15,
     .useArea = "TownhallUseAreaValue",
     .radius = "TownHallRadius",
     .radiusAt = {206, 279},
     .dot = "TownhallRadiusDot",
     .dotAt = {289, 279, 23, 23},
     .reset = "TownHallResetImage",
     .resetAt = {316, 279},
     .itemsLabel = "Label3",
     .itemsLabelAt = {356, 261},
     .items = {"TownHallUseGuildhouseItems", "TownHallUseTownhallItems", "TownHallUseHarbourItems",
               "TownhallUseLodgeItems"},
     .firstItemAt = {356, 282},
     .secondItemTop = 306},
    {.nameLabel = "HarbourOfficeLabel1",
     .caption = TranslatableText("ItemBuildingPanel", "Hafenmeisterei"),
     .nameAt = {26, 388},
     .image = "HarbourOfficeImage",
     .picture = "icon_harbour_kontor",
     .imageAt = {25, 431},
     .groupBox = "HarbourOfficeGroupBpx",
     .groupBoxAt = {95, 431, 105, 75},
     .useRadius = "HarbourUseRadiusValue",
     .useRadiusLeft = 15,
     .useArea = "HarbourUseAreaValue",
     .radius = "HarbourRadius",
     .radiusAt = {206, 443},
     .dot = "HarbourRadiusDot",
     .dotAt = {289, 444, 23, 23},
     .reset = "HarbourOfficeResetImage",
     .resetAt = {317, 444},
     .itemsLabel = "Label4",
     .itemsLabelAt = {355, 426},
     .items = {"HarbourOfficeUseGuildhouseItems", "HarbourOfficeUseTownhallItems",
               "HarbourOfficeUseHarbourItems", "HarbourOfficeUseLodgeItems"},
     .firstItemAt = {357, 447},
     .secondItemTop = 470},
    {.nameLabel = "LodgeLabel1",
     .caption = TranslatableText("ItemBuildingPanel", "Quartier"),
     .nameAt = {25, 548},
     .image = "LodgeImage",
     .picture = "icon_community_lodge",
     .imageAt = {25, 591},
     .groupBox = "LodgeGroupBox",
     .groupBoxAt = {94, 591, 105, 75},
     .useRadius = "LodgeUseRadiusValue",
     .useRadiusLeft = 15,
     .useArea = "LodgeUseAreaValue",
     .radius = "LodgeRadius",
     .radiusAt = {206, 602},
     .dot = "LodgeRadiusDot",
     .dotAt = {289, 603, 22, 22},
     .reset = "LodgeArcticResetImage",
     .resetAt = {316, 602},
     .itemsLabel = "Label5",
     .itemsLabelAt = {355, 584},
     .items = {"LodgeUseGuildhouseItems", "LodgeUseTownhallItems", "LodgeUseHarbourItems",
               "LodgeUseLodgeItems"},
     .firstItemAt = {354, 605},
     .secondItemTop = 628},
}};

constexpr QSize kIconSize{64, 64};
constexpr QSize kResetSize{23, 23};
// Applies from the second check box downwards; the step from the first to the second comes from
// the layout row.
constexpr int kItemSpacing = 23;
constexpr int kNamePixels = 15;
constexpr int kChoicePixels = 13;

// Captions of the four item check boxes; the town hall's own family reads "RathausItems".
constexpr std::array<SourceText, 4> kItemCaptions = {TranslatableText("ItemBuildingPanel", "Handelskammer"),
                                                     TranslatableText("ItemBuildingPanel", "Rathaus"),
                                                     TranslatableText("ItemBuildingPanel", "Hafenmeisterei"),
                                                     TranslatableText("ItemBuildingPanel", "Quartier")};
constexpr SourceText kTownHallOwnItems = TranslatableText("ItemBuildingPanel", "RathausItems");
constexpr SourceText kRadiusCaption = TranslatableText("ItemBuildingPanel", "Radius");
constexpr SourceText kIslandWideCaption = TranslatableText("ItemBuildingPanel", "Inselweit");
constexpr SourceText kItemsCaption = TranslatableText("ItemBuildingPanel", "verwendbare Items");

}  // namespace

ItemBuildingPanel::ItemBuildingPanel(const PanelContext& context)
    : PanelBase(context, {.name = "Label1",
                          .caption = TranslatableText("ItemBuildingPanel", "Itemgebäude"),
                          .geometry = QRect(25, 26, 150, 17)}) {
  for (Building building : kBuildingOrder) CreateControls(building);
}

// Fills the building's entry in buildings_ with plain pointers; the form owns the controls through
// Qt's parent links. The steps run from creation through the initial state to the connections, and
// the handlers read the whole set, so each pointer must be in place before a signal can arrive.
void ItemBuildingPanel::CreateControls(Building building) {
  const Layout& layout = kLayouts[Index(building)];
  Controls& controls = buildings_[building];

  controls.nameLabel = panel::MakeLabel(form_, AsciiText(layout.nameLabel), layout.caption,
                                        QRect(layout.nameAt, QSize()), kNamePixels);

  controls.image = panel::MakeImage(form_, AsciiText(layout.image), QRect(layout.imageAt, kIconSize));
  AddIcon(controls.image, layout.picture, kIconSize);

  controls.groupBox = new QGroupBox(form_);
  controls.groupBox->setObjectName(AsciiText(layout.groupBox));
  controls.groupBox->setGeometry(layout.groupBoxAt);
  // Radio buttons with the same parent exclude each other. Each pair therefore sits in its
  // building's own group box; placed directly on the form, all eight would act as one choice.
  controls.useRadius = new QRadioButton(controls.groupBox);
  SetTranslatedText(controls.useRadius, kRadiusCaption);
  controls.useRadius->setObjectName(AsciiText(layout.useRadius));
  controls.useRadius->setGeometry(layout.useRadiusLeft, 15, 80, 17);
  controls.useArea = new QRadioButton(controls.groupBox);
  SetTranslatedText(controls.useArea, kIslandWideCaption);
  controls.useArea->setObjectName(AsciiText(layout.useArea));
  controls.useArea->setGeometry(15, 40, 80, 17);
  for (QRadioButton* choice : {controls.useRadius, controls.useArea}) {
    // Focus comes by mouse click only, so the Tab key passes these buttons by.
    choice->setFocusPolicy(Qt::ClickFocus);
    panel::SetFontPixels(choice, kChoicePixels);
    panel::SetTextColour(choice, panel::kControlTextColour);
  }
  // An exclusive pair starts with neither button checked, so one has to be chosen here.
  controls.useRadius->setChecked(true);

  controls.radius =
      panel::MakeNumberBox(form_, AsciiText(layout.radius), QRect(layout.radiusAt, QSize(80, 23)),
                           {.minimum = EditorModel::RadiusBounds(building).minimum,
                            .maximum = EditorModel::RadiusBounds(building).maximum,
                            .smallStep = 1,
                            .largeStep = 10,
                            .maxCharacters = 3,
                            .value = kItemBuildingRules[building].minimumRadius},
                           panel::kValueBackground);

  controls.dot =
      panel::MakeImage(form_, AsciiText(layout.dot), layout.dotAt, images_, AsciiText(panel::kMarkerPicture));
  // Hidden until EvaluateItemBuilding has asked the model whether the building differs.
  controls.dot->hide();

  controls.reset =
      panel::MakeResetImage(form_, AsciiText(layout.reset), QRect(layout.resetAt, kResetSize), images_, true);

  controls.itemsLabel = panel::MakeLabel(form_, AsciiText(layout.itemsLabel), kItemsCaption,
                                         QRect(layout.itemsLabelAt, QSize(140, 16)));

  for (int item = 0; item < kItemCount; ++item) {
    // At first a building accepts just its own family: this marks the one box that starts ticked.
    const bool ownFamily = item == Index(building);
    const SourceText caption =
        building == Building::kTownHall && ownFamily ? kTownHallOwnItems : kItemCaptions[item];
    // For the town hall the tops are 282, 306, 306 + 23 = 329 and 306 + 46 = 352; for the trade
    // union 119, 142, 165 and 188.
    const int top = item == 0 ? layout.firstItemAt.y() : layout.secondItemTop + kItemSpacing * (item - 1);
    QCheckBox* box = panel::MakeCheckBox(form_, AsciiText(layout.items[item]), caption,
                                         QRect(layout.firstItemAt.x(), top, 140, 17));
    panel::SetFontPixels(box, kChoicePixels);
    panel::SetTextColour(box, panel::kControlTextColour);
    box->setChecked(ownFamily);
    controls.items[item] = box;
  }

  // Connected after the initial state is set, so building the panel raises no handler.
  QObject::connect(controls.radius, &NumberBox::changed, form_,
                   [this, building] { BuildingChanged(building); });
  for (QRadioButton* choice : {controls.useRadius, controls.useArea}) {
    QObject::connect(choice, &QRadioButton::toggled, form_, [this, building](bool selected) {
      // Switching the choice toggles both buttons, one off and one on. Reacting only to the one
      // turned on reports the switch once.
      if (selected) BuildingChanged(building);
    });
  }
  for (QCheckBox* box : controls.items) {
    QObject::connect(box, &QCheckBox::toggled, form_, [this, building] { BuildingChanged(building); });
  }
  QObject::connect(controls.reset, &ClickableImage::clicked, form_,
                   [this, building] { ResetClicked(building); });
}

// If the model's load throws, the pictures are already in place but the controls keep what they
// showed before, since the showing comes last.
void ItemBuildingPanel::LoadItemBuildings() {
  ShowPictures();
  model_.LoadItemBuildings();
  ShowItemBuildings();
}

void ItemBuildingPanel::ShowItemBuildings() {
  for (Building building : kBuildingOrder) ShowItemBuilding(building);
}

void ItemBuildingPanel::ShowItemBuilding(Building building) {
  // Taken whole before any control changes: each change reports the controls back to the model.
  const QString radiusText = panel::ToQString(model_.RadiusText(building));
  // Setting the radius text can already send the old ticks and the old choice to the model through
  // BuildingChanged. Families read after that would be the old ones, not those to be shown.
  const PerItemBuilding<bool> families = model_.Families(building);
  const bool islandWide = model_.IslandWide(building);
  Controls& controls = buildings_[building];
  controls.radius->setText(radiusText);
  for (ItemBuilding family : kItemBuildingOrder) controls.items[Index(family)]->setChecked(families[family]);
  // The button to be selected is checked, never the other one cleared: Qt ignores
  // setChecked(false) on the checked button of an exclusive pair.
  if (islandWide) {
    controls.useArea->setChecked(true);
  } else {
    controls.useRadius->setChecked(true);
  }
  // Controls that already hold the right value emit no signal, so without this call the marker
  // could stay out of date. It also makes the last report to the model the complete set, after any
  // half-updated ones.
  EvaluateItemBuilding(building);
}

void ItemBuildingPanel::EvaluateItemBuilding(Building building) {
  // Reports the building's controls to the model, then shows the marker the model asks for.
  Controls& controls = buildings_[building];
  PerItemBuilding<bool> families;
  for (ItemBuilding family : kItemBuildingOrder)
    families[family] = controls.items[Index(family)]->isChecked();
  // The radius goes over both as text and as number; ShowItemBuilding later takes the text back
  // from the model. One radio button is enough to tell the choice, because the pair is exclusive.
  model_.EditItemBuilding(building, panel::ToStdString(controls.radius->text()), controls.radius->value(),
                          families, controls.useArea->isChecked());
  // Asked after the edit above, so the answer is about the values just reported.
  controls.dot->setVisible(model_.Differs(building));
}

// Leaves the flag to its caller, though controls that change while being shown may raise it
// through their signals.
void ItemBuildingPanel::ResetItemBuilding(Building building) {
  model_.ResetItemBuilding(building);
  ShowItemBuilding(building);
}

// The flag is raised for any change, even one that brings back the original values.
void ItemBuildingPanel::BuildingChanged(Building building) {
  EvaluateItemBuilding(building);
  state_.unsavedChanges = true;
}

void ItemBuildingPanel::ResetClicked(Building building) {
  panel::RunHandler(showError_, form_, [this, building] {
    ResetItemBuilding(building);
    // Set explicitly because a reset that alters no control emits no signal. An exception from the
    // reset skips this line.
    state_.unsavedChanges = true;
  });
}

// The shipped caption from the table, even while the label shows a name from the game.
SourceText ItemBuildingPanel::Caption(Building building) {
  return kLayouts[Index(building)].caption;
}

SourceText ItemBuildingPanel::RadiusCaption() {
  return kRadiusCaption;
}

SourceText ItemBuildingPanel::IslandWideCaption() {
  return kIslandWideCaption;
}

SourceText ItemBuildingPanel::ItemsCaption() {
  return kItemsCaption;
}

// Can be called again after every load: each label is set in both branches, so a name missing from
// the new map gives way to the shipped caption instead of leaving the earlier name standing.
void ItemBuildingPanel::ShowGameNames(const std::map<std::pair<std::string, int>, std::string>& names) {
  for (Building building : kItemBuildingOrder) {
    QLabel* label = buildings_[building].nameLabel;
    // The key pairs the building's row type with 0; entries with another number are not used here.
    const auto name = names.find({std::string(kItemBuildingRules[building].rowType), 0});
    if (name != names.end()) {
      SetUntranslatedText(label, QString::fromStdString(name->second));
    } else {
      SetTranslatedText(label, kLayouts[Index(building)].caption);
    }
    // Sized to its text, as a new language sizes it.
    if (label->property(panel::kFitsItsTextProperty).toBool()) label->adjustSize();
  }
}

void ItemBuildingPanel::SetEditable(bool editable) {
  for (Controls& controls : buildings_.items) {
    // The check boxes are children of the form and need switching one by one, whereas the radio
    // buttons follow their group box, as Qt disables children with their parent.
    for (QCheckBox* box : controls.items) box->setEnabled(editable);
    panel::EnableEdits({controls.groupBox, controls.radius, controls.reset}, controls.dot, editable);
  }
}

}  // namespace quaystead
