#pragma once

#include <functional>
#include <string>

namespace engine {

// The longest start of `text`, cut between code points and without the spaces it ends with,
// that with an ellipsis after it `fits`; the ellipsis alone when no start does. The start is
// found by halving, so a long text costs a few measures; `fits` must hold for every shorter
// start once it holds for one.
std::string CutWithEllipsis(const std::string& text,
                            const std::function<bool(const std::string&)>& fits);

}  // namespace engine
