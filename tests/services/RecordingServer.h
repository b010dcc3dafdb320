/*
 * Gives the service tests a real HTTP endpoint inside the test process. A background thread
 * accepts connections and stores the request bodies, while the test thread reads copies of them
 * under a mutex. The port is known as soon as the constructor returns, so Url() can be handed out
 * at once. A separate helper turns a stored form body back into the text that was typed.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace servicestest {

// An HTTP server on 127.0.0.1 and a port the system picks that answers 200 and the given body to
// every request and keeps the body of each, one connection at a time.
class RecordingServer {
 public:
  // The zeroed address leaves port 0, so the system picks one and getsockname reads it back.
  // Listening starts before the thread does; a client that connects early waits in the backlog.
  explicit RecordingServer(std::string answerBody = "") : answerBody_(std::move(answerBody)) {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, when the port is known and all members are constructed, including the mutex
    // and the list declared after the thread.
    thread_ = std::thread([this] { Loop(); });
  }
  // The thread uses the listener until it leaves its loop, so it is joined before the socket is
  // closed.
  ~RecordingServer() {
    stop_ = true;
    thread_.join();
    close(listener_);
  }
  RecordingServer(const RecordingServer&) = delete;
  RecordingServer& operator=(const RecordingServer&) = delete;

  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/form"; }
  std::vector<std::string> Bodies() {
    std::lock_guard lock(mutex_);
    return bodies_;
  }

 private:
  void Loop() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The 50 ms limit lets the loop look at stop_ again when no client comes; a blocking accept
      // would hang the destructor.
      if (poll(&waiting, 1, 50) <= 0) continue;
      const int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      const std::string body = ReadBody(connection);
      {
        // The body is stored before the answer goes out, so a client that has its answer can count
        // on finding the body in Bodies().
        std::lock_guard lock(mutex_);
        bodies_.push_back(body);
      }
      const std::string answer =
          "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(answerBody_.size()) +
          "\r\nConnection: close\r\n\r\n" + answerBody_;
      // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a signal that
      // would end the test process.
      send(connection, answer.data(), answer.size(), MSG_NOSIGNAL);
      close(connection);
    }
  }

  // Reads until the headers and the announced length are in: with headers of 120 bytes and a
  // length of 30 it stops at 150. A silence of two seconds, a close or an error ends it early with
  // what has arrived.
  static std::string ReadBody(int connection) {
    std::string request;
    char buffer[1024];
    std::size_t headersEnd = std::string::npos;
    std::size_t length = 0;
    while (headersEnd == std::string::npos || request.size() < headersEnd + length) {
      pollfd waiting{connection, POLLIN, 0};
      if (poll(&waiting, 1, 2000) <= 0) break;
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
      if (headersEnd == std::string::npos && request.find("\r\n\r\n") != std::string::npos) {
        headersEnd = request.find("\r\n\r\n") + 4;
        const auto at = request.find("Content-Length: ");
        // 16 is the length of "Content-Length: ". If the header is absent, find gives npos, which
        // is not below headersEnd, and the length stays 0.
        if (at < headersEnd) length = std::stoul(request.substr(at + 16));
      }
    }
    return headersEnd == std::string::npos ? std::string() : request.substr(headersEnd);
  }

  std::string answerBody_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  std::mutex mutex_;
  std::vector<std::string> bodies_;
};

// The form value of a URL-encoded body "name=value".
inline std::string DecodeForm(const std::string& body, const std::string& field) {
  const std::string prefix = field + "=";
  // A literal & would separate a second field; one inside the value must arrive as %26.
  if (body.rfind(prefix, 0) != 0 || body.find('&') != std::string::npos) return "<bad body>";
  std::string out;
  for (std::size_t i = prefix.size(); i < body.size(); ++i) {
    if (body[i] == '+') {
      // For example, "a+%26+b" becomes "a & b". A % without two characters after it is copied as
      // it is.
      out += ' ';
    } else if (body[i] == '%' && i + 2 < body.size()) {
      out += static_cast<char>(std::stoi(body.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += body[i];
    }
  }
  return out;
}

}  // namespace servicestest
