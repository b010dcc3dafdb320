/*
 * Converts trace events to text lines and back. FormatTraceEvent puts the frame number before the
 * text from Body; ParseTraceEvent splits a line into words and lets ReadBody pick the event kind
 * from the second one. Body and ReadBody must change together, since a keyword or word order known
 * to one of them alone breaks the round trip.
 */
#include "content/match/MatchTrace.h"

#include <fmt/format.h>

#include <charconv>

namespace content::match {

using game::match::getGotiNameFromColor;
using game::match::GotiColor;

namespace {

std::string TokenName(const TraceEvent& e) {
  return fmt::format("{}#{}", getGotiNameFromColor(e.color), e.token);
}

// Keywords are padded so that the text after them starts in the same column; "chance" is one
// character longer and shifts its line by one. The padding has no meaning to the parser.
std::string Body(const TraceEvent& e) {
  using Kind = TraceEvent::Kind;
  switch (e.kind) {
    case Kind::Seats: {
      std::string text = "seats";
      for (GotiColor seat : e.seats)
        fmt::format_to(std::back_inserter(text), " {}", getGotiNameFromColor(seat));
      return text;
    }
    case Kind::Chance:
      return fmt::format("chance {}", getGotiNameFromColor(e.color));
    case Kind::Roll:
      return fmt::format("roll  {} {}", getGotiNameFromColor(e.color), e.number);
    case Kind::Out:
      return fmt::format("out   {}", TokenName(e));
    case Kind::Move:
      return fmt::format("move  {} {} -> {}", TokenName(e), e.from, e.to);
    case Kind::Capture:
      return fmt::format("capt  {} at cell {}", TokenName(e), e.number);
    case Kind::Home:
      return fmt::format("home  {}", TokenName(e));
    case Kind::Place:
      return fmt::format("place {} {}", e.number, getGotiNameFromColor(e.color));
  }
  // Reached only for a value outside the enum.
  return {};
}

// Splits at runs of spaces, so "roll  Red 6" gives three words. The views point into the line and
// are valid only as long as its text is.
std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t start = line.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    // For the last word find returns npos, which min cuts down to the line's length.
    const std::size_t end = std::min(line.find(' ', start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

// Accepts a word only if the number uses all of it: "6" passes, "6x" does not, and neither does a
// value too large for the type.
template <typename Number>
bool ReadNumber(std::string_view word, Number& value) {
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc() && end == word.data() + word.size();
}

bool ReadColor(std::string_view word, GotiColor& color) {
  for (GotiColor c : game::match::kPlayingColors) {
    if (word == getGotiNameFromColor(c)) {
      color = c;
      return true;
    }
  }
  return false;
}

// "Red#2"
bool ReadToken(std::string_view word, TraceEvent& e) {
  // Splits "Red#2" into the colour and token 2; "Red#5" is refused because tokens run from 1 to 4.
  const std::size_t hash = word.find('#');
  return hash != std::string_view::npos && ReadColor(word.substr(0, hash), e.color) &&
         ReadNumber(word.substr(hash + 1), e.token) && e.token >= 1 && e.token <= 4;
}

// Needs at least two words, which ParseTraceEvent checks first. The exact word counts reject lines
// with missing or extra words. On failure the event may be partly filled, so the caller drops it.
bool ReadBody(const std::vector<std::string_view>& w, TraceEvent& e) {
  using Kind = TraceEvent::Kind;
  const std::string_view kind = w[1];
  const std::size_t n = w.size();
  if (kind == "seats") {
    e.kind = Kind::Seats;
    for (std::size_t i = 2; i < n; ++i) {
      // Appends a placeholder seat and lets ReadColor overwrite it in place.
      if (!ReadColor(w[i], e.seats.emplace_back())) return false;
    }
    return true;
  }
  if (kind == "chance") {
    e.kind = Kind::Chance;
    return n == 3 && ReadColor(w[2], e.color);
  }
  if (kind == "roll") {
    e.kind = Kind::Roll;
    return n == 4 && ReadColor(w[2], e.color) && ReadNumber(w[3], e.number);
  }
  if (kind == "out" || kind == "home") {
    e.kind = kind == "out" ? Kind::Out : Kind::Home;
    return n == 3 && ReadToken(w[2], e);
  }
  if (kind == "move") {
    e.kind = Kind::Move;
    // Six words with the frame number included, as in "120 move Red#2 0 -> 6".
    return n == 6 && ReadToken(w[2], e) && ReadNumber(w[3], e.from) && w[4] == "->" &&
           ReadNumber(w[5], e.to);
  }
  if (kind == "capt") {
    e.kind = Kind::Capture;
    return n == 6 && ReadToken(w[2], e) && w[3] == "at" && w[4] == "cell" &&
           ReadNumber(w[5], e.number);
  }
  if (kind == "place") {
    e.kind = Kind::Place;
    return n == 4 && ReadNumber(w[2], e.number) && ReadColor(w[3], e.color);
  }
  return false;
}

}  // namespace

std::string FormatTraceEvent(const TraceEvent& event) {
  // Seven is a minimum width: a longer frame number widens the column and is not cut.
  return fmt::format("{:>7} {}", event.frame, Body(event));
}

std::optional<TraceEvent> ParseTraceEvent(std::string_view line) {
  const std::vector<std::string_view> words = Words(line);
  TraceEvent event;
  if (words.size() < 2 || !ReadNumber(words[0], event.frame) || !ReadBody(words, event)) {
    return std::nullopt;
  }
  return event;
}

}  // namespace content::match
