// The match driver at the scene: commands pass through it and every change comes out as an
// event; the rules decide captures, not what the cells' colliders find.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "MatchFixture.h"
#include "content/match/MatchSimulator.h"
#include "content/match/RulesBoard.h"
#include "game/match/DicePhysics.h"
#include "game/match/MatchDriver.h"
#include "game/record/SealedDice.h"
#include "game/record/VerifyRecord.h"
#include "game/rules/Variant.h"
#include "platform/crypto/SealedDie.h"

namespace {

using namespace matchtest;
using content::match::SeatConfig;
using game::match::MatchDriver;
using game::match::MatchEvent;
using Kind = MatchEvent::Kind;

constexpr SeatConfig Person(GotiColor c) {
  return {c, false};
}

// A roll applied at once, as the computer's.
bool RollNow() {
  return MatchDriver::Instance()->Submit(
      MatchDriver::Command::Roll(game::record::CommandSource::Computer));
}

MatchDriver& Driver() {
  return *MatchDriver::Instance();
}

std::vector<MatchEvent> EventsOf(Kind kind) {
  std::vector<MatchEvent> found;
  for (const MatchEvent& e : Driver().Events()) {
    if (e.kind == kind) found.push_back(e);
  }
  return found;
}

void DisableColliders(engine::Transform& t) {
  for (const auto& component : t.gameObject().Components()) {
    if (auto* collider = dynamic_cast<engine::Collider2D*>(component.get())) {
      collider->SetEnabled(false);
    }
  }
  for (engine::Transform* child : t.Children()) DisableColliders(*child);
}

// Red, with the chance and a settled 2, two points behind a Blue token on a plain cell.
struct RedBehindBlue {
  explicit RedBehindBlue(LudoGameMode mode = LudoGameMode::NormalLudo, int cell = 5)
      : match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue), Person(GotiColor::Green)},
                    mode)) {
    match.Load();
    match.Step();
    match.StopAutomaticMover();
    match.Place(red(), PointOn(GotiColor::Red, cell) - 2);
    match.Place(blue(), PointOn(GotiColor::Blue, cell));
    match.Step();
    match.Settle(2);
    match.Step();
  }
  Goti& red() { return match.Token(GotiColor::Red, 0); }
  Goti& blue() { return match.Token(GotiColor::Blue, 0); }
  bool Arrive() {
    return match.StepUntil([&] { return !red().isMoving; });
  }
  MatchWorld match;
};

TEST(Driver, ACaptureIsDecidedByTheRulesEvenWhereNoColliderIsFound) {
  RedBehindBlue position;
  // No cell can find a token any more: captures must not depend on it.
  for (const auto& ref : position.match.gm().gotis) DisableColliders(ref->transform());
  ASSERT_TRUE(position.match.Choose(position.red()));
  ASSERT_TRUE(position.Arrive());
  EXPECT_TRUE(position.blue().isKilled);
  const auto captures = EventsOf(Kind::Captured);
  ASSERT_EQ(captures.size(), 1u);
  EXPECT_EQ(captures[0].color, GotiColor::Blue);
  EXPECT_EQ(captures[0].number, 5) << "the cell it was sent back from";
}

TEST(Driver, AnActionShowsItsMoveThenItsCaptureThenTheTokenBackInItsYard) {
  RedBehindBlue position;
  const std::size_t before = Driver().Events().size();
  ASSERT_TRUE(position.match.Choose(position.red()));
  ASSERT_TRUE(position.match.StepUntil([&] { return position.blue().isKilled; }));
  ASSERT_TRUE(position.match.StepUntil([&] { return !position.blue().isKilled; }, 600));
  std::vector<Kind> kinds;
  std::vector<std::uint64_t> frames;
  for (std::size_t i = before; i < Driver().Events().size(); ++i) {
    const MatchEvent& e = Driver().Events()[i];
    if (e.kind == Kind::Moved || e.kind == Kind::Captured || e.kind == Kind::BackInYard) {
      kinds.push_back(e.kind);
      frames.push_back(e.frame);
    }
  }
  ASSERT_EQ(kinds, (std::vector<Kind>{Kind::Moved, Kind::Captured, Kind::BackInYard}));
  EXPECT_LT(frames[0], frames[1]) << "the capture shows when the walk ends";
  EXPECT_LT(frames[1], frames[2]);
  const MatchEvent& moved =
      *std::find_if(Driver().Events().begin() + static_cast<long>(before), Driver().Events().end(),
                    [](const MatchEvent& e) { return e.kind == Kind::Moved; });
  EXPECT_EQ(moved.color, GotiColor::Red);
  EXPECT_EQ(moved.to - moved.from, 2);
}

TEST(Driver, RefusesTokensTheRulesDoNotAllow) {
  RedBehindBlue position;
  Goti& yardToken = position.match.Token(GotiColor::Red, 1);
  EXPECT_FALSE(position.match.Choose(yardToken)) << "a 2 does not bring a token out";
  EXPECT_FALSE(position.match.Choose(position.blue())) << "not the seat with the chance";
  EXPECT_TRUE(position.match.dice().isRolled) << "the roll still waits";
  EXPECT_TRUE(position.match.Choose(position.red()));
  EXPECT_FALSE(position.match.Choose(position.red())) << "the roll has been played";
}

TEST(Driver, RefusesARollWhileOneWaitsOrThePauseIsOpen) {
  MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  game::pause::PauseMenu::IsPaused = true;
  EXPECT_FALSE(RollNow());
  game::pause::PauseMenu::IsPaused = false;
  ASSERT_TRUE(RollNow());
  EXPECT_FALSE(RollNow()) << "the die is tumbling";
  EXPECT_EQ(match.dice().acceptedRolls, 1);
}

// The player's commands wait for the driver's intake at the start of the next frame's Update
// pass, where a tap lands too; a replayed command is taken only by a world that replays, and
// such a world takes no live tap.
TEST(Driver, ThePlayersCommandsWaitForTheIntake) {
  using game::record::CommandSource;
  for (const bool replaying : {false, true}) {
    MatchWorld match(Seats({Person(GotiColor::Red), Person(GotiColor::Blue)}));
    match.Load();
    match.Step();
    match.StopAutomaticMover();
    MatchDriver::replaying = replaying;
    auto handed = MatchDriver::Command::Roll(CommandSource::Player);
    EXPECT_FALSE(Driver().Submit(handed)) << "queued, not applied";
    handed.replayed = true;
    EXPECT_FALSE(Driver().Submit(handed));
    EXPECT_EQ(Driver().Queued(), 1u) << "only the command of the world's own kind";
    EXPECT_FALSE(match.dice().isRolling);
    match.Step();
    EXPECT_EQ(Driver().Queued(), 0u);
    EXPECT_TRUE(match.dice().isRolling);
    EXPECT_EQ(match.dice().acceptedRolls, 1);
  }
}

// A computer seat whose wait ends while the pause panel is open rolls once it closes (it used to
// give up its roll, and the match stood still).
TEST(Driver, AComputersRollRefusedDuringThePauseComesAfterIt) {
  MatchWorld match(Seats({{GotiColor::Red, true}, Person(GotiColor::Blue)}));
  match.Load();
  match.Step();
  game::pause::PauseMenu::IsPaused = true;  // the flag alone: scaled time runs on
  match.Step(60);                           // a second, far past the computer's wait
  EXPECT_EQ(match.dice().acceptedRolls, 0);
  game::pause::PauseMenu::IsPaused = false;
  match.Step();
  EXPECT_EQ(match.dice().acceptedRolls, 1);
}

TEST(Driver, ASeatWhoseLastTokenHasFinishedRollsNoMore) {
  // Red, played by a person, brings its last token home; before its place is shown the die is
  // tapped. The roll is refused: it would have passed to the next seat with the chance.
  MatchWorld match(
      Seats({Person(GotiColor::Red), Person(GotiColor::Blue), Person(GotiColor::Green)}));
  match.Load();
  match.Step();
  match.StopAutomaticMover();
  ASSERT_NO_FATAL_FAILURE(match.FinishSeat(GotiColor::Red));
  EXPECT_FALSE(RollNow());
  EXPECT_FALSE(match.Tap(match.dice().gameObject()) && match.dice().isRolling);
  ASSERT_TRUE(match.StepUntil([&] { return match.gm().currentGotiColor == GotiColor::Blue; }));
  EXPECT_EQ(match.results().winners.front(), GotiColor::Red);
  EXPECT_EQ(match.dice().acceptedRolls, 0);
}

TEST(Driver, AnActionsCapturesAreDecidedWhenItIsChosen) {
  // Red's Blitz clock runs out in the frame a move is chosen. Chosen first, the move captures
  // when it ends, as decided; chosen after the clock has placed every other seat, it captures
  // nothing: a placed seat's tokens are out of play.
  for (const bool choiceFirst : {true, false}) {
    RedBehindBlue position;
    if (choiceFirst) {
      ASSERT_TRUE(position.match.Choose(position.red()));
    }
    Driver().Submit(MatchDriver::Command::ClockRanOut(GotiColor::Red));
    if (!choiceFirst) {
      ASSERT_TRUE(position.match.Choose(position.red()));
    }
    ASSERT_TRUE(position.Arrive());
    EXPECT_EQ(position.blue().isKilled, choiceFirst);
    EXPECT_EQ(EventsOf(Kind::Captured).size(), choiceFirst ? 1u : 0u);
    EXPECT_EQ(position.match.results().winners,
              (std::vector<GotiColor>{GotiColor::Blue, GotiColor::Green, GotiColor::Red}));
  }
}

TEST(Driver, TheSimulatorsTraceIsTheEventStream) {
  content::match::MatchConfig config =
      Seats({{GotiColor::Red, true}, Person(GotiColor::Yellow), {GotiColor::Blue, true}},
            LudoGameMode::AtomicLudo);
  content::match::SimulationOptions options;
  options.frameTime = 1.0f / 15.0f;
  options.trace = true;
  content::match::MatchSession session(config, options, 7);
  while (session.Step()) {
  }
  int rolls = 0;
  int captures = 0;
  int places = 0;
  std::uint64_t last = 0;
  for (const MatchEvent& e : Driver().Events()) {
    EXPECT_GE(e.frame, last) << "the stream is in frame order";
    last = e.frame;
    rolls += e.kind == Kind::Rolled ? 1 : 0;
    captures += e.kind == Kind::Captured ? 1 : 0;
    places += e.kind == Kind::Placed ? 1 : 0;
  }
  EXPECT_EQ(EventsOf(Kind::MatchOver).size(), 1u);
  EXPECT_EQ(places, 3);
  const content::match::MatchOutcome outcome = session.TakeOutcome();
  ASSERT_TRUE(outcome.finished);
  EXPECT_EQ(outcome.captures, captures);
  EXPECT_EQ(static_cast<int>(std::count_if(
                outcome.trace.begin(), outcome.trace.end(),
                [](const std::string& line) { return line.find(" roll ") != std::string::npos; })),
            rolls);
}

}  // namespace

namespace {

using matchtest::GotiColor;

// The first rolls of a four-computer match of a seed, with the die's tumble lasting `tumble`
// seconds (nothing: as the scene sets it).
std::vector<int> FirstRolls(std::uint32_t seed, float frameTime, std::optional<float> tumble,
                            std::size_t count) {
  content::match::MatchConfig config;
  config.seats = {{GotiColor::Red, true},
                  {GotiColor::Green, true},
                  {GotiColor::Yellow, true},
                  {GotiColor::Blue, true}};
  content::match::SimulationOptions options;
  options.frameTime = frameTime;
  content::match::MatchSession session(config, options, seed);
  session.Step();
  if (tumble) {
    engine::World::Current()
        .FindObjectOfType<game::match::DicePhysics>()
        ->diceRotationTime.ActionTime = *tumble;
  }
  std::vector<int> rolls;
  std::size_t read = 0;
  while (rolls.size() < count && session.Step()) {
    const auto& events = MatchDriver::Instance()->Events();
    for (; read < events.size(); ++read) {
      if (events[read].kind == MatchEvent::Kind::Rolled) rolls.push_back(events[read].number);
    }
  }
  return rolls;
}

TEST(SealedDieInTheMatch, RollsFollowTheSealedDieOfTheSeedWhateverTheTumbleAndTheFrames) {
  constexpr std::uint32_t kSeed = 17;
  constexpr std::size_t kRolls = 40;
  game::rules::Die die = game::record::SealedDie(crypto::DieSecretFromSeed(kSeed));
  std::vector<int> sealed;
  for (std::size_t i = 0; i < kRolls; ++i) sealed.push_back(die.Roll());
  for (const float frameTime : {1.0f / 60.0f, 1.0f / 15.0f}) {
    for (const std::optional<float> tumble : {std::optional<float>(), std::optional<float>(1.3f)}) {
      EXPECT_EQ(FirstRolls(kSeed, frameTime, tumble, kRolls), sealed)
          << "1/" << std::lround(1.0f / frameTime) << " s frames, tumble "
          << (tumble ? *tumble : 0.5f) << " s";
    }
  }
}

TEST(SealedDieInTheMatch, TheSealIsShownFromTheStartAndTheSecretOnlyOnceTheMatchIsOver) {
  MatchWorld match(Seats({{GotiColor::Red, true}, {GotiColor::Blue, true}}), 1.0f / 15.0f, 5);
  match.Load();
  match.Step();
  EXPECT_EQ(Driver().Seal(), crypto::DieSeal(crypto::DieSecretFromSeed(5)));
  EXPECT_FALSE(Driver().RevealedSecret().has_value());
  ASSERT_TRUE(match.StepUntil(
      [&] { return match.results().gameState != game::match::GameState::Playing; }, 400000));
  EXPECT_EQ(Driver().RevealedSecret(), crypto::ToHex(crypto::DieSecretFromSeed(5)));
}

}  // namespace

namespace {

using matchtest::GotiColor;
using matchtest::LudoGameMode;

// A whole recorded match of computer seats, played by the scene.
game::record::MatchRecord RecordedSceneMatch(LudoGameMode mode, bool blitz, std::uint32_t seed) {
  content::match::MatchConfig config = matchtest::Seats(
      {{GotiColor::Red, true}, {GotiColor::Yellow, true}, {GotiColor::Blue, true}}, mode);
  config.blitz = blitz;
  matchtest::MatchWorld match(config, 1.0f / 15.0f, seed);
  MatchDriver::recordMatches = true;
  match.Load();
  EXPECT_TRUE(match.StepUntil(
      [&] { return match.results().gameState != game::match::GameState::Playing; }, 400000));
  const game::record::RecordWriter* writer = MatchDriver::Instance()->Record();
  EXPECT_NE(writer, nullptr);
  return writer != nullptr ? writer->record() : game::record::MatchRecord{};
}

TEST(MatchRecordOfTheScene, EveryVariantsRecordIsVerifiedAndItsSecretRevealed) {
  for (const auto& rule : game::rules::Variants()) {
    for (const bool blitz : {false, true}) {
      const game::record::MatchRecord record = RecordedSceneMatch(rule.variant, blitz, 21);
      ASSERT_TRUE(record.Finished()) << rule.word;
      EXPECT_EQ(record.seal, crypto::DieSeal(crypto::DieSecretFromSeed(21)));
      EXPECT_EQ(record.config.seats.size(), 3u);
      EXPECT_EQ(record.config.blitz, blitz);
      const auto verdict = game::record::VerifyRecord(record, content::match::RulesBoard());
      EXPECT_TRUE(verdict.Sound()) << rule.word << (blitz ? " Blitz: " : ": ") << verdict.message;
      EXPECT_GT(verdict.snapshots, 0u);
      EXPECT_LE(record.commands.size(), verdict.replayed + 1) << "one time-out at the most";
    }
  }
}

TEST(MatchRecordOfTheScene, AMatchNotAskedToRecordWritesNothing) {
  MatchWorld match(Seats({{GotiColor::Red, true}, {GotiColor::Blue, true}}));
  match.Load();
  match.Step(100);
  EXPECT_EQ(MatchDriver::Instance()->Record(), nullptr);
}

}  // namespace

namespace {

using matchtest::GotiColor;
using matchtest::LudoGameMode;

// Where the scene and the driver's own match in the rules model disagree, as a sentence; empty
// when they agree: the seat with the chance, every token's progress, the places.
std::string Disagreement(const game::match::GameManager& gm, const game::match::Dice& dice) {
  const game::rules::MatchState& played = MatchDriver::Instance()->Played();
  const auto shown = matchtest::SceneSnapshot(gm, dice);
  if (!shown) return "the scene's chance has no seat";
  if (shown->CurrentColour() != played.CurrentColour()) return "the chance";
  for (int s = 0; s < played.seatCount; ++s) {
    const int seat = shown->SeatOf(played.colour[s]);
    if (seat < 0) return "a seat";
    if (shown->Placed(seat) != played.Placed(s)) return "a place";
    for (int k = 0; k < game::rules::kTokensPerSeat; ++k) {
      if (shown->tokens[seat][k].moveTo != played.tokens[s][k].moveTo) {
        return "token " + std::to_string(k + 1) + " of colour " + std::to_string(played.colour[s]);
      }
    }
  }
  return {};
}

// Whole scene matches: whenever the die takes a roll, what the scene shows is the driver's match.
TEST(DriverModel, TheSceneShowsTheDriversMatchAtEveryRoll) {
  struct SetUp {
    LudoGameMode mode;
    bool blitz;
    float frameTime;
    std::vector<content::match::SeatConfig> seats;
  };
  const std::vector<content::match::SeatConfig> computers{{GotiColor::Red, true},
                                                          {GotiColor::Green, true},
                                                          {GotiColor::Yellow, true},
                                                          {GotiColor::Blue, true}};
  const std::vector<content::match::SeatConfig> mixed{
      {GotiColor::Red, false}, {GotiColor::Yellow, true}, {GotiColor::Blue, false}};
  std::vector<SetUp> setUps;
  for (const auto& rule : game::rules::Variants()) {
    setUps.push_back({rule.variant, false, 1.0f / 15.0f, computers});
    setUps.push_back({rule.variant, false, 1.0f / 60.0f, mixed});
    setUps.push_back({rule.variant, true, 1.0f / 60.0f, computers});
  }
  std::uint32_t seed = 300;
  for (const SetUp& setUp : setUps) {
    content::match::MatchConfig config = matchtest::Seats(setUp.seats, setUp.mode);
    config.blitz = setUp.blitz;
    content::match::SimulationOptions options;
    options.frameTime = setUp.frameTime;
    content::match::MatchSession session(config, options, ++seed);
    int checked = 0;
    bool wasRolling = false;
    while (session.Step()) {
      const auto* gm = game::match::GameManager::Instance();
      const auto* dice = game::match::Dice::Instance();
      if (gm == nullptr || dice == nullptr || MatchDriver::Instance()->Played().Over()) continue;
      if (dice->isRolling && !wasRolling) {
        const std::string fault = Disagreement(*gm, *dice);
        ASSERT_TRUE(fault.empty())
            << "seed " << seed << ", variant " << static_cast<int>(setUp.mode) << ", roll "
            << checked << ": " << fault;
        ++checked;
      }
      wasRolling = dice->isRolling;
    }
    EXPECT_GT(checked, 20) << "seed " << seed;
  }
}

}  // namespace
