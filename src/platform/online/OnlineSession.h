#pragma once

// The online session that game code sees: join a room (create one, join by code, quick
// match), send commands, take the room's messages, leave. No sockets, no waiting: Service()
// moves everything on once a frame, and every failure ends in a state with plain words.
// A lost connection is taken back by joining the room again with the seat's key, on any of
// the servers, for as long as rejoinSeconds; that covers a dropped network and a server
// process that died (its room restored on another).

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace online {

// The version of the online protocol this client speaks.
inline constexpr int kProtocol = 1;

enum class SessionState {
  Idle,         // in no room
  Matchmaking,  // asking a server for a seat
  Connecting,   // opening the room's connection
  InRoom,       // in the room: messages flow
  Rejoining,    // the connection was lost: taking the seat back
  Ended,        // the match is over, or the player left
  Failed,       // see Problem()
};
std::string_view StateName(SessionState state);

// A message from the room: "welcome", "lobby", "event", "end" or "refused", with its body.
struct RoomMessageIn {
  std::string type;
  nlohmann::json body;
};

struct SessionSettings {
  std::vector<std::string> servers;  // host:port of each server process, tried in turn
  std::string name = "Player";
  double rejoinSeconds = 30.0;
  double retrySeconds = 0.3;
};

class OnlineSession {
 public:
  explicit OnlineSession(SessionSettings settings);
  ~OnlineSession();
  OnlineSession(const OnlineSession&) = delete;
  OnlineSession& operator=(const OnlineSession&) = delete;

  // A private room; computer lists per seat "", "easy" or "hard" (seat 0 is the creator's).
  void CreateRoom(int variant, int seats, const std::vector<std::string>& computer = {});
  void JoinByCode(const std::string& code);
  void QuickMatch(int variant, int seats);
  // "roll", "move" with { "token": k }, or "back".
  void Send(std::string_view type, const std::optional<nlohmann::json>& body = std::nullopt);
  // Leaves the room on purpose, which forfeits a started match's seat: the leave goes out
  // even when the session is destroyed right after (the room's socket sends its queue before
  // it closes). A session taking its seat back has no connection to leave by.
  void Leave();
  // Loses the room's connection, which the room treats as a failing network (it awaits the
  // seat); the seat is then taken back.
  void DropConnection(double now);

  // Once a frame, with the time in seconds; never waits for the network.
  void Service(double now);
  std::vector<RoomMessageIn> TakeMessages();

  SessionState State() const { return state_; }
  const std::string& Problem() const { return problem_; }
  int Seat() const { return seat_; }
  const std::string& RoomCode() const { return code_; }
  const std::string& RoomId() const;

 private:
  struct Impl;
  void Matchmake(const std::string& path, const nlohmann::json& body);
  void OnReservation(const std::string& body);
  void OnFrame(const std::string& bytes);
  void OnClosed(const std::string& why, double now);
  void Fail(std::string problem);

  std::unique_ptr<Impl> impl_;
  SessionSettings settings_;
  SessionState state_ = SessionState::Idle;
  std::string problem_;
  int seat_ = -1;
  std::string code_;
};

}  // namespace online
