#include "game/record/RecordWriter.h"

#include "engine/log/Log.h"
#include "game/record/KeptSecret.h"
#include "game/record/RecordJson.h"
#include "qv/save/SaveFile.h"

namespace game::record {
namespace {

constexpr std::chrono::milliseconds kLockWait{500};

std::vector<std::string> CommandTexts(const MatchRecord& record) {
  std::vector<std::string> texts;
  texts.reserve(record.commands.size());
  for (const RecordCommand& command : record.commands) texts.push_back(CommandText(command));
  return texts;
}

std::string ClosedRunsText(std::span<const FrameRun> runs) {
  std::string text;
  for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
    if (i > 0) text += ',';
    text += FrameRunText(runs[i]);
  }
  return text;
}

}  // namespace

// Writes the newest text of the record; once a finished record is written its lock file goes
// and the folder keeps only its newest finished records. When the file layer defers the write,
// the retry it is handed holds this object, so the write is made even after the writer is gone.
class RecordWriter::PendingWrite : public std::enable_shared_from_this<PendingWrite> {
 public:
  PendingWrite(RecordFolder folder, std::filesystem::path path)
      : folder_(std::move(folder)),
        file_(
            std::move(path), folder_.fileOps(), [] { return std::chrono::system_clock::now(); },
            kLockWait) {}

  bool Write(std::string text, bool finished) {
    text_ = std::move(text);
    finished_ = finished;
    return WriteNewest();
  }

  const std::filesystem::path& path() const { return file_.path(); }

 private:
  bool WriteNewest() {
    {
      auto session = file_.BeginSave(Retry());
      if (!session || !session->Replace(text_)) return false;
    }
    if (finished_) {
      // Nobody writes a finished record again.
      folder_.fileOps()->Remove(file_.lockPath());
      folder_.RemoveOldFinished();
    }
    return true;
  }

  // The retry the file layer holds, while it holds one; a new one otherwise.
  qv::SaveFile::Retry Retry() {
    auto retry = retry_.lock();
    if (!retry) {
      retry = std::make_shared<const std::function<void()>>(
          [self = shared_from_this()] { self->WriteNewest(); });
      retry_ = retry;
    }
    return retry;
  }

  RecordFolder folder_;
  qv::SaveFile file_;
  std::string text_;
  bool finished_ = false;
  std::weak_ptr<const std::function<void()>> retry_;
};

RecordWriter RecordWriter::Start(const RecordFolder& folder, RecordConfig config,
                                 const crypto::DieSecret& secret, const qv::SaveCipher& cipher) {
  MatchRecord record;
  record.config = std::move(config);
  record.seal = crypto::DieSeal(secret);
  record.kept = KeepSecret(secret, cipher);
  auto path = folder.NewRecordPath(record.seal, std::chrono::system_clock::now());
  RecordWriter writer(folder, std::move(path), std::move(record), {});
  // On disk from the start, so a match stopped before its first action settles goes on from its
  // first position (a Blitz stake taken for it is not lost).
  writer.Write();
  return writer;
}

RecordWriter::RecordWriter(const RecordFolder& folder, std::filesystem::path path,
                           MatchRecord record)
    : RecordWriter(folder, std::move(path), record, CommandTexts(record)) {}

RecordWriter::RecordWriter(RecordFolder folder, std::filesystem::path path, MatchRecord record,
                           std::vector<std::string> commandTexts)
    : record_(std::move(record)),
      head_(RecordHeadText(record_)),
      commandTexts_(std::move(commandTexts)),
      closedRunsText_(ClosedRunsText(record_.frames)),
      pending_(std::make_shared<PendingWrite>(std::move(folder), std::move(path))) {}

const std::filesystem::path& RecordWriter::path() const {
  return pending_->path();
}

void RecordWriter::AddRoll(std::uint64_t frame, int seat, int number, CommandSource source) {
  record_.rolls.push_back(static_cast<std::uint8_t>(number));
  AddCommand({frame, static_cast<std::uint8_t>(seat), CommandKind::Roll, 0, std::nullopt, source});
}

void RecordWriter::AddFrame(std::uint64_t frame, float seconds) {
  if (!record_.startFrame) record_.startFrame = frame;
  std::vector<FrameRun>& runs = record_.frames;
  if (!runs.empty() && runs.back().seconds == seconds) {
    ++runs.back().count;
    return;
  }
  if (!runs.empty()) {
    if (!closedRunsText_.empty()) closedRunsText_ += ',';
    closedRunsText_ += FrameRunText(runs.back());
  }
  runs.push_back({seconds, 1});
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
  return Write();
}

bool RecordWriter::Write() {
  std::string runs = closedRunsText_;
  if (!record_.frames.empty()) {
    if (!runs.empty()) runs += ',';
    runs += FrameRunText(record_.frames.back());
  }
  return pending_->Write(
      AssembleRecord(head_, record_.rolls, commandTexts_, record_.startFrame, runs),
      record_.Finished());
}

}  // namespace game::record
