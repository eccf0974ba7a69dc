#include "test_support.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace quaystead::testing {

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

ModGenerationSeams FixedSeams(std::string userName) {
  const std::chrono::system_clock::time_point moment =
      std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours{4} +
      std::chrono::minutes{28};
  return {[userName] { return userName; }, [moment] { return moment; },
          [moment](std::chrono::system_clock::time_point asked) {
            if (asked != moment) throw std::logic_error("the date text was asked for another moment");
            return std::string("20.12.2026 04:28:00");
          }};
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream input(file, std::ios::binary);
  if (!input) throw std::runtime_error("cannot read " + file.string());
  return std::string(std::istreambuf_iterator<char>(input), {});
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream output(file, std::ios::binary | std::ios::trunc);
  output << bytes;
  if (!output) throw std::runtime_error("cannot write " + file.string());
}

ModFolders::ModFolders() : root_(temporary_.path().toStdString()) {
  std::filesystem::create_directories(templateFolder());
  std::filesystem::copy_file(kSourceDir / "resources/template/XMLG/BuildingsShort.xml",
                             templateFolder() / "BuildingsShort.xml");
}

ModGenerationInput ModFolders::Input(std::string userName) const {
  // Stands in for the picture "All": every byte value once, so that the Base64 text shows every alphabet
  // place.
  std::string image;
  for (int byte = 0; byte < 256; ++byte) image += static_cast<char>(byte);
  return {modsFolder(), templateFolder(), image, FixedSeams(std::move(userName))};
}

}  // namespace quaystead::testing
