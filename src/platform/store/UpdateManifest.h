#pragma once

#include <optional>
#include <string>

#include "platform/store/StoreServices.h"

namespace store {

// The version manifest, for example
//   {"latestVersion": "1.4.0", "immediateAllowed": true, "flexibleAllowed": true,
//    "downloadPage": "https://example.org/ludo"}
// read against this build's version. None (and `error` set) when the text is not such a
// manifest; a download page that is not http or https is dropped.
std::optional<AppUpdateInfo> ReadUpdateManifest(const std::string& text,
                                                const std::string& currentVersion,
                                                std::string& error);

// Dotted numeric versions compared part by part ("1.10" > "1.9"); a missing part counts 0.
// None when either is not such a version.
std::optional<int> CompareVersions(const std::string& a, const std::string& b);

}  // namespace store
