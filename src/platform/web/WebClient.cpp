/*
 * Runs HTTP requests without blocking, on libcurl's multi interface. Start sets up a request,
 * queues it and returns a WebOperation at once. The request advances only when Step is called,
 * which passes each completed transfer to Finish. Finish writes the outcome into the operation
 * shared with the caller and drops the transfer.
 */
#include "platform/web/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace web {

namespace {

constexpr const char* kAllowedProtocols = "http,https";

void InitialiseCurlOnce() {
  // Clients may be constructed on several threads; call_once makes the later ones wait until the
  // global setup is complete.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};

struct HeaderListDeleter {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

}  // namespace

struct WebClient::Impl {
  // libcurl holds raw pointers to this object and its error buffer while the request runs, so its
  // address must not change. The vector therefore stores unique_ptrs, which can move when it
  // grows. The header list must also live that long, as libcurl does not copy it.
  struct Transfer {
    std::unique_ptr<CURL, EasyDeleter> easy;
    std::unique_ptr<curl_slist, HeaderListDeleter> headers;
    std::shared_ptr<WebOperation> operation;
    std::string body;
    std::size_t cap = 0;
    bool capExceeded = false;
    char errorText[CURL_ERROR_SIZE] = {};
  };

  WebLimits limits;
  CURLM* multi = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers;

  // Keeps the body up to the cap; past it the transfer is aborted (returning less than given
  // makes libcurl stop with a write error).
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // Checked before appending, so the body never passes the cap: with a cap of 10 and 8 bytes
    // held, 2 more fit, but 3 abort the transfer.
    if (transfer->body.size() + bytes > transfer->cap) {
      transfer->capExceeded = true;
      return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
  }

  std::shared_ptr<WebOperation> Start(const std::string& url, const std::string* formBody,
                                      const char* contentType = nullptr) {
    auto operation = std::make_shared<WebOperation>();
    auto transfer = std::make_unique<Transfer>();
    transfer->easy.reset(curl_easy_init());
    transfer->operation = operation;
    transfer->cap = limits.maxBodyBytes;
    CURL* easy = transfer->easy.get();
    // The operation goes back already holding its error and is not added to transfers, so Step has
    // nothing to do for it.
    if (easy == nullptr) {
      operation->result_.outcome = WebOutcome::ConnectionError;
      operation->result_.error = "the web client could not start a request";
      return operation;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, kAllowedProtocols);
    // Redirect targets have a protocol list of their own in libcurl, so the limit is set for them
    // too.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, limits.connectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, limits.totalTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps libcurl from using signals for its timeouts, which is unsuitable in a program with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    // Makes the request a POST, even with an empty body; a null pointer leaves it a GET. libcurl
    // takes its own copy, so the caller's string need not outlive this call.
    if (formBody != nullptr) curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, formBody->c_str());
    if (contentType != nullptr) {
      transfer->headers.reset(curl_slist_append(nullptr, contentType));
      curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers.get());
    }
    if (curl_multi_add_handle(multi, easy) != CURLM_OK) {
      operation->result_.outcome = WebOutcome::ConnectionError;
      operation->result_.error = "the web client could not queue a request";
      return operation;
    }
    transfers.push_back(std::move(transfer));
    return operation;
  }

  void Finish(CURL* easy, CURLcode code) {
    auto it = std::find_if(transfers.begin(), transfers.end(),
                           [easy](const auto& t) { return t->easy.get() == easy; });
    if (it == transfers.end()) return;
    Transfer& transfer = **it;
    WebResult& result = transfer.operation->result_;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
    // Tested before the code, because an abort at the cap also arrives as a libcurl write error
    // and would be reported as a connection error.
    if (transfer.capExceeded) {
      result.outcome = WebOutcome::DataError;
      result.error = "the answer was larger than " + std::to_string(transfer.cap) + " bytes";
    } else if (code != CURLE_OK) {
      result.outcome = WebOutcome::ConnectionError;
      // The buffer stays empty when libcurl has no detail to give; the general text for the code
      // then stands in.
      result.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
    } else if (result.status >= 400) {
      // A 404, for example, keeps the server's page in errorBody and leaves body unset. Statuses
      // below 400 count as success.
      result.outcome = WebOutcome::ProtocolError;
      result.error = "the server answered with status " + std::to_string(result.status);
      result.errorBody = std::move(transfer.body);
    } else {
      result.outcome = WebOutcome::Success;
      result.body = std::move(transfer.body);
    }
    // The handle must leave the multi handle before erase destroys the transfer and cleans it up.
    // The operation lives on through the caller's shared_ptr.
    curl_multi_remove_handle(multi, easy);
    transfers.erase(it);
  }
};

WebClient::WebClient(WebLimits limits) : impl_(std::make_unique<Impl>()) {
  InitialiseCurlOnce();
  impl_->limits = limits;
  impl_->multi = curl_multi_init();
}

// Gives each unfinished operation an error, so a caller still holding one sees an outcome. The
// easy handles are detached and freed before the multi handle they were attached to.
WebClient::~WebClient() {
  for (auto& transfer : impl_->transfers) {
    curl_multi_remove_handle(impl_->multi, transfer->easy.get());
    transfer->operation->result_.outcome = WebOutcome::ConnectionError;
    transfer->operation->result_.error = "the web client closed";
  }
  impl_->transfers.clear();
  curl_multi_cleanup(impl_->multi);
}

std::shared_ptr<WebOperation> WebClient::Start(const std::string& url,
                                               const std::string* formBody) {
  return impl_->Start(url, formBody);
}

std::shared_ptr<WebOperation> WebClient::PostJson(const std::string& url, const std::string& json) {
  // The header replaces the form content type that libcurl sends with a POST by default.
  return impl_->Start(url, &json, "Content-Type: application/json");
}

void WebClient::Step() {
  if (impl_->transfers.empty()) return;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  int queued = 0;
  // One perform can complete several transfers, so the queue is drained. Finish gets the handle
  // and code by value, as removing the handle invalidates the message.
  while (CURLMsg* message = curl_multi_info_read(impl_->multi, &queued)) {
    if (message->msg == CURLMSG_DONE) impl_->Finish(message->easy_handle, message->data.result);
  }
}

// Requests that failed inside Start were never stored and do not count.
std::size_t WebClient::PendingCount() const {
  return impl_->transfers.size();
}

}  // namespace web
