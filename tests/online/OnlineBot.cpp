// A headless game client for the online tests: joins a room through OnlineSession, plays its
// seat (rolls, then the first legal token) serviced like a frame every 5 ms, and at the end
// checks every roll it saw against the revealed secret and the seal shown at the start.
//
// Usage: online_bot SERVERS (create VARIANT SEATS | code CODE | quick VARIANT SEATS) [THINK_MS]
// Prints "room ID" and "code XXXXXX" (when its room has one) after joining, "rejoined" each
// time it takes its seat back, and "verified N rolls" at the end. THINK_MS (default 0) is the
// wait before each command, without holding up the frames.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "game/record/SealedDice.h"
#include "platform/crypto/SealedDie.h"
#include "platform/online/OnlineSession.h"

namespace {

// A revealed secret from its hex form; nothing when it is not 32 bytes of hex.
std::optional<crypto::DieSecret> ParseSecret(const std::string& hex) {
  const auto bytes = crypto::FromHex(hex, std::tuple_size_v<crypto::DieSecret>);
  if (!bytes) return std::nullopt;
  crypto::DieSecret secret{};
  std::copy(bytes->begin(), bytes->end(), secret.begin());
  return secret;
}

// The first rolls of a secret, by the game's own sealed die.
std::vector<int> Regenerate(const crypto::DieSecret& secret, std::size_t count) {
  game::rules::Die die = game::record::SealedDie(secret);
  std::vector<int> out(count);
  for (int& r : out) r = die.Roll();
  return out;
}

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: online_bot SERVERS (create V S | code CODE | quick V S)\n";
    return 2;
  }
  online::SessionSettings settings;
  settings.servers = Split(argv[1]);
  settings.name = "Bot";
  online::OnlineSession session(settings);
  const std::string mode = argv[2];
  if (mode == "code") {
    session.JoinByCode(argv[3]);
  } else if (argc >= 5 && (mode == "create" || mode == "quick")) {
    const int variant = std::stoi(argv[3]);
    const int seats = std::stoi(argv[4]);
    if (mode == "create")
      session.CreateRoom(variant, seats);
    else
      session.QuickMatch(variant, seats);
  } else {
    std::cerr << "online_bot: unknown mode " << mode << "\n";
    return 2;
  }

  const int thinkArg = mode == "code" ? 4 : 5;
  const int thinkMs = argc > thinkArg ? std::stoi(argv[thinkArg]) : 0;
  const auto start = std::chrono::steady_clock::now();
  double nextCommand = 0.0;
  int welcomes = 0;
  std::string seal;
  std::vector<int> seen;
  bool codeShown = false;
  std::uint8_t legal = 0;
  std::vector<std::uint8_t> latest;
  online::SessionState last = session.State();
  for (;;) {
    const double now =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (now > 120.0) {
      std::cerr << "online_bot: the match did not end in time\n";
      return 1;
    }
    session.Service(now);
    if (session.State() != last) {
      last = session.State();
      std::cerr << "online_bot: " << online::StateName(last) << "\n";
    }
    if (session.State() == online::SessionState::Failed) {
      std::cerr << "online_bot: " << session.Problem() << "\n";
      return 1;
    }
    for (const online::RoomMessageIn& m : session.TakeMessages()) {
      std::vector<std::uint8_t> state;
      if (m.type == "welcome") {
        if (++welcomes > 1) std::cout << "rejoined" << std::endl;
        if (seal.empty()) seal = m.body.value("seal", std::string());
        if (m.body.value("seal", std::string()) != seal) {
          std::cerr << "online_bot: the seal changed\n";
          return 1;
        }
        for (const auto& e : m.body["events"]) {
          if (e.value("kind", std::string()) != "roll") continue;
          if (e.value("roll", 0u) == seen.size()) seen.push_back(e.value("number", 0));
          legal = e.value("legal", std::uint8_t{0});
        }
        if (!codeShown) {
          std::cout << "room " << session.RoomId() << std::endl;
          if (!session.RoomCode().empty()) std::cout << "code " << session.RoomCode() << std::endl;
          codeShown = true;
        }
        state = m.body["state"].get<std::vector<std::uint8_t>>();
      } else if (m.type == "event") {
        if (m.body.value("kind", std::string()) == "roll") {
          if (m.body.value("roll", 0u) == seen.size()) seen.push_back(m.body.value("number", 0));
          legal = m.body.value("legal", std::uint8_t{0});
        }
        state = m.body["state"].get<std::vector<std::uint8_t>>();
      } else if (m.type == "end") {
        const auto rolls = m.body["rolls"].get<std::vector<int>>();
        const auto secret = ParseSecret(m.body.value("secret", std::string()));
        if (!secret || crypto::DieSeal(*secret) != seal || rolls != seen ||
            Regenerate(*secret, rolls.size()) != rolls) {
          std::cerr << "online_bot: the rolls do not verify against the seal\n";
          return 1;
        }
        std::cout << "verified " << rolls.size() << " rolls" << std::endl;
        session.Leave();
        return 0;
      }
      if (!state.empty()) latest = state;
    }
    // My chance: roll, or move the first legal token, once the thinking time is over.
    if (now >= nextCommand && latest.size() == 81 && latest[71] == session.Seat() &&
        latest[76] < latest[2] && session.State() == online::SessionState::InRoom) {
      const std::vector<std::uint8_t> state = std::exchange(latest, {});
      nextCommand = now + thinkMs / 1000.0;
      if (state[72] == 0) {
        session.Send("roll");
      } else if (legal != 0) {
        int token = 0;
        while ((legal >> token & 1) == 0) ++token;
        session.Send("move", nlohmann::json{{"token", token}});
        legal = 0;
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}
