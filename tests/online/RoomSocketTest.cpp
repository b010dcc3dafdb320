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

// How the server meets its client.
enum class Manner {
  Answers,          // reads until the client closes, answering the close frame
  DeafToClose,      // opens the WebSocket, then reads nothing until the test lets it go
  DeafToHandshake,  // reads the handshake's request, then answers nothing until let go
};

// A WebSocket server for one client on a free loopback port, on a thread of its own.
class OneClientServer {
 public:
  explicit OneClientServer(Manner manner)
      : acceptor_(io_, {asio::ip::make_address("127.0.0.1"), 0}) {
    thread_ = std::thread([this, manner] { Serve(manner); });
  }
  ~OneClientServer() {
    letGo_.set_value();
    thread_.join();
  }
  OneClientServer(const OneClientServer&) = delete;
  OneClientServer& operator=(const OneClientServer&) = delete;

  std::string Port() const { return std::to_string(acceptor_.local_endpoint().port()); }
  Heard Wait() { return heard_.get_future().get(); }
  // Once a client's WebSocket handshake has begun (Manner::DeafToHandshake).
  bool RequestHeard() {
    return requestHeard_.get_future().wait_for(std::chrono::seconds(10)) ==
           std::future_status::ready;
  }

 private:
  void Serve(Manner manner) {
    Heard heard;
    try {
      websocket::stream<tcp::socket> ws(acceptor_.accept());
      if (manner == Manner::DeafToHandshake) {
        char request[512];
        ws.next_layer().read_some(asio::buffer(request));
        requestHeard_.set_value();
      } else {
        ws.accept();
      }
      if (manner != Manner::Answers) {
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
  std::promise<void> requestHeard_;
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
  OneClientServer server(Manner::Answers);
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

// The socket's bound is half a second; the WebSocket layer's own handshake and close timeouts
// are far longer, and going must never hang the game on them.
TEST(RoomSocket, AServerThatNeverAnswersHoldsTheGoingUpOnlyBriefly) {
  for (const Manner manner : {Manner::DeafToClose, Manner::DeafToHandshake}) {
    SCOPED_TRACE(manner == Manner::DeafToClose ? "deaf to the close" : "deaf to the handshake");
    OneClientServer server(manner);
    auto socket = std::make_unique<online::RoomSocket>("127.0.0.1", server.Port(), "/room");
    ASSERT_TRUE(manner == Manner::DeafToClose ? Opened(*socket) : server.RequestHeard());
    const auto start = Clock::now();
    socket.reset();
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(3));
  }
}

}  // namespace
