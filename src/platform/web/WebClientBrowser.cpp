#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>

#include "platform/web/WebClient.h"

namespace web {

// The browser's fetch, through emscripten's fetch API. Answers arrive between frames; like the
// desktop client, a request finishes only inside Step(), so callers see the same contract.
struct WebClient::Impl {
  struct Transfer {
    emscripten_fetch_t* fetch = nullptr;  // owned by the fetch API until closed
    std::shared_ptr<WebOperation> operation;
    std::string body;  // kept alive while the fetch reads it
    std::size_t cap = 0;
    bool answered = false;
    WebResult result;
  };

  WebLimits limits;
  std::vector<std::unique_ptr<Transfer>> transfers;

  static void Answered(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    WebResult& r = transfer->result;
    r.status = fetch->status;
    const std::size_t bytes = static_cast<std::size_t>(fetch->numBytes);
    if (fetch->status == 0) {
      r.outcome = WebOutcome::ConnectionError;
      r.error = std::string("no answer: ") + fetch->statusText;
    } else if (fetch->status >= 400) {
      r.outcome = WebOutcome::ProtocolError;
      r.error = "the server answered with status " + std::to_string(fetch->status);
    } else if (bytes > transfer->cap) {
      r.outcome = WebOutcome::DataError;
      r.error = "the answer was larger than " + std::to_string(transfer->cap) + " bytes";
    } else {
      r.outcome = WebOutcome::Success;
      r.body.assign(fetch->data, bytes);
    }
    transfer->answered = true;
    emscripten_fetch_close(fetch);
    transfer->fetch = nullptr;
  }

  std::shared_ptr<WebOperation> Start(const std::string& url, const std::string* formBody) {
    auto operation = std::make_shared<WebOperation>();
    if (url.rfind("https://", 0) != 0 && url.rfind("http://", 0) != 0) {
      operation->result_.outcome = WebOutcome::ConnectionError;
      operation->result_.error = "only http and https addresses are fetched: " + url;
      return operation;
    }
    auto transfer = std::make_unique<Transfer>();
    transfer->operation = operation;
    transfer->cap = limits.maxBodyBytes;
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, formBody != nullptr ? "POST" : "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = static_cast<unsigned>(limits.totalTimeoutMs);
    attr.onsuccess = &Impl::Answered;
    attr.onerror = &Impl::Answered;
    attr.userData = transfer.get();
    static const char* const kFormHeaders[] = {"Content-Type", "application/x-www-form-urlencoded",
                                               nullptr};
    if (formBody != nullptr) {
      transfer->body = *formBody;
      attr.requestHeaders = kFormHeaders;
      attr.requestData = transfer->body.data();
      attr.requestDataSize = transfer->body.size();
    }
    transfer->fetch = emscripten_fetch(&attr, url.c_str());
    transfers.push_back(std::move(transfer));
    return operation;
  }
};

WebClient::WebClient(WebLimits limits) : impl_(std::make_unique<Impl>()) {
  impl_->limits = limits;
}

WebClient::~WebClient() {
  for (auto& transfer : impl_->transfers) {
    if (transfer->fetch != nullptr) emscripten_fetch_close(transfer->fetch);
    transfer->operation->result_.outcome = WebOutcome::ConnectionError;
    transfer->operation->result_.error = "the web client closed";
  }
}

std::shared_ptr<WebOperation> WebClient::Start(const std::string& url,
                                               const std::string* formBody) {
  return impl_->Start(url, formBody);
}

void WebClient::Step() {
  auto& transfers = impl_->transfers;
  for (auto& transfer : transfers) {
    if (transfer->answered) transfer->operation->result_ = std::move(transfer->result);
  }
  std::erase_if(transfers, [](const auto& t) { return t->answered; });
}

std::size_t WebClient::PendingCount() const {
  return impl_->transfers.size();
}

}  // namespace web
