#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/editor_model.h"
#include "model/editor_values.h"
#include "settings/buildings_document.h"
#include "ui/editor_state.h"
#include "ui/panel_widgets.h"

class QCheckBox;
class QLabel;
class QWidget;

namespace quaystead {

class ClickableImage;
class ImageCollection;
class NumberBox;

// The middle panel "Gebäude Einflussbereiche": the influence values of the 32 public-service buildings, one
// row each, created from the settings document when the panel first loads, and the all-buildings row above
// them that sets every row to one value at once.
class PublicServicePanel {
 public:
  static constexpr int kRowCount = kPublicServiceRowCount;
  // The all-buildings value that "Alles zurücksetzen" and the all-buildings reset image restore.
  static constexpr int kDefaultAllBuildingsValue = 35;

  // Creates the all-buildings controls; the rows follow at the first load. The form, the collection and the
  // state outlive the panel.
  PublicServicePanel(QWidget* form, const ImageCollection& images, EditorState& state, EditorModel& model,
                     panel::ErrorBox showError = {});
  PublicServicePanel(const PublicServicePanel&) = delete;
  PublicServicePanel& operator=(const PublicServicePanel&) = delete;

  // Start-up, with PublicServicePanelReady clear: keeps the original document's row values, sets the
  // all-buildings controls from the settings document, creates the rows (refills them when they exist) and
  // checks every row. Throws Error when a document lacks a row or holds a bad value.
  void LoadPublicServicePanel();
  void CreatePublicServiceRows(const std::vector<BuildingRow>& settingsRows);
  void CheckPublicServiceRows();
  void CheckPublicServiceRow(int row);
  void ResetPublicServiceRow(int row);
  void ApplyPublicServiceAll();
  // Second writer of a save: writes the rows (by `Pos` 0 to 31) and the all-buildings row (`Pos` 32) into
  // `settings`.
  void WritePublicServiceValues(BuildingsDocument& settings) const;
  // The full reset, after the template is unpacked again: the game's values, the all-buildings value 35,
  // clear.
  void ResetPublicServicePanel();

  // The event handlers.
  void OnRowValueChanged();           // a row value changed: check every row, set UnsavedChanges
  void OnRowBoxClicked(int row);      // a click into a row box: check that row only
  void OnRowReset(int row);           // a row's reset image: reset the row, set UnsavedChanges
  void OnAllBuildingsTicked();        // once ready: apply the all-buildings controls, set UnsavedChanges
  void OnAllBuildingsValueChanged();  // the same for a change of the all-buildings value
  void OnAllBuildingsReset();

  // Enables or disables every control the player edits; a disabled panel shows no change marker.
  void SetEditable(bool editable);

  bool rowsCreated() const { return rowsCreated_; }
  void TakeValues(EditorValues& values) const;

 private:
  struct Row {
    QLabel* image = nullptr;
    QLabel* name = nullptr;
    NumberBox* value = nullptr;
    QLabel* dot = nullptr;
    QLabel* frame = nullptr;
    ClickableImage* reset = nullptr;
  };

  // What a row shows from its settings-document element: `Name`, `Icon` and the value at position 3.
  struct RowContent {
    std::string name;
    std::string icon;
    int value = 0;
  };
  using RowContents = std::array<RowContent, kRowCount>;

  void CreateColumn(const RowContents& contents, int firstRow);
  void FillRow(int row, const RowContent& content);
  QWidget* form_;
  const ImageCollection& images_;
  EditorState& state_;
  EditorModel& model_;
  panel::ErrorBox showError_;

  QCheckBox* useForAll_ = nullptr;           // PSBUseForAll
  NumberBox* useForAllValue_ = nullptr;      // PSBUseForAllValue
  QLabel* useForAllBlank_ = nullptr;         // PSBUseForAllBlank
  QLabel* useForAllDot_ = nullptr;           // PsbUseForAllDot
  ClickableImage* allResetImage_ = nullptr;  // PSBAllResetImg

  bool rowsCreated_ = false;
  std::array<Row, kRowCount> rows_{};
};

}  // namespace quaystead
