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
  BuildingsDocument settings = LoadBuildingsDocument(panel::SettingsFile(state.templateFolder));
  itemBuildings.SaveItemBuildings(settings);  // continues on the document as it is on disk now
  publicService.SavePublicServiceValues(settings);
  goodsControl.SaveGoodsControlValues(settings);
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
