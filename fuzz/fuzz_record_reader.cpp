// Feeds the match record reader any text, as `ludo verify` and resume may meet it. A record it
// accepts writes back to the same record, and the verifier and the resume check give it a
// verdict without failing.
#include <cstdint>
#include <string_view>

#include "FuzzSupport.h"
#include "content/match/RulesBoard.h"
#include "game/record/RecordJson.h"
#include "game/record/ResumePoint.h"
#include "game/record/VerifyRecord.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const auto read = game::record::ReadRecord(text);
  fuzz::Require(read.record.has_value() != !read.error.empty(), "a record and an error at once");
  if (!read.record) return 0;
  const std::string written = game::record::WriteRecord(*read.record);
  const auto reread = game::record::ReadRecord(written);
  fuzz::Require(reread.record.has_value(), "our own record did not read back");
  fuzz::Require(*reread.record == *read.record, "the record changed through write and read");
  fuzz::Require(game::record::WriteRecord(*reread.record) == written, "two writes differ");
  const auto verdict = game::record::VerifyRecord(*read.record, content::match::RulesBoard());
  fuzz::Require(!verdict.message.empty(), "a verdict without a message");
  const auto resume =
      game::record::PrepareResume(*read.record, fuzz::Cipher(), content::match::RulesBoard());
  fuzz::Require(resume.point.has_value() == resume.error.empty(), "a resume point and an error");
  return 0;
}
