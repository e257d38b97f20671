/*
 * Turns a delay into an absolute due time on the unscaled clock and gives the callback to a
 * tracked operation, which compares that time with the clock on each Advance.
 */
#include "platform/account/DelayedAnswer.h"

#include <memory>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Time.h"

namespace platform {
namespace {

class DueAnswer final : public engine::AsyncOperation {
public:
    DueAnswer(double due, std::function<void()> answer) : due_(due), answer_(std::move(answer)) {}

    static void Start(double due, std::function<void()> answer) {
        Track(std::make_shared<DueAnswer>(due, std::move(answer)));
    }

protected:
    void Advance() override {
        // A clock equal to the due time counts as reached: asked at 10.0 with a delay of 0.5, the
        // answer waits for 10.5 or later.
        if (engine::Time::unscaledTimeAsDouble() < due_) return;
        Finish();
        // Moved out first: the answer may ask for another.
        auto answer = std::move(answer_);
        answer();
    }

private:
    double due_;
    std::function<void()> answer_;
};

}  // namespace

void DelayedAnswer::After(double seconds, std::function<void()> answer) {
    DueAnswer::Start(engine::Time::unscaledTimeAsDouble() + seconds, std::move(answer));
}

}  // namespace platform
