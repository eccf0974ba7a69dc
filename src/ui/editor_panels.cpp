#include "ui/editor_panels.h"

#include "ui/panel_widgets.h"

namespace quaystead {

EditorPanels::EditorPanels(QWidget* form, const ImageCollection& images, EditorState& state,
                           panel::ErrorBox showError)
    : state_(state),
      itemBuildings_(form, images, state, model_, showError),
      publicService_(form, images, state, model_, showError),
      goodsControl_(form, images, state, model_, showError) {}

bool EditorPanels::LoadPanels() {
  Load(Panel::kItemBuildings, [this] { itemBuildings_.LoadItemBuildings(); });
  state_.publicServicePanelReady = false;
  Load(Panel::kPublicService, [this] { publicService_.LoadPublicServicePanel(); });
  state_.publicServicePanelReady = true;
  Load(Panel::kGoodsControl, [this] { goodsControl_.LoadGoodsControlPanel(); });
  ApplyLoadStates();
  return allLoaded();
}

bool EditorPanels::ReloadPanels() {
  Load(Panel::kItemBuildings, [this] { itemBuildings_.LoadItemBuildings(); });
  Load(Panel::kPublicService, [this] {
    if (!publicService_.rowsCreated()) {
      // The rows come from the settings document at a first load; the reset's values follow.
      state_.publicServicePanelReady = false;
      struct Ready {
        bool& flag;
        ~Ready() { flag = true; }
      } ready{state_.publicServicePanelReady};
      publicService_.LoadPublicServicePanel();
    }
    publicService_.ResetPublicServicePanel();
  });
  Load(Panel::kGoodsControl, [this] { goodsControl_.LoadGoodsControlPanel(); });
  ApplyLoadStates();
  return allLoaded();
}

void EditorPanels::SavePanels() {
  model_.Save(SettingsFile(state_.templateFolder));
  itemBuildings_.ShowItemBuildings();
}

bool EditorPanels::allLoaded() const {
  return model_.AllLoaded();
}

bool EditorPanels::ModelLoaded(Panel panel) const {
  switch (panel) {
    case Panel::kItemBuildings:
      return model_.itemBuildingsLoaded();
    case Panel::kPublicService:
      return model_.publicServiceLoaded();
    case Panel::kGoodsControl:
      return model_.goodsLoaded();
  }
  return false;
}

void EditorPanels::Load(Panel panel, const std::function<void()>& load) {
  LoadState& state = loadStates_[static_cast<int>(panel)];
  state = LoadState{};
  state.attempted = true;
  try {
    load();
  } catch (const DocumentError& error) {
    state.brokenDocument = error.file;
    state.failure = error.text;
  } catch (const std::exception& error) {
    state.failure = MessageOf(error);
  }
  // Loaded is what the model says after its load.
  state.loaded = ModelLoaded(panel);
}

void EditorPanels::ApplyLoadStates() {
  SetEditable(Panel::kItemBuildings, loadState(Panel::kItemBuildings).loaded);
  SetEditable(Panel::kPublicService, loadState(Panel::kPublicService).loaded);
  SetEditable(Panel::kGoodsControl, loadState(Panel::kGoodsControl).loaded);
}

void EditorPanels::SetEditable(Panel panel, bool editable) {
  switch (panel) {
    case Panel::kItemBuildings:
      itemBuildings_.SetEditable(editable);
      break;
    case Panel::kPublicService:
      publicService_.SetEditable(editable);
      break;
    case Panel::kGoodsControl:
      goodsControl_.SetEditable(editable);
      break;
  }
}

EditorValues EditorPanels::TakeEditorValues() const {
  return model_.TakeEditorValues();
}

}  // namespace quaystead
