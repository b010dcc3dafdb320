/*
 * Takes a player from a matchmaking request to a seat in a room and keeps that seat through lost
 * connections. A request's answer is a reservation, which names the socket to open; the frames
 * from that socket move the state and fill the message queue. Service drives all of this and must
 * be called repeatedly, with times from one clock. A close that is neither the end nor a departure
 * leads to rejoining if the room has given a seat key, and to failure otherwise.
 */
#include "platform/online/OnlineSession.h"

#include <algorithm>

#include "platform/online/OnlineWire.h"
#include "platform/online/RoomSocket.h"
#include "platform/web/WebClient.h"

namespace online {

std::string_view StateName(SessionState state) {
  // There is no default case, so a compiler can warn when a new state lacks a name.
  switch (state) {
    case SessionState::Idle:
      return "idle";
    case SessionState::Matchmaking:
      return "finding a seat";
    case SessionState::Connecting:
      return "connecting";
    case SessionState::InRoom:
      return "in the room";
    case SessionState::Rejoining:
      return "reconnecting";
    case SessionState::Ended:
      return "ended";
    case SessionState::Failed:
      return "failed";
  }
  return "unknown";
}

struct OnlineSession::Impl {
  web::WebClient web;
  std::shared_ptr<web::WebOperation> request;
  // Index of the server last asked; OnReservation falls back to its address.
  std::size_t requestServer = 0;
  std::unique_ptr<RoomSocket> socket;
  std::vector<RoomMessageIn> messages;
  std::string roomId;
  std::string seatKey;
  // One past the highest event number seen, sent as "since" when rejoining.
  long long nextEvent = 0;
  // Set by the "end" message, so that the close after it counts as an ending and not as a loss.
  bool over = false;
  bool leaving = false;
  double rejoinUntil = 0.0;
  double nextTry = 0.0;
  std::size_t attempts = 0;
};

namespace {
// Splits "host:port"; the port is 80 when none is given.
std::pair<std::string, std::string> HostAndPort(const std::string& address) {
  const auto colon = address.rfind(':');
  if (colon == std::string::npos) return {address, "80"};
  return {address.substr(0, colon), address.substr(colon + 1)};
}

// The server's plain words in an error answer, or a general sentence.
std::string ProblemOf(const web::WebResult& result) {
  // With exceptions off, a body that is not JSON becomes a discarded value, which fails is_object
  // and falls through to the general sentences.
  const auto body = nlohmann::json::parse(result.errorBody, nullptr, false);
  if (body.is_object() && body.contains("error") && body["error"].is_string()) {
    return body["error"].get<std::string>();
  }
  if (result.outcome == web::WebOutcome::ConnectionError) {
    return "The game server cannot be reached: check the connection and try again.";
  }
  return "The game server did not answer as expected (" + result.error + ").";
}
}  // namespace

OnlineSession::OnlineSession(SessionSettings settings)
    : impl_(std::make_unique<Impl>()), settings_(std::move(settings)) {}

OnlineSession::~OnlineSession() = default;

void OnlineSession::Matchmake(const std::string& path, const nlohmann::json& body) {
  // An empty list must stop here, since the next line takes a remainder by its size.
  if (settings_.servers.empty()) return Fail("No game server is set.");
  // Each request moves on to the next server: with three servers, attempts 0, 1, 2, 3 ask servers
  // 0, 1, 2, 0.
  impl_->requestServer = impl_->attempts++ % settings_.servers.size();
  impl_->request =
      impl_->web.PostJson("http://" + settings_.servers[impl_->requestServer] + path, body.dump());
  // Rejoining is kept through the request and the new socket, because OnClosed uses it to tell a
  // repeated failure from a fresh loss.
  if (state_ != SessionState::Rejoining) state_ = SessionState::Matchmaking;
}

void OnlineSession::CreateRoom(int variant, int seats, const std::vector<std::string>& computer) {
  nlohmann::json levels = nlohmann::json::array();
  for (const std::string& level : computer) {
    // An empty level is sent as null, so the list keeps its length and order: "" and "x" become
    // [null, "x"].
    levels.push_back(level.empty() ? nlohmann::json() : nlohmann::json(level));
  }
  Matchmake("/matchmake/create/ludo", {{"protocol", kProtocol},
                                       {"name", settings_.name},
                                       {"variant", variant},
                                       {"seats", seats},
                                       {"computer", levels}});
}

void OnlineSession::JoinByCode(const std::string& code) {
  Matchmake("/code/join",
            {{"code", code}, {"options", {{"protocol", kProtocol}, {"name", settings_.name}}}});
}

void OnlineSession::QuickMatch(int variant, int seats) {
  Matchmake("/matchmake/joinOrCreate/ludo", {{"protocol", kProtocol},
                                             {"name", settings_.name},
                                             {"variant", variant},
                                             {"seats", seats},
                                             {"quick", true}});
}

void OnlineSession::Send(std::string_view type, const std::optional<nlohmann::json>& body) {
  // Outside the room the message is dropped, not queued.
  if (state_ == SessionState::InRoom && impl_->socket) impl_->socket->Send(RoomMessage(type, body));
}

void OnlineSession::Leave() {
  impl_->leaving = true;
  // In the room the socket stays open after the leave frame; the session ends when the close
  // arrives and OnClosed sees `leaving`. Otherwise there is nobody to tell, and it ends at once.
  if (impl_->socket && state_ == SessionState::InRoom) {
    impl_->socket->Send(std::string(1, static_cast<char>(kFrameLeave)));
  } else {
    impl_->socket.reset();
    impl_->request.reset();
    state_ = SessionState::Ended;
  }
}

void OnlineSession::Fail(std::string problem) {
  problem_ = std::move(problem);
  state_ = SessionState::Failed;
  // Dropping both leaves Service nothing to advance, and a failed session is not retried.
  impl_->socket.reset();
  impl_->request.reset();
}

void OnlineSession::OnReservation(const std::string& body) {
  const auto reservation = nlohmann::json::parse(body, nullptr, false);
  if (!reservation.is_object() || !reservation.contains("roomId") ||
      !reservation.contains("sessionId") || !reservation.contains("processId")) {
    return Fail("The game server gave a seat this client cannot use.");
  }
  const std::string address =
      reservation.value("publicAddress", settings_.servers[impl_->requestServer]);
  const auto [host, port] = HostAndPort(address);
  impl_->roomId = reservation["roomId"].get<std::string>();
  const std::string target = "/" + reservation["processId"].get<std::string>() + "/" +
                             impl_->roomId +
                             "?sessionId=" + reservation["sessionId"].get<std::string>();
  impl_->socket = std::make_unique<RoomSocket>(host, port, target);
  if (state_ != SessionState::Rejoining) state_ = SessionState::Connecting;
}

void OnlineSession::OnFrame(const std::string& bytes) {
  const auto frame = ReadServerFrame(bytes);
  if (!frame) return;  // a frame this client does not know: nothing to do with it
  if (frame->kind == kFrameJoin) {
    impl_->socket->Send(JoinAcknowledgement());
    // This opens Send and also ends a rejoin, so a later loss gets a full new deadline.
    state_ = SessionState::InRoom;
    return;
  }
  if (frame->kind == kFrameError) {
    // Only the text is kept; the state changes when the socket closes, and OnClosed then reports
    // this text if there is no seat key.
    problem_ = frame->body.value("message", std::string("The room refused this client."));
    return;
  }
  if (frame->kind != kFrameMessage || !frame->body.is_object()) return;
  const nlohmann::json& body = frame->body;
  if (frame->type == "welcome") {
    seat_ = body.value("seat", -1);
    if (body.contains("seatKey") && body["seatKey"].is_string()) impl_->seatKey = body["seatKey"];
    if (body.contains("code") && body["code"].is_string()) code_ = body["code"];
    if (body.contains("events") && body["events"].is_array()) {
      for (const auto& e : body["events"])
        impl_->nextEvent = std::max(impl_->nextEvent, e.value("n", -1LL) + 1);
    }
  } else if (frame->type == "event") {
    // A message without "n" counts as -1 and changes nothing; event 7 makes the next one 8, and an
    // older event cannot lower it.
    impl_->nextEvent = std::max(impl_->nextEvent, body.value("n", -1LL) + 1);
  } else if (frame->type == "end") {
    impl_->over = true;
  }
  impl_->messages.push_back({frame->type, body});
}

void OnlineSession::OnClosed(const std::string& why, double now) {
  impl_->socket.reset();
  if (impl_->over || impl_->leaving) {
    state_ = SessionState::Ended;
    return;
  }
  // Without a seat key there is nothing to prove the seat with, so a rejoin is impossible.
  if (impl_->seatKey.empty()) {
    return Fail(problem_.empty() ? "The room's connection closed (" + why + ")." : problem_);
  }
  // The deadline is set only at the first loss. With 60 rejoin seconds and 2 retry seconds, a loss
  // at 100 gives deadline 160 and a try at 102; another close at 110 moves the try to 112 but
  // leaves 160.
  if (state_ != SessionState::Rejoining) impl_->rejoinUntil = now + settings_.rejoinSeconds;
  state_ = SessionState::Rejoining;
  impl_->nextTry = now + settings_.retrySeconds;
}

void OnlineSession::DropConnection(double now) {
  if (impl_->socket) OnClosed("dropped", now);
}

void OnlineSession::Service(double now) {
  impl_->web.Step();
  if (impl_->request && impl_->request->IsDone()) {
    // Held as a value, so it outlives the request released on the next line.
    const web::WebResult result = impl_->request->result();
    impl_->request.reset();
    if (result.Succeeded()) {
      OnReservation(result.body);
    } else if (state_ == SessionState::Rejoining) {
      // A failed rejoin request is not final; the next try waits its turn until the deadline.
      impl_->nextTry = now + settings_.retrySeconds;
    } else {
      Fail(ProblemOf(result));
    }
  }
  if (impl_->socket) {
    for (SocketNews& news : impl_->socket->Take()) {
      if (news.kind == SocketNews::Kind::Message) {
        OnFrame(news.data);
      } else if (news.kind == SocketNews::Kind::Closed) {
        OnClosed(news.data, now);
        // OnClosed has released the socket, which OnFrame would use to answer a join.
        break;
      }
    }
  }
  if (state_ == SessionState::Rejoining && !impl_->socket && !impl_->request &&
      now >= impl_->nextTry) {
    // The deadline is checked only when a new try is due, so a request or socket already under way
    // may still succeed after it.
    if (now > impl_->rejoinUntil) return Fail("The connection to the game server was lost.");
    Matchmake("/matchmake/joinById/" + impl_->roomId,
              {{"protocol", kProtocol},
               {"resume", {{"seat", seat_}, {"key", impl_->seatKey}}},
               {"since", impl_->nextEvent}});
  }
}

const std::string& OnlineSession::RoomId() const {
  return impl_->roomId;
}

std::vector<RoomMessageIn> OnlineSession::TakeMessages() {
  // Leaves an empty queue behind, so each message is handed out once.
  return std::exchange(impl_->messages, {});
}

}  // namespace online
