/*
 * Builds the heading a panel of the main window shares with the others and keeps the list of icons
 * that AddIcon fills and ShowPictures draws.
 */
#include "ui/panel_base.h"

#include <QLabel>

#include "ui/qt_text.h"

namespace quaystead {

PanelBase::PanelBase(const PanelContext& context, const Heading& heading)
    : form_(context.form),
      images_(context.images),
      state_(context.state),
      model_(context.model),
      showError_(context.showError) {
  QLabel* label = panel::MakeLabel(form_, AsciiText(heading.name), heading.caption, heading.geometry);
  panel::SetFontPixels(label, 15);
  panel::SetTextColour(label, Qt::black);
}

void PanelBase::ShowPictures() {
  for (const Icon& icon : icons_) panel::ShowPicture(icon.image, images_, AsciiText(icon.picture), icon.size);
}

// Both pointers are stored as given and must stay valid while ShowPictures may run.
void PanelBase::AddIcon(QLabel* image, const char* picture, const QSize& size) {
  icons_.push_back({image, picture, size});
}

}  // namespace quaystead
