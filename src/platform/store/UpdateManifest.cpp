/*
 * Turns the text of a version manifest into an AppUpdateInfo, seen from a given current version.
 * Parts splits a dotted version into numbers, CompareVersions orders two such lists, and
 * ReadUpdateManifest uses that order to decide whether an update is available. Only latestVersion
 * has to be present and well formed; the other keys fall back to false or empty.
 */
#include "platform/store/UpdateManifest.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/store/OpenInBrowser.h"

namespace store {
namespace {

std::optional<std::vector<unsigned>> Parts(const std::string& version) {
  std::vector<unsigned> parts;
  const char* at = version.data();
  const char* end = at + version.size();
  // Each round reads one number and then needs the end or a dot. "1.10" gives 1 and 10, while
  // "1.", "1..2", "1.4-beta" and a part too large for unsigned give none.
  while (true) {
    unsigned value = 0;
    const auto [next, error] = std::from_chars(at, end, value);
    if (error != std::errc() || next == at) return std::nullopt;
    parts.push_back(value);
    if (next == end) return parts;
    if (*next != '.') return std::nullopt;
    at = next + 1;
  }
}

}  // namespace

std::optional<int> CompareVersions(const std::string& a, const std::string& b) {
  const auto left = Parts(a);
  const auto right = Parts(b);
  if (!left || !right) return std::nullopt;
  for (std::size_t i = 0; i < std::max(left->size(), right->size()); ++i) {
    // Padding with 0 makes "1.4" equal to "1.4.0", while "1.4" against "1.4.1" compares 0 with 1
    // and gives -1.
    const unsigned l = i < left->size() ? (*left)[i] : 0;
    const unsigned r = i < right->size() ? (*right)[i] : 0;
    if (l != r) return l < r ? -1 : 1;
  }
  return 0;
}

std::optional<AppUpdateInfo> ReadUpdateManifest(const std::string& text,
                                                const std::string& currentVersion,
                                                std::string& error) {
  // The last argument turns exceptions off: malformed text yields a discarded value, which is not
  // an object, so the next test catches it as well.
  const nlohmann::json manifest = nlohmann::json::parse(text, nullptr, false);
  if (!manifest.is_object()) {
    error = "the version manifest is not a JSON object";
    return std::nullopt;
  }
  const auto latest = manifest.find("latestVersion");
  if (latest == manifest.end() || !latest->is_string()) {
    error = "the version manifest has no \"latestVersion\" text";
    return std::nullopt;
  }
  const auto newer = CompareVersions(latest->get<std::string>(), currentVersion);
  if (!newer) {
    error = "cannot compare the versions \"" + latest->get<std::string>() + "\" and \"" +
            currentVersion + "\"";
    return std::nullopt;
  }
  const auto flag = [&manifest](const char* key) {
    const auto it = manifest.find(key);
    // A missing key or a value of another type, such as the text "true", counts as false.
    return it != manifest.end() && it->is_boolean() && it->get<bool>();
  };
  AppUpdateInfo info;
  info.latestVersion = latest->get<std::string>();
  info.availability =
      *newer > 0 ? UpdateAvailability::UpdateAvailable : UpdateAvailability::UpdateNotAvailable;
  info.immediateAllowed = flag("immediateAllowed");
  info.flexibleAllowed = flag("flexibleAllowed");
  // The type test must come before get, which throws on a value that is not a string.
  if (const auto page = manifest.find("downloadPage");
      page != manifest.end() && page->is_string() && IsWebAddress(page->get<std::string>())) {
    info.downloadPage = page->get<std::string>();
  }
  return info;
}

}  // namespace store
