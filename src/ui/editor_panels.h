#pragma once

#include "modgen/editor_values.h"
#include "settings/buildings_document.h"
#include "ui/editor_state.h"
#include "ui/goods_control_panel.h"
#include "ui/item_building_panel.h"
#include "ui/public_service_panel.h"

class QWidget;

namespace quaystead {

class ImageCollection;

// The editor values the generator reads, taken from the three panels' controls.
EditorValues TakeEditorValues(const ItemBuildingPanel& itemBuildings, const PublicServicePanel& publicService,
                              const GoodsControlPanel& goodsControl);

// The save of all values ("Modifikationen speichern" and the first step of "Modifikation erzeugen"): loads
// the settings document afresh, the item buildings, the public service and the goods control write their
// values into it in that order, and the document is saved once, so the file holds either all the new values
// or all the old ones. Every value is written, changed or not. Then the item buildings refill from the saved
// file. Does not touch UnsavedChanges; an Error leaves the file as it was.
void SavePanels(const EditorState& state, ItemBuildingPanel& itemBuildings, PublicServicePanel& publicService,
                GoodsControlPanel& goodsControl);

// The main window's three panels side by side, on the form they are given.
class EditorPanels {
 public:
  // Creates the panels' controls on the form in their initial state. Errors that end a panel's event handler
  // go to `showError` (the standard error box when empty).
  EditorPanels(QWidget* form, const ImageCollection& images, EditorState& state,
               panel::ErrorBox showError = {});

  // Steps 7 to 9 of the start-up: the item buildings, the public service with PublicServicePanelReady clear
  // before and set after it, the goods control. Clearing UnsavedChanges afterwards is the caller's step.
  void LoadPanels();
  // The full reset's reloads once the template is unpacked again; the caller saves after it.
  void ReloadPanels();
  void SavePanels();
  EditorValues TakeEditorValues() const;

  ItemBuildingPanel& itemBuildings() { return itemBuildings_; }
  PublicServicePanel& publicService() { return publicService_; }
  GoodsControlPanel& goodsControl() { return goodsControl_; }

 private:
  EditorState& state_;
  ItemBuildingPanel itemBuildings_;
  PublicServicePanel publicService_;
  GoodsControlPanel goodsControl_;
};

}  // namespace quaystead
