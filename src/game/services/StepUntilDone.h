#pragma once

#include <functional>
#include <memory>

namespace game::services {

// The wait condition of a routine that steps a client once per frame until its operation is
// done. Built outside the routine and held in a named local there: GCC 12 destroys a lambda
// temporary inside a co_await expression twice.
template <typename Client, typename Operation>
std::function<bool()> StepUntilDone(std::shared_ptr<Client> client,
                                    std::shared_ptr<Operation> operation) {
  return [client = std::move(client), operation = std::move(operation)] {
    client->Step();
    return operation->IsDone();
  };
}

}  // namespace game::services
