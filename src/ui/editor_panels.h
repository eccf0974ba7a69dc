#pragma once

#include <array>
#include <filesystem>
#include <functional>
#include <string>

#include "core/message.h"
#include "model/editor_model.h"
#include "model/editor_values.h"
#include "ui/editor_state.h"
#include "ui/goods_control_panel.h"
#include "ui/item_building_panel.h"
#include "ui/public_service_panel.h"

class QWidget;

namespace quaystead {

class ImageCollection;

// The main window's three panels side by side, on the form they are given.
//
// The panels bind their controls to one editor model, which loads, saves and gives the generator its input.
// The model knows whether each panel's values are loaded. A panel whose load failed (or never ran, when the
// start-up ended before it) shows values the player never chose, so nothing is saved or generated from it:
// its controls are disabled until a load succeeds, which the full reset's reload brings.
class EditorPanels {
 public:
  enum class Panel { kItemBuildings, kPublicService, kGoodsControl };
  static constexpr int kPanelCount = 3;

  struct LoadState {
    bool loaded = false;
    bool attempted = false;                // false while no load has run
    std::filesystem::path brokenDocument;  // the document the last load failed on, when its error named one
    Message failure;                       // the last load's error message
  };

  // Creates the panels' controls on the form in their initial state. Errors that end a panel's event handler
  // go to `showError` (the standard error box when empty).
  EditorPanels(QWidget* form, const ImageCollection& images, EditorState& state,
               panel::ErrorBox showError = {});

  // Steps 7 to 9 of the start-up: the item buildings, the public service with PublicServicePanelReady clear
  // before and set after it, the goods control. A panel whose load fails is left disabled and the next one
  // loads all the same. Clearing UnsavedChanges afterwards is the caller's step. True when all three loaded.
  bool LoadPanels();
  // The full reset's reloads once the template is unpacked again; the caller saves after it. A panel that
  // never loaded (the public-service rows never made) is loaded in full. True when all three loaded.
  bool ReloadPanels();
  // The save of all values ("Modifikationen speichern" and the first step of "Modifikation erzeugen"): the
  // model writes every value into the settings document in one atomic write; then the item buildings show
  // the values as saved. Does not touch UnsavedChanges; an Error (also unless all three panels are loaded)
  // leaves the file as it was.
  void SavePanels();

  const LoadState& loadState(Panel panel) const { return loadStates_[static_cast<int>(panel)]; }
  bool allLoaded() const;
  // Enables the controls of the loaded panels and disables the others.
  void ApplyLoadStates();
  EditorValues TakeEditorValues() const;

  ItemBuildingPanel& itemBuildings() { return itemBuildings_; }
  PublicServicePanel& publicService() { return publicService_; }
  GoodsControlPanel& goodsControl() { return goodsControl_; }

 private:
  void Load(Panel panel, const std::function<void()>& load);
  bool ModelLoaded(Panel panel) const;
  void SetEditable(Panel panel, bool editable);

  EditorState& state_;
  std::array<LoadState, kPanelCount> loadStates_{};
  // Before the panels, which bind to it.
  EditorModel model_;
  ItemBuildingPanel itemBuildings_;
  PublicServicePanel publicService_;
  GoodsControlPanel goodsControl_;
};

}  // namespace quaystead
