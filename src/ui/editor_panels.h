#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "editor/editor.h"
#include "editor/editor_state.h"
#include "model/editor_model.h"
#include "model/editor_values.h"
#include "ui/goods_control_panel.h"
#include "ui/item_building_panel.h"
#include "ui/public_service_panel.h"

class QWidget;

namespace quaystead {

class ImageCollection;

// The main window's three panels side by side, on the form they are given.
//
// The panels bind their controls to the editor's model; the editor loads, saves and knows whether each part
// is loaded. A panel whose part failed to load (or never ran, when the start-up ended before it) shows values
// the player never chose, so nothing is saved or generated from it: its controls are disabled until a load
// succeeds, which the full reset's reload brings.
class EditorPanels {
 public:
  using Panel = EditorPart;
  using LoadState = PartLoadState;

  // Creates the panels' controls on the form in their initial state. Errors that end a panel's event handler
  // go to `showError` (the standard error box when empty).
  EditorPanels(QWidget* form, const ImageCollection& images, Editor& editor, panel::ErrorBox showError = {});
  ~EditorPanels();
  EditorPanels(const EditorPanels&) = delete;
  EditorPanels& operator=(const EditorPanels&) = delete;

  // Steps 7 to 9 of the start-up: the editor loads each part and its panel shows it (the public service with
  // PublicServicePanelReady clear before and set after it). A part whose load fails leaves its panel
  // disabled and the next one loads all the same. Clearing UnsavedChanges afterwards is the caller's step.
  // True when all three loaded.
  bool LoadPanels();
  // The full reset's reloads once the template is unpacked again; the caller saves after it. A panel that
  // never loaded (the public-service rows never made) is loaded in full. True when all three loaded.
  bool ReloadPanels();
  // The panels show what the editor's reload after a reset left in the model; the editor's full reset asks
  // for it.
  void ShowAfterReset();
  // The save of all values ("Modifikationen speichern"): the editor writes every value into the settings
  // document in one atomic write; after every save of the editor the item buildings show the values as
  // saved. Does not touch UnsavedChanges; an Error (also unless all three panels are loaded)
  // leaves the file as it was.
  void SavePanels();

  const LoadState& loadState(Panel panel) const { return editor_.loadState(panel); }
  bool allLoaded() const { return editor_.AllLoaded(); }
  // Enables the controls of the loaded panels and disables the others.
  void ApplyLoadStates();
  EditorValues TakeEditorValues() const { return editor_.model().TakeEditorValues(); }

  // The undo history (the model's): the end of one of the player's actions records it as a step; an undo or
  // a redo shows the values it brings back. False, changing nothing, when there is no step or a panel is not
  // loaded.
  void CommitStep() { editor_.model().CommitStep(); }
  bool Undo();
  bool Redo();
  // Every value as the model holds it, shown in the panels without applying any rule.
  void ShowEditedValues();

  ItemBuildingPanel& itemBuildings() { return itemBuildings_; }
  PublicServicePanel& publicService() { return publicService_; }
  GoodsControlPanel& goodsControl() { return goodsControl_; }

 private:
  EditorPanels(Editor& editor, const PanelContext& context);

  Editor& editor_;
  EditorState& state_;
  ItemBuildingPanel itemBuildings_;
  PublicServicePanel publicService_;
  GoodsControlPanel goodsControl_;
};

}  // namespace quaystead
