/*
 * Wraps the editor for one command: takes the lock, unpacks and loads the template folder, finds
 * the game. The game has to be located before Load, because the reading of its values inside Load
 * does nothing while the mods folder is unknown. Once taken, the lock counts as held for the rest
 * of the session, so the steps can ask for it repeatedly.
 */
#include "app/command_session.h"

#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "app/program_services.h"
#include "core/error.h"
#include "platform/platform.h"

namespace quaystead::cli {

CommandSession::CommandSession() : editor_(ProgramServices().ProgramFolder()) {}

bool CommandSession::TryLock() {
  if (!locked_) locked_ = platform::TakeSingleInstanceLock(kSingleInstanceName);
  return locked_;
}

void CommandSession::LockForWriting() {
  if (!TryLock()) {
    throw Error(
        TranslatableText("CommandLine",
                         "Quaystead läuft gerade (das Fenster oder ein anderer Befehl); es wurde nichts "
                         "geschrieben. Bitte das Fenster schließen und den Befehl wiederholen."),
        {});
  }
}

void CommandSession::Load(NotLoadedAction action) {
  if (!editor_.TemplateFolderExists()) {
    // Unpacked under the lock, as the window's start unpacks it.
    LockForWriting();
    ProgramServices services;
    const TemplateUnpacking unpacking = editor_.PrepareTemplateFolder(services.Template());
    if (!unpacking.succeeded()) {
      Message failures = JoinedLines(unpacking.failures);
      throw Error(failures);
    }
  }
  // Before the load, since it may rewrite the installed document in the template folder.
  PrepareGameValues();
  if (!editor_.Load()) throw Error(editor_.NotLoadedMessage(action));
}

void CommandSession::PrepareGameValues() {
  // The lock is tried last, so it is not taken when there is nothing to prepare.
  if (editor_.state().modsFolder.empty() || !editor_.TemplateFolderExists() || !TryLock()) return;
  GameValuesService& service = editor_.gameValues();
  service.Prepare();
  if (!service.ReadingWanted()) return;
  std::thread reader;
  std::mutex newsGuard;
  std::vector<std::function<void()>> news;
  service.StartReading([&reader](std::function<void()> job) { reader = std::thread(std::move(job)); },
                       [&newsGuard, &news](std::function<void()> item) {
                         // Guarded because news may arrive from the reader thread while this one
                         // is still running.
                         const std::lock_guard lock(newsGuard);
                         news.push_back(std::move(item));
                       });
  // After the join no reader adds to the list, so it is walked without the mutex.
  if (reader.joinable()) reader.join();
  // The news in their order, on this thread, as the window takes them on its own.
  for (const std::function<void()>& item : news) item();
}

bool CommandSession::TryLocateGame() {
  // The editor returns a message only on failure, hence the negation.
  return !editor_.LocateGameWithoutAsking(VersionString().toStdString()).has_value();
}

void CommandSession::LocateGame() {
  if (const std::optional<Message> notFound = editor_.LocateGameWithoutAsking(VersionString().toStdString()))
    throw Error(*notFound);
}

}  // namespace quaystead::cli
