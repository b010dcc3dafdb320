// A headless copy of the game playing online: the room's object and the real match scene
// under the room's authority, its seat played by taps (content::match::PersonBot), stepped in
// wall time. At the end it checks that the scene presented every roll of the room, finished
// with the room's places, and that every roll verified against the revealed secret.
//
// Usage: online_game_client SERVERS (create VARIANT SEATS | code CODE) [DROP_AFTER_ROLLS]
// Prints "room ID" and "code XXXXXX" (when its room has one) after joining, "reconnecting"
// when its connection is lost (DROP_AFTER_ROLLS: dropped on purpose once that many rolls
// were shown), "rejoined" when the seat is taken back, and "verified N rolls" at the end.

#include <chrono>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "content/match/MatchScene.h"
#include "content/match/PersonBot.h"
#include "content/online/OnlineStart.h"
#include "engine/log/Log.h"
#include "engine/runner/HeadlessRunner.h"
#include "game/match/MatchDriver.h"
#include "game/match/WinManager.h"
#include "platform/files/MemoryFileOps.h"
#include "qv/save/QVPrefs.h"

namespace {

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  for (std::string part; std::getline(in, part, ',');) parts.push_back(part);
  return parts;
}

std::size_t RollsShown(const game::match::MatchDriver& driver) {
  std::size_t count = 0;
  for (const auto& event : driver.Events()) {
    count += event.kind == game::match::MatchEvent::Kind::Rolled ? 1 : 0;
  }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::cerr << "usage: online_game_client SERVERS (create V S | code CODE) [DROP_AFTER]\n";
    return 2;
  }
  const std::string mode = argv[2];
  ::online::SessionSettings settings;
  settings.servers = Split(argv[1]);
  settings.name = mode == "code" ? "Guest" : "Host";
  auto session = std::make_unique<::online::OnlineSession>(settings);
  int dropArg = 0;
  if (mode == "code") {
    session->JoinByCode(argv[3]);
    dropArg = 4;
  } else if (mode == "create" && argc >= 5) {
    session->CreateRoom(std::stoi(argv[3]), std::stoi(argv[4]));
    dropArg = 5;
  } else {
    std::cerr << "online_game_client: unknown mode " << mode << "\n";
    return 2;
  }
  const std::size_t dropAfter = argc > dropArg ? std::stoul(argv[dropArg]) : 0;

  engine::LogToStandardError();
  engine::HeadlessRunner runner(1.0f / 60.0f, 7);
  qv::QVPrefs::UseFileOps(std::make_shared<files::MemoryFileOps>());
  content::match::RegisterMatchScene(runner.world().scenes());
  game::online::OnlineMatch& room =
      content::online::OpenOnlineMatch(runner.world(), std::move(session));
  const engine::Ref<game::online::OnlineMatch> roomRef(room);
  content::match::PersonBot person(11);

  const auto start = std::chrono::steady_clock::now();
  bool joined = false;
  bool dropped = false;
  bool reconnecting = false;
  for (;;) {
    if (std::chrono::steady_clock::now() - start > std::chrono::seconds(150)) {
      std::cerr << "online_game_client: the match did not end in time\n";
      return 1;
    }
    runner.Step();
    game::online::OnlineMatch* live = roomRef.Get();
    ::online::OnlineSession* s = live != nullptr ? live->Session() : nullptr;
    if (s == nullptr) {
      std::cerr << "online_game_client: the room's object is gone\n";
      return 1;
    }
    if (s->State() == ::online::SessionState::Failed) {
      std::cerr << "online_game_client: " << s->Problem() << "\n";
      return 1;
    }
    // Known once the room's welcome has come.
    if (!joined && !live->Seal().empty()) {
      joined = true;
      std::cout << "room " << s->RoomId() << std::endl;
      if (!s->RoomCode().empty()) std::cout << "code " << s->RoomCode() << std::endl;
    }
    if (live->Reconnecting() != reconnecting) {
      reconnecting = live->Reconnecting();
      std::cout << (reconnecting ? "reconnecting" : "rejoined") << std::endl;
    }
    const game::match::MatchDriver* driver = game::match::MatchDriver::Instance();
    if (driver != nullptr && dropAfter > 0 && !dropped && RollsShown(*driver) >= dropAfter) {
      dropped = true;
      s->DropConnection(0.0);
    }
    const game::match::WinManager* results = game::match::WinManager::Instance();
    if (driver != nullptr && results != nullptr &&
        results->gameState != game::match::GameState::Playing &&
        live->DiceVerdict() != game::match::MatchAuthority::Verdict::Pending) {
      const auto& played = driver->Played();
      std::vector<int> places(played.places.begin(), played.places.begin() + played.placeCount);
      if (live->DiceVerdict() != game::match::MatchAuthority::Verdict::Verified) {
        std::cerr << "online_game_client: the rolls do not verify against the seal\n";
        return 1;
      }
      if (RollsShown(*driver) != live->Rolls().size()) {
        std::cerr << "online_game_client: the scene showed " << RollsShown(*driver)
                  << " rolls of the room's " << live->Rolls().size() << "\n";
        return 1;
      }
      if (places != live->Places()) {
        std::cerr << "online_game_client: the scene's places differ from the room's\n";
        return 1;
      }
      std::cout << "verified " << RollsShown(*driver) << " rolls" << std::endl;
      return 0;
    }
    if (driver != nullptr) person.Act(runner);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}
