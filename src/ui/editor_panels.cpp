/*
 * Keeps the three panels in step with the editor's model. Loading, resetting, undo and redo first
 * change the model through the editor, then have the panels show it again; the panels' controls
 * are enabled only where the editor reports the part as loaded. Two callbacks registered with the
 * editor bring the panels up to date after saves and reloads.
 */
#include "ui/editor_panels.h"

#include <array>
#include <cstddef>
#include <utility>

#include "ui/panel_widgets.h"

namespace quaystead {

EditorPanels::EditorPanels(QWidget* form, const ImageCollection& images, Editor& editor,
                           panel::ErrorBox showError)
    : EditorPanels(editor, {form, images, editor.state(), editor.model(), std::move(showError)}) {}

EditorPanels::EditorPanels(Editor& editor, const PanelContext& context)
    : editor_(editor),
      state_(editor.state()),
      itemBuildings_(context),
      publicService_(context),
      goodsControl_(context) {
  editor_.SetAfterSave([this] { itemBuildings_.ShowItemBuildings(); });
  editor_.SetAfterReload([this] { ShowAfterReset(); });
}

EditorPanels::~EditorPanels() {
  // The callbacks capture this object while the editor is only referenced and may live longer, so
  // they are emptied before the panels go.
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
  // Runs after all three loads, so a failed part disables its own panel only.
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
  // In the order of the editor's parts.
  const std::array<PanelBase*, kEditorParts.size()> panels = {&itemBuildings_, &publicService_,
                                                              &goodsControl_};
  for (Panel panel : kEditorParts)
    panels[static_cast<std::size_t>(panel)]->SetEditable(loadState(panel).loaded);
}

bool EditorPanels::Undo() {
  // The load check comes first so that a refused undo leaves the model's history where it was.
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
