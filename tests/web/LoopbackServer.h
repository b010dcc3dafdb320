/*
 * Runs a small HTTP server inside the test process, with a fixed behaviour for each path. The
 * constructor opens the listening socket and starts an accepting thread, which gives each
 * connection its own worker. A worker reads one request, answers it according to its path and
 * closes the connection. All threads watch one stop flag, and the destructor sets it and joins
 * them before the socket is closed.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace webtest {

// A tiny HTTP server on 127.0.0.1 and a port the system picks, answering each path in its own
// way: good and bad bodies, slow and silent servers, huge and endless bodies, redirects.
class LoopbackServer {
 public:
  // Shared with the tests, so that the body sent and the body expected cannot drift apart.
  static constexpr const char* kTimeBody = "2024-05-14/13:45:10";

  LoopbackServer() {
    listener_ = socket(AF_INET, SOCK_STREAM, 0);
    int yes = 1;
    setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 asks the system for a free port, and getsockname below reads back which one was
    // given, in network byte order.
    address.sin_port = 0;
    bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(listener_, 16);
    socklen_t length = sizeof address;
    getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // The thread starts last, when port_ is set and the members declared after acceptor_, which
    // the loop uses, are already built. Clients may connect from here on, because listen already
    // queues them.
    acceptor_ = std::thread([this] { AcceptLoop(); });
  }
  ~LoopbackServer() {
    stop_ = true;
    // The acceptor is joined first, so that no worker can be added while the list is being joined.
    // Workers never take the mutex, so holding it during the joins cannot deadlock.
    acceptor_.join();
    std::lock_guard lock(mutex_);
    for (auto& worker : workers_) worker.join();
    close(listener_);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void AcceptLoop() {
    while (!stop_) {
      pollfd waiting{listener_, POLLIN, 0};
      // The 50 ms limit lets the loop look at stop_ regularly; a plain accept could wait forever
      // for a client that never comes.
      if (poll(&waiting, 1, 50) <= 0) continue;
      int connection = accept(listener_, nullptr, nullptr);
      if (connection < 0) continue;
      std::lock_guard lock(mutex_);
      // The connection is captured by value because the loop variable is gone by the time the
      // worker uses it. Finished threads stay in the list until the destructor joins them.
      workers_.emplace_back([this, connection] {
        Serve(connection);
        close(connection);
      });
    }
  }

  // The request's path; `rest` gets what followed the headers (a form's body).
  static std::string ReadPath(int connection, std::string& rest) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      pollfd waiting{connection, POLLIN, 0};
      // A client that sends nothing for two seconds, or hangs up, gives an empty path, which Serve
      // answers with 404.
      if (poll(&waiting, 1, 2000) <= 0) return {};
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) return {};
      request.append(buffer, static_cast<std::size_t>(got));
    }
    const auto headersEnd = request.find("\r\n\r\n") + 4;
    const auto lengthAt = request.find("Content-Length: ");
    // A missing header gives npos, which is larger than headersEnd, so the length is 0. The same
    // test ignores a match that lies in the body.
    const std::size_t length =
        lengthAt < headersEnd ? std::stoul(request.substr(lengthAt + 16)) : 0;
    // The body may arrive in later packets than the headers, so reading goes on until the
    // announced length is there.
    while (request.size() < headersEnd + length) {
      pollfd waiting{connection, POLLIN, 0};
      if (poll(&waiting, 1, 2000) <= 0) break;
      const ssize_t got = recv(connection, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    rest = request.substr(headersEnd);
    // The path lies between the first two spaces: in "GET /good HTTP/1.1" start is 4 and the next
    // space is at 9, giving the five characters of "/good".
    const auto start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
  }

  static bool SendAll(int connection, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
      // One send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
      // connection into an error result; otherwise SIGPIPE could end the whole test process.
      const ssize_t n = send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) return false;
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  // Each extra header must bring its own line end, because the blank line that closes the headers
  // is added straight after them.
  static std::string Answer(int status, const std::string& body,
                            const std::string& extraHeaders = "") {
    return "HTTP/1.1 " + std::to_string(status) +
           " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
           extraHeaders + "\r\n" + body;
  }

  // Sleeps in small steps so that stopping the server is never held up.
  void Pause(std::chrono::milliseconds total) {
    const auto until = std::chrono::steady_clock::now() + total;
    while (!stop_ && std::chrono::steady_clock::now() < until) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  void Serve(int connection) {
    std::string requestBody;
    const std::string path = ReadPath(connection, requestBody);
    if (path == "/good") {
      SendAll(connection, Answer(200, kTimeBody));
    } else if (path == "/slow") {
      Pause(std::chrono::milliseconds(3000));
      SendAll(connection, Answer(200, kTimeBody));
    } else if (path == "/noslash") {
      SendAll(connection, Answer(200, "2024-05-14 13:45:10"));
    } else if (path == "/nodate") {
      SendAll(connection, Answer(200, "13:45:10 on a fine day"));
    } else if (path == "/html") {
      SendAll(connection, Answer(200, "<html><body><h1>Welcome</h1></body></html>"));
    } else if (path == "/error") {
      // The body is a good one on purpose, so only the status tells the client that the request
      // failed.
      SendAll(connection, Answer(500, kTimeBody));
    } else if (path == "/huge") {
      SendAll(connection, Answer(200, std::string(10 * 1024 * 1024, '7')));
    } else if (path == "/endless") {
      SendAll(connection, "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n");
      // The chunk size is written in hex: 400 is 1024 bytes. The zero-sized chunk that would end
      // the body is never sent, so the loop runs until the client hangs up or the server stops.
      const std::string chunk = "400\r\n" + std::string(0x400, '9') + "\r\n";
      while (!stop_ && SendAll(connection, chunk)) {
      }
    } else if (path == "/to-ftp") {
      SendAll(connection, Answer(302, "", "Location: ftp://127.0.0.1/time\r\n"));
    } else if (path == "/to-file") {
      SendAll(connection, Answer(302, "", "Location: file:///etc/hostname\r\n"));
    } else if (path == "/form") {
      SendAll(connection, Answer(200, requestBody));
    } else if (path == "/silent") {
      Pause(std::chrono::milliseconds(60000));
    } else {
      SendAll(connection, Answer(404, "not here"));
    }
  }

  int listener_ = -1;
  int port_ = 0;
  // Written by the destructor's thread and read by the acceptor and the workers, hence atomic.
  std::atomic<bool> stop_{false};
  std::thread acceptor_;
  std::mutex mutex_;
  std::vector<std::thread> workers_;
};

}  // namespace webtest
