#include "ui/editor_panels.h"

#include "ui/panel_widgets.h"

namespace quaystead {

EditorPanels::EditorPanels(QWidget* form, const ImageCollection& images, Editor& editor,
                           panel::ErrorBox showError)
    : editor_(editor),
      state_(editor.state()),
      itemBuildings_(form, images, state_, editor.model(), showError),
      publicService_(form, images, state_, editor.model(), showError),
      goodsControl_(form, images, state_, editor.model(), showError) {
  editor_.SetAfterSave([this] { itemBuildings_.ShowItemBuildings(); });
  editor_.SetAfterReload([this] { ShowAfterReset(); });
}

EditorPanels::~EditorPanels() {
  editor_.SetAfterSave({});
  editor_.SetAfterReload({});
}

bool EditorPanels::LoadPanels() {
  itemBuildings_.ShowPictures();
  if (editor_.LoadPart(Panel::kItemBuildings)) itemBuildings_.ShowItemBuildings();
  publicService_.SetReady(false);
  if (editor_.LoadPart(Panel::kPublicService)) publicService_.ShowLoadedPublicService();
  publicService_.SetReady(true);
  goodsControl_.ShowPictures();
  if (editor_.LoadPart(Panel::kGoodsControl)) goodsControl_.ShowGoodsValues();
  editor_.LogLoad("load");
  ApplyLoadStates();
  return allLoaded();
}

bool EditorPanels::ReloadPanels() {
  editor_.ReloadAfterReset();
  ShowAfterReset();
  return allLoaded();
}

void EditorPanels::ShowAfterReset() {
  itemBuildings_.ShowPictures();
  if (loadState(Panel::kItemBuildings).loaded) itemBuildings_.ShowItemBuildings();
  if (loadState(Panel::kPublicService).loaded) {
    if (!publicService_.rowsCreated()) {
      // The rows are made at their first showing; the reset's values follow.
      publicService_.SetReady(false);
      publicService_.ShowLoadedPublicService();
      publicService_.SetReady(true);
    }
    publicService_.ShowResetPublicService();
  }
  goodsControl_.ShowPictures();
  if (loadState(Panel::kGoodsControl).loaded) goodsControl_.ShowGoodsValues();
  ApplyLoadStates();
}

void EditorPanels::SavePanels() {
  editor_.Save();
}

void EditorPanels::ApplyLoadStates() {
  for (Panel panel : kEditorParts) SetEditable(panel, loadState(panel).loaded);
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

bool EditorPanels::Undo() {
  if (!allLoaded() || !editor_.model().Undo()) return false;
  ShowEditedValues();
  return true;
}

bool EditorPanels::Redo() {
  if (!allLoaded() || !editor_.model().Redo()) return false;
  ShowEditedValues();
  return true;
}

void EditorPanels::ShowEditedValues() {
  itemBuildings_.ShowItemBuildings();
  publicService_.ShowEditedValues();
  goodsControl_.ShowGoodsValues();
}

}  // namespace quaystead
