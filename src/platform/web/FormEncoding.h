#pragma once

#include "platform/web/WebClient.h"

namespace web {

// The fields as an application/x-www-form-urlencoded body: name=value pairs joined by '&',
// every byte but letters, digits and "-._~" written as %XX.
std::string EncodeForm(const FormFields& fields);

}  // namespace web
