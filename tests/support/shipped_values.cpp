#include "support/shipped_values.h"

namespace quaystead::test {

EditorValues ShippedValues() {
  EditorValues values;
  values.guildHouse = {"15", false, true, false, false, false, false};
  values.townHall = {"17", false, false, true, false, false, false};
  values.harbourOffice = {"28", false, false, false, true, false, false};
  values.lodge = {"15", false, false, false, false, true, false};
  const int distances[kPublicServiceRowCount] = {35, 30, 25, 30, 40, 35, 40, 45, 35, 45, 25,
                                                 50, 44, 44, 44, 40, 30, 30, 30, 20, 50, 30,
                                                 50, 35, 18, 25, 24, 12, 12, 12, 30, 250};
  for (int row = 0; row < kPublicServiceRowCount; ++row) values.publicService[row] = {distances[row], false};
  values.kontorStorage = {"75", false};
  values.logisticRamp = {"2", false};
  values.pierLoadingSpeed = {"2", false};
  values.depotStorage = {"50", false};
  values.oilStorageDepot = {"200", false};
  values.oilStorage = {"500", false};
  values.harbourBuildingRange = {"45", false};
  return values;
}

}  // namespace quaystead::test
