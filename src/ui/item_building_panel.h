#pragma once

#include <QString>

#include <array>
#include <map>
#include <string>
#include <utility>

#include "model/editor_model.h"
#include "ui/panel_base.h"
#include "ui/panel_widgets.h"

class QGroupBox;
class QRadioButton;

namespace quaystead {

// The left panel "Itemgebäude": reach and accepted item families of the trade union, the town hall, the
// harbourmaster's office and the Arctic lodge. The controls are children of the form, placed in its client
// area.
class ItemBuildingPanel : public PanelBase {
 public:
  using Building = ItemBuilding;
  static constexpr int kBuildingCount = kItemBuildingCount;

  // Creates the controls in their initial state.
  explicit ItemBuildingPanel(const PanelContext& context);

  // Start-up and full reset: the buildings' pictures, then the model loads the buildings from both documents,
  // the panel shows them and evaluates the four. Throws the model's Error when a document lacks a row or
  // holds a bad value.
  void LoadItemBuildings();
  // Shows the model's values of every building (after a load, a save or an undo) and evaluates them: the
  // radius as its text stands in the model.
  void ShowItemBuildings();
  void EvaluateItemBuilding(Building building);
  void ResetItemBuilding(Building building);

  void SetEditable(bool editable) override;

  // The building's caption ("Rathaus") and the captions of its controls, as the panel shows them.
  static SourceText Caption(Building building);
  static SourceText RadiusCaption();
  static SourceText IslandWideCaption();
  static SourceText ItemsCaption();

  // The buildings named as the game names them (by row; row type and 0), the others by their shipped names,
  // in the program's language.
  void ShowGameNames(const std::map<std::pair<std::string, int>, std::string>& names);

 private:
  // The item families' check boxes, indexed like the buildings.
  static constexpr int kItemCount = kItemBuildingCount;

  struct Controls {
    QLabel* nameLabel = nullptr;
    QLabel* image = nullptr;
    QGroupBox* groupBox = nullptr;
    QRadioButton* useRadius = nullptr;
    QRadioButton* useArea = nullptr;
    NumberBox* radius = nullptr;
    QLabel* dot = nullptr;
    ClickableImage* reset = nullptr;
    QLabel* itemsLabel = nullptr;
    std::array<QCheckBox*, kItemCount> items{};
  };

  void CreateControls(Building building);
  // Shows the model's values of the building and evaluates it.
  void ShowItemBuilding(Building building);
  // A control of the building changed: evaluate the building, then set UnsavedChanges.
  void BuildingChanged(Building building);
  // The reset image: reset the building from the original document, then set UnsavedChanges (also when
  // nothing changed).
  void ResetClicked(Building building);

  PerItemBuilding<Controls> buildings_;
};

}  // namespace quaystead
