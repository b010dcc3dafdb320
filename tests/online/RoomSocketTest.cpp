// The room's socket as its owner goes: what was queued reaches the server before a WebSocket
// close frame, so a leave is heard as one and not as a lost connection; a server that never
// answers the close holds the going up only for the socket's own short bound.

#include <gtest/gtest.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/online/RoomSocket.h"

namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using Clock = std::chrono::steady_clock;

// What the server heard of its one client.
struct Heard {
  std::vector<std::string> messages;
  bool closeFrame = false;  // the client closed with a close frame, not by dropping
  int closeCode = 0;
};

// A WebSocket server for one client on a free loopback port, on a thread of its own. It reads
// until the client closes (answering the close frame), or, when it is deaf, reads nothing and
// holds the connection open until the test lets it go.
class OneClientServer {
 public:
  explicit OneClientServer(bool deaf) : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this, deaf] { Serve(deaf); });
  }
  ~OneClientServer() {
    letGo_.set_value();
    thread_.join();
  }
  OneClientServer(const OneClientServer&) = delete;
  OneClientServer& operator=(const OneClientServer&) = delete;

  std::string Port() const { return std::to_string(acceptor_.local_endpoint().port()); }
  Heard Wait() { return heard_.get_future().get(); }

 private:
  void Serve(bool deaf) {
    Heard heard;
    try {
      websocket::stream<tcp::socket> ws(acceptor_.accept());
      ws.accept();
      if (deaf) {
        letGo_.get_future().wait();
      } else {
        for (;;) {
          beast::flat_buffer buffer;
          beast::error_code error;
          ws.read(buffer, error);
          if (error) {
            heard.closeFrame = error == websocket::error::closed;
            heard.closeCode = ws.reason().code;
            break;
          }
          heard.messages.push_back(beast::buffers_to_string(buffer.data()));
        }
      }
    } catch (const std::exception&) {
      // A failed accept is seen by the test as nothing heard.
    }
    heard_.set_value(std::move(heard));
  }

  asio::io_context io_;
  tcp::acceptor acceptor_;
  std::promise<Heard> heard_;
  std::promise<void> letGo_;
  std::thread thread_;
};

// Waits in wall time (the socket's thread answers outside any frame) until the socket opened.
bool Opened(online::RoomSocket& socket) {
  const auto until = Clock::now() + std::chrono::seconds(10);
  while (Clock::now() < until) {
    for (const online::SocketNews& news : socket.Take()) {
      if (news.kind == online::SocketNews::Kind::Opened) return true;
      if (news.kind == online::SocketNews::Kind::Closed) return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

TEST(RoomSocket, GoingSendsTheQueueThenACloseFrame) {
  OneClientServer server(false);
  auto socket = std::make_unique<online::RoomSocket>("127.0.0.1", server.Port(), "/room");
  ASSERT_TRUE(Opened(*socket));
  // The second message is still queued behind the first as the owner goes: a leave behind a
  // command, as when the window closes just after a tap.
  socket->Send("command");
  socket->Send(std::string(1, '\x0c'));
  socket.reset();
  const Heard heard = server.Wait();
  EXPECT_EQ(heard.messages, (std::vector<std::string>{"command", std::string(1, '\x0c')}));
  EXPECT_TRUE(heard.closeFrame) << "the connection was dropped, not closed";
  EXPECT_EQ(heard.closeCode, static_cast<int>(websocket::close_code::normal));
}

TEST(RoomSocket, AServerThatNeverAnswersTheCloseHoldsTheGoingUpOnlyBriefly) {
  OneClientServer server(true);
  auto socket = std::make_unique<online::RoomSocket>("127.0.0.1", server.Port(), "/room");
  ASSERT_TRUE(Opened(*socket));
  const auto start = Clock::now();
  socket.reset();
  // The socket's bound is half a second; the WebSocket layer's own close timeout is far
  // longer, and a leave must never hang the game on it.
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
}

}  // namespace
