#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace game::ads {

// Subscribers to an advertising component's log lines (an on-screen console, a test).
class DebugEvent {
 public:
  using Handler = std::function<void(const std::string& line)>;
  using Id = std::uint32_t;

  Id Subscribe(Handler handler) {
    handlers_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void Unsubscribe(Id id) {
    std::erase_if(handlers_, [id](const Entry& e) { return e.id == id; });
  }
  bool HasSubscribers() const { return !handlers_.empty(); }
  void Invoke(const std::string& line) const {
    const std::vector<Entry> current = handlers_;  // handlers may unsubscribe
    for (const Entry& e : current) e.handler(line);
  }

 private:
  struct Entry {
    Id id;
    Handler handler;
  };
  std::vector<Entry> handlers_;
  Id lastId_ = 0;
};

}  // namespace game::ads
