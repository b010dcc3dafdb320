#pragma once

// The die's secret between the first roll and the end of the match: only its seal may be seen,
// yet a resumed match must roll on from it. The record keeps it enciphered with the save file's
// cipher; at the end it is revealed in clear.

#include <optional>
#include <string>

#include "game/record/MatchRecord.h"
#include "qv/save/SaveCipher.h"

namespace game::record {

// Base64 of the secret enciphered with the save file's cipher.
std::string KeepSecret(const crypto::DieSecret& secret, const qv::SaveCipher& cipher);
// The secret an unfinished record keeps; empty when it keeps none, or one that cannot be
// deciphered or does not match the record's seal.
std::optional<crypto::DieSecret> KeptSecret(const MatchRecord& record,
                                            const qv::SaveCipher& cipher);
// The secret a finished record reveals; empty when it reveals none.
std::optional<crypto::DieSecret> RevealedSecret(const MatchRecord& record);

}  // namespace game::record
