#pragma once

// ReviewPrompt: the desktop's review prompt. A desktop has no store to rate in, so a request and
// a launch both succeed in the next frame (PostNextFrame); answers not yet given when the prompt
// is destroyed are dropped.

#include <vector>

#include "rx/Subscription.h"
#include "services/IReviewPrompt.h"

namespace Platform::Services {

class ReviewPrompt final : public IReviewPrompt {
public:
    void RequestReview(Callback done) override { Answer(std::move(done)); }
    void LaunchReview(Callback done) override { Answer(std::move(done)); }

private:
    void Answer(Callback done);

    Rx::DisposableList _pending;
};

}  // namespace Platform::Services
