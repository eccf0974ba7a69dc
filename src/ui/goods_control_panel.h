#pragma once

#include <QString>

#include <array>

#include "model/editor_model.h"
#include "ui/panel_base.h"
#include "ui/panel_widgets.h"

namespace quaystead {

// The right panel "Warensteuerung": seven logistics values that apply to every building of their kind, each
// with caption, icon, number box, change marker and reset image.
class GoodsControlPanel : public PanelBase {
 public:
  using Value = GoodsSetting;
  static constexpr int kValueCount = kGoodsSettingCount;

  // Creates the controls with their design values; the panel shows the model's values and reports the
  // player's edits to it.
  explicit GoodsControlPanel(const PanelContext& context);

  // Icons, the model's load of the values from the template folder's documents, ShowGoodsValues. Throws the
  // model's Error when a document lacks a row or holds a bad value; then no box changes.
  void LoadGoodsControlPanel();
  // The boxes show the model's values as their texts stand there ("0350" stays "0350" after an undo), then
  // CheckGoodsValue for the seven values.
  void ShowGoodsValues();
  void CheckGoodsValue(Value value);
  void ResetGoodsValue(Value value);

  void SetEditable(bool editable) override;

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

  PerGoodsSetting<Controls> values_;
};

}  // namespace quaystead
