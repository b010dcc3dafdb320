#include "game/record/RecordWriter.h"

#include "engine/log/Log.h"
#include "game/record/KeptSecret.h"
#include "game/record/RecordJson.h"

namespace game::record {
namespace {

constexpr std::chrono::milliseconds kLockWait{500};

std::vector<std::string> CommandTexts(const MatchRecord& record) {
  std::vector<std::string> texts;
  texts.reserve(record.commands.size());
  for (const RecordCommand& command : record.commands) texts.push_back(CommandText(command));
  return texts;
}

}  // namespace

RecordWriter RecordWriter::Start(const RecordFolder& folder, RecordConfig config,
                                 const crypto::DieSecret& secret, const qv::SaveCipher& cipher) {
  MatchRecord record;
  record.config = std::move(config);
  record.seal = crypto::DieSeal(secret);
  record.kept = KeepSecret(secret, cipher);
  auto path = folder.NewRecordPath(record.seal, std::chrono::system_clock::now());
  return RecordWriter(folder, std::move(path), std::move(record), {});
}

RecordWriter::RecordWriter(const RecordFolder& folder, std::filesystem::path path,
                           MatchRecord record)
    : RecordWriter(folder, std::move(path), record, CommandTexts(record)) {}

RecordWriter::RecordWriter(RecordFolder folder, std::filesystem::path path, MatchRecord record,
                           std::vector<std::string> commandTexts)
    : folder_(std::move(folder)),
      record_(std::move(record)),
      head_(RecordHeadText(record_)),
      commandTexts_(std::move(commandTexts)),
      file_(
          std::move(path), folder_.fileOps(), [] { return std::chrono::system_clock::now(); },
          kLockWait) {}

void RecordWriter::AddRoll(std::uint64_t frame, int seat, int number) {
  record_.rolls.push_back(static_cast<std::uint8_t>(number));
  AddCommand({frame, static_cast<std::uint8_t>(seat), CommandKind::Roll, 0, std::nullopt});
}

void RecordWriter::AddCommand(RecordCommand command) {
  command.settled.reset();
  commandTexts_.push_back(CommandText(command));
  record_.commands.push_back(std::move(command));
}

bool RecordWriter::Settle(const rules::MatchState& state, std::span<const float> clocks,
                          std::span<const float> scores) {
  if (record_.commands.empty()) return Write();
  RecordCommand& last = record_.commands.back();
  last.settled = Snapshot{state, {clocks.begin(), clocks.end()}, {scores.begin(), scores.end()}};
  commandTexts_.back() = CommandText(last);
  return Write();
}

bool RecordWriter::Finish(const crypto::DieSecret& secret) {
  record_.secret = crypto::ToHex(secret);
  record_.kept.reset();
  head_ = RecordHeadText(record_);
  if (!Write()) return false;
  // Nobody writes a finished record again.
  folder_.fileOps()->Remove(file_.lockPath());
  folder_.RemoveOldFinished();
  return true;
}

bool RecordWriter::Write() {
  auto session = file_.BeginSave();
  return session && session->Replace(AssembleRecord(head_, record_.rolls, commandTexts_));
}

}  // namespace game::record
