/*
 * Answers both checks from one count of the entries whose flag equals the wanted value, compared
 * with the list size or with AnyOf.
 */
#include "qv/extensions/QVArrayIdentify.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace qv {

namespace {
std::size_t CountMatching(const std::vector<Identify_Property>& entries, bool wanted) {
  return static_cast<std::size_t>(std::count_if(
      entries.begin(), entries.end(), [wanted](const auto& e) { return e.isDone == wanted; }));
}
}  // namespace

bool QVArrayIdentify::IdentityValueChecker() const {
  return CountMatching(obj, identityResult) == obj.size();
}

bool QVArrayIdentify::IdentityValueCheckerAnyOf() const {
  if (AnyOf == 0) {
    engine::Debug::LogError("Please use second constructor to give value for AnyOf (Int)");
  }
  // The sign test must come first: a negative AnyOf cast to size_t would become a huge count.
  return AnyOf >= 0 && CountMatching(obj, identityResult) == static_cast<std::size_t>(AnyOf);
}

}  // namespace qv
