#pragma once

#include <filesystem>
#include <string>

#include "model/editor_values.h"
#include "modgen/mod_ops_lines.h"
#include "settings/buildings_document.h"

namespace quaystead {

// The three sections of assets.xml, in the order they stand in the file. Each appends operations only for the
// values whose change marker is visible; values equal to the game's own are left to the game.

// The item container of every changed item building: trade union, town hall, harbourmaster's office, Arctic
// lodge, in that order.
void WriteItemBuildingOps(ModOpsLines& lines, const EditorValues& values);

// The influence values of the changed public-service rows 0 to 31, in row order. Loads the settings document
// from the file at the start (an Error when it cannot): the ordinary rows take their `Name` and `GUID` from
// it.
void WritePublicServiceOps(ModOpsLines& lines, const EditorValues& values,
                           const std::filesystem::path& settingsFile);
// The same with the settings document already loaded, for callers that write many times from one document.
void WritePublicServiceOps(ModOpsLines& lines, const EditorValues& values, const BuildingsDocument& settings);

// What WritePublicServiceOps reads of the settings document, as one text: the `Name` and `GUID` of every
// ordinary row. Equal texts write equal ModOps from equal values.
std::string PublicServiceOpsInputs(const BuildingsDocument& settings);

// Kontor storage, loading ramps, pier loading speed, depot, oil depot and oil harbour storage and the harbour
// building area, in that order. An Error when the kontor storage text is not a whole number.
void WriteGoodsControlOps(ModOpsLines& lines, const EditorValues& values);

}  // namespace quaystead
