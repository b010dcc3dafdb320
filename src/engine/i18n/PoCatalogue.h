#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine::i18n {

// One language's translations, read from a gettext PO file: source text (with its context, if
// any) to translated text. Entries with an empty or fuzzy translation are left out, so their
// source text shows.
class PoCatalogue {
 public:
  // The translation of the source text, or nothing when the catalogue has none.
  const std::string* Find(std::string_view source, std::string_view context = {}) const;
  std::size_t size() const { return entries_.size(); }
  void Add(std::string_view context, std::string source, std::string translation);

 private:
  static std::string KeyOf(std::string_view context, std::string_view source);
  std::unordered_map<std::string, std::string> entries_;
};

struct PoParseResult {
  PoCatalogue catalogue;
  std::vector<std::string> errors;  // "line N: what is wrong"; the entries around are kept
};

// Reads PO text: msgctxt, msgid and msgstr with continued strings and C escapes; comments and
// plural forms (msgid_plural, msgstr[N], whose first form is kept) are understood.
PoParseResult ParsePo(std::string_view text);

}  // namespace engine::i18n
