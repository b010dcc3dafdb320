#include <emscripten/emscripten.h>

#include "platform/files/DiskFileOps.h"
#include "platform/files/PosixFileOps.h"
#include "platform/files/RoundLentFileOps.h"

namespace files {
namespace {

// Asks the page's save folder (BrowserSaveFolder.js) for a save round: under the lock the
// game's tabs share, it takes in what the other tabs stored, runs ludo_save_round, then stores
// what changed.
EM_JS(void, AskSaveRound, (), { Module.ludoSaveFolder.askRound(); });

// The page's one save folder: its rounds are shared by every file layer made for it.
const std::shared_ptr<SaveRounds>& PageRounds() {
  static const auto rounds = std::make_shared<SaveRounds>();
  return rounds;
}

}  // namespace

// The POSIX calls on the page's file system, with the locks lent only in save rounds, so that
// every save reads the file after the other tabs' last saves and theirs read its own.
std::shared_ptr<FileOps> MakeDiskFileOps() {
  return std::make_shared<RoundLentFileOps>(std::make_shared<PosixFileOps>(), PageRounds(),
                                            [] { AskSaveRound(); });
}

}  // namespace files

// The save folder's round, called by the page while it holds the tabs' shared lock: the saves
// refused since the last round are made now.
extern "C" EMSCRIPTEN_KEEPALIVE void ludo_save_round() {
  files::PageRounds()->Run();
}
