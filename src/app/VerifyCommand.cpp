// `ludo verify FILE`: checks a finished match's record (the sealed die and the replay) and
// prints the verdict.
#include <iostream>
#include <memory>

#include "app/Commands.h"
#include "content/match/RulesBoard.h"
#include "game/record/RecordFolder.h"
#include "game/record/VerifyRecord.h"
#include "platform/files/PosixFileOps.h"

namespace app {
namespace {

// 0 when the record is sound, 1 with the first fault, 2 when it cannot be read as a record.
int Verify(const std::string& file) {
  files::PosixFileOps fileOps;
  const auto read = game::record::LoadRecordFile(fileOps, file);
  if (!read.record) {
    std::cerr << "ludo verify: " << read.error << "\n";
    return 2;
  }
  const auto verdict = game::record::VerifyRecord(*read.record, content::match::RulesBoard());
  std::cout << (verdict.Sound() ? "" : "not sound: ") << verdict.message << "\n";
  return verdict.Sound() ? 0 : 1;
}

}  // namespace

CommandRunner AddVerifyCommand(CLI::App& parent, const GlobalOptions&) {
  auto* cmd = parent.add_subcommand(
      "verify", "Check a finished match's record: its dice against their seal, and its replay");
  auto file = std::make_shared<std::string>();
  cmd->add_option("FILE", *file, "The match record (in the save folder's matches folder)")
      ->required();
  return [cmd, file]() -> int {
    if (!cmd->parsed()) return -1;
    return Verify(*file);
  };
}

}  // namespace app
