#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace crypto {

// Standard alphabet, "=" padding, no line breaks.
std::string Base64Encode(ByteView data);

// Skips white space (space, tab, CR, LF, VT, FF) anywhere; otherwise strict: a whole number of
// four-character groups, "=" only as one or two final padding characters. Empty on any fault.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace crypto
