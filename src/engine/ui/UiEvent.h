#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

using ListenerId = std::uint32_t;

// A list of handlers that a widget calls when something happens (a click, a new value). A
// handler added or removed while the event runs takes effect from the next call.
template <typename... Args>
class UiEvent {
 public:
  using Handler = std::function<void(Args...)>;

  ListenerId AddListener(Handler handler) {
    listeners_.push_back({++lastId_, std::move(handler)});
    return lastId_;
  }
  void RemoveListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }

  void Invoke(Args... args) const {
    // A copy, so handlers may change the list (or remove the widget's listeners) safely.
    const std::vector<Listener> current = listeners_;
    for (const Listener& l : current) l.handler(args...);
  }

 private:
  struct Listener {
    ListenerId id;
    Handler handler;
  };
  std::vector<Listener> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace engine::ui
