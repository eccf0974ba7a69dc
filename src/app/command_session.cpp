#include "app/command_session.h"

#include "app/program_services.h"
#include "core/error.h"
#include "platform/platform.h"

namespace quaystead::cli {

CommandSession::CommandSession() : editor_(ProgramServices().ProgramFolder()) {}

void CommandSession::LockForWriting() {
  if (locked_) return;
  if (!platform::TakeSingleInstanceLock(kSingleInstanceName)) {
    throw Error(
        TranslatableText("CommandLine",
                         "Quaystead läuft gerade (das Fenster oder ein anderer Befehl); es wurde nichts "
                         "geschrieben. Bitte das Fenster schließen und den Befehl wiederholen."),
        {});
  }
  locked_ = true;
}

void CommandSession::Load(NotLoadedAction action) {
  if (!editor_.TemplateFolderExists()) {
    // Unpacked under the lock, as the window's start unpacks it.
    LockForWriting();
    ProgramServices services;
    const TemplateUnpacking unpacking = editor_.PrepareTemplateFolder(services.Template());
    if (!unpacking.succeeded()) {
      Message failures = unpacking.failures.front();
      for (std::size_t index = 1; index < unpacking.failures.size(); ++index)
        failures = Lines(failures, unpacking.failures[index]);
      throw Error(failures);
    }
  }
  if (!editor_.Load()) throw Error(editor_.NotLoadedMessage(action));
}

void CommandSession::LocateGame() {
  if (const std::optional<Message> notFound = editor_.LocateGameWithoutAsking(VersionString().toStdString()))
    throw Error(*notFound);
}

}  // namespace quaystead::cli
