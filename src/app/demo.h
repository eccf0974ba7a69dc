#pragma once

#include <QTemporaryDir>
#include <filesystem>

#include "app/program_services.h"

namespace quaystead {

inline constexpr SourceText kDemoTitle =
    TranslatableText("Demo", "Quaystead – Demo auf einem Beispielspielordner (Ihr Spiel bleibt unberührt)");

// `quaystead demo`: a stand-in game folder in a temporary folder of its own, removed when the demo ends, with
// a program folder and a record of its own, so that a newcomer without the game sees the whole job end to
// end. The player's record, program folder and mods are never touched: on Linux the record lives in the
// demo's own XDG_CONFIG_HOME, on Windows under a registry key of its own, which the demo removes again.
class Demo {
 public:
  // Makes the folders and the record naming the stand-in game; an Error when that fails. Before any
  // application object exists, so that everything reads the demo's configuration.
  Demo();
  ~Demo();
  Demo(const Demo&) = delete;
  Demo& operator=(const Demo&) = delete;

  std::filesystem::path Root() const;
  std::filesystem::path GameFolder() const { return Root() / "Anno 1800"; }
  // The demo's own program folder (with a trailing delimiter), where its template folder is unpacked.
  std::filesystem::path ProgramFolder() const { return Root() / "program" / ""; }

 private:
  QTemporaryDir folder_;
};

// The program's services on the demo's folders, with a single-instance lock of the demo's own, so that it
// runs beside the player's window.
class DemoServices : public ProgramServices {
 public:
  explicit DemoServices(const Demo& demo) : demo_(demo) {}
  std::filesystem::path ProgramFolder() override { return demo_.ProgramFolder(); }

 protected:
  const char* InstanceName() const override { return "Quaystead-Demo"; }

 private:
  const Demo& demo_;
};

}  // namespace quaystead
