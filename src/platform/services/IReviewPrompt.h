#pragma once

// IReviewPrompt: the platform's in-app review. RequestReview asks for a review flow; once it is
// granted, LaunchReview shows it. Each answers later, on the main thread, with no error code for
// success or the platform's error code. ReviewPrompt is the desktop stand-in (both succeed in the
// next frame); FakeReviewPrompt scripts the answers for tests.

#include <functional>
#include <optional>

namespace Platform::Services {

class IReviewPrompt {
public:
    using Callback = std::function<void(std::optional<int> errorCode)>;

    virtual ~IReviewPrompt() = default;

    virtual void RequestReview(Callback done) = 0;
    virtual void LaunchReview(Callback done) = 0;
};

}  // namespace Platform::Services
