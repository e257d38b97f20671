#include "engine/core/AsyncOperation.h"

#include <iterator>
#include <utility>
#include <vector>

namespace engine {
namespace {

// Never destroyed by static destruction; ClearPending frees the operations.
std::vector<std::shared_ptr<AsyncOperation>>& Pending() {
    static auto* pending = new std::vector<std::shared_ptr<AsyncOperation>>();
    return *pending;
}

}  // namespace

void AsyncOperation::Track(std::shared_ptr<AsyncOperation> operation) {
    Pending().push_back(std::move(operation));
}

void AsyncOperation::AdvancePending() {
    // Operations queued by this step's work (a load that starts another) wait for the next one,
    // behind those still pending.
    auto current = std::exchange(Pending(), {});
    std::vector<std::shared_ptr<AsyncOperation>> stillPending;
    for (auto& operation : current) {
        operation->Advance();
        if (!operation->isDone()) stillPending.push_back(std::move(operation));
    }
    auto& queuedMeanwhile = Pending();
    stillPending.insert(stillPending.end(), std::make_move_iterator(queuedMeanwhile.begin()),
                        std::make_move_iterator(queuedMeanwhile.end()));
    queuedMeanwhile = std::move(stillPending);
}

void AsyncOperation::ClearPending() {
    Pending().clear();
}

}  // namespace engine
