/*
 * Feeds short handwritten match traces to CheckTurnOrder and compares its findings with the one
 * fault planted in each, or with none. Trace numbers the event lines, RedOnPoint supplies a common
 * opening and Join appends the events that matter to a case. The traces spell out the turn rules
 * the check knows: who rolls next, which rolls must be used, and what earns another roll. A
 * separate test sends one event of each kind through FormatTraceEvent and ParseTraceEvent and
 * back, since the check depends on reading those lines correctly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/match/MatchTrace.h"
#include "content/match/TurnOrderCheck.h"

namespace {

using content::match::CheckTurnOrder;
using content::match::FormatTraceEvent;
using content::match::ParseTraceEvent;
using content::match::TraceEvent;
using game::match::GotiColor;

// Frame numbers do not matter to the check; each line gets the next one.
std::vector<std::string> Trace(const std::vector<std::string>& events) {
  // Puts a rising frame number, starting at 1, before each event, because a trace line without one
  // does not parse.
  std::vector<std::string> lines;
  int frame = 1;
  for (const std::string& e : events) lines.push_back(std::to_string(frame++) + " " + e);
  return lines;
}

// Red's first token out and on point `point`, then Blue's chance: the common opening.
std::vector<std::string> RedOnPoint(int point) {
  // The six brings the token out to point 0 and earns the second roll, which then moves it by
  // `point`. Keep `point` between 1 and 5: a 6 would earn Red yet another roll, and the chance
  // would not be Blue's afterwards.
  return {"seats Red Blue", "roll  Red 6", "out   Red#1", "roll  Red " + std::to_string(point),
          "move  Red#1 0 -> " + std::to_string(point)};
}

// The first list is taken by value, so appending changes only this copy and the lists passed in
// can be reused.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The unnamed namespace keeps this type apart from the different TraceCase in
// ReferenceTraceTest.cpp.
struct TraceCase {
  const char* name;
  std::vector<std::string> events;
  const char* fault;  // a part of the one fault expected; empty when the trace is sound
  friend void PrintTo(const TraceCase& c, std::ostream* os) { *os << c.name; }
};

class TurnOrder : public ::testing::TestWithParam<TraceCase> {};

// For a sound trace each reported fault becomes its own failure with its frame. Otherwise exactly
// one fault is required, so a check that reports follow-up faults after the planted one fails here
// too.
TEST_P(TurnOrder, FindsExactlyTheFaultOfTheTrace) {
  const TraceCase& c = GetParam();
  const auto faults = CheckTurnOrder(Trace(c.events));
  // This case must leave before the search below, since find would succeed for an empty text in
  // whatever message came back.
  if (std::string(c.fault).empty()) {
    for (const auto& f : faults) ADD_FAILURE() << "frame " << f.frame << ": " << f.what;
    return;
  }
  ASSERT_EQ(faults.size(), 1u);
  EXPECT_NE(faults[0].what.find(c.fault), std::string::npos) << faults[0].what;
}

// Blue has no token out, so a 2 is unusable; the line only shows that the chance has passed to
// Blue.
const std::vector<std::string> kPlaysOn{"roll  Blue 2"};

// Several cases differ from a sound trace in one event. After Red's 6 moves a token from 4 to 10,
// a roll by Blue is the fault, because the six keeps the chance; after Red's plain 4 a second roll
// by Red is the fault. The long finishing trace adds up to the final point: 6 + 4 + 3, then eight
// fives to 53, then 3 to 56, which earns the roll that follows. A third six in a row is void, so
// playing it is a fault and passing it is not. The case names become test names, so they must be
// unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Traces, TurnOrder,
    ::testing::Values(
        TraceCase{
            "AnUnusableRollPassesToTheNextSeat",
            {"seats Red Green Blue", "roll  Red 3", "roll  Green 5", "roll  Blue 1", "roll  Red 2"},
            ""},
        TraceCase{"ASixExitThenAMovePassesTheChance", Join(RedOnPoint(4), kPlaysOn), ""},
        TraceCase{"ASixEarnsAnotherRoll",
                  Join(RedOnPoint(4),
                       {"roll  Blue 3", "roll  Red 6", "move  Red#1 4 -> 10", "roll  Blue 1"}),
                  "the roll is Red's"},
        TraceCase{"AnOrdinaryMoveEarnsNoExtraRoll", Join(RedOnPoint(4), {"roll  Red 2"}),
                  "the roll is Blue's"},
        TraceCase{
            "ACaptureEarnsAnotherRoll",
            {"seats Red Blue", "roll  Red 6", "out   Red#1", "roll  Red 6", "move  Red#1 0 -> 6",
             "roll  Red 3", "move  Red#1 6 -> 9", "capt  Blue#1 at cell 10", "roll  Red 1",
             "move  Red#1 9 -> 10", "home  Blue#1", "roll  Blue 5"},
            ""},
        TraceCase{"ACaptureWithoutTheExtraRoll",
                  Join(RedOnPoint(4), {"capt  Blue#2 at cell 5", "roll  Blue 3"}),
                  "the roll is Red's"},
        TraceCase{"AFinishedTokenEarnsAnotherRoll",
                  {"seats Red Blue",       "roll  Red 6",        "out   Red#1",
                   "roll  Red 6",          "move  Red#1 0 -> 6", "roll  Red 4",
                   "move  Red#1 6 -> 10",  "roll  Blue 5",       "roll  Red 3",
                   "move  Red#1 10 -> 13", "roll  Blue 5",       "roll  Red 5",
                   "move  Red#1 13 -> 18", "roll  Blue 1",       "roll  Red 5",
                   "move  Red#1 18 -> 23", "roll  Blue 1",       "roll  Red 5",
                   "move  Red#1 23 -> 28", "roll  Blue 1",       "roll  Red 5",
                   "move  Red#1 28 -> 33", "roll  Blue 1",       "roll  Red 5",
                   "move  Red#1 33 -> 38", "roll  Blue 1",       "roll  Red 5",
                   "move  Red#1 38 -> 43", "roll  Blue 1",       "roll  Red 5",
                   "move  Red#1 43 -> 48", "roll  Blue 1",       "roll  Red 5",
                   "move  Red#1 48 -> 53", "roll  Blue 1",       "roll  Red 3",
                   "move  Red#1 53 -> 56", "roll  Red 6",        "out   Red#2"},
                  ""},
        TraceCase{"TheThirdSixInARowIsVoid",
                  {"seats Red Blue", "roll  Red 6", "out   Red#1", "roll  Red 6",
                   "move  Red#1 0 -> 6", "roll  Red 6", "roll  Blue 6", "out   Blue#1"},
                  ""},
        TraceCase{"AVoidSixMustNotBePlayed",
                  {"seats Red Blue", "roll  Red 6", "out   Red#1", "roll  Red 6",
                   "move  Red#1 0 -> 6", "roll  Red 6", "move  Red#1 6 -> 12"},
                  "void third six"},
        TraceCase{"AUsableRollMustNotBePassed",
                  Join(RedOnPoint(4), {"roll  Blue 3", "roll  Red 2", "roll  Blue 1"}),
                  "Red's 2 was usable"},
        TraceCase{"ASixWaitsForAYardToken",
                  {"seats Red Blue", "roll  Red 6", "roll  Blue 3"},
                  "Red's 6 was usable"},
        TraceCase{
            "ASixWaitsForATokenStillWalkingHome",
            Join(RedOnPoint(4), {"capt  Blue#1 at cell 5", "roll  Red 3", "move  Red#1 4 -> 7",
                                 "roll  Blue 6", "home  Blue#1", "out   Blue#1"}),
            ""},
        TraceCase{"AnotherSeatsTokenTakesTheRoll",
                  {"seats Red Blue", "roll  Red 6", "out   Blue#1"},
                  "on Red's roll"},
        TraceCase{"AMoveMustUseTheRollsNumber",
                  Join(RedOnPoint(4),
                       {"roll  Blue 6", "out   Blue#1", "roll  Blue 5", "move  Blue#1 0 -> 4"}),
                  "on a roll of 5"},
        TraceCase{"AMoveStartsWhereTheTokenStands",
                  Join(RedOnPoint(4), {"roll  Blue 1", "roll  Red 2", "move  Red#1 5 -> 7"}),
                  "not there"},
        TraceCase{"APlacedSeatHandsTheChanceOnAndNeverPlays",
                  {"seats Red Blue Green", "roll  Red 6", "out   Red#1", "roll  Red 4",
                   "move  Red#1 0 -> 4", "roll  Blue 6", "out   Blue#1", "roll  Blue 4",
                   "move  Blue#1 0 -> 4", "capt  Red#1 at cell 5", "place 1 Blue", "roll  Green 3",
                   "roll  Red 1", "roll  Blue 2"},
                  "Blue rolls after it was placed"},
        TraceCase{"NothingIsCheckedOnceTheMatchIsOver",
                  {"seats Red Blue", "roll  Red 6", "place 1 Blue", "place 2 Red", "out   Red#1",
                   "roll  Blue 4"},
                  ""},
        TraceCase{"ALineThatIsNoEvent", {"seats Red Blue", "roll Red six"}, "not a trace line"}),
    [](const auto& param) { return std::string(param.param.name); });

// Sends one event of each kind through writing and reading. Only the fields a kind uses are filled
// in, and the comparison is made on the written text, so fields that a line does not carry play no
// part.
TEST(MatchTrace, EveryEventReadsBackAsWritten) {
  using Kind = TraceEvent::Kind;
  std::vector<TraceEvent> events(8);
  // The order matters to the exact check below: Move is at index 4 and therefore gets frame 1004.
  const Kind kinds[] = {Kind::Seats, Kind::Chance,  Kind::Roll, Kind::Out,
                        Kind::Move,  Kind::Capture, Kind::Home, Kind::Place};
  for (std::size_t i = 0; i < events.size(); ++i) {
    TraceEvent& e = events[i];
    e.frame = 1000 + i;
    e.kind = kinds[i];
    e.color = GotiColor::Yellow;
    // Deliberately not in clockwise order, so a reader that sorted the seats would be noticed.
    if (e.kind == Kind::Seats) e.seats = {GotiColor::Green, GotiColor::Red, GotiColor::Blue};
    // One field serves three meanings: the number rolled, the cell of a capture and the place
    // reached.
    if (e.kind == Kind::Roll || e.kind == Kind::Capture || e.kind == Kind::Place) e.number = 5;
    if (e.kind == Kind::Out || e.kind == Kind::Move || e.kind == Kind::Capture ||
        e.kind == Kind::Home) {
      e.token = 3;
    }
    if (e.kind == Kind::Move) {
      e.from = 12;
      e.to = 17;
    }
    const std::string line = FormatTraceEvent(e);
    const auto back = ParseTraceEvent(line);
    ASSERT_TRUE(back.has_value()) << line;
    EXPECT_EQ(FormatTraceEvent(*back), line);
    // Checked besides the text, so that an event read as the wrong kind is reported as such.
    EXPECT_EQ(back->kind, e.kind) << line;
  }
  // Fixes the exact layout: the frame is right-aligned in seven columns and the verb is padded, as
  // in the handwritten traces above.
  EXPECT_EQ(FormatTraceEvent(events[4]), "   1004 move  Yellow#3 12 -> 17");
  // Each line breaks one rule: nothing at all, a frame alone, a roll without its number, a frame
  // that is no number, a fifth token where a seat has four, a capture without the word cell, an
  // unknown colour, and a word left over at the end.
  for (const char* bad : {"", "12", "12 roll Red", "x roll Red 3", "12 move Red#5 1 -> 2",
                          "12 capt Red#1 at 4", "12 roll Pink 3", "12 place 1 Red extra"}) {
    EXPECT_FALSE(ParseTraceEvent(bad).has_value()) << bad;
  }
}

}  // namespace
