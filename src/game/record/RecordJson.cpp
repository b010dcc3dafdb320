/*
 * Turns a match record into JSON text and back. Writing works in pieces: RecordHeadText leaves its
 * object open, CommandText and FrameRunText make single entries, and AssembleRecord joins them and
 * closes the object. Reading parses the whole text, then checks it part by part, the configuration
 * first because commands and snapshots are checked against its seats. A fault in any part is
 * thrown with the path of the member and comes out of ReadRecord as an error text, never as a
 * partial record.
 */
#include "game/record/RecordJson.h"

#include <fmt/format.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "game/rules/Variant.h"

namespace game::record {
namespace {

using Json = nlohmann::ordered_json;

// The index of a word is the value of its CommandKind, both when writing and when reading, so the
// two lists must keep the same order: "timeout" at index 2 is TimeOut.
constexpr std::string_view kCommandWords[] = {"roll", "move", "timeout", "leave"};
// These words are paired with CommandSource in the same way.
constexpr std::string_view kSourceWords[] = {"player", "computer", "mover", "clock"};
// A frame's length as the clock gives it stays far below this (it is clamped to a third of a
// second and scaled by at most 1).
constexpr double kMaxFrameSeconds = 10.0;

// The variant, seat count and colours are not written, since ReadSnapshot takes them from the
// record's configuration. The place count and the placed mask are left out too, as the list of
// places yields both.
Json SnapshotJson(const Snapshot& snapshot) {
  const rules::MatchState& state = snapshot.state;
  Json tokens = Json::array();
  for (int s = 0; s < state.seatCount; ++s) {
    Json seat = Json::array();
    for (const rules::TokenState& token : state.tokens[s]) {
      // The reader takes these three by position, so their order is part of the format.
      seat.push_back({token.moveTo, token.lastCell, token.fresh});
    }
    tokens.push_back(std::move(seat));
  }
  Json places = Json::array();
  for (int p = 0; p < state.placeCount; ++p) places.push_back(state.places[p]);
  Json json = {{"current", state.current},    {"pending", state.pending},
               {"sixes", state.sixStreak},    {"extra", state.extraChance},
               {"places", std::move(places)}, {"tokens", std::move(tokens)}};
  // Empty lists are left out, and the reader leaves the list empty when the member is missing, so
  // a snapshot compares equal after a round trip.
  if (!snapshot.clocks.empty()) json["clocks"] = snapshot.clocks;
  if (!snapshot.scores.empty()) json["scores"] = snapshot.scores;
  return json;
}

// Reading: every fault throws a Fault naming the member; ReadRecord turns it into the error.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Refuse(const std::string& where, const std::string& what) {
  throw Fault((where.empty() ? "the record" : where) + ": " + what);
}

// The result refers into the parsed document and is valid only as long as that document is.
const Json& Member(const Json& object, const std::string& where, const char* name) {
  if (!object.is_object()) Refuse(where, "expected an object");
  const auto it = object.find(name);
  if (it == object.end()) Refuse(where, fmt::format("the member \"{}\" is missing", name));
  return *it;
}

// At the top level the name stands alone, as in "seal"; deeper it is joined with a dot, as in
// "seats[1].name".
std::string Path(const std::string& where, const char* name) {
  return where.empty() ? name : where + "." + name;
}

std::uint64_t Unsigned(const Json& value, const std::string& where, std::uint64_t max,
                       std::uint64_t min = 0) {
  // The parser marks only whole numbers without a sign as unsigned, so -1, 2.5 and 3.0 are all
  // refused, as is a number too large for 64 bits. Callers may therefore narrow the result to a
  // small type once max fits it.
  if (!value.is_number_unsigned() || value.get<std::uint64_t>() > max ||
      value.get<std::uint64_t>() < min) {
    Refuse(where, fmt::format("expected a whole number from {} to {}", min, max));
  }
  return value.get<std::uint64_t>();
}

std::uint64_t UnsignedMember(const Json& object, const std::string& where, const char* name,
                             std::uint64_t max, std::uint64_t min = 0) {
  return Unsigned(Member(object, where, name), Path(where, name), max, min);
}

bool BoolMember(const Json& object, const std::string& where, const char* name) {
  const Json& value = Member(object, where, name);
  if (!value.is_boolean()) Refuse(Path(where, name), "expected true or false");
  return value.get<bool>();
}

const Json& ArrayMember(const Json& object, const std::string& where, const char* name) {
  const Json& value = Member(object, where, name);
  if (!value.is_array()) Refuse(Path(where, name), "expected an array");
  return value;
}

std::string Item(const std::string& where, std::size_t index) {
  return fmt::format("{}[{}]", where, index);
}

std::string Hex64(const Json& value, const std::string& where) {
  if (!value.is_string()) Refuse(where, "expected 64 hexadecimal characters");
  const auto& text = value.get_ref<const std::string&>();
  // Capitals are refused because KeptSecret compares the seal as text, where "AB" and "ab" would
  // differ.
  const bool hex = text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
                     return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
                   });
  if (!hex) Refuse(where, "expected 64 lowercase hexadecimal characters");
  return text;
}

RecordConfig ReadConfig(const Json& json) {
  RecordConfig config;
  config.variant = static_cast<rules::Variant>(
      UnsignedMember(json, "", "variant", rules::Variants().size() - 1));
  config.blitz = BoolMember(json, "", "blitz");
  config.stake = static_cast<int>(UnsignedMember(json, "", "stake", 1'000'000'000));
  const Json& seats = ArrayMember(json, "", "seats");
  if (seats.size() < 2 || seats.size() > rules::kMaxSeats) Refuse("seats", "expected 2 to 4 seats");
  for (std::size_t i = 0; i < seats.size(); ++i) {
    const std::string where = Item("seats", i);
    RecordSeat seat;
    seat.colour = static_cast<std::uint8_t>(UnsignedMember(seats[i], where, "colour", 4, 1));
    // Each seat is compared with those already read, so a colour can appear once only.
    for (const RecordSeat& earlier : config.seats) {
      if (earlier.colour == seat.colour) Refuse(Path(where, "colour"), "a second seat of it");
    }
    const Json& name = Member(seats[i], where, "name");
    if (!name.is_string()) Refuse(Path(where, "name"), "expected a text");
    seat.name = name.get<std::string>();
    // The member must be there even for a person, whose value is null; leaving it out is a fault.
    const Json& computer = Member(seats[i], where, "computer");
    if (!computer.is_null()) {
      const auto level =
          computer.is_string() ? rules::ParseLevel(computer.get<std::string>()) : std::nullopt;
      if (!level) Refuse(Path(where, "computer"), "expected null, \"easy\" or \"hard\"");
      seat.computer = level;
    }
    config.seats.push_back(std::move(seat));
  }
  return config;
}

Snapshot ReadSnapshot(const Json& json, const std::string& where, const MatchRecord& record) {
  // The start state supplies the variant, seat count and colours that the snapshot's text leaves
  // out. The record's configuration must therefore be read before this is called.
  Snapshot snapshot{record.StartState(), {}, {}};
  rules::MatchState& state = snapshot.state;
  const int seats = state.seatCount;
  state.current = static_cast<std::uint8_t>(UnsignedMember(json, where, "current", seats - 1));
  state.pending = static_cast<std::uint8_t>(UnsignedMember(json, where, "pending", 6));
  state.sixStreak =
      static_cast<std::uint8_t>(UnsignedMember(json, where, "sixes", rules::kSixesVoid - 1));
  state.extraChance = BoolMember(json, where, "extra");
  const Json& places = ArrayMember(json, where, "places");
  // The count is checked before the loop writes into the state's places.
  if (places.size() > static_cast<std::size_t>(seats)) {
    Refuse(Path(where, "places"), "more places than seats");
  }
  for (std::size_t p = 0; p < places.size(); ++p) {
    const auto seat = Unsigned(places[p], Item(Path(where, "places"), p), seats - 1);
    // Together with the count check this makes the places a list of distinct seats in finishing
    // order.
    if (state.Placed(static_cast<int>(seat))) Refuse(Path(where, "places"), "a seat placed twice");
    state.places[state.placeCount++] = static_cast<std::uint8_t>(seat);
    // The shift binds before the or: places 2 and then 0 give the mask 4 and then 5. SamePosition
    // compares the mask, so it has to be rebuilt along with the list.
    state.placedMask = static_cast<std::uint8_t>(state.placedMask | 1 << seat);
  }
  const Json& tokens = ArrayMember(json, where, "tokens");
  const std::string tokensWhere = Path(where, "tokens");
  if (tokens.size() != static_cast<std::size_t>(seats))
    Refuse(tokensWhere, "expected one per seat");
  for (int s = 0; s < seats; ++s) {
    const Json& seat = tokens[static_cast<std::size_t>(s)];
    if (!seat.is_array() || seat.size() != rules::kTokensPerSeat) {
      Refuse(Item(tokensWhere, static_cast<std::size_t>(s)), "expected four tokens");
    }
    for (int k = 0; k < rules::kTokensPerSeat; ++k) {
      const std::string tokenWhere =
          Item(Item(tokensWhere, static_cast<std::size_t>(s)), static_cast<std::size_t>(k));
      const Json& token = seat[static_cast<std::size_t>(k)];
      // The size is tested before the third element is looked at, so a short array is refused and
      // not read past its end.
      if (!token.is_array() || token.size() != 3 || !token[2].is_boolean()) {
        Refuse(tokenWhere, "expected [moveTo, last cell, fresh]");
      }
      rules::TokenState& out = state.tokens[s][k];
      out.moveTo = static_cast<std::uint8_t>(Unsigned(token[0], tokenWhere, rules::kFinished));
      out.lastCell =
          static_cast<std::int16_t>(Unsigned(token[1], tokenWhere, rules::kMaxCellNumber - 1));
      out.fresh = token[2].get<bool>();
    }
  }
  // Clocks and scores may be missing, but when present they must have their full length.
  if (const auto clocks = json.find("clocks"); clocks != json.end()) {
    if (!clocks->is_array() || clocks->size() != static_cast<std::size_t>(seats)) {
      Refuse(Path(where, "clocks"), "expected one clock per seat");
    }
    for (const Json& clock : *clocks) {
      // The value is tested as a double before it is narrowed, because a number beyond the float
      // range has no defined conversion. The negated form would refuse a NaN as well.
      if (!clock.is_number() || !(std::abs(clock.get<double>()) <= FLT_MAX)) {
        Refuse(Path(where, "clocks"), "expected seconds");
      }
      snapshot.clocks.push_back(clock.get<float>());
    }
  }
  if (const auto scores = json.find("scores"); scores != json.end()) {
    if (!scores->is_array() ||
        scores->size() != static_cast<std::size_t>(seats) * 2 * rules::kTokensPerSeat) {
      Refuse(Path(where, "scores"), "expected a risk and an advantage per token");
    }
    for (const Json& score : *scores) {
      if (!score.is_number() || !(std::abs(score.get<double>()) <= FLT_MAX)) {
        Refuse(Path(where, "scores"), "expected a number");
      }
      snapshot.scores.push_back(score.get<float>());
    }
  }
  return snapshot;
}

// The place of a word among `words`; refused with `expected` when the value is none of them.
std::size_t WordOf(const Json& value, const std::string& where,
                   std::span<const std::string_view> words, const char* expected) {
  // A value that is not a string gives a null pointer and is refused just like an unknown word.
  const auto* text = value.is_string() ? &value.get_ref<const std::string&>() : nullptr;
  const auto found = text == nullptr ? words.end() : std::find(words.begin(), words.end(), *text);
  if (found == words.end()) Refuse(where, expected);
  return static_cast<std::size_t>(found - words.begin());
}

RecordCommand ReadCommand(const Json& json, const std::string& where, const MatchRecord& record) {
  RecordCommand command;
  command.frame = UnsignedMember(json, where, "frame", UINT64_MAX);
  command.seat = static_cast<std::uint8_t>(
      UnsignedMember(json, where, "seat", record.config.seats.size() - 1));
  command.kind =
      static_cast<CommandKind>(WordOf(Member(json, where, "do"), Path(where, "do"), kCommandWords,
                                      "expected \"roll\", \"move\", \"timeout\" or \"leave\""));
  // A token is read for a move alone; for the other kinds the field stays 0, and CommandText does
  // not write it.
  if (command.kind == CommandKind::Move) {
    command.token =
        static_cast<std::uint8_t>(UnsignedMember(json, where, "token", rules::kTokensPerSeat - 1));
  }
  if (const auto after = json.find("after"); after != json.end()) {
    command.settled = ReadSnapshot(*after, Path(where, "after"), record);
  }
  // Without this member the source stays empty, which differs from naming the player.
  if (const auto by = json.find("by"); by != json.end()) {
    command.source = static_cast<CommandSource>(
        WordOf(*by, Path(where, "by"), kSourceWords,
               "expected \"player\", \"computer\", \"mover\" or \"clock\""));
  }
  return command;
}

// The frames' runs, each [seconds, count], or the seconds alone for a run of one frame.
std::vector<FrameRun> ReadFrames(const Json& frames) {
  if (!frames.is_array()) Refuse("frames", "expected an array");
  std::vector<FrameRun> runs;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const bool alone = frames[i].is_number();
    const Json& run = frames[i];
    // An entry of neither form becomes a null value here, which the number test below refuses, so
    // one message serves every malformed entry.
    const Json& seconds = alone ? run : run.is_array() && run.size() == 2 ? run[0] : Json();
    const std::string where = Item("frames", i);
    if (!seconds.is_number() ||
        !(seconds.get<double>() >= 0.0 && seconds.get<double>() <= kMaxFrameSeconds)) {
      Refuse(where,
             fmt::format("expected seconds from 0 to {}, or [seconds, count]", kMaxFrameSeconds));
    }
    // The entry 0.02 becomes one frame of 0.02 s, and [0.02, 120] becomes 120 of them. A count of
    // 0 is refused.
    runs.push_back({seconds.get<float>(), alone ? 1 : Unsigned(run[1], where, UINT64_MAX, 1)});
  }
  return runs;
}

MatchRecord ReadRecordJson(const Json& json) {
  if (!json.is_object()) Refuse("the file", "expected a JSON object");
  const auto format = json.find("format");
  // Format and version are checked before anything else, so a foreign file is reported as such and
  // not as a record with some member missing.
  if (format == json.end() || !format->is_string() ||
      format->get_ref<const std::string&>() != kRecordFormat) {
    Refuse("format", fmt::format("not a match record (expected \"{}\")", kRecordFormat));
  }
  if (UnsignedMember(json, "", "version", UINT32_MAX) != kRecordVersion) {
    Refuse("version", fmt::format("this game reads version {} only", kRecordVersion));
  }
  MatchRecord record;
  // This must come before the commands, whose seat limits and snapshots depend on it.
  record.config = ReadConfig(json);
  record.seal = Hex64(Member(json, "", "seal"), "seal");
  // The member is required but may be null. A null leaves the field empty, and Finished() then
  // reports the match as not over.
  if (const Json& secret = Member(json, "", "secret"); !secret.is_null()) {
    record.secret = Hex64(secret, "secret");
  }
  if (const auto kept = json.find("kept"); kept != json.end()) {
    // Only the type is checked here; KeptSecret does the decoding and the test against the seal.
    if (!kept->is_string()) Refuse("kept", "expected a text");
    record.kept = kept->get<std::string>();
  }
  const Json& rolls = ArrayMember(json, "", "rolls");
  for (std::size_t i = 0; i < rolls.size(); ++i) {
    record.rolls.push_back(static_cast<std::uint8_t>(Unsigned(rolls[i], Item("rolls", i), 6, 1)));
  }
  const Json& commands = ArrayMember(json, "", "commands");
  std::size_t rollCommands = 0;
  for (std::size_t i = 0; i < commands.size(); ++i) {
    record.commands.push_back(ReadCommand(commands[i], Item("commands", i), record));
    if (record.commands.back().kind == CommandKind::Roll) ++rollCommands;
  }
  // Each roll command takes the next number from the list, so three roll commands need exactly
  // three rolls.
  if (rollCommands != record.rolls.size()) {
    Refuse("rolls",
           fmt::format("{} rolls listed for {} roll commands", record.rolls.size(), rollCommands));
  }
  // Records without a start or frames are still accepted, and the fields then stay empty.
  if (const auto start = json.find("start"); start != json.end()) {
    record.startFrame = Unsigned(*start, "start", UINT64_MAX);
  }
  if (const auto frames = json.find("frames"); frames != json.end()) {
    record.frames = ReadFrames(*frames);
  }
  return record;
}

}  // namespace

// Yields the opening part of the record, up to but not including the rolls. Bytes in a name that
// are not valid UTF-8 are replaced during the dump, where the default handling would throw.
std::string RecordHeadText(const MatchRecord& record) {
  Json seats = Json::array();
  for (const RecordSeat& seat : record.config.seats) {
    seats.push_back(
        {{"colour", seat.colour},
         {"name", seat.name},
         {"computer", seat.computer ? Json(rules::LevelName(*seat.computer)) : Json()}});
  }
  Json head = {{"format", std::string(kRecordFormat)},
               {"version", kRecordVersion},
               {"variant", static_cast<int>(record.config.variant)},
               {"blitz", record.config.blitz},
               {"stake", record.config.stake},
               {"seats", std::move(seats)},
               {"seal", record.seal},
               {"secret", record.secret ? Json(*record.secret) : Json()}};
  if (record.kept) head["kept"] = *record.kept;
  // Compact, without the closing brace: the rolls and the commands follow.
  std::string text = head.dump(-1, ' ', false, Json::error_handler_t::replace);
  // Drops the final brace, so the text is not valid JSON until AssembleRecord has added the rest.
  text.pop_back();
  return text;
}

std::string CommandText(const RecordCommand& command) {
  Json json = {{"frame", command.frame},
               {"seat", command.seat},
               {"do", std::string(kCommandWords[static_cast<std::size_t>(command.kind)])}};
  if (command.kind == CommandKind::Move) json["token"] = command.token;
  if (command.settled) json["after"] = SnapshotJson(*command.settled);
  // An unknown source is left out and so reads back as unknown.
  if (command.source)
    json["by"] = std::string(kSourceWords[static_cast<std::size_t>(*command.source)]);
  return json.dump();
}

std::string FrameRunText(const FrameRun& run) {
  // The shortest text that reads back as the same float; a frame alone without its count.
  if (run.count == 1) return fmt::format("{}", run.seconds);
  // A run of 120 frames of 0.02 s is written as [0.02,120].
  return fmt::format("[{},{}]", run.seconds, run.count);
}

// Expects a head without its closing brace, command texts without commas, and frame runs already
// joined by commas.
std::string AssembleRecord(std::string_view head, std::span<const std::uint8_t> rolls,
                           std::span<const std::string> commandTexts,
                           std::optional<std::uint64_t> startFrame, std::string_view frameRuns) {
  std::string text(head);
  text += ",\"rolls\":[";
  for (std::size_t i = 0; i < rolls.size(); ++i) {
    if (i > 0) text += ',';
    // Each roll is written as a single digit, which holds for the values 1 to 6 that the reader
    // accepts.
    text += static_cast<char>('0' + rolls[i]);
  }
  text += "],\"commands\":[";
  for (std::size_t i = 0; i < commandTexts.size(); ++i) {
    if (i > 0) text += ',';
    text += commandTexts[i];
  }
  text += ']';
  // The frames are written only along with a start frame; without one, frameRuns is not used.
  if (startFrame) {
    text += fmt::format(",\"start\":{},\"frames\":[", *startFrame);
    text += frameRuns;
    text += ']';
  }
  // This brace closes the object that RecordHeadText left open.
  text += "}\n";
  return text;
}

std::string WriteRecord(const MatchRecord& record) {
  std::vector<std::string> commands;
  commands.reserve(record.commands.size());
  for (const RecordCommand& command : record.commands) commands.push_back(CommandText(command));
  std::string runs;
  // The runs are joined here because AssembleRecord inserts them as they come, whereas it puts the
  // commas between commands itself.
  for (const FrameRun& run : record.frames) {
    if (!runs.empty()) runs += ',';
    runs += FrameRunText(run);
  }
  return AssembleRecord(RecordHeadText(record), record.rolls, commands, record.startFrame, runs);
}

RecordRead ReadRecord(std::string_view text) {
  // The size is checked first, so an oversized text is never parsed.
  if (text.size() > kMaxRecordBytes) {
    return {std::nullopt, fmt::format("{} bytes is larger than any match record", text.size())};
  }
  try {
    // A parse error is also a Json::exception, so its handler has to stand before the general one
    // to report the byte position.
    return {ReadRecordJson(Json::parse(text)), {}};
  } catch (const Json::parse_error& error) {
    return {std::nullopt, fmt::format("not JSON: damaged near byte {}", error.byte)};
  } catch (const Fault& fault) {
    return {std::nullopt, fault.what()};
  } catch (const Json::exception& error) {
    // A number too large for any type, for one.
    return {std::nullopt, fmt::format("not a record: {}", error.what())};
  }
}

}  // namespace game::record
