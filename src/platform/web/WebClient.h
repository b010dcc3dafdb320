#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace web {

// How a finished request ended.
enum class WebOutcome {
  Pending,
  Success,          // a 1xx-3xx status and a whole body
  ConnectionError,  // no answer: refused, timed out, bad address, TLS failure, bad redirect
  ProtocolError,    // the server answered with a status of 400 or above
  DataError,        // the body was larger than allowed
};

struct WebResult {
  WebOutcome outcome = WebOutcome::Pending;
  long status = 0;        // the HTTP status, 0 without an answer
  std::string body;       // the whole body (a successful request only)
  std::string errorBody;  // the body of an answer with a status of 400 or above
  std::string error;      // what went wrong, for the log
  bool Succeeded() const { return outcome == WebOutcome::Success; }
};

// One request in flight. A routine waits on it with engine::WaitFor while the client is
// stepped; the client keeps it alive until it finishes, the waiter for as long as it wants.
class WebOperation {
 public:
  bool IsDone() const { return result_.outcome != WebOutcome::Pending; }
  const WebResult& result() const { return result_; }

 private:
  friend class WebClient;
  WebResult result_;
};

// Limits every request keeps. The body cap is enforced while the body arrives, so an endless
// chunked body is cut off instead of filling the memory.
struct WebLimits {
  long connectTimeoutMs = 5000;
  long totalTimeoutMs = 10000;
  std::size_t maxBodyBytes = 64 * 1024;
  long maxRedirects = 3;
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// A web client for http and https only, with TLS verification on. Requests run while Step()
// is called (once per frame); Step never waits for the network.
class WebClient {
 public:
  explicit WebClient(WebLimits limits = {});
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  std::shared_ptr<WebOperation> Get(const std::string& url);
  // A POST of the fields, each name and value URL-encoded.
  std::shared_ptr<WebOperation> PostForm(const std::string& url, const FormFields& fields);
  // A POST of a JSON document.
  std::shared_ptr<WebOperation> PostJson(const std::string& url, const std::string& json);

  // Moves every request on as far as it can go without waiting and finishes those that are
  // done.
  void Step();
  std::size_t PendingCount() const;

 private:
  // Starts a GET, or a POST of the form body when there is one (the platform's own part).
  std::shared_ptr<WebOperation> Start(const std::string& url, const std::string* formBody);

  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace web
