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
      itemBuildings_(form, images, state, showError),
      publicService_(form, images, state, showError),
      goodsControl_(form, images, state, showError) {}

void EditorPanels::LoadPanels() {
  itemBuildings_.LoadItemBuildings();
  state_.publicServicePanelReady = false;
  publicService_.LoadPublicServicePanel();
  state_.publicServicePanelReady = true;
  goodsControl_.LoadGoodsControlPanel();
}

void EditorPanels::ReloadPanels() {
  itemBuildings_.LoadItemBuildings();
  publicService_.ResetPublicServicePanel();
  goodsControl_.LoadGoodsControlPanel();
}

void EditorPanels::SavePanels() {
  quaystead::SavePanels(state_, itemBuildings_, publicService_, goodsControl_);
}

EditorValues EditorPanels::TakeEditorValues() const {
  return quaystead::TakeEditorValues(itemBuildings_, publicService_, goodsControl_);
}

}  // namespace quaystead
