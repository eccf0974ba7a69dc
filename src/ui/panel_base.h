#pragma once

#include <QRect>
#include <QSize>
#include <QString>

#include <vector>

#include "editor/editor_state.h"
#include "model/editor_model.h"
#include "ui/panel_widgets.h"
#include "ui/translation.h"

namespace quaystead {

// What a panel of the main window stands on: the form its controls are children of, the window's pictures,
// the editor's state and model, and where an event handler's error goes (the standard error box when empty).
// The form, the collection, the state and the model outlive every panel.
struct PanelContext {
  QWidget* form;
  const ImageCollection& images;
  EditorState& state;
  EditorModel& model;
  panel::ErrorBox showError;
};

// What the three panels share: their context, the heading above them and the icons that stand whether the
// panel's values loaded or not.
class PanelBase {
 public:
  virtual ~PanelBase() = default;
  PanelBase(const PanelBase&) = delete;
  PanelBase& operator=(const PanelBase&) = delete;

  // The icons, which stand whether the values loaded or not.
  void ShowPictures();

  // Enables or disables every control the player edits; a disabled panel shows no change marker.
  virtual void SetEditable(bool editable) = 0;

 protected:
  // The heading above the panel, in black: the designer's name, its caption and its place.
  struct Heading {
    const char* name;
    SourceText caption;
    QRect geometry;
  };

  // Makes the heading first, so that it stands below every control the panel makes after it.
  PanelBase(const PanelContext& context, const Heading& heading);

  // An icon for ShowPictures, at the given size.
  void AddIcon(QLabel* image, const char* picture, const QSize& size);

  QWidget* form_;
  const ImageCollection& images_;
  EditorState& state_;
  EditorModel& model_;
  panel::ErrorBox showError_;

 private:
  struct Icon {
    QLabel* image;
    const char* picture;
    QSize size;
  };
  std::vector<Icon> icons_;
};

}  // namespace quaystead
