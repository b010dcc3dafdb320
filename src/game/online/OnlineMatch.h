#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/WorldStatic.h"
#include "game/match/MatchAuthority.h"
#include "game/match/MatchTypes.h"
#include "platform/online/OnlineSession.h"

namespace game::online {

// A seat of the room as the lobby shows it.
struct LobbySeat {
  int colour = 0;  // GotiColor value
  std::string name;
  bool computer = false;
  bool taken = false;
  bool connected = false;
  bool away = false;  // played by the computer until its player answers
  bool forfeited = false;
};

// The game's side of an online room, on an object kept across scene loads: services the
// session once a frame, keeps the lobby (seats, code, seal), and once the room starts the
// match hands the room's actions to the match scene's driver in order, each when the scene is
// ready for it. The local seat's taps come back here as commands for the room. At the end it
// checks every roll against the revealed secret.
class OnlineMatch : public engine::Component {
 public:
  static inline engine::WorldStatic<engine::Ref<OnlineMatch>> instance{engine::Ref<OnlineMatch>()};
  static OnlineMatch* Instance() { return instance.Get().Get(); }

  // Runs before the die and the tokens, so an action applied in a frame is presented in it.
  static constexpr int kExecutionOrder = -300;

  // Takes the session the player is joining with (its CreateRoom, JoinByCode or QuickMatch
  // already asked).
  void Begin(std::unique_ptr<::online::OnlineSession> session);
  ::online::OnlineSession* Session() { return session_.get(); }
  const ::online::OnlineSession* Session() const { return session_.get(); }
  // Called once when the room's match starts: the front end sets up and loads the match scene.
  std::function<void(OnlineMatch&)> onStart;

  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

  // ---- the lobby ----
  const std::vector<LobbySeat>& Seats() const { return seats_; }
  int Variant() const { return variant_; }
  int LocalSeat() const;
  // The colour of the local seat in the match scene; White before the lobby names it.
  match::GotiColor LocalColour() const { return ColourOf(LocalSeat()); }
  bool Started() const { return started_; }
  // The connection is lost and the seat is being taken back; the board goes on presenting.
  bool Reconnecting() const;
  const std::string& Seal() const { return seal_; }
  match::MatchAuthority::Verdict DiceVerdict() const { return verdict_; }
  // The room's rolls so far, in order.
  const std::vector<int>& Rolls() const { return rolls_; }
  // Places of the finished match, as seat indices, once the room has ended it.
  const std::vector<int>& Places() const { return places_; }

  // ---- the match scene's authority ----
  // A command of the scene for the seat of the colour, which has the chance: sent when it is
  // the local seat's and no command of it is awaiting the room's answer.
  void Ask(int colour, int token);
  // Makes the authority the match scene's driver takes when it wakes.
  std::unique_ptr<match::MatchAuthority> MakeAuthority();

 private:
  void Take(const ::online::RoomMessageIn& message);
  void TakeEvent(const nlohmann::json& event);
  void ReadSeats(const nlohmann::json& seats);
  void ApplyDecided();
  // The colour of a seat of the room (its place in the room's turn order), or White.
  match::GotiColor ColourOf(int seat) const;
  double Now() const;

  std::unique_ptr<::online::OnlineSession> session_;
  ::online::SessionState shownState_ = ::online::SessionState::Idle;  // the last state logged
  std::vector<LobbySeat> seats_;
  int variant_ = 0;
  bool started_ = false;
  bool startShown_ = false;
  bool inMatchScene_ = false;
  std::string seal_;
  long long nextEvent_ = 0;
  std::deque<nlohmann::json> decided_;  // the room's actions not yet shown by the scene
  double waitingSince_ = 0.0;           // when the first action in decided_ became due
  bool slowLogged_ = false;
  bool awaiting_ = false;  // a command of the local seat is with the room
  std::vector<int> rolls_;
  std::vector<int> places_;
  match::MatchAuthority::Verdict verdict_ = match::MatchAuthority::Verdict::Pending;
};

}  // namespace game::online
