#include "game/online/OnlineMatch.h"

#include <chrono>
#include <utility>

#include "engine/core/World.h"
#include "engine/log/Log.h"
#include "game/match/MatchDriver.h"
#include "game/online/DiceVerdict.h"
#include "game/online/RemoteAuthority.h"

namespace game::online {

using ::online::SessionState;

namespace {
// A number field of a message, or the fallback when it is missing or not a number.
constexpr double kSlowAction = 5.0;

int IntOf(const nlohmann::json& body, const char* key, int fallback = -1) {
  const auto it = body.find(key);
  return it != body.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
}  // namespace

void OnlineMatch::Awake() {
  instance = engine::Ref<OnlineMatch>(*this);
}

void OnlineMatch::Begin(std::unique_ptr<::online::OnlineSession> session) {
  session_ = std::move(session);
}

void OnlineMatch::OnDestroy() {
  if (session_) session_->Leave();
  match::MatchAuthority::next.Get() = nullptr;
}

double OnlineMatch::Now() const {
  // The session's timers run on the wall clock: it waits for a network, not for frames.
  static const auto start = std::chrono::steady_clock::now();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int OnlineMatch::LocalSeat() const {
  return session_ ? session_->Seat() : -1;
}

bool OnlineMatch::Reconnecting() const {
  return session_ && session_->State() == SessionState::Rejoining;
}

void OnlineMatch::Update(float) {
  if (!session_) return;
  // The match scene has gone (the player left it): so has the player's seat.
  const bool inMatch = match::MatchDriver::Instance() != nullptr;
  if (inMatchScene_ && !inMatch) {
    world().Destroy(&gameObject());
    return;
  }
  inMatchScene_ = inMatch;
  session_->Service(Now());
  if (session_->State() != shownState_) {
    shownState_ = session_->State();
    engine::Debug::Log("online session: {}", ::online::StateName(shownState_));
  }
  for (const ::online::RoomMessageIn& message : session_->TakeMessages()) Take(message);
  if (started_ && !startShown_) {
    startShown_ = true;
    if (onStart) onStart(*this);
  }
  ApplyDecided();
}

void OnlineMatch::Take(const ::online::RoomMessageIn& message) {
  const nlohmann::json& body = message.body;
  if (message.type == "welcome") {
    if (seal_.empty() && body.contains("seal") && body["seal"].is_string()) seal_ = body["seal"];
    if (body.contains("config") && body["config"].is_object()) {
      variant_ = IntOf(body["config"], "variant", 0);
    }
    if (body.contains("seats")) ReadSeats(body["seats"]);
    if (body.value("started", false)) started_ = true;
    if (body.contains("events") && body["events"].is_array()) {
      for (const auto& event : body["events"]) TakeEvent(event);
    }
    // A seat taken back: whatever it had asked before the loss is asked again if still due.
    awaiting_ = false;
  } else if (message.type == "lobby") {
    if (body.contains("seats")) ReadSeats(body["seats"]);
  } else if (message.type == "event") {
    TakeEvent(body);
  } else if (message.type == "refused") {
    // Asked again only after the room's next action: asking at once, frame after frame, would
    // flood the room. The room's computer plays the seat after its grace time if need be.
    engine::Debug::LogWarning("the room refused a command: {}",
                              body.value("reason", std::string()));
  } else if (message.type == "end") {
    std::vector<int> revealed;
    if (body.contains("rolls") && body["rolls"].is_array()) {
      for (const auto& r : body["rolls"])
        revealed.push_back(r.is_number_integer() ? r.get<int>() : 0);
    }
    places_.clear();
    if (body.contains("places") && body["places"].is_array()) {
      for (const auto& p : body["places"])
        places_.push_back(p.is_number_integer() ? p.get<int>() : -1);
    }
    verdict_ = CheckDice(seal_, body.value("secret", std::string()), rolls_, revealed);
    engine::Debug::Log(
        "online match over: {} rolls {}", rolls_.size(),
        verdict_ == match::MatchAuthority::Verdict::Verified ? "verified" : "NOT verified");
  }
}

void OnlineMatch::TakeEvent(const nlohmann::json& event) {
  if (!event.is_object()) return;
  const int n = IntOf(event, "n");
  if (n < nextEvent_) return;  // seen before: the welcome of a seat taken back repeats it
  nextEvent_ = n + 1;
  const std::string kind = event.value("kind", std::string());
  if (kind == "start") {
    started_ = true;
    if (event.contains("seats")) ReadSeats(event["seats"]);
  } else if (kind == "roll" || kind == "move") {
    if (kind == "roll") rolls_.push_back(IntOf(event, "number", 0));
    awaiting_ = false;
    decided_.push_back(event);
  } else if (kind == "forfeit") {
    // The seat's player left on purpose: the room's computer plays it out.
    const int seat = IntOf(event, "seat");
    if (seat >= 0 && seat < static_cast<int>(seats_.size())) {
      seats_[static_cast<std::size_t>(seat)].forfeited = true;
    }
  }
}

void OnlineMatch::ReadSeats(const nlohmann::json& seats) {
  if (!seats.is_array()) return;
  seats_.clear();
  for (const auto& s : seats) {
    if (!s.is_object()) continue;
    LobbySeat seat;
    seat.colour = IntOf(s, "colour", 0);
    seat.name = s.value("name", std::string());
    seat.computer = s.value("kind", std::string()) == "computer";
    seat.taken = s.value("taken", false);
    seat.connected = s.value("connected", false);
    seat.away = s.value("away", false);
    seat.forfeited = s.value("forfeited", false);
    seats_.push_back(std::move(seat));
  }
}

void OnlineMatch::ApplyDecided() {
  match::MatchDriver* driver = match::MatchDriver::Instance();
  if (driver == nullptr || driver->Authority() == nullptr) return;
  // One action a frame at most: each is presented (tumbled, walked) before the next is due.
  if (decided_.empty()) {
    waitingSince_ = Now();
    slowLogged_ = false;
    return;
  }
  const nlohmann::json& event = decided_.front();
  const match::GotiColor seat = ColourOf(IntOf(event, "seat"));
  const bool applied = event.value("kind", std::string()) == "roll"
                           ? driver->ApplyRoomRoll(seat, IntOf(event, "number", 0))
                           : driver->ApplyRoomMove(seat, IntOf(event, "token", 0));
  if (applied) {
    decided_.pop_front();
    waitingSince_ = Now();
  } else if (Now() - waitingSince_ > kSlowAction && !slowLogged_) {
    // The scene should take each action within its animations; longer means it disagrees.
    slowLogged_ = true;
    engine::Debug::LogWarning("the match scene has not taken the room's action {} for {} s",
                              event.dump(), kSlowAction);
  }
}

match::GotiColor OnlineMatch::ColourOf(int seat) const {
  if (seat < 0 || seat >= static_cast<int>(seats_.size())) return match::GotiColor::White;
  return static_cast<match::GotiColor>(seats_[static_cast<std::size_t>(seat)].colour);
}

void OnlineMatch::Ask(int colour, int token) {
  if (!session_ || awaiting_ || !decided_.empty()) return;
  if (colour != static_cast<int>(ColourOf(LocalSeat()))) return;
  if (session_->State() != SessionState::InRoom) return;
  awaiting_ = true;
  if (token < 0) {
    session_->Send("roll");
  } else {
    session_->Send("move", nlohmann::json{{"token", token}});
  }
}

std::unique_ptr<match::MatchAuthority> OnlineMatch::MakeAuthority() {
  return std::make_unique<RemoteAuthority>(engine::Ref<OnlineMatch>(*this));
}

}  // namespace game::online
