#include "ui/editor_panels.h"

#include "ui/panel_widgets.h"

namespace quaystead {

EditorValues TakeEditorValues(const ItemBuildingPanel& itemBuildings, const PublicServicePanel& publicService,
                              const GoodsControlPanel& goodsControl) {
  EditorValues values;
  itemBuildings.TakeValues(values);
  publicService.TakeValues(values);
  goodsControl.TakeValues(values);
  return values;
}

void SavePanels(const EditorState& state, ItemBuildingPanel& itemBuildings, PublicServicePanel& publicService,
                GoodsControlPanel& goodsControl) {
  const std::filesystem::path file = panel::SettingsFile(state.templateFolder);
  BuildingsDocument settings = LoadBuildingsDocument(file);
  // The panels write in the order the save always had: where two of them ever wrote the same attribute, the
  // later one's value is the one saved, as before. No two do today.
  itemBuildings.WriteItemBuildings(settings);
  publicService.WritePublicServiceValues(settings);
  goodsControl.WriteGoodsControlValues(settings);
  SaveBuildingsDocument(settings, file);
  itemBuildings.RefillAfterSave();
}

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
  // Controls that were not loaded hold design values or another document's: never written.
  if (!allLoaded()) throw Error("Die Werte wurden nicht vollständig geladen; es wird nichts gespeichert.");
  quaystead::SavePanels(state_, itemBuildings_, publicService_, goodsControl_);
}

bool EditorPanels::allLoaded() const {
  for (const LoadState& state : loadStates_) {
    if (!state.loaded) return false;
  }
  return true;
}

void EditorPanels::Load(Panel panel, const std::function<void()>& load) {
  LoadState& state = loadStates_[static_cast<int>(panel)];
  state = LoadState{};
  state.attempted = true;
  try {
    load();
    state.loaded = true;
  } catch (const DocumentError& error) {
    state.brokenDocument = error.file;
    state.failure = error.what();
  } catch (const std::exception& error) {
    state.failure = error.what();
  }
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
  return quaystead::TakeEditorValues(itemBuildings_, publicService_, goodsControl_);
}

}  // namespace quaystead
