#pragma once

#include <QString>

#include <array>

#include "model/editor_model.h"
#include "model/editor_values.h"
#include "settings/buildings_document.h"
#include "ui/editor_state.h"
#include "ui/panel_widgets.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;

namespace quaystead {

class ClickableImage;
class ImageCollection;
class NumberBox;

// The left panel "Itemgebäude": reach and accepted item families of the trade union, the town hall, the
// harbourmaster's office and the Arctic lodge. The controls are children of the form, placed in its client
// area.
class ItemBuildingPanel {
 public:
  using Building = ItemBuilding;
  static constexpr int kBuildingCount = kItemBuildingCount;

  // Creates the controls in their initial state. The form, the collection and the state outlive the panel.
  ItemBuildingPanel(QWidget* form, const ImageCollection& images, EditorState& state, EditorModel& model,
                    panel::ErrorBox showError = {});
  ItemBuildingPanel(const ItemBuildingPanel&) = delete;
  ItemBuildingPanel& operator=(const ItemBuildingPanel&) = delete;

  // Start-up and full reset: keeps the original document's radii and item flags, fills from the settings
  // document and evaluates the four buildings. Throws Error when a document lacks a row or holds a bad value.
  void LoadItemBuildings();
  void FillItemBuildings();
  void EvaluateItemBuilding(Building building);
  void ResetItemBuilding(Building building);
  // First of the three writers of a save: writes every value of the panel into `settings`.
  void WriteItemBuildings(BuildingsDocument& settings) const;
  // After the save: refills the panel from the settings file and evaluates every building again.
  void RefillAfterSave();

  // Enables or disables every control the player edits; a disabled panel shows no change marker.
  void SetEditable(bool editable);

  // The generator's input for the four buildings, from the model.
  void TakeValues(EditorValues& values) const;

 private:
  // Items in the order of the row's flags: trade union (GHI), town hall (TOI), harbour (HAI), lodge (LOI).
  static constexpr int kItemCount = 4;
  static constexpr int kFirstItemPosition = kFirstValuePosition + 1;
  static constexpr int kAreaPosition = kFirstItemPosition + kItemCount;

  struct Controls {
    std::string_view type;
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
  // A control of the building changed: evaluate the building, then set UnsavedChanges.
  void BuildingChanged(Building building);
  // The reset image: reset the building from the original document, then set UnsavedChanges (also when
  // nothing changed).
  void ResetClicked(Building building);
  Controls& Of(Building building) { return buildings_[static_cast<int>(building)]; }
  const Controls& Of(Building building) const { return buildings_[static_cast<int>(building)]; }

  QWidget* form_;
  const ImageCollection& images_;
  EditorState& state_;
  EditorModel& model_;
  panel::ErrorBox showError_;
  std::array<Controls, kBuildingCount> buildings_;
};

}  // namespace quaystead
