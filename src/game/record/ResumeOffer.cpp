/*
 * Walks the record folder, either to pick the match that can go on or to close the unfinished ones
 * before a new match. Both walks pass over finished records, and an unfinished record that is
 * refused is renamed through SetAside. Picking leaves the chosen file as it is, while closing
 * rewrites each file through a RecordWriter.
 */
#include "game/record/ResumeOffer.h"

#include "engine/log/Log.h"
#include "game/record/KeptSecret.h"
#include "game/record/RecordWriter.h"

namespace game::record {
namespace {

void SetAside(const RecordFolder& folder, const std::filesystem::path& path,
              const std::string& why) {
  const std::filesystem::path aside = AsidePath(path);
  if (const auto error = folder.fileOps()->Rename(path, aside)) {
    engine::Debug::LogWarning("the match record {} cannot be continued ({}) nor set aside: {}",
                              path.string(), why, error.message());
    return;
  }
  // The new name is sure to outlast a power cut only once the folder itself is synced.
  folder.fileOps()->SyncDirectory(folder.folder());
  engine::Debug::LogWarning("the match record {} cannot be continued ({}); kept as {}",
                            path.string(), why, aside.string());
}

}  // namespace

std::filesystem::path AsidePath(const std::filesystem::path& record) {
  std::filesystem::path aside = record;
  aside += ".aside";
  return aside;
}

std::optional<ResumableMatch> FindResumable(const RecordFolder& folder,
                                            const qv::SaveCipher& cipher,
                                            const rules::Board& board) {
  auto entries = folder.List();
  std::optional<ResumableMatch> found;
  for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
    if (!it->record) {
      SetAside(folder, it->path, it->error);
      continue;
    }
    // Damage is handled before this test, so older damaged records are still set aside once a
    // match is found, while older unfinished ones stay unchecked.
    if (found || it->record->Finished()) continue;
    ResumeCheck check = PrepareResume(*it->record, cipher, board);
    if (!check.point) {
      SetAside(folder, it->path, check.error);
      continue;
    }
    found = ResumableMatch{it->path, std::move(*it->record), std::move(*check.point)};
  }
  return found;
}

void EndUnfinished(const RecordFolder& folder, const qv::SaveCipher& cipher) {
  for (RecordFolder::Entry& entry : folder.List()) {
    if (!entry.record || entry.record->Finished()) continue;
    const auto secret = KeptSecret(*entry.record, cipher);
    if (!secret) {
      SetAside(folder, entry.path, "it keeps no secret this game can open");
      continue;
    }
    RecordCommand leave{0, 0, CommandKind::Leave, 0, std::nullopt};
    if (!entry.record->commands.empty()) {
      const RecordCommand& last = entry.record->commands.back();
      leave.frame = last.frame;
      // `current` is read from the settled position; without one, the seat of the last command
      // leaves.
      leave.seat = last.settled ? last.settled->state.current : last.seat;
    }
    // Moves the record out of the entry, so the secret and the leave must be worked out before
    // this.
    RecordWriter writer(folder, entry.path, std::move(*entry.record));
    writer.AddCommand(leave);
    writer.Finish(*secret);
  }
}

}  // namespace game::record
