#pragma once

// FakeReviewPrompt: a review prompt a test scripts. Requests and launches are counted and
// answered at once with RequestError and LaunchError (none: success).

#include <optional>

#include "services/IReviewPrompt.h"

namespace Platform::Services {

class FakeReviewPrompt final : public IReviewPrompt {
public:
    void RequestReview(Callback done) override {
        ++Requests;
        if (done) done(RequestError);
    }
    void LaunchReview(Callback done) override {
        ++Launches;
        if (done) done(LaunchError);
    }

    std::optional<int> RequestError;
    std::optional<int> LaunchError;
    int Requests = 0;
    int Launches = 0;
};

}  // namespace Platform::Services
