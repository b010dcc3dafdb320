#pragma once

// One WebSocket to a room, run on a thread of its own so that connecting, reading and writing
// never hold up a frame. The owner sends from its thread and takes what arrived once a frame.

#include <memory>
#include <string>
#include <vector>

namespace online {

struct SocketNews {
  enum class Kind { Opened, Message, Closed };
  Kind kind = Kind::Message;
  std::string data;  // a message's bytes, or why the socket closed
};

class RoomSocket {
 public:
  // Starts connecting to ws://host:port/target at once.
  RoomSocket(const std::string& host, const std::string& port, const std::string& target);
  // Sends what is queued, then closes the WebSocket with the server's answer; gives up on
  // both after half a second, so going never holds the game up for longer.
  ~RoomSocket();
  RoomSocket(const RoomSocket&) = delete;
  RoomSocket& operator=(const RoomSocket&) = delete;

  // Queues a binary message (dropped once the socket has closed).
  void Send(std::string bytes);
  // Everything that happened since the last call, in order.
  std::vector<SocketNews> Take();

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

}  // namespace online
