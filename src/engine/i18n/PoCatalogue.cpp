/*
 * Turns PO text into a lookup table, one line at a time. ParsePo gathers the fields of an entry in
 * a Pending, and Finish moves it into the catalogue once the next entry begins, a keyword line is
 * malformed or the text ends. Errors are collected with their line numbers and reading goes on.
 */
#include "engine/i18n/PoCatalogue.h"

#include <charconv>

namespace engine::i18n {

// The separator is added even without a context, so "Play" alone and "Play" under a context "menu"
// have different keys.
std::string PoCatalogue::KeyOf(std::string_view context, std::string_view source) {
  std::string key(context);
  key += '\x04';  // gettext's separator between context and source
  key += source;
  return key;
}

const std::string* PoCatalogue::Find(std::string_view source, std::string_view context) const {
  const auto it = entries_.find(KeyOf(context, source));
  return it == entries_.end() ? nullptr : &it->second;
}

void PoCatalogue::Add(std::string_view context, std::string source, std::string translation) {
  // When a key comes twice, the later translation replaces the earlier one.
  entries_.insert_or_assign(KeyOf(context, source), std::move(translation));
}

namespace {

// The value of one quoted PO string ("..." with C escapes), or nothing when it is malformed.
std::optional<std::string> Unquote(std::string_view quoted) {
  if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return std::nullopt;
  std::string out;
  for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
    const char c = quoted[i];
    if (c == '"') return std::nullopt;
    if (c != '\\') {
      out += c;
      continue;
    }
    // The escaped character must lie before the closing quote: in "a\" the backslash would escape
    // that quote itself, so the string is malformed.
    if (++i + 1 > quoted.size() - 1) return std::nullopt;
    switch (quoted[i]) {
      case 'n':
        out += '\n';
        break;
      case 't':
        out += '\t';
        break;
      case 'r':
        out += '\r';
        break;
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      default:
        // Any other escape makes the whole string malformed.
        return std::nullopt;
    }
  }
  return out;
}

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) {
    s.remove_suffix(1);
  }
  return s;
}

// The entry being read: which field the continued strings go to.
struct Pending {
  std::string context, source, translation;
  bool hasSource = false, fuzzy = false;
  std::string* field = nullptr;  // where continued strings go; only msgstr[0] is kept
};

// Drops the header (empty source), untranslated and fuzzy entries. The reset clears the context,
// the fuzzy mark and the field pointer, so nothing leaks into the next entry.
void Finish(Pending& entry, PoCatalogue& catalogue) {
  if (entry.hasSource && !entry.source.empty() && !entry.translation.empty() && !entry.fuzzy) {
    catalogue.Add(entry.context, std::move(entry.source), std::move(entry.translation));
  }
  entry = Pending{};
}

}  // namespace

PoParseResult ParsePo(std::string_view text) {
  PoParseResult result;
  Pending entry;
  std::string discard;
  int lineNumber = 0;
  auto fail = [&](const char* what) {
    result.errors.push_back("line " + std::to_string(lineNumber) + ": " + what);
  };
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trim(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++lineNumber;
    if (line.empty()) continue;
    if (line.starts_with("#,")) {
      // Flags stand before the entry they describe, so a finished one is stored first; otherwise
      // it would take the next entry's fuzzy mark.
      if (entry.hasSource) Finish(entry, result.catalogue);
      entry.fuzzy = line.find("fuzzy") != std::string_view::npos;
      continue;
    }
    if (line.front() == '#') continue;
    if (line.front() == '"') {
      const auto value = Unquote(line);
      if (!value || entry.field == nullptr) {
        fail(value ? "a string outside any entry" : "a malformed string");
        continue;
      }
      *entry.field += *value;
      continue;
    }
    const std::size_t space = line.find_first_of(" \t");
    const std::string_view keyword = line.substr(0, space);
    // A keyword with nothing after it is treated like one with a malformed string.
    const auto value =
        space == std::string_view::npos ? std::nullopt : Unquote(Trim(line.substr(space)));
    if (!value) {
      // The entry read so far is kept; what follows belongs to no entry until the next one.
      fail("a keyword without a well-formed string");
      Finish(entry, result.catalogue);
      continue;
    }
    if (keyword == "msgctxt") {
      if (entry.hasSource) Finish(entry, result.catalogue);
      entry.context = *value;
      entry.field = &entry.context;
    } else if (keyword == "msgid") {
      // After a msgctxt there is no source yet, so the entry stays open and keeps its context.
      if (entry.hasSource) Finish(entry, result.catalogue);
      entry.hasSource = true;
      entry.source = *value;
      entry.field = &entry.source;
    } else if (keyword == "msgid_plural") {
      // The plural source is not stored, but its continued strings need a target, or they would be
      // added to the singular source.
      discard = *value;
      entry.field = &discard;
    } else if (keyword == "msgstr" || keyword.starts_with("msgstr[")) {
      int index = 0;
      if (keyword != "msgstr") {
        // Cuts off the seven characters of "msgstr[" and the closing bracket: "msgstr[12]" has ten
        // characters, which leaves two, "12".
        const std::string_view digits = keyword.substr(7, keyword.size() - 8);
        std::from_chars(digits.data(), digits.data() + digits.size(), index);
      }
      if (!entry.hasSource) {
        fail("a translation without a source text");
        // With no field set, the continued strings that follow are reported instead of joining
        // another text.
        entry.field = nullptr;
        continue;
      }
      if (index == 0) {
        entry.translation = *value;
        entry.field = &entry.translation;
      } else {
        discard = *value;
        entry.field = &discard;
      }
    } else {
      fail("an unknown keyword");
      entry.field = nullptr;
    }
  }
  // No later line closes the last entry, so it is stored here.
  Finish(entry, result.catalogue);
  return result;
}

}  // namespace engine::i18n
