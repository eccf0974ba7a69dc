/*
 * Pulls the ModID out of a manifest by streaming its text through a SAX reader. The parser reports
 * keys and values as events; the reader tracks the nesting depth and whether the last key was the
 * wanted one, and copies the string that follows. The ID is handed out only once the whole text
 * has parsed and its root was an object. A reader serves a single parse, as its state is not
 * reset.
 */
#include "environment/mod_manifest.h"

#include <nlohmann/json.hpp>

#include "core/error.h"
#include "platform/platform.h"

namespace quaystead::environment {
namespace {

// Keeps only the top-level ModID while the parser walks the whole text: a hostile manifest cannot make it
// build a large document in memory.
class ModIdReader : public nlohmann::json_sax<nlohmann::json> {
 public:
  std::string modId;

  bool null() override { return Value(); }
  bool boolean(bool) override { return Value(); }
  bool number_integer(number_integer_t) override { return Value(); }
  bool number_unsigned(number_unsigned_t) override { return Value(); }
  bool number_float(number_float_t, const string_t&) override { return Value(); }
  bool string(string_t& text) override {
    // In {"ModID":"a","x":{"ModID":"b"}} the inner key arrives at depth 2, so "a" stays; a second
    // top-level string ModID would replace it.
    if (depth_ == 1 && atModId_) modId = text;
    return Value();
  }
  bool binary(binary_t&) override { return Value(); }
  bool start_object(std::size_t) override { return Open(true); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    atModId_ = depth_ == 1 && name == "ModID";
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    // An ID read before the error must not outlive it; returning false ends the parse.
    modId.clear();
    return false;
  }
  bool wasObject() const { return rootWasObject_; }

 private:
  bool Value() {
    atModId_ = false;
    return true;
  }
  bool Open(bool object) {
    if (depth_ == 0) rootWasObject_ = object;
    ++depth_;
    atModId_ = false;
    return true;
  }
  bool Close() {
    --depth_;
    return true;
  }

  int depth_ = 0;
  bool atModId_ = false;
  bool rootWasObject_ = false;
};

}  // namespace

std::string ModIdOfManifest(std::string_view manifest) {
  ModIdReader reader;
  // The two flags make text after the root value an error and let comments pass.
  const bool parsed =
      nlohmann::json::sax_parse(manifest, &reader, nlohmann::json::input_format_t::json, true, true);
  return parsed && reader.wasObject() ? reader.modId : std::string();
}

std::string ModIdOfModFolder(const std::filesystem::path& folder) {
  try {
    return ModIdOfManifest(platform::ReadFileBytes(folder / "modinfo.json", kLargestManifest));
  } catch (const Error&) {
    return {};  // a manifest that cannot be read names no mod
  }
}

}  // namespace quaystead::environment
