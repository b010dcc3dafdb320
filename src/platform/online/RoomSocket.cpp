#include "platform/online/RoomSocket.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>

namespace online {

namespace {
namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

constexpr std::size_t kMaxMessageBytes = 64 * 1024;
constexpr auto kConnectTimeout = std::chrono::seconds(5);
// How long the owner's going waits for the queue to go out and the server to answer the close:
// a round trip or two on a working network; a dead one never holds up leaving for longer.
constexpr auto kCloseWait = std::chrono::milliseconds(500);
}  // namespace

// Lives as long as the thread's work: every handler holds it.
struct RoomSocket::Impl : std::enable_shared_from_this<RoomSocket::Impl> {
  asio::io_context io;
  tcp::resolver resolver{io};
  websocket::stream<beast::tcp_stream> ws{io};
  beast::flat_buffer readBuffer;
  asio::steady_timer closeDeadline{io};
  // While open, a write is in flight exactly when the queue is not empty.
  std::deque<std::string> outgoing;  // io thread only
  bool open = false;                 // io thread only
  bool closing = false;              // io thread only: the owner is going
  bool closed = false;               // io thread only
  std::string host;
  std::string target;

  std::mutex mutex;
  std::vector<SocketNews> news;
  std::thread thread;

  void Tell(SocketNews::Kind kind, std::string data) {
    std::lock_guard lock(mutex);
    news.push_back({kind, std::move(data)});
  }

  void Fail(const std::string& what, beast::error_code error) {
    if (closed) return;
    Tell(SocketNews::Kind::Closed, what + ": " + error.message());
    Finish();
  }

  // Ends every pending operation, so the thread's work runs out and it stops.
  void Finish() {
    closed = true;
    outgoing.clear();
    closeDeadline.cancel();
    resolver.cancel();
    beast::get_lowest_layer(ws).close();
  }

  // The owner is going: what it queued (a leave above all) goes out first, then the WebSocket
  // close, so the server hears a closing and not a lost connection; within kCloseWait.
  void Shutdown() {
    if (closed) return;
    closing = true;
    if (!open) return Finish();
    auto self = shared_from_this();
    closeDeadline.expires_after(kCloseWait);
    closeDeadline.async_wait([self](beast::error_code error) {
      if (!error) self->Finish();
    });
    if (outgoing.empty()) Close();  // otherwise the last write's completion closes
  }

  void Close() {
    auto self = shared_from_this();
    ws.async_close(websocket::close_code::normal, [self](beast::error_code) { self->Finish(); });
  }

  void Start(const std::string& port) {
    auto self = shared_from_this();
    resolver.async_resolve(
        host, port, [self](beast::error_code error, tcp::resolver::results_type found) {
          if (error) return self->Fail("the server's address", error);
          beast::get_lowest_layer(self->ws).expires_after(kConnectTimeout);
          beast::get_lowest_layer(self->ws).async_connect(
              found, [self](beast::error_code e, const tcp::endpoint&) { self->OnConnect(e); });
        });
  }

  void OnConnect(beast::error_code error) {
    if (error) return Fail("connecting", error);
    // The WebSocket handshake is bounded on the TCP layer like the connect, and the close by
    // kCloseWait: the WebSocket layer's own timers (a 30 s handshake bound by default) run on
    // after the socket is closed under them and would hold up the owner's going.
    beast::get_lowest_layer(ws).expires_after(kConnectTimeout);
    ws.set_option(
        websocket::stream_base::timeout{.handshake_timeout = websocket::stream_base::none(),
                                        .idle_timeout = websocket::stream_base::none(),
                                        .keep_alive_pings = false});
    ws.read_message_max(kMaxMessageBytes);
    ws.binary(true);
    auto self = shared_from_this();
    ws.async_handshake(host, target, [self](beast::error_code e) {
      if (e) return self->Fail("the WebSocket handshake", e);
      beast::get_lowest_layer(self->ws).expires_never();
      self->open = true;
      self->Tell(SocketNews::Kind::Opened, "");
      self->Read();
      self->Write();
    });
  }

  void Read() {
    auto self = shared_from_this();
    ws.async_read(readBuffer, [self](beast::error_code error, std::size_t) {
      if (error) {
        const auto reason = self->ws.reason();
        return self->Fail(reason.code != 0
                              ? "closed by the server (" + std::to_string(reason.code) + ")"
                              : "the connection",
                          error);
      }
      self->Tell(SocketNews::Kind::Message, beast::buffers_to_string(self->readBuffer.data()));
      self->readBuffer.consume(self->readBuffer.size());
      self->Read();
    });
  }

  // Writes the queue one message at a time (one write in flight, as WebSocket streams need).
  void Write() {
    if (!open || closed || outgoing.empty()) return;
    auto self = shared_from_this();
    ws.async_write(asio::buffer(outgoing.front()), [self](beast::error_code error, std::size_t) {
      if (error) return self->Fail("sending", error);
      self->outgoing.pop_front();
      if (self->closing && self->outgoing.empty()) return self->Close();
      self->Write();
    });
  }
};

RoomSocket::RoomSocket(const std::string& host, const std::string& port, const std::string& target)
    : impl_(std::make_shared<Impl>()) {
  impl_->host = host;
  impl_->target = target;
  impl_->Start(port);
  impl_->thread = std::thread([impl = impl_.get()] { impl->io.run(); });
}

// Waits for the thread at most kCloseWait; a socket still connecting is dropped at once.
RoomSocket::~RoomSocket() {
  asio::post(impl_->io, [impl = impl_.get()] { impl->Shutdown(); });
  impl_->thread.join();
}

void RoomSocket::Send(std::string bytes) {
  asio::post(impl_->io, [impl = impl_, bytes = std::move(bytes)]() mutable {
    if (impl->closed) return;
    impl->outgoing.push_back(std::move(bytes));
    if (impl->outgoing.size() == 1) impl->Write();
  });
}

std::vector<SocketNews> RoomSocket::Take() {
  std::lock_guard lock(impl_->mutex);
  return std::exchange(impl_->news, {});
}

}  // namespace online
