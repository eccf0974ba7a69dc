#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>

#include "model/editor_model.h"
#include "ui/panel_base.h"
#include "ui/panel_widgets.h"

namespace quaystead {

// The middle panel "Gebäude Einflussbereiche": the influence values of the 32 public-service buildings, one
// row each, created when the panel first loads (name, icon and value from the model), and the all-buildings
// row above them that sets every row to one value at once.
// Its rows' icons are the model's, shown with the rows' values: it has no icons of ShowPictures.
class PublicServicePanel : public PanelBase {
 public:
  static constexpr int kRowCount = kPublicServiceRowCount;

  // Creates the all-buildings controls; the rows follow at the first load.
  explicit PublicServicePanel(const PanelContext& context);

  // Start-up, with PublicServicePanelReady clear: the model loads the rows and the all-buildings row from
  // both documents; the panel shows the all-buildings controls, creates the rows (shows the model's values in
  // them when they exist) and checks every row. Throws the model's Error when a document lacks a row or
  // holds a bad value; then no row is created or changed.
  void LoadPublicServicePanel();
  // The same once the model has loaded the rows.
  void ShowLoadedPublicService();
  void CheckPublicServiceRows();
  void CheckPublicServiceRow(int row);
  void ResetPublicServiceRow(int row);
  void ApplyPublicServiceAll();
  // The full reset, after the template is unpacked again: the game's values, the all-buildings value 35,
  // clear.
  void ResetPublicServicePanel();
  // The same once the model has reset the rows.
  void ShowResetPublicService();
  // Shows the model's values as they stand (after an undo or a preset): the rows, the all-buildings value
  // and tick without applying them to the rows, and every marker.
  void ShowEditedValues();

  // The event handlers.
  void OnRowValueChanged();           // a row value changed: check every row, set UnsavedChanges
  void OnRowBoxClicked(int row);      // a click into a row box: check that row only
  void OnRowReset(int row);           // a row's reset image: reset the row, set UnsavedChanges
  void OnAllBuildingsTicked();        // once ready: apply the all-buildings controls, set UnsavedChanges
  void OnAllBuildingsValueChanged();  // the same for a change of the all-buildings value
  void OnAllBuildingsReset();

  void SetEditable(bool editable) override;

  // The rows named as the game names them (by row; "PSB" and the row's Pos) where the settings document
  // gives the shipped name; a name the player changed stays as it stands, the others are the shipped names
  // in the program's language. Kept for the rows' later showings.
  void ShowGameNames(std::map<std::pair<std::string, int>, std::string> names);

  bool rowsCreated() const { return rowsCreated_; }
  // PublicServicePanelReady: clear while the panel is first filled, so that the all-buildings controls'
  // change events do not apply them to the rows.
  bool ready() const { return ready_; }
  void SetReady(bool ready) { ready_ = ready; }

  // A row's name as the panel shows it: translated when the shipped document gives it, else as it stands.
  static QString RowCaption(const std::string& documentName);
  // The all-buildings row's caption ("für alle Gebäude auf").
  static SourceText AllBuildingsCaption();

 private:
  struct Row {
    QLabel* image = nullptr;
    QLabel* name = nullptr;
    NumberBox* value = nullptr;
    QLabel* dot = nullptr;
    QLabel* frame = nullptr;
    ClickableImage* reset = nullptr;
  };

  void CreateColumn(int firstRow);
  // The row's name: the game's where it has one and the player kept the shipped name, else as the settings
  // document gives it, translated when that is the shipped name.
  void ShowName(int row);
  void FillRow(int row, int value);
  void ShowAllBuildings();
  void ShowRowValues(const std::array<int, kRowCount>& values);
  // Tells the model the all-buildings controls' value and tick.
  void ReportAllBuildings();

  QCheckBox* useForAll_ = nullptr;           // PSBUseForAll
  NumberBox* useForAllValue_ = nullptr;      // PSBUseForAllValue
  QLabel* useForAllBlank_ = nullptr;         // PSBUseForAllBlank
  QLabel* useForAllDot_ = nullptr;           // PsbUseForAllDot
  ClickableImage* allResetImage_ = nullptr;  // PSBAllResetImg

  bool rowsCreated_ = false;
  bool ready_ = false;
  std::array<Row, kRowCount> rows_{};
  std::map<std::pair<std::string, int>, std::string> gameNames_;  // ShowGameNames
};

}  // namespace quaystead
