// The preset reader fed with anything: a text it takes must give values within their bounds that apply to the
// model exactly and write out to a preset that reads back the same; a text it refuses changes nothing.

#include <filesystem>
#include <string>

#include "core/error.h"
#include "fuzz_support.h"
#include "model/preset.h"

namespace {

using namespace quaystead;

// The model on the shipped documents, loaded once.
EditorModel& LoadedModel() {
  static EditorModel* model = [] {
    const std::filesystem::path shipped =
        std::filesystem::path(QUAYSTEAD_SOURCE_DIR) / "resources/template/XMLG";
    const std::filesystem::path folder = fuzz::ScratchFolder() / "XMLG";
    std::filesystem::create_directories(folder);
    for (const char* name : {"BuildingsShort.xml", "BuildingsShortOrg.xml"}) {
      std::filesystem::copy_file(shipped / name, folder / name,
                                 std::filesystem::copy_options::overwrite_existing);
    }
    auto* loaded = new EditorModel(folder);
    loaded->LoadItemBuildings();
    loaded->LoadPublicService();
    loaded->LoadGoods();
    return loaded;
  }();
  return *model;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EditorModel& model = LoadedModel();
  const EditedValues before = model.CurrentEditedValues();
  Preset preset;
  try {
    preset = ParsePreset(fuzz::Bytes(data, size), "fuzz.quaystead");
  } catch (const Error&) {
    if (model.CurrentEditedValues() != before) fuzz::Finding("a refused preset changed the model");
    return 0;
  }
  for (const auto& [value, setting] : preset.values) {
    if (value->form == ValueForm::kNumber) {
      const int number = std::get<int>(setting);
      if (number < value->bounds.minimum || number > value->bounds.maximum)
        fuzz::Finding("a value out of bounds");
    }
  }
  ApplyPreset(model, preset);
  for (const auto& [value, setting] : preset.values) {
    if (CurrentValue(model, *value) != setting) fuzz::Finding("an applied value differs from the preset's");
  }
  const Preset reread = ParsePreset(PresetText(preset, "18.7.3.4"), "rewritten.quaystead");
  if (reread.values != preset.values) fuzz::Finding("a written preset reads back changed");
  (void)PresetNote(preset, "18.7.3.4");
  model.ApplyEditedValues(before);
  model.ClearHistory();
  return 0;
}
