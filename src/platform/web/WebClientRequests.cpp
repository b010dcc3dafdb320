#include "platform/web/FormEncoding.h"
#include "platform/web/WebClient.h"

// The requests both platforms' clients make the same way; each platform starts them (Start).
namespace web {

std::shared_ptr<WebOperation> WebClient::Get(const std::string& url) {
  return Start(url, nullptr);
}

std::shared_ptr<WebOperation> WebClient::PostForm(const std::string& url,
                                                  const FormFields& fields) {
  const std::string body = EncodeForm(fields);
  return Start(url, &body);
}

}  // namespace web
