#include "content/match/MatchObserver.h"

#include <optional>
#include <utility>

#include "game/match/MatchDriver.h"

namespace content::match {

using Kind = TraceEvent::Kind;
using game::match::MatchEvent;

namespace {
constexpr int kTokensPerSeat = 4;

// The trace's event for a stream event, if the trace shows that kind.
std::optional<TraceEvent> TraceOf(const MatchEvent& event) {
  TraceEvent out;
  out.frame = event.frame;
  out.color = event.color;
  out.token = event.token % kTokensPerSeat + 1;
  switch (event.kind) {
    case MatchEvent::Kind::Seats:
      out.kind = Kind::Seats;
      out.color = game::match::GotiColor::White;
      out.seats = event.seats;
      return out;
    case MatchEvent::Kind::Chance:
      out.kind = Kind::Chance;
      return out;
    case MatchEvent::Kind::Rolled:
      out.kind = Kind::Roll;
      out.number = event.number;
      return out;
    case MatchEvent::Kind::LeftYard:
      out.kind = Kind::Out;
      return out;
    case MatchEvent::Kind::Moved:
      out.kind = Kind::Move;
      out.from = event.from;
      out.to = event.to;
      return out;
    case MatchEvent::Kind::Captured:
      out.kind = Kind::Capture;
      out.number = event.number;
      return out;
    case MatchEvent::Kind::BackInYard:
      out.kind = Kind::Home;
      return out;
    case MatchEvent::Kind::Placed:
      out.kind = Kind::Place;
      out.number = event.number;
      return out;
    case MatchEvent::Kind::RollPassed:
    case MatchEvent::Kind::ThirdSixVoided:
    case MatchEvent::Kind::MatchOver:
      break;
  }
  return std::nullopt;
}

// A frame's lines come in a fixed order: the turn order, the chance, the roll, then the tokens
// that left their yard or set off (in spawning order), then those captured or back home (in
// spawning order), then the places.
int Group(MatchEvent::Kind kind) {
  switch (kind) {
    case MatchEvent::Kind::Seats:
      return 0;
    case MatchEvent::Kind::Chance:
      return 1;
    case MatchEvent::Kind::Rolled:
      return 2;
    case MatchEvent::Kind::LeftYard:
    case MatchEvent::Kind::Moved:
      return 3;
    case MatchEvent::Kind::Captured:
    case MatchEvent::Kind::BackInYard:
      return 4;
    default:
      return 5;
  }
}
}  // namespace

void MatchObserver::Note(const MatchEvent& event) {
  switch (event.kind) {
    case MatchEvent::Kind::Rolled:
      ++settledRolls;
      break;
    case MatchEvent::Kind::Captured:
      ++captures;
      break;
    case MatchEvent::Kind::Placed:
      places.push_back(event.color);
      break;
    default:
      break;
  }
  if (!keepTrace_) return;
  if (const auto line = TraceOf(event)) trace.push_back(FormatTraceEvent(*line));
}

void MatchObserver::Observe() {
  const auto* driver = game::match::MatchDriver::Instance();
  if (driver == nullptr) return;
  const std::vector<MatchEvent>& events = driver->Events();
  if (read_ >= events.size()) return;
  frame_.assign(events.begin() + static_cast<std::ptrdiff_t>(read_), events.end());
  read_ = events.size();
  const auto before = [](const MatchEvent& a, const MatchEvent& b) {
    if (a.frame != b.frame) return a.frame < b.frame;
    const int ga = Group(a.kind);
    const int gb = Group(b.kind);
    if (ga != gb) return ga < gb;
    return (ga == 3 || ga == 4) && a.token < b.token;
  };
  // A frame brings a few events: an insertion sort keeps equal ones in their order, as a
  // stable sort does, without the buffer std::stable_sort allocates at every call.
  for (std::size_t i = 1; i < frame_.size(); ++i) {
    for (std::size_t j = i; j > 0 && before(frame_[j], frame_[j - 1]); --j) {
      std::swap(frame_[j], frame_[j - 1]);
    }
  }
  for (const MatchEvent& event : frame_) Note(event);
}

}  // namespace content::match
