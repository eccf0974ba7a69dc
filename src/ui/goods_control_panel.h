#pragma once

#include <QString>

#include <array>

#include "editor/editor_state.h"
#include "model/editor_model.h"
#include "ui/panel_widgets.h"

namespace quaystead {

// The right panel "Warensteuerung": seven logistics values that apply to every building of their kind, each
// with caption, icon, number box, change marker and reset image.
class GoodsControlPanel {
 public:
  using Value = GoodsSetting;
  static constexpr int kValueCount = kGoodsSettingCount;

  // Creates the controls with their design values. The form, the collection, the state and the model outlive
  // the panel; the panel shows the model's values and reports the player's edits to it.
  GoodsControlPanel(QWidget* form, const ImageCollection& images, EditorState& state, EditorModel& model,
                    panel::ErrorBox showError = {});
  GoodsControlPanel(const GoodsControlPanel&) = delete;
  GoodsControlPanel& operator=(const GoodsControlPanel&) = delete;

  // Icons, the model's load of the values from the template folder's documents, ShowGoodsValues. Throws the
  // model's Error when a document lacks a row or holds a bad value; then no box changes.
  void LoadGoodsControlPanel();
  // The icons, which stand whether the values loaded or not.
  void ShowPictures();
  // The boxes show the model's values as their texts stand there ("0350" stays "0350" after an undo), then
  // CheckGoodsValue for the seven values.
  void ShowGoodsValues();
  void CheckGoodsValue(Value value);
  void ResetGoodsValue(Value value);

  // Enables or disables every control the player edits; a disabled panel shows no change marker.
  void SetEditable(bool editable);

  // The value's caption as the panel shows it ("Lagerkapazität Kontore").
  static SourceText Caption(Value value);

 private:
  struct Controls {
    QLabel* caption = nullptr;
    QLabel* image = nullptr;
    NumberBox* box = nullptr;
    QLabel* dot = nullptr;
    ClickableImage* reset = nullptr;
  };

  // A box's change: check the value, then set UnsavedChanges.
  void ValueChanged(Value value);
  // A reset image's click: reset the value from the original document, then set UnsavedChanges; the oil
  // depot's leaves the flag to the change the reset causes.
  void ResetClicked(Value value);
  Controls& Of(Value value) { return values_[static_cast<int>(value)]; }
  const Controls& Of(Value value) const { return values_[static_cast<int>(value)]; }

  QWidget* form_;
  const ImageCollection& images_;
  EditorState& state_;
  EditorModel& model_;
  panel::ErrorBox showError_;
  std::array<Controls, kValueCount> values_;
};

}  // namespace quaystead
